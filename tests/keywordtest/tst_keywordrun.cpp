// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywordtest/KeywordPanel.h"
#include "keywordtest/KeywordTicks.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/TestEnvironment.h"
#include "testsetup/WizardDriver.h"
#include "testsetup/TestOptionsPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

// A keyword test as a new user runs it: the wizard from the toolbar, then every question.
class KeywordRunTest : public QObject
{
    Q_OBJECT

private slots:
    // Difficulty levels 0, 1 and 2 are chosen through the radio buttons optDifficulty1_0 to
    // optDifficulty1_2, and they ask for 3, 5 and 7 keywords per question.
    void fromTheWizardToTheReport_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("toPick");
        QTest::newRow("beginner") << 0 << 3;
        QTest::newRow("intermediate") << 1 << 5;
        QTest::newRow("advanced") << 2 << 7;
    }

    void fromTheWizardToTheReport()
    {
        QFETCH(int, level);
        QFETCH(int, toPick);
        TestEnvironment env;
        // A fixed seed makes the drawn cards the same on every run, so the ticks land on known
        // keywords.
        env.app().random().reseed(99);
        MainWindow *main = env.app().frmNextToMain();
        TestOptionsPanel *wizard = WizardDriver::open(env);
        // The buttons are clicked in this order, walking through the wizard's steps to start a
        // keyword test.
        WizardDriver::clickAll(wizard, {QStringLiteral("optTestType1_1"), QStringLiteral("cmdTestNext1"),
                                        QStringLiteral("cmdTestNext2"), QStringLiteral("optDifficulty1_%1").arg(level),
                                        QStringLiteral("cmdTestNext3")});

        KeywordPanel *panel = main->picKeywords;
        const TestState &test = env.app().test();
        // Once the wizard is done, the keyword panel is in front, and the check that follows
        // requires that no frame is loaded.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(panel));
        QVERIFY(!env.app().loadedFrame());
        QCOMPARE(panel->lblMaxKeyword->text(), QStringLiteral("You must choose %1 keywords").arg(toPick));

        int found = 0;
        // The run has 22 questions, which matches "from 22 questions" in the score.
        for (int question = 1; question <= 22; ++question) {
            QCOMPARE(panel->lblQCount->text(), QStringLiteral("%1 of 22").arg(question));
            // Every other question: the card's first keyword and wrong ones.
            const int own = question % 2 ? toPick : 1;
            found += own;
            KeywordTicks::tick(panel, test, own, toPick - own);
            QTest::mouseClick(panel->Command1, Qt::LeftButton);
        }

        // Answering the last question brings the result panel to the front.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        const QString score =
            QStringLiteral("%1/%2 choice(s) from 22 questions were correct").arg(found).arg(22 * toPick);
        QCOMPARE(main->picResult->lblResultInfo->text(), score);
        // The full report in the text box ends with the same score line as the label.
        QVERIFY(main->picResult->txtResult->toPlainText().endsWith(QStringLiteral("\n") + score));
        // A clean run must not put up any message box.
        QVERIFY(env.messages.shown.isEmpty());
    }
};

QTEST_MAIN(KeywordRunTest)
#include "tst_keywordrun.moc"
