// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardPictureBox.h"
#include "keywordtest/KeywordGrid.h"
#include "keywordtest/KeywordPanel.h"
#include "keywordtest/KeywordTicks.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/KeyboardUser.h"
#include "support/KeywordTestStart.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

using namespace KeyboardUser;

namespace {

using KeywordTicks::isOwnSlot;

} // namespace

// Tests the keyword test as a keyboard or screen-reader user meets it: focus, accessible texts,
// arrow-key moves between boxes and a whole run driven by key presses.
class KeywordKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    // Checks over two questions that focus starts on the first box, and that its accessible
    // description joins the card name, the question count and the instruction.
    void questionIsToldToTheScreenReader()
    {
        TestEnvironment env;
        KeywordPanel *panel = startKeywordTestByKeyboard(env, 0);
        QVERIFY(panel);
        // The second pass shows the description and the picture's accessible name are renewed
        // after an answer, not only set once.
        for (int question = 1; question <= 2; ++question) {
            const QString card = panel->lblNameOfCard->text();
            QCOMPARE(focused(), static_cast<QWidget *>(panel->chkKeywords[0]));
            QCOMPARE(panel->chkKeywords[0]->accessibleDescription(),
                     QStringLiteral("%1, %2, You must choose 3 keywords").arg(card, panel->lblQCount->text()));
            QVERIFY(panel->lblQCount->text().startsWith(QStringLiteral("%1 of ").arg(question)));
            QCOMPARE(panel->picShow->accessibleName(), card);
            // Level 0 asks for three keywords, so ticking boxes 0 to 2 is what enables Command1.
            for (int box = 0; box < 3; ++box)
                panel->chkKeywords[box]->setChecked(true);
            QVERIFY(panel->Command1->isEnabled());
            QTest::mouseClick(panel->Command1, Qt::LeftButton);
        }
    }

    // Boxes 0 to 9 form the first column and 10 to 19 the second, so Right adds ten (4 to 14) and
    // Left takes ten away; Up and Down step by one, crossing from 9 to 10. An expected value of -1
    // means no move.
    void arrowsMoveBetweenTheBoxesInUse_data()
    {
        QTest::addColumn<int>("box");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<int>("lastBox");
        QTest::addColumn<int>("next");
        QTest::newRow("down the first column") << 3 << Qt::Key_Down << 19 << 4;
        QTest::newRow("up the first column") << 3 << Qt::Key_Up << 19 << 2;
        QTest::newRow("nothing above the first box") << 0 << Qt::Key_Up << 19 << -1;
        QTest::newRow("from the foot of one column to the top of the next") << 9 << Qt::Key_Down << 19 << 10;
        QTest::newRow("back up into the first column") << 10 << Qt::Key_Up << 19 << 9;
        QTest::newRow("right to the same row") << 4 << Qt::Key_Right << 19 << 14;
        QTest::newRow("left to the same row") << 14 << Qt::Key_Left << 19 << 4;
        QTest::newRow("nothing left of the first column") << 4 << Qt::Key_Left << 19 << -1;
        QTest::newRow("nothing right of the second column") << 14 << Qt::Key_Right << 19 << -1;
        // With lastBox 6 only boxes 0 to 6 exist, all in the first column, so there is nothing
        // below 6 and nothing to the right.
        QTest::newRow("beginner: no box below the seventh") << 6 << Qt::Key_Down << 6 << -1;
        QTest::newRow("beginner: no second column") << 2 << Qt::Key_Right << 6 << -1;
        // With lastBox 11 the second column holds only 10 and 11: Right from 1 reaches 11, but
        // from 2 it would reach 12, past the last box.
        QTest::newRow("intermediate: a short second column") << 1 << Qt::Key_Right << 11 << 11;
        QTest::newRow("intermediate: beyond its second column") << 2 << Qt::Key_Right << 11 << -1;
        // A start box beyond lastBox gives -1 whatever the key.
        QTest::newRow("a box not in use") << 8 << Qt::Key_Up << 6 << -1;
        QTest::newRow("another key") << 3 << Qt::Key_Space << 19 << -1;
    }

    // Calls neighbourKeywordBox directly, with no panel, so only the box arithmetic is checked.
    void arrowsMoveBetweenTheBoxesInUse()
    {
        QFETCH(int, box);
        QFETCH(Qt::Key, key);
        QFETCH(int, lastBox);
        QFETCH(int, next);
        QCOMPARE(neighbourKeywordBox(box, key, lastBox), next);
    }

    // Level index and the number of keywords that level asks for.
    void keyboardOnlyTestFromTheWizardToTheReport_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("toPick");
        QTest::newRow("beginner") << 0 << 3;
        QTest::newRow("intermediate") << 1 << 5;
    }

    // Runs a whole test with key presses only, then checks the score and where focus ends on the
    // result panel.
    void keyboardOnlyTestFromTheWizardToTheReport()
    {
        QFETCH(int, level);
        QFETCH(int, toPick);
        TestEnvironment env;
        // A fixed seed makes the card order and the own-keyword boxes the same on every run.
        env.app().random().reseed(5);
        KeywordPanel *panel = startKeywordTestByKeyboard(env, level);
        QVERIFY(panel);
        const TestState &test = env.app().test();
        MainWindow *main = env.app().loadedMain();

        // Sum of the own keywords ticked, which is the score the report must show.
        int found = 0;
        for (int question = 1; question <= 22; ++question) {
            QCOMPARE(panel->lblQCount->text(), QStringLiteral("%1 of 22").arg(question));
            QCOMPARE(focused(), static_cast<QWidget *>(panel->chkKeywords[0]));
            // Every third question: one own keyword less, and the first wrong one instead.
            const int own = question % 3 ? toPick : toPick - 1;
            found += own;
            int ownTicked = 0;
            int wrongTicked = 0;
            // Walks down from box 0, pressing Space only while that box's kind has quota left: own
            // boxes up to `own`, other boxes up to toPick minus `own`. It stops as soon as toPick
            // boxes are ticked.
            for (int box = 0; ownTicked + wrongTicked < toPick; ++box) {
                // Each Down must move focus exactly one box, down the first column and on into the
                // second.
                QCOMPARE(focused(), static_cast<QWidget *>(panel->chkKeywords[box]));
                const bool tick = isOwnSlot(test, box) ? ownTicked < own : wrongTicked < toPick - own;
                if (tick) {
                    QVERIFY(press(Qt::Key_Space));
                    (isOwnSlot(test, box) ? ownTicked : wrongTicked) += 1;
                }
                // Down is skipped after the last tick; the check below then proves that the tick
                // completing the count moves focus to Command1.
                if (ownTicked + wrongTicked < toPick)
                    QVERIFY(press(Qt::Key_Down));
            }
            QCOMPARE(focused(), static_cast<QWidget *>(panel->Command1));
            // Return on Command1 answers; after question 22 it brings up the result panel.
            QVERIFY(press(Qt::Key_Return));
        }

        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        // Beginner example: questions 3, 6, ..., 21 (seven of them) score 2 and the other fifteen
        // score 3, so found is 59 out of 22 × 3 = 66.
        const QString score =
            QStringLiteral("%1/%2 choice(s) from 22 questions were correct").arg(found).arg(22 * toPick);
        QCOMPARE(main->picResult->lblResultInfo->text(), score);
        // The report ends with a newline and then the same score line.
        QVERIFY(main->picResult->txtResult->toPlainText().endsWith(QStringLiteral("\n") + score));
        QCOMPARE(focused(), static_cast<QWidget *>(main->picResult->txtResult));
        // A full run that stays within the limit must raise no message box.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // A fourth tick at level 0 is refused with a message, the box stays clear and focus stays on
    // it.
    void tickBeyondTheLimitLeavesTheFocusOnTheBox()
    {
        TestEnvironment env;
        KeywordPanel *panel = startKeywordTestByKeyboard(env, 0);
        QVERIFY(panel);
        for (int box = 0; box < 3; ++box) {
            QVERIFY(press(Qt::Key_Space));
            // After the third tick focus may have left the boxes, so setFocus, not Down, puts it
            // on the next box.
            panel->chkKeywords[box + 1]->setFocus();
        }
        QCOMPARE(focused(), static_cast<QWidget *>(panel->chkKeywords[3]));
        QVERIFY(press(Qt::Key_Space));
        QCOMPARE(env.messages.texts(),
                 QStringList{QStringLiteral("You can select only 3 keywords.\r\nPlease unselect one before selecting another keyword")});
        QVERIFY(!panel->chkKeywords[3]->isChecked());
        QCOMPARE(focused(), static_cast<QWidget *>(panel->chkKeywords[3]));
        // Enter still answers with the three ticks.
        QVERIFY(press(Qt::Key_Return));
        // Return pressed on a box still answers with the three ticks, so question 2 comes up.
        QCOMPARE(panel->lblQCount->text(), QStringLiteral("2 of 22"));
    }
};

// QTEST_MAIN gives the suite a full application object, which the widgets need.
QTEST_MAIN(KeywordKeyboardTest)
#include "tst_keywordkeyboard.moc"
