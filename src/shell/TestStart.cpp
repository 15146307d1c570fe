// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestStart.h"

#include "FrameWindow.h"
#include "MainWindow.h"
#include "Vestral.h"
#include "descriptiontest/TestWindow.h"
#include "keywordtest/KeywordPanel.h"
#include "settings/StoredSections.h"
#include "testsetup/BothMeaningsRun.h"
#include "testsetup/TestReset.h"

#include <QLabel>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>

namespace {

// The next press of the test's Next button builds the first question.
void awaitFirstQuestion(TestState &test, TestWindow &frmTest)
{
    test.FirstQuestion = true;
    frmTest.lblIsReversed->setText(QString());
    test.QuestionNumber = 0;
    frmTest.lblQCount->setText(QString());
}

void handOverToKeywordTest(Vestral &app)
{
    // The keyword test draws from the card set the test window opened; the frame
    // itself is not needed, and closing it shows the main window again.
    if (FrameWindow *frame = app.loadedFrame())
        frame->close();
    MainWindow *main = app.frmNextToMain();
    KeywordPanel *keywords = main->picKeywords;
    keywords->Command1->setText(QStringLiteral("Next Question"));
    main->showPanel(keywords);
    keywords->Command1_Click();
}

void handOverToDescriptionTest(Vestral &app, TestWindow &frmTest, bool bothMeanings)
{
    frmTest.picDescContainer->raise();
    // The two question buttons share one place; the run's own one goes on top.
    if (bothMeanings) {
        frmTest.cmdNormalReverse->setText(frmTest.cmdNextQuestion->text());
        frmTest.cmdNormalReverse->raise();
    } else {
        frmTest.cmdNextQuestion->raise();
    }

    app.MDI()->show();
    frmTest.show();
    if (auto *subWindow = qobject_cast<QMdiSubWindow *>(frmTest.parentWidget())) {
        subWindow->show();
        subWindow->move(0, 0);
    }
    if (MainWindow *main = app.loadedMain())
        main->close();
}

} // namespace

void startTest(Vestral &app, const QString &testQuery, bool keywordTypeSelected)
{
    TestState &test = app.test();
    test.TestQuery = testQuery;
    resetQuestionCycle(test);
    const QPointer<TestWindow> frmTest = app.frmTest();
    awaitFirstQuestion(test, *frmTest);

    // A keyword test always runs over its whole card set, whatever meaning option
    // page 2 still holds from an earlier description choice.
    const bool bothMeanings = test.NormalAndReverse && !keywordTypeSelected;
    if (bothMeanings) {
        awaitFirstQuestion(test, *frmTest);
        prepareBothMeaningsRun(app.settings(), app.cards(), app.cardList(), test);
        frmTest->cmdNormalReverse_Click();
    } else if (!keywordTypeSelected) {
        app.random().reseedFromClock();
        frmTest->cmdNextQuestion_Click();
    }
    // A first press that finds no card to ask ends the test at once and closes the frame;
    // there is nothing left to hand over then.
    if (app.loadedTest() != frmTest)
        return;

    const int type = storedNumber(app.settings().Get(Sections::Test, QStringLiteral("Type")))
                         .value_or(keywordTypeSelected ? 1 : 0);
    if (type != 0)
        handOverToKeywordTest(app);
    else
        handOverToDescriptionTest(app, *frmTest, bothMeanings);
}
