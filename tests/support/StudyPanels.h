// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "KeyboardUser.h"
#include "KeywordTestStart.h"
#include "TestEnvironment.h"
#include "descriptiontest/DescriptionTestStart.h"
#include "goals/GoalPanel.h"
#include "library/LibraryPanel.h"
#include "progress/ProgressPanel.h"
#include "progress/ReviewPanel.h"
#include "progress/RecordFixture.h"
#include "progress/ScoreChart.h"
#include "progress/StudyRecord.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"

#include <QCheckBox>
#include <QListWidget>
#include <QtTest>

// The panels a learner works in, each opened as in use, for tests that go through all of them.
namespace StudyPanels {

enum Panel {
    Settings, FlashCards, TestOptions, Goals, Progress, Review, KeywordTest, DescriptionTest, Library, LibraryCard
};

// One row per panel, in the column "panel".
inline void addRows()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("settings") << int(Settings);
    QTest::newRow("flash cards") << int(FlashCards);
    QTest::newRow("test options") << int(TestOptions);
    QTest::newRow("goals, a goal open") << int(Goals);
    QTest::newRow("progress, chart and deck") << int(Progress);
    QTest::newRow("review, a question") << int(Review);
    QTest::newRow("keyword test") << int(KeywordTest);
    QTest::newRow("description test") << int(DescriptionTest);
    QTest::newRow("library") << int(Library);
    QTest::newRow("library, a card's page") << int(LibraryCard);
}

// A description test finished just now, one card right and one missed.
inline bool recordATest(TestEnvironment &env)
{
    const QDateTime now = QDateTime::currentDateTime();
    return env.app().studyRecord().record(RecordFixture::descriptionTest(now, {{1, true}, {2, false}})).ok();
}

// Opens the panel with the focus on its first control; the active window that holds it, or
// none when it did not open.
inline QWidget *open(TestEnvironment &env, int panel)
{
    using namespace KeyboardUser;
    MainWindow *main = env.app().frmNextToMain();
    if (!activate(main))
        return nullptr;
    switch (panel) {
    case Goals:
        main->cmd_Click(3);
        main->picGoal->Check1->setChecked(true);
        return main;
    case Progress:
        // A finished test, so the chart is there beside the deck.
        if (!recordATest(env))
            return nullptr;
        main->showPanel(main->picProgress);
        return main->picProgress->chartScores->isVisible() ? main : nullptr;
    case Review:
        // The card missed in the test is due: the review asks it at once.
        if (!recordATest(env))
            return nullptr;
        env.app().reviewDueCards();
        return main->picReview->lstOptions->isVisible() ? main : nullptr;
    case KeywordTest:
        return startKeywordTestByKeyboard(env, 2) ? main : nullptr;
    case DescriptionTest: {
        using namespace DescriptionTestStart;
        if (!startDescriptionTest(env, cupsQuery, QStringLiteral("2")))
            return nullptr;
        FrameWindow *frame = env.app().loadedFrame();
        return frame && activate(frame) ? frame : nullptr;
    }
    case Library:
    case LibraryCard:
        main->showPanel(main->picLibrary);
        if (panel == LibraryCard)
            main->picLibrary->showCard(12);
        return main;
    default:
        main->cmd_Click(panel);
        return main;
    }
}

} // namespace StudyPanels
