// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "common/RandomSource.h"
#include "progress/ReviewPanel.h"
#include "progress/ReviewQuestion.h"
#include "progress/ReviewSession.h"
#include "progress/StudyRecord.h"
#include "settings/SettingsStore.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using RecordFixture::descriptionTest;

namespace {

// Tests the review questions, ReviewSession and ReviewPanel over a StudyRecord, against this fixed
// moment. deckOf builds a synthetic deck with one shared description and one card without one, so
// duplicate and missing texts are exercised. checkOptions requires the exact option count with no
// blank or repeated text. SessionFixture records a description test an hour before this moment, so
// each missed upright side is due now. Sessions and the panel read time from a callback returning
// this moment, and RandomSource is seeded so the option draws repeat on every run.
const QDateTime now(QDate(2026, 3, 20), QTime(12, 0));

// Cards 1..count; cards 3 and 4 share one upright description, card 5 has none.
CardCatalogue deckOf(int count)
{
    std::vector<CatalogueCard> cards;
    // Each card gets seven keywords built from its id and position, so no two cards share a
    // keyword unless a test sets it.
    for (int id = 1; id <= count; ++id) {
        QStringList keywords;
        for (int k = 1; k <= 7; ++k)
            keywords << QStringLiteral("k%1.%2").arg(id).arg(k);
        // Cards 3 and 4 get the same upright text, and card 5 gets an empty one, which leaves it
        // with no description to ask.
        const QString upright = id == 3 || id == 4 ? QStringLiteral("Shared words") : QStringLiteral("Upright %1").arg(id);
        cards.push_back({id, QStringLiteral("Card %1").arg(id), 0, id == 5 ? QString() : upright,
                         QStringLiteral("Reversed %1").arg(id), keywords});
    }
    return CardCatalogue(cards, {});
}

void checkOptions(const ReviewQuestion &question, int expected)
{
    // The failing option is printed with the message when a duplicate is found.
    QCOMPARE(question.options.size(), expected);
    QSet<QString> seen;
    for (const QString &option : question.options) {
        QVERIFY(!option.trimmed().isEmpty());
        QVERIFY2(!seen.contains(option), qPrintable(option));
        seen.insert(option);
    }
}

// A record with the upright meanings of the cards missed an hour ago: all due now.
struct SessionFixture
{
    explicit SessionFixture(const QList<std::pair<int, bool>> &answers)
        : record(folder.filePath(QStringLiteral("progress.sqlite"))),
          settings(folder.filePath(QStringLiteral("vestral.ini")))
    {
        // The answers go in as upright sides of one description test an hour back.
        record.record(descriptionTest(now.addSecs(-3600), answers));
    }
    ReviewSettings choices(int newPerDay = 0) const
    {
        ReviewSettings chosen;
        // The rest of ReviewSettings stays at its default; 0 new per day means only due items are
        // asked.
        chosen.newPerDay = newPerDay;
        return chosen;
    }
    int answersRecorded()
    {
        // The histories of cards 1, 2 and 3 are summed, giving the number of answers stored for
        // the cards the sessions use.
        return static_cast<int>(record.history(1, 100).size() + record.history(2, 100).size()
                                + record.history(3, 100).size());
    }

    QTemporaryDir folder;
    StudyRecord record;
    SettingsStore settings;
    // A fixed seed makes each fixture draw the same options.
    RandomSource random{7};
};

} // namespace

class ReviewTest : public QObject
{
    Q_OBJECT
private slots:
    void descriptionOptionsComeFromTheWholeDeck_data()
    {
        QTest::addColumn<int>("deckSize");
        QTest::addColumn<int>("options");
        QTest::addColumn<int>("expected");
        QTest::newRow("beginner") << 78 << 3 << 3;
        QTest::newRow("intermediate") << 78 << 5 << 5;
        QTest::newRow("advanced") << 78 << 7 << 7;
        // A four-card deck has only three distinct upright texts, Upright 1, Upright 2 and the
        // shared one, so asking for seven gives three.
        QTest::newRow("a deck of four: the distinct texts it has") << 4 << 7 << 3;
    }

    void descriptionOptionsComeFromTheWholeDeck()
    {
        QFETCH(int, deckSize);
        QFETCH(int, options);
        QFETCH(int, expected);
        const CardCatalogue deck = deckOf(deckSize);
        RandomSource random(3);
        // Over twenty draws the shared text must be the one right option and must appear once,
        // even though card 4 carries the same words.
        for (int round = 0; round < 20; ++round) {
            const std::optional<ReviewQuestion> question =
                descriptionQuestion(deck, {3, CardSide::Upright}, options, {}, random);
            QVERIFY(question);
            checkOptions(*question, expected);
            QCOMPARE(question->rightOptions.size(), std::size_t(1));
            QCOMPARE(question->options[question->rightOptions[0]], QStringLiteral("Shared words"));
            QVERIFY(question->options.count(QStringLiteral("Shared words")) == 1);
        }
        // A fresh source is used for the cases that must give no question: card 5 has no
        // description and card 99 is not in the deck.
        RandomSource other(3);
        QVERIFY(!descriptionQuestion(deck, {5, CardSide::Upright}, options, {}, other)); // no description
        QVERIFY(!descriptionQuestion(deck, {99, CardSide::Upright}, options, {}, other)); // not in the deck
    }

    void halfTheWrongOptionsAreCardsConfusedBefore_data()
    {
        QTest::addColumn<int>("options");
        QTest::addColumn<QList<int>>("mustAppear");
        // Half the wrong options come from the confused list, taken in its order: 3 options leave
        // 2 wrong and take card 7, while 7 options leave 6 wrong and take 7, 9 and 11.
        QTest::newRow("two wrong: one confused") << 3 << QList<int>{7};
        QTest::newRow("six wrong: three confused") << 7 << QList<int>{7, 9, 11};
    }

    void halfTheWrongOptionsAreCardsConfusedBefore()
    {
        QFETCH(int, options);
        QFETCH(QList<int>, mustAppear);
        const CardCatalogue deck = deckOf(78);
        RandomSource random(11);
        const std::optional<ReviewQuestion> question =
            descriptionQuestion(deck, {20, CardSide::Reversed}, options, {7, 9, 11, 13}, random);
        QVERIFY(question);
        checkOptions(*question, options);
        for (const int card : mustAppear)
            QVERIFY(std::count(question->optionCards.begin(), question->optionCards.end(), card) == 1);
        QCOMPARE(question->options[question->rightOptions[0]], QStringLiteral("Reversed 20"));
    }

    void keywordQuestionsHideTheOwnKeywordsAmongOthers()
    {
        std::vector<CatalogueCard> cards = deckOf(10).cards();
        // Card 2 gets card 1's keywords, so its words cannot be told apart from the right ones.
        cards[1].keywords = cards[0].keywords; // card 2 shares card 1's keywords
        const CardCatalogue deck(cards, {});
        RandomSource random(5);
        for (int round = 0; round < 20; ++round) {
            const std::optional<ReviewQuestion> question = keywordQuestion(deck, {1, CardSide::Keywords}, 5, random);
            QVERIFY(question);
            checkOptions(*question, 10);
            QCOMPARE(question->toFind(), 5);
            // An option is right exactly when it is one of card 1's keywords; of 10 options, 5 are
            // to be found.
            for (int option = 0; option < question->options.size(); ++option)
                QCOMPARE(question->isRight(option), cards[0].keywords.contains(question->options[option]));
        }
    }

    void aSessionRunsFromTheDueItemsToItsSummary()
    {
        // Cards 1 and 2 were missed and card 3 was right, so the session holds two due items.
        SessionFixture fixture({{1, false}, {2, false}, {3, true}});
        const CardCatalogue deck = deckOf(78);
        ReviewSession session(fixture.record, deck, fixture.random, fixture.choices(), [] { return now; });
        QVERIFY(session.start());
        QCOMPARE(session.count(), 2); // card 3 was right: not due
        QCOMPARE(session.step(), ReviewSession::Step::Question);

        // A wrong pick, taken back, then the right one.
        const ReviewQuestion first = session.question();
        checkOptions(first, 3);
        // Only one option is right, so index 0, or 1 when 0 is right, is always a wrong pick.
        const int wrong = first.isRight(0) ? 1 : 0;
        const ReviewSession::Feedback &missed = session.answer({wrong});
        QVERIFY(!missed.right);
        QCOMPARE(missed.pickedCardId, first.optionCards[static_cast<std::size_t>(wrong)]);
        // The undone answer is not stored: after next the three answers from the fixture plus this
        // one make four.
        session.undo();
        QCOMPARE(session.step(), ReviewSession::Step::Question);
        QVERIFY(session.answer({first.rightOptions[0]}).right);
        QVERIFY(session.next().ok());
        QCOMPARE(fixture.answersRecorded(), 4);

        QCOMPARE(session.position(), 1);
        const ReviewQuestion second = session.question();
        QVERIFY(second.item.cardId != first.item.cardId);
        session.answer({second.isRight(0) ? 1 : 0});
        QVERIFY(session.next().ok());
        QCOMPARE(session.step(), ReviewSession::Step::Finished);
        QCOMPARE(session.rightCount(), 1);
        QCOMPARE(session.askedCount(), 2);
        // The item missed again is due at once.
        QCOMPARE(session.nextDue(), std::optional(now));

        const ScheduleBook book = fixture.record.schedule();
        // The first item has two repetitions, the fixture's miss and the session's right answer;
        // its one lapse shows the undone miss left no trace.
        QCOMPARE(book.state(first.item).reps, 2);
        QCOMPARE(book.state(first.item).lapses, 1);
        // The second item was missed in the fixture and again here, and the card picked wrongly is
        // recorded as confused with it.
        QCOMPARE(book.state(second.item).lapses, 2);
        QCOMPARE(fixture.record.confusedWith(second.item.cardId, 5).size(), std::size_t(1));
    }

    void newItemsAreShownBeforeTheyAreAsked()
    {
        SessionFixture fixture({});
        const CardCatalogue deck = deckOf(78);
        // With no answers and 2 new per day, the session holds two new items, starting with card
        // 1's upright side.
        ReviewSession session(fixture.record, deck, fixture.random, fixture.choices(2), [] { return now; });
        QVERIFY(session.start());
        QCOMPARE(session.count(), 2);
        QCOMPARE(session.question().item, (ItemKey{1, CardSide::Upright}));
        // A new item is shown as a flash card first, and next moves it to its question.
        QCOMPARE(session.step(), ReviewSession::Step::FlashCard);
        session.next();
        QCOMPARE(session.step(), ReviewSession::Step::Question);
        session.answer({session.question().rightOptions[0]});
        session.next();
        // Both new items of the day are taken: a second session today has none to offer.
        ReviewSession later(fixture.record, deck, fixture.random, fixture.choices(1), [] { return now.addSecs(60); });
        QVERIFY(!later.start());
    }

    void nothingToAskRecordsNothing()
    {
        SessionFixture fixture({{99, false}});
        const CardCatalogue deck = deckOf(78);
        ReviewSession session(fixture.record, deck, fixture.random, fixture.choices(), [] { return now; });
        // Card 99 is not in the deck, so there is nothing to ask; the summary still counts only
        // the fixture's test.
        QVERIFY(!session.start());
        QCOMPARE(session.step(), ReviewSession::Step::Finished);
        QCOMPARE(fixture.record.summary(now, {}).totals.tests, 1);
    }

    void thePanelWorksFromTheKeyboard()
    {
        SessionFixture fixture({{2, false}});
        // The choices are written to the settings the panel reads, so the panel asks no new items.
        fixture.choices(0).write(fixture.settings);
        const CardCatalogue deck = deckOf(78);
        ReviewPanel panel(fixture.record, deck, fixture.random, fixture.settings);
        // The clock is set before start so the session sees the due item.
        panel.setClock([] { return now; });
        panel.resize(567, 410);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        panel.start();
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(panel.lstOptions));
        QCOMPARE(panel.lstOptions->accessibleDescription(),
                 QStringLiteral("Card 2, 1 of 1. Choose its description (arrow keys), then Answer."));
        QCOMPARE(panel.lblCardName->text(), QStringLiteral("Card 2"));
        QVERIFY(!panel.cmdAnswer->isHidden());
        QVERIFY(panel.cmdNext->isHidden());

        const ReviewQuestion question = panel.session()->question();
        const int wrong = question.isRight(0) ? 1 : 0;
        panel.lstOptions->setCurrentRow(wrong);
        // Return in the options list answers with the current row.
        QTest::keyClick(panel.lstOptions, Qt::Key_Return);
        QCOMPARE(panel.session()->step(), ReviewSession::Step::Feedback);
        QVERIFY(panel.lblFeedback->text().startsWith(
            QStringLiteral("Not this one: you picked the description of Card %1.")
                .arg(question.optionCards[static_cast<std::size_t>(wrong)])));
        // In feedback the right option is marked with a check and a prefix, and focus moves to
        // Next.
        QVERIFY(panel.lstOptions->item(question.rightOptions[0])->text().startsWith(QStringLiteral("\u2713 Right answer: ")));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(panel.cmdNext));

        // Ctrl+Z from the Next button takes the answer back and restores the option's plain text.
        QTest::keyClick(panel.cmdNext, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(panel.session()->step(), ReviewSession::Step::Question);
        QCOMPARE(panel.lstOptions->item(question.rightOptions[0])->text(), question.options[question.rightOptions[0]]);
        panel.lstOptions->setCurrentRow(question.rightOptions[0]);
        QTest::keyClick(panel.lstOptions, Qt::Key_Return);
        QCOMPARE(panel.lblFeedback->text().left(6), QStringLiteral("Right."));
        // Return on the focused Next button ends the one-item session.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(panel.session()->step(), ReviewSession::Step::Finished);
        QVERIFY(panel.lblSummary->text().startsWith(QStringLiteral("You answered 1 of 1 right. The next meaning falls due")));
        QVERIFY(!panel.cboLevel->isHidden());
        // Card 2 now has two history entries, the fixture's miss and this right answer.
        QCOMPARE(fixture.record.history(2).size(), std::size_t(2));

        // The review's own level is kept in its own section.
        panel.cboLevel->setCurrentIndex(2);
        QCOMPARE(fixture.settings.Get(QStringLiteral("Review"), QStringLiteral("Level")), QStringLiteral("2"));
    }
};

QTEST_MAIN(ReviewTest)
#include "tst_review.moc"
