// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/AboutPanel.h"
#include "common/FrontStack.h"
#include "common/MessageService.h"
#include "common/PressableLabel.h"
#include "goals/GoalPanel.h"
#include "keywordtest/KeywordPanel.h"
#include "library/LibraryPanel.h"
#include "memorize/EndMessageBox.h"
#include "memorize/MemorizePanel.h"
#include "progress/ProgressPanel.h"
#include "settings/SettingsPanel.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/KeyboardUser.h"
#include "support/KeywordTestStart.h"
#include "support/StudyPanels.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"

#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QLabel>
#include <QListView>
#include <QMenuBar>
#include <QMessageBox>
#include <QSignalSpy>
#include <QtTest>

using namespace KeyboardUser;

namespace {

// The panel of the main window, or the wizard page, that the row names.
QWidget *bringForward(TestEnvironment &env, MainWindow *main, const QString &name)
{
    // The keyword panel is seen only during a test.
    if (name == QLatin1String("picKeywords"))
        return startKeywordTestByKeyboard(env, 0);
    // Every panel is made, so that the test sees each one behind the front.
    const std::pair<const char *, Panel *> panels[]{
        {"picSettings", main->picSettings}, {"picMemorize", main->picMemorize},
        {"picTestOptions", main->picTestOptions}, {"picKeywords", main->picKeywords},
        {"picResult", main->picResult}, {"picGoal", main->picGoal},
        {"picAbout", main->picAbout}, {"picProgress", main->picProgress}, {"picLibrary", main->picLibrary},
        {"picReview", main->picReview}};
    // The review is seen asking a question: one of a test just taken.
    if (name == QLatin1String("picReview"))
        return StudyPanels::open(env, StudyPanels::Review) ? static_cast<Panel *>(main->picReview) : nullptr;
    // A wizard page name ends in its page number, for example picTestOptions2 gives page 2.
    // right(1) reads only one digit. The page is then looked up by object name in the wizard, and
    // null is returned if none matches.
    if (name.startsWith(QLatin1String("picTestOptions")) && name != QLatin1String("picTestOptions")) {
        main->showPanel(main->picTestOptions);
        main->picTestOptions->showPage(name.right(1).toInt());
        return main->picTestOptions->findChild<QWidget *>(name);
    }
    // Any other name is looked up in the table. A name that is not in it gives nullptr, which
    // callers verify.
    for (const auto &[panelName, panel] : panels)
        if (name == QLatin1String(panelName)) {
            main->showPanel(panel);
            return panel;
        }
    return nullptr;
}

// The names are joined with spaces for failure messages.
QString names(const QList<QWidget *> &widgets)
{
    QStringList list;
    for (const QWidget *widget : widgets)
        list << widget->objectName();
    return list.join(QLatin1Char(' '));
}

// The access letters a user can press in the window as it stands: those of the shown buttons,
// of labels that lead to a control, and of the menu bar's menus.
QStringList accessLetters(QWidget *window)
{
    QStringList letters;
    const auto letterOf = [](const QString &text) {
        // "&&" is a literal ampersand, so it is removed first. Only the character after the first
        // remaining '&' counts, uppercased. For example, "Fish && &Chips" gives "C". Text with no
        // marker, or with a trailing '&', gives an empty string.
        const QString single = QString(text).replace(QStringLiteral("&&"), QString());
        const qsizetype at = single.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < single.size() ? single.mid(at + 1, 1).toUpper() : QString();
    };
    // Only visible, enabled buttons are counted, because a hidden or disabled button does not take
    // its letter. A label counts only when it has a buddy, since its letter moves the focus to
    // that control.
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisible() && button->isEnabled())
            letters << letterOf(button->text());
    for (QLabel *label : window->findChildren<QLabel *>())
        if (label->isVisible() && label->buddy())
            letters << letterOf(label->text());
    if (auto *main = qobject_cast<QMainWindow *>(window))
        for (QAction *menu : main->menuBar()->actions())
            letters << letterOf(menu->text());
    // Empty results from text without a marker are dropped, so they are not counted as duplicates
    // of each other.
    letters.removeAll(QString());
    return letters;
}

QString goalFileText(TestEnvironment &env, int goal)
{
    QFile file(env.app().frmNextToMain()->picGoal->goalPath(goal));
    // "<missing>" tells a file that cannot be opened apart from an empty one, which reads as an
    // empty string.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("<missing>");
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void tabReachesOnlyTheFrontPanel_data()
    {
        QTest::addColumn<QString>("front");
        // firstControl is the object name of the control that must hold the focus once the panel
        // comes forward.
        QTest::addColumn<QString>("firstControl");
        QTest::newRow("settings") << "picSettings" << "chkMeaning";
        QTest::newRow("flash cards") << "picMemorize" << "cmdNext";
        QTest::newRow("wizard page 1") << "picTestOptions1" << "optTestType1_0";
        QTest::newRow("wizard page 2") << "picTestOptions2" << "chkMeaning1";
        QTest::newRow("wizard page 3") << "picTestOptions3" << "optDifficulty1_0";
        QTest::newRow("keyword test") << "picKeywords" << "chkKeywords_0";
        QTest::newRow("report") << "picResult" << "txtResult";
        QTest::newRow("goals") << "picGoal" << "Check1";
        QTest::newRow("about") << "picAbout" << "cmdOK";
        QTest::newRow("progress") << "picProgress" << "lstDeck";
        QTest::newRow("library") << "picLibrary" << "txtSearch";
        QTest::newRow("review, a question") << "picReview" << "lstOptions";
    }

    void tabReachesOnlyTheFrontPanel()
    {
        QFETCH(QString, front);
        QFETCH(QString, firstControl);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // The window must be active for simulated keys to reach it.
        QVERIFY(activate(main));
        // A page 2 as the description type leaves it: every meaning control in use.
        if (front == QLatin1String("picTestOptions2"))
            main->picTestOptions->chkMeaning1->setChecked(true);
        QWidget *panel = bringForward(env, main, front);
        QVERIFY(panel && panel->isVisible());

        QVERIFY(focused());
        QCOMPARE(focused()->objectName(), firstControl);
        // The toolbar is the parent of the first toolbar button. Every Tab stop must lie in the
        // front panel or in this toolbar.
        const QWidget *toolbar = main->cmd[0]->parentWidget();
        // The round does not include the control focused at the start. That is why the toolbar
        // check also accepts focused(), and why focused() is put first in stops.
        const QList<QWidget *> round = tabRound();
        QVERIFY(!round.isEmpty());
        for (QWidget *stop : round) {
            QVERIFY2(panel->isAncestorOf(stop) || toolbar->isAncestorOf(stop), qPrintable(names(round)));
            QVERIFY2(stop->isVisible() && announcedAsShown(stop), qPrintable(stop->objectName()));
        }
        for (int i = 0; i < 4; ++i)
            QVERIFY2(round.contains(main->cmd[i]) || focused() == main->cmd[i], qPrintable(names(round)));

        // Each stop once, every one named, no two alike; the panel's controls in one run, then the toolbar's.
        const QList<QWidget *> stops = QList<QWidget *>{focused()} + round;
        QSet<QString> heard;
        int changes = 0;
        // changes counts the places where two neighbouring stops, with the last wrapping to the
        // first, switch between the panel and the toolbar. For example, A B T1 T2 T3 T4 switches
        // after B and after T4, so changes is 2. A T1 B would give more.
        for (qsizetype i = 0; i < stops.size(); ++i) {
            QWidget *stop = stops[i];
            QCOMPARE(stops.count(stop), 1);
            // Accessible names must be non-empty and unique, so a screen reader never announces
            // two stops the same way.
            const QString name = accessibleName(stop);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(stop->objectName()));
            QVERIFY2(!heard.contains(name), qPrintable(name + QStringLiteral(" twice in ") + names(stops)));
            heard << name;
            if (toolbar->isAncestorOf(stop) != toolbar->isAncestorOf(stops[(i + 1) % stops.size()]))
                ++changes;
        }
        QVERIFY2(changes == 2, qPrintable(names(stops)));

        // Whatever lies behind is hidden from the keyboard and from screen readers alike.
        for (Panel *other : main->findChildren<Panel *>()) {
            // The front panel and the panels around or inside it are skipped. For example, a
            // wizard page is inside picTestOptions.
            if (other == panel || other->isAncestorOf(panel) || panel->isAncestorOf(other))
                continue;
            QVERIFY2(!other->isVisible() && !announcedAsShown(other), qPrintable(other->objectName()));
        }
    }

    void panelsBehindTellScreenReadersNothing_data()
    {
        QTest::addColumn<QString>("front");
        // Progress is not a row, because it is the panel used below as the one left behind.
        for (const char *panel : {"picSettings", "picMemorize", "picTestOptions", "picKeywords", "picResult",
                                  "picGoal", "picAbout", "picLibrary", "picReview"})
            QTest::newRow(panel) << panel;
    }

    void panelsBehindTellScreenReadersNothing()
    {
        QFETCH(QString, front);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        // The progress panel has been used: a card of its deck is the current one.
        ProgressPanel *progress = main->picProgress;
        main->showPanel(progress);
        progress->lstDeck->setFocus();
        // Right moves the deck's current item to row 1, so a panel hidden with a current card is
        // tested. The row is checked again on return.
        QVERIFY(press(Qt::Key_Right));
        QVERIFY(progress->lstDeck->currentIndex().isValid());

        QWidget *panel = bringForward(env, main, front);
        for (Panel *other : main->findChildren<Panel *>()) {
            if (other == panel || other->isAncestorOf(panel) || panel->isAncestorOf(other))
                continue;
            // Every panel behind the front, including the deck with its current card, must
            // announce no part as shown.
            const QStringList heard = partsAnnouncedAsShown(QAccessible::queryAccessibleInterface(other));
            QVERIFY2(heard.isEmpty(), qPrintable(other->objectName() + QStringLiteral(": ") + heard.join(u'|')));
        }

        // Coming back, the deck is where the learner left it, and its cards are heard again.
        main->showPanel(progress);
        QCOMPARE(progress->lstDeck->currentIndex().row(), 1);
        // More than one part must be heard, not just the current card.
        QVERIFY(partsAnnouncedAsShown(QAccessible::queryAccessibleInterface(progress->lstDeck)).size() > 1);
    }

    void everyAccessLetterBelongsToOneControl_data()
    {
        // Uses the same rows. firstControl is not fetched here.
        tabReachesOnlyTheFrontPanel_data();
    }

    void everyAccessLetterBelongsToOneControl()
    {
        QFETCH(QString, front);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        if (front == QLatin1String("picTestOptions2"))
            main->picTestOptions->chkMeaning1->setChecked(true);
        QVERIFY(bringForward(env, main, front));
        const QStringList letters = accessLetters(main);
        QVERIFY(!letters.isEmpty());
        // Each letter must occur exactly once in the whole window. For example, two visible
        // "&Save" buttons would give "S" twice and fail.
        for (const QString &letter : letters)
            QVERIFY2(letters.count(letter) == 1, qPrintable(letter + QStringLiteral(" in ") + letters.join(u' ')));
    }

    void goalsAreSavedWithTheirOwnLetters_data()
    {
        QTest::addColumn<int>("goal");
        QTest::addColumn<Qt::Key>("letter");
        QTest::newRow("goal 1") << 1 << Qt::Key_V;
        QTest::newRow("goal 2") << 2 << Qt::Key_E;
    }

    void goalsAreSavedWithTheirOwnLetters()
    {
        QFETCH(int, goal);
        QFETCH(Qt::Key, letter);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        // cmd_Click(3) brings the goals panel forward, which the front-panel check at the end
        // confirms.
        main->cmd_Click(3);
        QPlainTextEdit *box = goal == 1 ? main->picGoal->txtGoal1 : main->picGoal->txtGoal2;
        box->setPlainText(QStringLiteral("Learn the Wands"));
        QVERIFY(pressAccessKey(letter));
        // The saved file holds the text followed by CRLF. The other goal's file reads empty rather
        // than "<missing>", and the panel stays in front.
        QCOMPARE(goalFileText(env, goal), QStringLiteral("Learn the Wands\r\n"));
        QCOMPARE(goalFileText(env, 3 - goal), QString());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picGoal));
    }

    void functionKeysOfTheMainWindow()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        main->cmd_Click(1);
        // QSignalSpy counts triggers, so F1 must fire Online help exactly once.
        QSignalSpy help(main->mnuOnline, &QAction::triggered);
        QVERIFY(press(Qt::Key_F1));
        QCOMPARE(help.count(), 1);

        // Esc closes About and gives back the panel before it.
        main->mnuAbout->trigger();
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picAbout));
        QVERIFY(press(Qt::Key_Escape));
        // Esc returns to the flash cards shown before About was opened.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picMemorize));

        // Ctrl+Q leaves as File > Exit does.
        QSignalSpy exit(main->mnuExit, &QAction::triggered);
        QVERIFY(press(Qt::Key_Q, Qt::ControlModifier));
        QCOMPARE(exit.count(), 1);
        // Ctrl+Q triggers Exit once and hides the window, with no message asked first.
        QVERIFY(!main->isVisible());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void resettingTheRecordDefaultsToNo()
    {
        TestEnvironment env;
        // The message service stub answers No and records each message, so exactly one question
        // with the safe No buttons must be asked.
        env.messages.answerYes = false;
        env.app().frmNextToMain()->mnuResetProgress->trigger();
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown.first().buttons, MessageButtons::YesNoSafeNo);
        // The real box: Enter gives the safe answer; the specified questions keep Yes as theirs.
        const auto safe = DialogMessages::makeBox(QStringLiteral("Reset?"), MessageIcon::Warning,
                                                  MessageButtons::YesNoSafeNo, nullptr);
        QCOMPARE(safe->defaultButton(), safe->button(QMessageBox::No));
        QCOMPARE(safe->escapeButton(), safe->button(QMessageBox::No));
        const auto specified = DialogMessages::makeBox(QStringLiteral("Quit?"), MessageIcon::Warning,
                                                       MessageButtons::YesNo, nullptr);
        QVERIFY(specified->defaultButton() != specified->button(QMessageBox::No));
    }

    void libraryListBehindACardTellsNothing()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        LibraryPanel *library = main->picLibrary;
        main->showPanel(library);
        QVERIFY(partsAnnouncedAsShown(QAccessible::queryAccessibleInterface(library->lstCards)).size() > 1);
        // A card's page covers the list: none of the list's cards is heard, the one opened included.
        library->showCard(5);
        const QStringList heard = partsAnnouncedAsShown(QAccessible::queryAccessibleInterface(library->lstCards));
        QVERIFY2(heard.isEmpty(), qPrintable(heard.join(u'|')));
        // Back at the list, the card opened is the current one.
        library->showList();
        QCOMPARE(library->lstCards->currentIndex().row(), 4);
    }

    void accessKeysOfHiddenPanelsDoNothing()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        main->cmd_Click(1);
        // Text is typed into the goal box while the goal panel is hidden. savedGoal is what goal
        // 1's file holds before any key is pressed.
        main->picGoal->txtGoal1->setPlainText(QStringLiteral("Learn the Cups"));
        const QString savedGoal = goalFileText(env, 1);

        // Alt+S: the toolbar's "&Settings"; the goal panel's two "&Save" buttons are hidden.
        QVERIFY(pressAccessKey(Qt::Key_S));
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picSettings));
        QCOMPARE(goalFileText(env, 1), savedGoal);
        // Neither hidden Save button may fire. Both goal files must still hold what goal 1's file
        // held before.
        QCOMPARE(goalFileText(env, 2), savedGoal);

        // Alt+N and Alt+P belong to the flash cards, now hidden: the run does not move.
        const MemorizeCursor cursor = env.app().cursor();
        // N and P would step the flash cards, but those are hidden now, so the run's position and
        // step must not change.
        QVERIFY(pressAccessKey(Qt::Key_N));
        QVERIFY(pressAccessKey(Qt::Key_P));
        QCOMPARE(env.app().cursor().MemorizePos, cursor.MemorizePos);
        QCOMPARE(env.app().cursor().MemorizeStep, cursor.MemorizeStep);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picSettings));
    }

    void flashCardAccessKeysStepTheRun()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        main->cmd_Click(1);
        // Combines position and step into one number, taking three steps per position. For
        // example, position 2, step 1 gives 7. Next adds one, and Previous takes it back.
        const auto place = [&env] { return env.app().cursor().MemorizePos * 3 + env.app().cursor().MemorizeStep; };
        const int start = place();

        // No menu of the window may take these letters from the buttons in front.
        QVERIFY(pressAccessKey(Qt::Key_N));
        QCOMPARE(place(), start + 1);
        QVERIFY(pressAccessKey(Qt::Key_P));
        QCOMPARE(place(), start);
    }

    void hiddenButtonIgnoresSpaceOnceTheFocusLeaves()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        SettingsPanel *settings = main->picSettings;
        settings->cmdMemorize->setFocus();
        // Space presses the Memorize button, which brings up the flash cards. The focus must then
        // leave that button, which is now hidden.
        QVERIFY(press(Qt::Key_Space));
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picMemorize));
        QVERIFY(focused() != settings->cmdMemorize);

        // Space now acts on the flash cards, never again on the hidden "Memorize" button.
        QCOMPARE(focused(), static_cast<QWidget *>(main->picMemorize->cmdNext));
        const MemorizeCursor before = env.app().cursor();
        QVERIFY(press(Qt::Key_Space));
        const MemorizeCursor after = env.app().cursor();
        // One more Space advances the run by exactly one step, which shows that it reached Next
        // and not the hidden button again.
        QCOMPARE(after.MemorizePos * 3 + after.MemorizeStep, before.MemorizePos * 3 + before.MemorizeStep + 1);
    }

    void aboutTakesTheFocusAndGivesItBack()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        main->cmd_Click(1);
        QCOMPARE(focused(), static_cast<QWidget *>(main->picMemorize->cmdNext));

        main->mnuAbout->trigger();
        // About takes the focus onto OK, and Return presses it. The focus then returns to Next,
        // which held it before.
        QCOMPARE(focused(), static_cast<QWidget *>(main->picAbout->cmdOK));
        QVERIFY(press(Qt::Key_Return));
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picMemorize));
        QCOMPARE(focused(), static_cast<QWidget *>(main->picMemorize->cmdNext));
    }

    void endOfFlashCardsIsPressedFromTheKeyboard_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Enter") << Qt::Key_Return;
        QTest::newRow("Space") << Qt::Key_Space;
    }

    void endOfFlashCardsIsPressedFromTheKeyboard()
    {
        QFETCH(Qt::Key, key);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        main->cmd_Click(1);
        MemorizePanel *panel = main->picMemorize;
        // Enter on Next steps through the run to its closing message.
        for (int press = 0; press < 1000 && panel->cmdNext->isEnabled(); ++press)
            QVERIFY(KeyboardUser::press(Qt::Key_Return));
        QVERIFY(panel->picMsg->isVisible());
        // At the end of the run, the closing message takes the focus.
        QCOMPARE(focused(), static_cast<QWidget *>(panel->lblMsg));

        QAccessibleInterface *message = QAccessible::queryAccessibleInterface(panel->lblMsg);
        // The message label is exposed to screen readers as a focusable button named by its text,
        // with a press action.
        QCOMPARE(message->role(), QAccessible::Button);
        QCOMPARE(message->text(QAccessible::Name), panel->lblMsg->text());
        QVERIFY(message->state().focusable);
        QVERIFY(message->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));

        // Enter or Space on the message opens the test wizard at page 1, with the focus inside
        // that page.
        QVERIFY(press(key));
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picTestOptions));
        QVERIFY(main->picTestOptions->picTestOptions1->isVisible());
        QVERIFY(main->picTestOptions->picTestOptions1->isAncestorOf(focused()));
    }

    void wizardValidationKeepsTheFocusOnTheBox()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        QVERIFY(activate(main));
        main->cmd_Click(2);
        TestOptionsPanel *wizard = main->picTestOptions;
        // Return moves the wizard from page 1 on to page 2.
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(wizard->picTestOptions2->isVisible());
        // Description type: Show Description is the only kind ticked; unticking it is refused.
        wizard->chkMeaning1->setFocus();
        QVERIFY(press(Qt::Key_Space));
        // Unticking the only ticked kind is refused with exactly this message. The box stays
        // ticked and keeps the focus.
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("You Have To Select Either Description Or Keyword For Test")});
        QVERIFY(wizard->chkMeaning1->isChecked());
        QCOMPARE(focused(), static_cast<QWidget *>(wizard->chkMeaning1));
    }

    void stackKeepsItsOrderAndShowsOnlyTheFront()
    {
        QWidget place;
        FrontStack stack(&place);
        QWidget *first = new QWidget(&place);
        QWidget *second = new QWidget(&place);
        QWidget *third = new QWidget(&place);
        for (QWidget *widget : {first, second, third})
            stack.add(widget);
        place.show();
        // With no change made, the widget added last is the front one.
        QCOMPARE(stack.front(), third);

        stack.bringToFront(first);
        QCOMPARE(stack.front(), first);
        stack.bringToFront(second);
        // Sending the front one back shows the one it covered: first, not third.
        stack.sendToBack(second);
        QCOMPARE(stack.front(), first);
        // Raised directly, a member still comes to the front alone.
        third->raise();
        QCOMPARE(stack.front(), third);
        QCOMPARE(QList<bool>({first->isVisible(), second->isVisible(), third->isVisible()}),
                 QList<bool>({false, false, true}));
    }
};

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
