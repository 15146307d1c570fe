// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "progress/DeckModel.h"
#include "progress/ProgressPanel.h"
#include "progress/ScoreChart.h"
#include "progress/ForecastChart.h"
#include "progress/StudyCalendar.h"
#include "progress/StudyRecord.h"
#include "settings/SettingsStore.h"
#include "support/CardFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QSpinBox>
#include <QtCharts/QBarSet>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtTest>

using RecordFixture::descriptionTest;

namespace {

// Runs ProgressPanel over a StudyRecord and a card database written into a temporary folder, and
// checks the texts, charts, deck list, calendar, retention spin box and signals it shows.
// PanelFixture creates the card file, record and settings first. showPanel builds the panel over
// them, so records a slot wants read at start go in before it; one slot shows that a test recorded
// while the panel is open appears at once. Every panel is pinned to this fixed today, so due days,
// streaks and weekday names do not depend on the clock, and recordThreeTests gives a shared
// history of three tests over two days.
const QDate today(2026, 3, 20);

// The hour sets the order of tests within one day; recordThreeTests uses 9 and 11 to put today's
// two tests in sequence.
QDateTime on(const QDate &day, int hour = 10)
{
    return QDateTime(day, QTime(hour, 0));
}

// A record and the fixture's card database in a temporary folder, and the panel over them.
struct PanelFixture
{
    PanelFixture()
    {
        // The card database is written before the panel exists because showPanel builds its
        // CardCatalogue by reading this file.
        CardFixture::write(folder.filePath(QStringLiteral("learn.dll")), CardFixture::standardDeck());
        record = std::make_unique<StudyRecord>(folder.filePath(QStringLiteral("progress.sqlite")));
        settings = std::make_unique<SettingsStore>(folder.filePath(QStringLiteral("vestral.ini")));
    }

    ProgressPanel *showPanel()
    {
        // The panel takes the record and settings by reference; it is declared after them, so it
        // is destroyed first and never outlives them.
        panel = std::make_unique<ProgressPanel>(
            *record, CardCatalogue::fromDatabase(folder.filePath(QStringLiteral("learn.dll"))), *settings);
        // The day is set before show so the first layout already uses the fixed today.
        panel->setToday(today);
        panel->resize(567, 410);
        panel->show();
        return panel.get();
    }

    // Three tests on two days: card 5 missed twice, card 6 missed once.
    void recordThreeTests()
    {
        // Yesterday cards 4 and 6 are right and card 5 wrong; at 9 today cards 5 and 6 are wrong.
        QVERIFY(record->record(descriptionTest(on(today.addDays(-1)), {{4, true}, {5, false}, {6, true}})).ok());
        QVERIFY(record->record(descriptionTest(on(today, 9), {{5, false}, {6, false}})).ok());
        // The keyword test reuses descriptionTest's shape and then overrides the kind, the single
        // card entry and the counts, so card 7's keyword side shows as answered right with 3 of 3
        // keywords.
        FinishedTest keywords = descriptionTest(on(today, 11), {{7, true}});
        keywords.kind = StudyKind::KeywordTest;
        keywords.cards[0] = {7, CardSide::Keywords, true, 3, 3};
        keywords.rightCount = keywords.askedCount = 3;
        QVERIFY(record->record(keywords).ok());
    }

    // The default role is the accessible text, which one slot also compares with the tooltip of
    // the same row.
    QString deckText(int row, int role = Qt::AccessibleTextRole) const
    {
        return panel->lstDeck->model()->index(row, 0).data(role).toString();
    }

    // Declared first, the folder is built before the files that live in it and is removed only
    // after the panel, settings and record are destroyed.
    QTemporaryDir folder;
    std::unique_ptr<StudyRecord> record;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ProgressPanel> panel;
};

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // An empty name comes back when no accessible interface exists, so the checks on names fail
    // instead of dereferencing null.
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class ProgressPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void aFirstTimeUserIsToldWhatWillAppear()
    {
        PanelFixture fixture;
        ProgressPanel *panel = fixture.showPanel();
        QCOMPARE(panel->objectName(), QStringLiteral("picProgress"));
        QVERIFY(!panel->lblEmpty->isHidden());
        QVERIFY(panel->tabCharts->isHidden());
        QVERIFY(panel->lblEmpty->text().contains(QStringLiteral("Test Options")));
        // The 78 rows come from the fixture's standard deck, and each card is listed even with no
        // record.
        QCOMPARE(panel->lstDeck->model()->rowCount(), 78);
        QCOMPARE(fixture.deckText(0), QStringLiteral("Card 1: not studied yet"));
        QVERIFY(panel->lblDue->text().startsWith(QStringLiteral("Nothing is due for review yet.")));
        QCOMPARE(panel->lblMissed->text(), QStringLiteral("No card missed in the last 30 days."));
        QVERIFY(panel->lblTotals->text().startsWith(QStringLiteral("0 tests and reviews, 0 flash-card runs")));
    }

    void theRecordIsShown()
    {
        PanelFixture fixture;
        fixture.recordThreeTests();
        ProgressPanel *panel = fixture.showPanel();
        QVERIFY(panel->lblEmpty->isHidden());
        QVERIFY(!panel->tabCharts->isHidden());

        // The days' scores at their level, and the average of the last seven days.
        const QScatterSeries *descriptions = panel->chartScores->points(StudyKind::DescriptionTest, 1);
        QCOMPARE(descriptions->count(), 2);
        // Yesterday card 5 was missed among three, giving 2 of 3, about 67 %; today both answers
        // were wrong, giving 0 %. Both points are at level 1, so the level 0 series is empty.
        QCOMPARE(qRound(descriptions->at(0).y()), 67);
        QCOMPARE(qRound(descriptions->at(1).y()), 0);
        QCOMPARE(panel->chartScores->points(StudyKind::DescriptionTest, 0)->count(), 0);
        const QLineSeries *average = panel->chartScores->series(StudyKind::DescriptionTest);
        QCOMPARE(average->count(), 2);
        // The average takes day scores, not questions: (66.7 + 0) / 2 rounds to 33, while 2 right
        // of 5 asked would give 40.
        QCOMPARE(qRound(average->at(1).y()), 33);
        // The keyword test adds one point to its own series, and no flash-card run was recorded.
        QCOMPARE(panel->chartScores->series(StudyKind::KeywordTest)->count(), 1);
        QCOMPARE(panel->chartScores->series(StudyKind::BothMeaningsRun)->count(), 0);
        QCOMPARE(accessibleName(panel->chartScores), QStringLiteral("Scores over time"));
        QVERIFY2(panel->chartScores->accessibleDescription().contains(QStringLiteral(
                     "Description test: 2 days, latest 0% on Friday 20 March (Intermediate), 7-day average 33%, best 67%")),
                 qPrintable(panel->chartScores->accessibleDescription()));

        // Card 5 missed twice in two days (stability 0.10 day, three hours ago: 88 %).
        QCOMPARE(fixture.deckText(4), QStringLiteral("Card 5: upright 70 to 90 %, reversed new, keywords new; due today"));
        // Card 7's keyword side, right today, falls due on the 22nd, two days on.
        QCOMPARE(fixture.deckText(6),
                 QStringLiteral("Card 7: upright new, reversed new, keywords above 90 %; due on Sunday 22 March"));
        QCOMPARE(fixture.deckText(4, Qt::ToolTipRole), fixture.deckText(4));
        const QModelIndex card5 = panel->lstDeck->model()->index(4, 0);
        // The list follows the text's upright, reversed, keywords order: card 5's upright side,
        // described as 70 to 90 %, carries 2 and its new sides carry 0.
        QCOMPARE(card5.data(DeckModel::RecallRole).toList(), (QVariantList{2, 0, 0}));
        QVERIFY(card5.data(DeckModel::DueRole).toBool());
        QVERIFY(!panel->lstDeck->model()->index(6, 0).data(DeckModel::DueRole).toBool());
        // The pictures follow within moments of the panel showing.
        QTRY_VERIFY(!card5.data(Qt::DecorationRole).value<QPixmap>().isNull());
        QTRY_VERIFY(!panel->lstDeck->model()->index(77, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());

        QCOMPARE(panel->lblMissed->text(), QStringLiteral("Card 5: 2 misses\nCard 6: 1 miss"));
        // Cards 5 and 6 were missed today; card 4, right yesterday, holds until tomorrow.
        QCOMPARE(panel->lblDue->text(), QStringLiteral("2 meanings are due for review today."));
        QCOMPARE(panel->lblTotals->text(), QStringLiteral("3 tests and reviews, 0 flash-card runs\n6 questions answered\n"
                                                          "2 days studied, a streak of 2 days"));
        // Due now: the two lapses; tomorrow card 4; in two days the keywords of card 7.
        QCOMPARE(panel->chartForecast->bars()->at(0), 2.0);
        QCOMPARE(panel->chartForecast->bars()->at(1), 1.0);
        QCOMPARE(panel->chartForecast->bars()->at(2), 1.0);
        // The forecast always has ForecastDays bars, including days with nothing due.
        QCOMPARE(panel->chartForecast->bars()->count(), ForecastDays);
        // Yesterday is marked in the calendar; the day before has no test.
        QVERIFY(panel->calStudied->isStudied(today.addDays(-1)));
        QVERIFY(!panel->calStudied->isStudied(today.addDays(-2)));
        QVERIFY(panel->lblRetention->text().endsWith(QStringLiteral("desired 90 %.")));
    }

    void aCardsHistoryShowsOnClickAndFromTheKeyboard()
    {
        PanelFixture fixture;
        fixture.recordThreeTests();
        ProgressPanel *panel = fixture.showPanel();
        QListView *deck = panel->lstDeck;

        const QRect card5 = deck->visualRect(deck->model()->index(4, 0));
        QVERIFY(card5.isValid());
        // Thirteen cards a row, the whole deck in view.
        QCOMPARE(deck->visualRect(deck->model()->index(13, 0)).topLeft(), QPoint(0, card5.height()));
        // At this panel size the last card, row 77, lies inside the viewport without scrolling.
        QVERIFY(deck->viewport()->rect().contains(deck->visualRect(deck->model()->index(77, 0))));
        QTest::mouseClick(deck->viewport(), Qt::LeftButton, {}, card5.center());
        // The card's history lists its answers newest first, one line each with side, result and
        // grade.
        QCOMPARE(panel->lblCardHistory->text(),
                 QStringLiteral("Card 5\nupright 70 to 90 %, reversed new, keywords new\nDue today\n"
                                "20 Mar: upright, wrong, Again\n"
                                "19 Mar: upright, wrong, Again"));

        deck->setFocus();
        // From row 4, which the click made current, two Right presses reach row 6, card 7.
        QTest::keyClick(deck, Qt::Key_Right);
        QTest::keyClick(deck, Qt::Key_Right);
        QCOMPARE(deck->currentIndex().row(), 6);
        QVERIFY(panel->lblCardHistory->text().startsWith(QStringLiteral("Card 7\n")));
        QVERIFY(panel->lblCardHistory->text().endsWith(QStringLiteral("Due on Sunday 22 March\n20 Mar: keywords, 3 of 3 keywords, Good")));
        // Down moves one row of thirteen, from row 6 to row 19, card 20, and Return shows its
        // empty history.
        QTest::keyClick(deck, Qt::Key_Down);
        QTest::keyClick(deck, Qt::Key_Return);
        QCOMPARE(panel->lblCardHistory->text(),
                 QStringLiteral("Card 20\nnot studied yet\nNot asked in any test yet."));
    }

    void aTestRecordedWhileTheOpenPanelShowsAtOnce()
    {
        PanelFixture fixture;
        ProgressPanel *panel = fixture.showPanel();
        QVERIFY(!panel->lblEmpty->isHidden());
        // The panel is already open here and is not rebuilt, yet the new miss shows without
        // another showPanel.
        QVERIFY(fixture.record->record(descriptionTest(on(today), {{30, false}})).ok());
        QVERIFY(panel->lblEmpty->isHidden());
        QCOMPARE(panel->lblMissed->text(), QStringLiteral("Card 30: 1 miss"));
    }

    void reviewAndLookUpAskTheShell()
    {
        PanelFixture fixture;
        fixture.recordThreeTests();
        ProgressPanel *panel = fixture.showPanel();
        QSignalSpy review(panel, &ProgressPanel::reviewDueCardsRequested);
        QCOMPARE(panel->cmdReview->text(), QStringLiteral("Re&view Due Cards"));
        panel->cmdReview->setFocus();
        // Space on the focused button clicks it, which must emit the review request once.
        QTest::keyClick(panel->cmdReview, Qt::Key_Space);
        QCOMPARE(review.count(), 1);

        QSignalSpy lookUp(panel, &ProgressPanel::cardLookupRequested);
        // Row 4 holds card 5, so the request carries card id 5.
        panel->lstDeck->setCurrentIndex(panel->lstDeck->model()->index(4, 0));
        QVERIFY(panel->cmdLookUp->isHidden()); // until the shell can answer it
        panel->setLookUpAvailable(true);
        QVERIFY(!panel->cmdLookUp->isHidden());
        panel->cmdLookUp->click();
        QCOMPARE(lookUp.count(), 1);
        QCOMPARE(lookUp.at(0).at(0).toInt(), 5);
    }

    // Card 4 is answered right ten and six days ago; at 90 % desired retention it is not yet due
    // today.
    void theDesiredRetentionIsKeptAndMovesTheDueDays()
    {
        PanelFixture fixture;
        QVERIFY(fixture.record->record(descriptionTest(on(today.addDays(-10)), {{4, true}})).ok());
        QVERIFY(fixture.record->record(descriptionTest(on(today.addDays(-6)), {{4, true}})).ok());
        ProgressPanel *panel = fixture.showPanel();
        QCOMPARE(panel->spnRetention->value(), 90);
        QVERIFY(panel->lblDue->text().startsWith(QStringLiteral("Nothing is due today.")));
        // Raising the retention to 97 % shortens the wait, so card 4 falls due today; the value is
        // kept as 0.97 in the record and under the Review section, not under Test.
        panel->spnRetention->setValue(97);
        QCOMPARE(fixture.settings->Get(QStringLiteral("Review"), QStringLiteral("DesiredRetention")), QStringLiteral("0.97"));
        QCOMPARE(fixture.record->desiredRetention(), 0.97);
        QCOMPARE(panel->lblDue->text(), QStringLiteral("1 meaning is due for review today."));
        QVERIFY(fixture.settings->Get(QStringLiteral("Test"), QStringLiteral("DesiredRetention")).isEmpty());
    }

    void cardsMissingFromTheDeckAreLeftOut()
    {
        PanelFixture fixture;
        // Cards 99 and 98 are not in the deck, so only card 3 counts in the due text, the missed
        // list and the forecast.
        QVERIFY(fixture.record->record(descriptionTest(on(today), {{99, false}, {98, false}, {3, false}})).ok());
        ProgressPanel *panel = fixture.showPanel();
        QCOMPARE(panel->lblDue->text(), QStringLiteral("1 meaning is due for review today."));
        QCOMPARE(panel->lblMissed->text(), QStringLiteral("Card 3: 1 miss"));
        QCOMPARE(panel->chartForecast->bars()->at(0), 1.0);
        QCOMPARE(panel->lstDeck->model()->rowCount(), 78);
    }

    void aNoticeWrapsAndIsNeverCut()
    {
        PanelFixture fixture;
        // The record file is overwritten with 4096 bytes of one value before the panel opens, and
        // the panel reports that it started a new record beside the file it could not read.
        QFile damaged(fixture.folder.filePath(QStringLiteral("progress.sqlite")));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(4096, '\x7f'));
        damaged.close();
        ProgressPanel *panel = fixture.showPanel();
        QVERIFY(panel->lblDue->text().contains(QStringLiteral("and a new record was started beside it.")));
        QVERIFY(panel->lblDue->wordWrap());
        // Pending layout events run first, and QTRY_VERIFY keeps polling until the label has grown
        // to the height its wrapped text needs.
        QApplication::processEvents();
        // The label is as tall as its wrapped text needs, inside a column that scrolls.
        QTRY_VERIFY(panel->lblDue->height() >= panel->lblDue->heightForWidth(panel->lblDue->width()));
        // The label must fit within the scrolling column's width and must not overlap the review
        // button.
        QVERIFY(panel->lblDue->width() <= panel->scrFigures->viewport()->width());
        QVERIFY(!panel->cmdReview->geometry().intersects(panel->lblDue->geometry()));
    }

    void everyControlCanBeReachedAndNamed()
    {
        PanelFixture fixture;
        ProgressPanel *panel = fixture.showPanel();
        // Each listed control must take Tab focus and have an accessible name; a failure prints
        // the control's object name.
        for (QWidget *control : std::initializer_list<QWidget *>{panel->lstDeck, panel->cmdReview, panel->chartScores,
                                                                 panel->chartForecast, panel->calStudied,
                                                                 panel->spnRetention}) {
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
            QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
        }
        // Any visible label must expose its text as its name, with the '&' shortcut markers
        // removed.
        for (QLabel *label : panel->findChildren<QLabel *>())
            if (!label->isHidden())
                QCOMPARE(accessibleName(label), QString(label->text()).remove(QLatin1Char('&')));
    }
};

QTEST_MAIN(ProgressPanelTest)
#include "tst_progresspanel.moc"
