// SPDX-License-Identifier: GPL-3.0-or-later
#include "progress/ItemSchedule.h"

#include <QtTest>

using MemoryModel::Grade;

// Lets std::optional<Grade> serve as a data column in grades_data.
Q_DECLARE_METATYPE(std::optional<MemoryModel::Grade>)

namespace {
// A local time in the tests' fixed year; minute defaults to zero.
QDateTime at(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute));
}
const ItemKey fool{1, CardSide::Upright};
} // namespace

class TestItemSchedule : public QObject
{
    Q_OBJECT
private slots:
    void grades_data();
    void grades();
    void fourRightTestsInAnAfternoonLeaveTheItemDueSoon();
    void wrongAnswerTheSameDayIsALapseAndDueAtOnce();
    void dueItemIsGradedAgainTheSameDay();
    void earlyAnswerOnALaterDayUsesTheRealTime();
    void clockSetBackNeverHidesAnItem();
    void clockOnceAheadDoesNotFreezeTheItem();
    void retentionMovesTheDueDay();
    void selectionTakesTheLowestRecallFirstAndLeavesUnknownCardsOut();
    void newItemsAndForecast();
};

// Description answers grade Good or Again, a card only looked at gets no grade, and keywords grade
// Good with all ticks, Hard with some and Again with none.
void TestItemSchedule::grades_data()
{
    QTest::addColumn<CardSide>("side");
    QTest::addColumn<std::optional<bool>>("right");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("asked");
    QTest::addColumn<std::optional<Grade>>("grade");
    QTest::newRow("description right") << CardSide::Upright << std::optional<bool>(true) << 0 << 0 << std::optional(Grade::Good);
    QTest::newRow("description wrong") << CardSide::Reversed << std::optional<bool>(false) << 0 << 0 << std::optional(Grade::Again);
    QTest::newRow("looked at") << CardSide::Upright << std::optional<bool>() << 0 << 0 << std::optional<Grade>();
    QTest::newRow("all keywords") << CardSide::Keywords << std::optional<bool>(true) << 3 << 3 << std::optional(Grade::Good);
    QTest::newRow("some keywords") << CardSide::Keywords << std::optional<bool>(true) << 2 << 3 << std::optional(Grade::Hard);
    QTest::newRow("no keyword") << CardSide::Keywords << std::optional<bool>(false) << 0 << 3 << std::optional(Grade::Again);
}

void TestItemSchedule::grades()
{
    QFETCH(CardSide, side);
    QFETCH(std::optional<bool>, right);
    QFETCH(int, ticks);
    QFETCH(int, asked);
    QFETCH(std::optional<Grade>, grade);
    // Card 5, the side, the right flag, ticks and ticks asked, in the order StudiedCard takes
    // them.
    QCOMPARE(gradeOf(StudiedCard{5, side, right, ticks, asked}), grade);
}

void TestItemSchedule::fourRightTestsInAnAfternoonLeaveTheItemDueSoon()
{
    ScheduleBook book;
    // answer returns true only when it changes the item; the three later Good answers that
    // afternoon return false and leave the state as after the first.
    QVERIFY(book.answer(fool, Grade::Good, at(3, 2, 14), DefaultRetention));
    const ItemState first = book.state(fool);
    for (int minute : {15, 30, 45})
        QVERIFY(!book.answer(fool, Grade::Good, at(3, 2, 15, minute), DefaultRetention));
    QCOMPARE(book.state(fool), first);
    QCOMPARE(first.reps, 1);
    // A first Good answer holds for 2.3 days at 90 %: due two days on, not weeks.
    QCOMPARE(first.due.toLocalTime().date(), QDate(2026, 3, 4));
    // Not due late the next evening but due a minute after midnight on the due day, although
    // 2.3065 days after 14:00 falls late that day.
    QVERIFY(!isDue(first, at(3, 3, 23)));
    QVERIFY(isDue(first, at(3, 4, 0, 1)));
}

void TestItemSchedule::wrongAnswerTheSameDayIsALapseAndDueAtOnce()
{
    ScheduleBook book;
    book.answer(fool, Grade::Good, at(3, 2, 14), DefaultRetention);
    // An Again two hours later is taken although the item is not due: it counts as a lapse, makes
    // the item due at once and cuts stability below a first Good's 2.3065.
    QVERIFY(book.answer(fool, Grade::Again, at(3, 2, 16), DefaultRetention));
    const ItemState lapsed = book.state(fool);
    QCOMPARE(lapsed.lapses, 1);
    QCOMPARE(lapsed.reps, 2);
    QVERIFY(isDue(lapsed, at(3, 2, 16)));
    QVERIFY(lapsed.memory.stability < 2.3065);
}

void TestItemSchedule::dueItemIsGradedAgainTheSameDay()
{
    ScheduleBook book;
    book.answer(fool, Grade::Again, at(3, 2, 10), DefaultRetention);
    // The Again left the item due at once, so a Good five minutes later is taken and counted as a
    // second repetition.
    QVERIFY(book.answer(fool, Grade::Good, at(3, 2, 10, 5), DefaultRetention));
    const ItemState relearned = book.state(fool);
    QCOMPARE(relearned.reps, 2);
    QVERIFY(!isDue(relearned, at(3, 2, 11)));
    // Once relearned it is not due: the next right answer that day changes nothing.
    QVERIFY(!book.answer(fool, Grade::Good, at(3, 2, 12), DefaultRetention));
}

void TestItemSchedule::earlyAnswerOnALaterDayUsesTheRealTime()
{
    ScheduleBook early;
    early.answer(fool, Grade::Good, at(3, 2, 10), DefaultRetention);
    // A copy of the book after one answer, so the same item can be answered one day later in one
    // book and three days later in the other.
    ScheduleBook onTime = early;
    QVERIFY(early.answer(fool, Grade::Good, at(3, 3, 10), DefaultRetention));
    QVERIFY(onTime.answer(fool, Grade::Good, at(3, 5, 10), DefaultRetention));
    // Stability comes from the one day really elapsed, not from the scheduled interval, and so
    // grows less than on time.
    const double expectedEarly = MemoryModel::next(MemoryModel::first(Grade::Good), 1, Grade::Good).stability;
    QCOMPARE(early.state(fool).memory.stability, expectedEarly);
    QVERIFY(early.state(fool).memory.stability < onTime.state(fool).memory.stability);
}

void TestItemSchedule::clockSetBackNeverHidesAnItem()
{
    ScheduleBook book;
    book.answer(fool, Grade::Good, at(5, 10, 10), DefaultRetention);
    // The clock goes back a month: the last review lies ahead, so the item is due now.
    QVERIFY(isDue(book.state(fool), at(4, 10, 10)));
    QVERIFY(book.answer(fool, Grade::Again, at(4, 10, 10), DefaultRetention));
    const ItemState after = book.state(fool);
    QCOMPARE(after.lastReview, at(4, 10, 10).toUTC()); // the answer's own time, not the larger one
    QVERIFY(isDue(after, at(4, 10, 11)));
    // A negative elapsed time counts as none: the same-day rule.
    const double sameDay = MemoryModel::next(MemoryModel::first(Grade::Good), 0, Grade::Again).stability;
    QCOMPARE(after.memory.stability, sameDay);
}

void TestItemSchedule::clockOnceAheadDoesNotFreezeTheItem()
{
    ScheduleBook book;
    // The first answer lies years ahead of the test clock; the later answer at the real time is
    // still taken, and its due date falls back to the test's year.
    book.answer(fool, Grade::Good, QDateTime(QDate(2030, 6, 1), QTime(9, 0)), DefaultRetention);
    QVERIFY(book.answer(fool, Grade::Good, at(6, 1, 9), DefaultRetention));
    const ItemState after = book.state(fool);
    QCOMPARE(after.due.toLocalTime().date().year(), 2026);
    QVERIFY(!isDue(after, at(6, 1, 10)));
}

void TestItemSchedule::retentionMovesTheDueDay()
{
    ItemState state;
    // Two Good answers three days apart; a lower retention pushes the due time later and a higher
    // one earlier.
    applyAnswer(state, Grade::Good, at(3, 2, 10), DefaultRetention);
    applyAnswer(state, Grade::Good, at(3, 5, 10), DefaultRetention);
    const QDateTime atNinety = state.due;
    reschedule(state, 0.80);
    QVERIFY(state.due > atNinety);
    reschedule(state, 0.97);
    QVERIFY(state.due < atNinety);
    ItemState lapsed;
    applyAnswer(lapsed, Grade::Again, at(3, 2, 10), DefaultRetention);
    // A lapsed item stays due at its last review whatever the retention.
    reschedule(lapsed, 0.80);
    QCOMPARE(lapsed.due, lapsed.lastReview);
}

void TestItemSchedule::selectionTakesTheLowestRecallFirstAndLeavesUnknownCardsOut()
{
    ScheduleBook book;
    book.answer({1, CardSide::Upright}, Grade::Good, at(3, 1, 10), DefaultRetention);
    book.answer({2, CardSide::Keywords}, Grade::Good, at(3, 2, 10), DefaultRetention);
    book.answer({3, CardSide::Reversed}, Grade::Again, at(3, 9, 10), DefaultRetention);
    book.answer({99, CardSide::Upright}, Grade::Again, at(3, 9, 10), DefaultRetention);
    book.answer({4, CardSide::Upright}, Grade::Good, at(3, 9, 10), DefaultRetention);
    // Card 99 counts as unknown and is left out even though its lapse is due.
    const KnownCard known = [](int id) { return id < 50; };
    const ReviewSelection all = selectDue(book, at(3, 10, 10), 20, known);
    // Cards 1, 2 and 3 are due; card 4 is not, and its due time becomes nextDue.
    QCOMPARE(all.dueCount, 3);
    // Predicted recall now: the lapse of a day ago (stability 0.212) 77 %, nine days after a
    // first Good (2.3065) 78 %, eight days after one 80 %.
    const std::vector<ItemKey> expected{{3, CardSide::Reversed}, {1, CardSide::Upright}, {2, CardSide::Keywords}};
    QCOMPARE(all.items, expected);
    QCOMPARE(all.nextDue, book.state({4, CardSide::Upright}).due);
    // A limit of 2 shortens the list, but dueCount still counts all three due items.
    const ReviewSelection two = selectDue(book, at(3, 10, 10), 2, known);
    QCOMPARE(two.items.size(), std::size_t(2));
    QCOMPARE(two.dueCount, 3);
}

void TestItemSchedule::newItemsAndForecast()
{
    ScheduleBook book;
    book.answer({1, CardSide::Upright}, Grade::Good, at(3, 10, 10), DefaultRetention);
    book.answer({1, CardSide::Keywords}, Grade::Again, at(3, 10, 11), DefaultRetention);
    // Sides already in the book are skipped: card 1's upright and keyword sides exist, so its
    // reversed side comes first, then card 2's sides, up to three.
    const std::vector<ItemKey> fresh = newItems(book, {1, 2}, 3);
    const std::vector<ItemKey> expected{{1, CardSide::Reversed}, {2, CardSide::Upright}, {2, CardSide::Reversed}};
    QCOMPARE(fresh, expected);
    // Counts items first answered on the given day: both of card 1's answers fall on it.
    QCOMPARE(introducedOn(book, QDate(2026, 3, 10)), 2);
    QCOMPARE(introducedOn(book, QDate(2026, 3, 11)), 0);
    const std::vector<int> forecast = dueForecast(book, QDate(2026, 3, 10), 5, {});
    QCOMPARE(forecast, (std::vector<int>{1, 0, 1, 0, 0})); // the lapse today, the Good answer in two days
}

QTEST_APPLESS_MAIN(TestItemSchedule)
#include "tst_itemschedule.moc"
