// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ProgressSummary.h"
#include "progress/ProgressTexts.h"
#include "progress/SpacedReview.h"

#include <QtTest>

namespace {

// Tests the box-based spaced review rules without a QApplication. afterAnswer moves a card side
// between boxes 1 to 5, and dueDay and isDue count the wait for each box from the last answer.
// selectPractice orders the due cards and caps them at PracticeLimit, and it gives the next due
// day when nothing is due. currentStreak, mostMissedCards and nothingDueText are checked as well.
// The helpers build states by chaining afterAnswer one day apart (answered), or wrap one side's
// state in a CardReview (card), and ReviewBook collects answers per card and side.
QDateTime at(int year, int month, int day, int hour = 10)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0));
}

// A side answered with the results in order, one day apart from the first day on.
ReviewState answered(const QList<bool> &results, const QDateTime &first = at(2026, 3, 1))
{
    // A default state is new; each result is fed through afterAnswer and the returned state
    // replaces the old one.
    ReviewState state;
    QDateTime when = first;
    for (const bool right : results) {
        state = afterAnswer(state, right, when);
        when = when.addDays(1);
    }
    return state;
}

CardReview card(int id, CardSide side, const ReviewState &state)
{
    CardReview review;
    review.cardId = id;
    // The side enum value is used as the index into the card's array of sides.
    review.sides[static_cast<std::size_t>(side)] = state;
    return review;
}

} // namespace

// QList<bool> is registered so it can be a column of test data.
Q_DECLARE_METATYPE(QList<bool>)

class SpacedReviewTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesFollowTheAnswers_data()
    {
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<int>("box");
        QTest::newRow("never answered is new") << QList<bool>{} << 0;
        QTest::newRow("first answer right") << QList<bool>{true} << 2;
        QTest::newRow("first answer wrong") << QList<bool>{false} << 1;
        // A first right answer goes to box 2 and a wrong one to box 1; each later right answer
        // moves one box up, a wrong one drops to box 1, and box 5 is the top.
        QTest::newRow("right after wrong") << QList<bool>{false, true} << 2;
        QTest::newRow("four right reach the top") << QList<bool>{true, true, true, true} << 5;
        QTest::newRow("no box above the fifth") << QList<bool>{true, true, true, true, true, true} << 5;
        QTest::newRow("wrong after box 5") << QList<bool>{true, true, true, true, true, false} << 1;
        // Right, right, wrong, right runs through boxes 2, 3, 1 and then 2.
        QTest::newRow("wrong in the middle") << QList<bool>{true, true, false, true} << 2;
    }

    void boxesFollowTheAnswers()
    {
        QFETCH(QList<bool>, results);
        QFETCH(int, box);
        const ReviewState state = answered(results);
        QCOMPARE(state.box, box);
        QCOMPARE(state.isNew(), results.isEmpty());
        // The right and miss counts include every answer, whatever the box.
        QCOMPARE(state.rights, static_cast<int>(results.count(true)));
        QCOMPARE(state.misses, static_cast<int>(results.count(false)));
    }

    void dueDaysCountFromTheLastAnswer_data()
    {
        QTest::addColumn<QList<bool>>("results");
        QTest::addColumn<QDateTime>("lastAnswer");
        QTest::addColumn<QDate>("due");
        // The last answer sits on the given day; its box decides the wait.
        QTest::newRow("box 1 at once") << QList<bool>{false} << at(2026, 1, 31) << QDate(2026, 1, 31);
        // Box 2 waits one day, so the 31st of January gives the 1st of February.
        QTest::newRow("box 2 next day over a month end") << QList<bool>{true} << at(2026, 1, 31) << QDate(2026, 2, 1);
        // Box 3 waits three days: from 27 February 2026, with 28 days in February, that is 2
        // March, and in leap year 2028 it is 1 March.
        QTest::newRow("box 3 over February's end") << QList<bool>{true, true} << at(2026, 2, 27) << QDate(2026, 3, 2);
        QTest::newRow("box 3 over a leap day") << QList<bool>{true, true} << at(2028, 2, 27) << QDate(2028, 3, 1);
        // Box 4 waits seven days and box 5 twenty-one; the 23:00 answer on the 20th of December
        // still gives the 10th of January, since only the date counts.
        QTest::newRow("box 4 a week later") << QList<bool>{true, true, true} << at(2026, 4, 28) << QDate(2026, 5, 5);
        QTest::newRow("box 5 three weeks later over a year end")
            << QList<bool>{true, true, true, true} << at(2026, 12, 20, 23) << QDate(2027, 1, 10);
    }

    void dueDaysCountFromTheLastAnswer()
    {
        QFETCH(QList<bool>, results);
        QFETCH(QDateTime, lastAnswer);
        QFETCH(QDate, due);
        // The first answer is moved back so the last lands on lastAnswer: with two results it
        // starts one day earlier.
        const ReviewState state = answered(results, lastAnswer.addDays(1 - results.size()));
        QCOMPARE(state.lastAnswer, lastAnswer);
        QCOMPARE(dueDay(state), std::optional<QDate>(due));
        QVERIFY(!isDue(state, due.addDays(-1)));
        QVERIFY(isDue(state, due));
        // A side stays due on any later day until it is answered again.
        QVERIFY(isDue(state, due.addDays(30)));
    }

    void aNewSideIsNeverDue()
    {
        const ReviewState state;
        QVERIFY(!dueDay(state));
        QVERIFY(!isDue(state, QDate(2100, 1, 1)));
    }

    void anOlderAnswerDoesNotMoveTheLastAnswerBack()
    {
        // The older answer still raises the box to 3, but the last answer stays on the 10th.
        ReviewState state = afterAnswer({}, true, at(2026, 3, 10));
        state = afterAnswer(state, true, at(2026, 3, 5));
        QCOMPARE(state.box, 3);
        QCOMPARE(state.lastAnswer, at(2026, 3, 10));
    }

    void practiceTakesTheDueCardsWeakestFirst()
    {
        const QDate today(2026, 3, 20);
        ReviewBook book;
        // Card 1: box 1 (one miss), due.
        book.answer(1, CardSide::Upright, false, at(2026, 3, 19));
        // Card 2: box 1 with three misses on two sides, due: weaker than card 1 by its misses.
        book.answer(2, CardSide::Upright, false, at(2026, 3, 18));
        book.answer(2, CardSide::Reversed, false, at(2026, 3, 18));
        book.answer(2, CardSide::Reversed, false, at(2026, 3, 19));
        // Card 3: box 2, answered 3 days ago, due.
        book.answer(3, CardSide::Keywords, true, at(2026, 3, 17));
        // Card 4: box 2, answered 5 days ago, due: older than card 3.
        book.answer(4, CardSide::Keywords, true, at(2026, 3, 15));
        // Card 5: box 3 answered yesterday: due in 3 days, not today.
        book.answer(5, CardSide::Upright, true, at(2026, 3, 18));
        book.answer(5, CardSide::Upright, true, at(2026, 3, 19));
        // Card 6: box 1, the same misses as card 1 but answered earlier.
        book.answer(6, CardSide::Keywords, false, at(2026, 3, 16));

        const PracticeSelection selection = selectPractice(book.cards(), today);
        // Lower boxes come first, then more misses, then the older last answer: card 2 (box 1,
        // three misses), card 6 (box 1, one miss on the 16th), card 1 (box 1, the 19th), card 4
        // (box 2, the 15th), card 3 (box 2, the 17th); card 5 is not due.
        QCOMPARE(selection.cardIds, (std::vector<int>{2, 6, 1, 4, 3}));
        QCOMPARE(selection.dueCount, 5);
        QVERIFY(!selection.isEmpty());
    }

    void practiceTakesAtMostTheLimit()
    {
        ReviewBook book;
        for (int id = 1; id <= 40; ++id)
            book.answer(id, CardSide::Upright, id % 2 == 0, at(2026, 3, 1));
        const PracticeSelection selection = selectPractice(book.cards(), QDate(2026, 3, 10));
        QCOMPARE(selection.dueCount, 40);
        QCOMPARE(static_cast<int>(selection.cardIds.size()), PracticeLimit);
        // The twenty cards in box 1 come before those in box 2.
        for (const int id : selection.cardIds)
            QVERIFY2(id % 2 == 1, qPrintable(QString::number(id)));
    }

    void aCardIsDueWhenAnySideIsDue()
    {
        // The box 5 upright side is not due on the 4th, but the keyword side missed that day is in
        // box 1 and due at once.
        CardReview review = card(7, CardSide::Upright, answered({true, true, true, true})); // box 5
        review.sides[static_cast<std::size_t>(CardSide::Keywords)] = answered({false}, at(2026, 3, 4));
        const PracticeSelection selection = selectPractice({review}, QDate(2026, 3, 4));
        QCOMPARE(selection.cardIds, std::vector<int>{7});
    }

    void withNothingDueTheNextDayIsGiven()
    {
        const QDate today(2026, 3, 20);
        const std::vector<CardReview> cards{card(1, CardSide::Upright, answered({true, true}, at(2026, 3, 19))), // due 23rd
                                            card(2, CardSide::Reversed, answered({true}, at(2026, 3, 20)))};    // due 21st
        const PracticeSelection selection = selectPractice(cards, today);
        QVERIFY(selection.isEmpty());
        QCOMPARE(selection.dueCount, 0);
        // The next day is the earlier of the two due days, the 21st.
        QCOMPARE(selection.nextDueDay, std::optional<QDate>(QDate(2026, 3, 21)));
        QCOMPARE(nothingDueText(selection, today), QStringLiteral("No card is due today. The next one falls due tomorrow."));
        // From the 20th the 21st reads as tomorrow, and from the 18th it is named by weekday and
        // date.
        QCOMPARE(nothingDueText(selection, QDate(2026, 3, 18)),
                 QStringLiteral("No card is due today. The next one falls due on Saturday 21 March."));
    }

    void aRecordWithoutAnswersHasNoNextDay()
    {
        const PracticeSelection selection = selectPractice({}, QDate(2026, 3, 20));
        QVERIFY(selection.isEmpty());
        QVERIFY(!selection.nextDueDay);
        QVERIFY(nothingDueText(selection, QDate(2026, 3, 20)).startsWith(QStringLiteral("No card is due for review yet.")));
    }

    void streakCountsDaysInARow_data()
    {
        QTest::addColumn<QList<int>>("daysAgo"); // newest first
        QTest::addColumn<int>("streak");
        QTest::newRow("never studied") << QList<int>{} << 0;
        QTest::newRow("today only") << QList<int>{0} << 1;
        // A streak counts only when it reaches today or yesterday; days ahead of today are skipped
        // before counting.
        QTest::newRow("yesterday keeps the streak alive") << QList<int>{1, 2, 3} << 3;
        QTest::newRow("two days ago ends it") << QList<int>{2, 3} << 0;
        QTest::newRow("a gap ends the run") << QList<int>{0, 1, 3, 4} << 2;
        QTest::newRow("a day ahead of the clock is passed over") << QList<int>{-2, 0, 1} << 2;
    }

    void streakCountsDaysInARow()
    {
        QFETCH(QList<int>, daysAgo);
        QFETCH(int, streak);
        const QDate today(2026, 3, 1); // the days before it cross into February
        std::vector<QDate> days;
        for (const int ago : daysAgo)
            days.push_back(today.addDays(-ago));
        QCOMPARE(currentStreak(days, today), streak);
    }

    void mostMissedCountsEverySide()
    {
        ReviewBook book;
        book.answer(3, CardSide::Upright, false, at(2026, 3, 1));
        book.answer(3, CardSide::Keywords, false, at(2026, 3, 1));
        book.answer(9, CardSide::Reversed, false, at(2026, 3, 1));
        book.answer(5, CardSide::Upright, true, at(2026, 3, 1));
        book.answer(1, CardSide::Reversed, false, at(2026, 3, 1));
        // Misses are summed over a card's sides: card 3 has two, cards 9 and 1 one each, so the
        // tie puts card 1 first; card 5 was only right.
        const std::vector<MissedCard> missed = mostMissedCards(book.cards(), 2);
        QCOMPARE(missed.size(), std::size_t(2));
        QCOMPARE(missed[0].cardId, 3);
        QCOMPARE(missed[0].misses, 2);
        QCOMPARE(missed[1].cardId, 1); // ties in card order
    }
};

QTEST_APPLESS_MAIN(SpacedReviewTest)
#include "tst_spacedreview.moc"
