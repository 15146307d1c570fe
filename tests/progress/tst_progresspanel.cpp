// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "progress/DeckModel.h"
#include "progress/ProgressPanel.h"
#include "progress/ScoreChart.h"
#include "progress/StudyRecord.h"
#include "support/CardFixture.h"

#include <QAccessible>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtCharts/QLineSeries>
#include <QtTest>

using RecordFixture::descriptionTest;

namespace {

const QDate today(2026, 3, 20);

QDateTime on(const QDate &day, int hour = 10)
{
    return QDateTime(day, QTime(hour, 0));
}

// A record and the fixture's card database in a temporary folder, and the panel over them.
struct PanelFixture
{
    PanelFixture()
    {
        CardFixture::write(folder.filePath(QStringLiteral("learn.dll")), CardFixture::standardDeck());
        record = std::make_unique<StudyRecord>(folder.filePath(QStringLiteral("progress.sqlite")));
    }

    ProgressPanel *showPanel()
    {
        panel = std::make_unique<ProgressPanel>(
            *record, CardCatalogue::fromDatabase(folder.filePath(QStringLiteral("learn.dll"))));
        panel->setToday(today);
        panel->resize(567, 410);
        panel->show();
        return panel.get();
    }

    // Three tests on two days: card 5 missed twice, card 6 missed once.
    void recordThreeTests()
    {
        QVERIFY(record->record(descriptionTest(on(today.addDays(-1)), {{4, true}, {5, false}, {6, true}})).ok());
        QVERIFY(record->record(descriptionTest(on(today, 9), {{5, false}, {6, false}})).ok());
        FinishedTest keywords = descriptionTest(on(today, 11), {{7, true}});
        keywords.kind = StudyKind::KeywordTest;
        keywords.cards[0] = {7, CardSide::Keywords, true, 3, 3};
        keywords.rightCount = keywords.askedCount = 3;
        QVERIFY(record->record(keywords).ok());
    }

    QString deckText(int row, int role = Qt::AccessibleTextRole) const
    {
        return panel->lstDeck->model()->index(row, 0).data(role).toString();
    }

    QTemporaryDir folder;
    std::unique_ptr<StudyRecord> record;
    std::unique_ptr<ProgressPanel> panel;
};

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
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
        QVERIFY(panel->chartScores->isHidden());
        QVERIFY(panel->lblEmpty->text().contains(QStringLiteral("Test Options")));
        QCOMPARE(panel->lstDeck->model()->rowCount(), 78);
        QCOMPARE(fixture.deckText(0), QStringLiteral("Card 1: not studied yet"));
        QVERIFY(panel->lblDue->text().startsWith(QStringLiteral("No card is due for review yet.")));
        QCOMPARE(panel->lblMissed->text(), QStringLiteral("No card missed yet."));
        QVERIFY(panel->lblTotals->text().startsWith(QStringLiteral("0 tests, 0 flash-card runs")));
    }

    void theRecordIsShown()
    {
        PanelFixture fixture;
        fixture.recordThreeTests();
        ProgressPanel *panel = fixture.showPanel();
        QVERIFY(panel->lblEmpty->isHidden());
        QVERIFY(!panel->chartScores->isHidden());

        const QLineSeries *descriptions = panel->chartScores->series(StudyKind::DescriptionTest);
        QCOMPARE(descriptions->count(), 2);
        QCOMPARE(qRound(descriptions->at(0).y()), 67);
        QCOMPARE(qRound(descriptions->at(1).y()), 0);
        QCOMPARE(panel->chartScores->series(StudyKind::KeywordTest)->count(), 1);
        QCOMPARE(panel->chartScores->series(StudyKind::BothMeaningsRun)->count(), 0);
        QCOMPARE(accessibleName(panel->chartScores), QStringLiteral("Scores over time"));
        QVERIFY(panel->chartScores->accessibleDescription().contains(
            QStringLiteral("Description test: 2 days, latest 0% on Friday 20 March, best 67%")));

        QCOMPARE(fixture.deckText(4), QStringLiteral("Card 5: upright box 1 of 5, reversed new, keywords new; due today"));
        QCOMPARE(fixture.deckText(6), QStringLiteral("Card 7: upright new, reversed new, keywords box 2 of 5; due tomorrow"));
        QCOMPARE(fixture.deckText(4, Qt::ToolTipRole), fixture.deckText(4));
        const QModelIndex card5 = panel->lstDeck->model()->index(4, 0);
        QCOMPARE(card5.data(DeckModel::BoxesRole).toList(), (QVariantList{1, 0, 0}));
        QVERIFY(card5.data(DeckModel::DueRole).toBool());
        QVERIFY(!panel->lstDeck->model()->index(6, 0).data(DeckModel::DueRole).toBool());
        // The pictures follow within moments of the panel showing.
        QTRY_VERIFY(!card5.data(Qt::DecorationRole).value<QPixmap>().isNull());
        QTRY_VERIFY(!panel->lstDeck->model()->index(77, 0).data(Qt::DecorationRole).value<QPixmap>().isNull());

        QCOMPARE(panel->lblMissed->text(), QStringLiteral("Card 5: 2 misses\nCard 6: 1 miss"));
        // Card 5 and card 6 are in box 1, card 4 went to box 2 yesterday.
        QCOMPARE(panel->lblDue->text(), QStringLiteral("3 cards are due today."));
        QCOMPARE(panel->lblTotals->text(),
                 QStringLiteral("3 tests, 0 flash-card runs\n6 questions answered\n2 days studied, a streak of 2 days"));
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
        QVERIFY(deck->viewport()->rect().contains(deck->visualRect(deck->model()->index(77, 0))));
        QTest::mouseClick(deck->viewport(), Qt::LeftButton, {}, card5.center());
        QCOMPARE(panel->lblCardHistory->text(),
                 QStringLiteral("Card 5\nupright box 1 of 5, reversed new, keywords new\nDue today\n"
                                "20 Mar: upright, wrong\n"
                                "19 Mar: upright, wrong"));

        deck->setFocus();
        QTest::keyClick(deck, Qt::Key_Right);
        QTest::keyClick(deck, Qt::Key_Right);
        QCOMPARE(deck->currentIndex().row(), 6);
        QVERIFY(panel->lblCardHistory->text().startsWith(QStringLiteral("Card 7\n")));
        QVERIFY(panel->lblCardHistory->text().endsWith(QStringLiteral("Due tomorrow\n20 Mar: keywords, right (3 of 3)")));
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
        QVERIFY(fixture.record->record(descriptionTest(on(today), {{30, false}})).ok());
        QVERIFY(panel->lblEmpty->isHidden());
        QCOMPARE(panel->lblMissed->text(), QStringLiteral("Card 30: 1 miss"));
    }

    void practiseAsksTheShellToStart()
    {
        PanelFixture fixture;
        ProgressPanel *panel = fixture.showPanel();
        QSignalSpy practise(panel, &ProgressPanel::practiseDueCardsRequested);
        QCOMPARE(panel->cmdPractise->text(), QStringLiteral("&Practise Due Cards"));
        panel->cmdPractise->setFocus();
        QTest::keyClick(panel->cmdPractise, Qt::Key_Space);
        QCOMPARE(practise.count(), 1);
    }

    void everyControlCanBeReachedAndNamed()
    {
        PanelFixture fixture;
        ProgressPanel *panel = fixture.showPanel();
        for (QWidget *control : std::initializer_list<QWidget *>{panel->lstDeck, panel->cmdPractise, panel->chartScores}) {
            QVERIFY2(control->focusPolicy() & Qt::TabFocus, qPrintable(control->objectName()));
            QVERIFY2(!accessibleName(control).isEmpty(), qPrintable(control->objectName()));
        }
        for (QLabel *label : panel->findChildren<QLabel *>())
            if (!label->isHidden())
                QCOMPARE(accessibleName(label), label->text());
    }
};

QTEST_MAIN(ProgressPanelTest)
#include "tst_progresspanel.moc"
