// SPDX-License-Identifier: GPL-3.0-or-later
// Run with TZ=America/Santiago, where the clocks go from midnight to one o'clock on
// 6 September 2026: that day has no midnight.
#include "RecordFixture.h"
#include "progress/ItemSchedule.h"
#include "progress/ScoreChart.h"
#include "progress/StudyRecord.h"

#include <QTemporaryDir>
#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>

using RecordFixture::descriptionTest;

// Checks that the scheduling and chart code copes with a local day whose first moment is 01:00
// instead of midnight, in the zone named in the header. initTestCase refuses to run when that zone
// is not in effect. One slot records three daily description tests and checks that the score
// chart's day axis and points stay valid. One applies a first Good answer and checks the due
// moment. A data-driven slot checks when the axis date format adds the year.
class ProgressDstTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QCOMPARE(qEnvironmentVariable("TZ"), QStringLiteral("America/Santiago"));
        // Without this guard the slots would run in a zone where the 6th starts at midnight and
        // would not reach the missing hour at all; startOfDay gives the day's first valid local
        // time, 01:00 here.
        QCOMPARE(QDate(2026, 9, 6).startOfDay().time(), QTime(1, 0));
    }

    void theAxisStaysValidAcrossAMidnightClockChange()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        // Three days from the 7th: the axis starts a day before, on the day without midnight.
        for (int day = 7; day <= 9; ++day)
            QVERIFY(record.record(descriptionTest(QDateTime(QDate(2026, 9, day), QTime(10, 0)), {{1, day != 8}})).ok());
        // The summary is taken at noon on the 9th, so all three tests, on the 7th, 8th and 9th,
        // are in range; the 8th is the only wrong answer.
        const ProgressSummary summary = record.summary(QDateTime(QDate(2026, 9, 9), QTime(12, 0)), {});
        QCOMPARE(summary.scores.size(), std::size_t(3));
        QCOMPARE(summary.scores[0].day, QDate(2026, 9, 7));

        ScoreChart chart;
        chart.resize(306, 184);
        chart.showScores(summary.scores);
        const QDateTimeAxis *axis = chart.dayAxis();
        QVERIFY(axis->min().isValid());
        QVERIFY(axis->max().isValid());
        QVERIFY(axis->min() < axis->max());
        // The axis starts one day before the first score, which puts it on the 6th; a valid
        // minimum dated the 6th shows the start landed on the day that has no midnight.
        QCOMPARE(axis->min().date(), QDate(2026, 9, 6));
        const QScatterSeries *points = chart.points(StudyKind::DescriptionTest, 1);
        QCOMPARE(points->count(), 3);
        for (int i = 0; i < points->count(); ++i) {
            const qreal x = points->at(i).x();
            // Point x values are milliseconds since the epoch, and each must lie strictly inside
            // the axis so no point sits on or past an edge.
            QVERIFY(x > axis->min().toMSecsSinceEpoch() && x < axis->max().toMSecsSinceEpoch());
        }
        // The line series for description tests also has one point per scored day.
        QCOMPARE(chart.series(StudyKind::DescriptionTest)->count(), 3);
    }

    void anItemFallsDueOnTheDayWithoutMidnight()
    {
        ItemState state;
        // A first Good answer holds two days: from 4 September it falls due on the 6th, at 1 o'clock.
        applyAnswer(state, MemoryModel::Grade::Good, QDateTime(QDate(2026, 9, 4), QTime(20, 0)), DefaultRetention);
        QVERIFY(state.due.isValid());
        // The due moment is read as a local date, where the two-day wait from the 4th lands on the
        // 6th.
        QCOMPARE(state.due.toLocalTime().date(), QDate(2026, 9, 6));
        // 23:30 on the 5th is still before the due moment, and 01:00 on the 6th, that day's first
        // valid time, already counts as due.
        QVERIFY(!isDue(state, QDateTime(QDate(2026, 9, 5), QTime(23, 30))));
        QVERIFY(isDue(state, QDateTime(QDate(2026, 9, 6), QTime(1, 0))));
    }

    void datesCarryTheYearWhenTheRangeSpansTwo_data()
    {
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("format");
        QTest::newRow("one year") << QDate(2026, 1, 2) << QDate(2026, 12, 30) << "d MMM";
        // Only a range that crosses a new year adds yyyy; a range inside one year keeps the
        // shorter format.
        QTest::newRow("over new year") << QDate(2025, 12, 28) << QDate(2026, 1, 3) << "d MMM yyyy";
    }

    void datesCarryTheYearWhenTheRangeSpansTwo()
    {
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, format);
        QCOMPARE(ScoreChart::axisFormat(first, last), format);
    }
};

QTEST_MAIN(ProgressDstTest)
#include "tst_progressdst.moc"
