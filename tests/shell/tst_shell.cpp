// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptiontest/TestWindow.h"
#include "goals/GoalPanel.h"
#include "keywordtest/KeywordPanel.h"
#include "memorize/MemorizePanel.h"
#include "progress/ProgressPanel.h"
#include "settings/SettingsPanel.h"
#include "settings/StoredSections.h"
#include "common/AboutPanel.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "shell/WindowPlacement.h"
#include "shell/ResultPanel.h"
#include "support/FullDisk.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

namespace {

// Shows the main window of the program's current run and waits until it is on the screen.
MainWindow *shownMain(TestEnvironment &env)
{
    // The window comes from the program's own load step rather than being built here, so it
    // carries whatever that load restores from the settings.
    MainWindow *main = env.app().frmNextToMain();
    main->show();
    // If the window never appears, this gives nullptr, so each caller's QVERIFY(main) stops the
    // test instead of going on to measure a window that is not on screen.
    return QTest::qWaitForWindowExposed(main) ? main : nullptr;
}

// Closes the main window as the learner does and gives the width it left in the settings.
QString closeAndStoredWidth(TestEnvironment &env, MainWindow *main)
{
    main->close();
    // The settings are read only after the pending deletions have run, so anything the close
    // leaves for deferred deletion has finished first, including any save it makes on the way out.
    TestEnvironment::flushDeletes();
    // An empty result means no width is stored, which is what the tests expect when the window
    // keeps its opening size.
    return env.app().settings().Get(QStringLiteral("Window"), QStringLiteral("MainWidth"));
}

} // namespace

// Tests of the program's shell: the main window and its panels, the frame that holds the
// description test, the quit question, window sizing, and the settings that each start writes.
class ShellTest : public QObject
{
    Q_OBJECT

private slots:
    // A new environment stands for the very first start: the load stores Load=True in three
    // sections and Cups=1, puts the settings panel in front and shows no message.
    void firstStartWritesTheDefaults()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        SettingsStore &store = env.app().settings();
        QCOMPARE(store.Get(Sections::Settings, QStringLiteral("Load")), QStringLiteral("True"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("Load")), QStringLiteral("True"));
        QCOMPARE(store.Get(Sections::Test, QStringLiteral("Load")), QStringLiteral("True"));
        QCOMPARE(store.Get(Sections::Test, QStringLiteral("Cups")), QStringLiteral("1"));
        // frontPanel gives a Panel pointer, so the member is cast to the same type for QCOMPARE to
        // accept the pair.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picSettings));
        QCOMPARE(main->windowTitle(), QStringLiteral("Vestral v1.0"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The Type and Level values saved in the Test section are stored as non-zero; after a restart
    // and a new load both read "0" again.
    void everyLoadResetsTheTestSection()
    {
        TestEnvironment env;
        env.app().frmNextToMain();
        env.app().settings().Save(Sections::Test, QStringLiteral("Type"), QStringLiteral("1"));
        env.app().settings().Save(Sections::Test, QStringLiteral("Level"), QStringLiteral("2"));
        // The restart comes between saving and reading, so the values pass through a fresh load
        // step.
        env.restart();
        env.app().frmNextToMain();
        QCOMPARE(env.app().settings().Get(Sections::Test, QStringLiteral("Type")), QStringLiteral("0"));
        QCOMPARE(env.app().settings().Get(Sections::Test, QStringLiteral("Level")), QStringLiteral("0"));
    }

    // After the restart, MinorArcana is written back to "0" while Swords keeps the "1" saved
    // before, so the later-start load writes only some Memorize keys.
    void laterStartsWriteTheFixedMemorizeValues()
    {
        TestEnvironment env;
        env.app().frmNextToMain();
        env.app().settings().Save(Sections::Memorize, QStringLiteral("MinorArcana"), QStringLiteral("1"));
        env.app().settings().Save(Sections::Memorize, QStringLiteral("Swords"), QStringLiteral("1"));
        env.restart();
        env.app().frmNextToMain();
        QCOMPARE(env.app().settings().Get(Sections::Memorize, QStringLiteral("MinorArcana")), QStringLiteral("0"));
        QCOMPARE(env.app().settings().Get(Sections::Memorize, QStringLiteral("Swords")), QStringLiteral("1"));
    }

    // The first run writes a settings file that holds Level=2. The disk is then filled and a
    // second run loads, which resets Level, and tries to save twice more. Afterwards the file must
    // be unchanged byte for byte, one message must have been shown, and no other file may lie
    // beside it.
    void aStartOnAFullDiskKeepsTheSettingsFileAndSaysSoOnce()
    {
        FullDisk disk;
        // The kind of full disk in use is logged so that a failure can be matched to the setup.
        QVERIFY(disk.isValid());
        qInfo("full disk: %s", qPrintable(disk.kind()));
        TestEnvironment env;
        Vestral::Paths paths = env.paths();
        paths.settingsFile = disk.path(QStringLiteral("vestral.ini"));
        QDir().mkpath(paths.goalFolder);
        {
            // Each run lives in its own block, so its windows are destroyed at the closing brace,
            // before the file is read.
            Vestral first(paths, env.messages);
            first.frmNextToMain();
            // A choice the next load step puts back, so that it writes the file.
            first.settings().Save(Sections::Test, QStringLiteral("Level"), QStringLiteral("2"));
        }
        TestEnvironment::flushDeletes();
        QFile file(paths.settingsFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();
        // This proves the first run really wrote the file, so the later byte comparison has a real
        // baseline.
        QVERIFY(before.contains("Level=2"));

        disk.fill();
        {
            Vestral again(paths, env.messages);
            MainWindow *main = again.frmNextToMain();
            // The reset still takes effect in memory even though writing it to the file fails.
            QCOMPARE(again.settings().Get(Sections::Test, QStringLiteral("Level")), QStringLiteral("0"));
            // The button save and the direct Save are two further failed writes; the count check
            // below expects them to add no second message.
            main->picSettings->cmdSaveSettings_Click();
            again.settings().Save(Sections::Memorize, QStringLiteral("Swords"), QStringLiteral("0"));
        }
        TestEnvironment::flushDeletes();
        // Space is freed before the checks, so reading the file does not depend on the full disk.
        disk.release();

        QVERIFY(file.open(QIODevice::ReadOnly));
        // The failed writes neither truncated nor replaced the file.
        QCOMPARE(file.readAll(), before);
        QCOMPARE(env.messages.shown.size(), 1);
        const QString text = env.messages.shown.first().text;
        QVERIFY2(text.contains(QStringLiteral("Your settings cannot be saved to %1").arg(paths.settingsFile)),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Free some space")), qPrintable(text));
        // No temporary or partial file is left beside the settings file.
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files), QStringList{QStringLiteral("vestral.ini")});
    }

    void windowHasItsControlsAndSize()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // The client area keeps a fixed size of 767 x 409 whatever size the outer window has; a
        // later test relies on this when the window is made smaller than its content.
        QCOMPARE(main->client()->size(), QSize(767, 409));
        // Masking the flags and comparing with empty flags checks that the maximize hint is
        // absent.
        QCOMPARE(main->windowFlags() & Qt::WindowMaximizeButtonHint, Qt::WindowFlags());
        QCOMPARE(main->windowFlags() & Qt::WindowMinimizeButtonHint, Qt::WindowFlags());
        const QStringList captions{"&Settings", "&Memorize Cards", "&Test Options", "&Goal"};
        // The four toolbar buttons are found by the object names cmd_0 to cmd_3, in caption order.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(main->findChild<QPushButton *>(QStringLiteral("cmd_%1").arg(i))->text(), captions[i]);
        const std::pair<const char *, Panel *> panels[]{
            {"picSettings", main->picSettings}, {"picMemorize", main->picMemorize},
            {"picTestOptions", main->picTestOptions}, {"picKeywords", main->picKeywords},
            {"picResult", main->picResult}, {"picGoal", main->picGoal}, {"picAbout", main->picAbout},
            {"picProgress", main->picProgress}};
        for (const auto &[name, panel] : panels) {
            QVERIFY2(panel, name);
            QCOMPARE(panel->objectName(), QString::fromLatin1(name));
            QCOMPARE(panel->parentWidget(), main->client());
            // All eight panels share one rectangle to the right of the toolbar, so showing a panel
            // changes which one is in front, not where it is.
            QCOMPARE(panel->geometry(), QRect(201, 0, 567, 410));
        }
    }

    // The test runs three starts. The first keeps the opening size and stores no width. The second
    // is resized to 620 x 380, and "620" is stored. The third opens at 620 x 380, centred on the
    // available screen area.
    void chosenSizeIsRememberedAndTheWindowStillCentred()
    {
        TestEnvironment env;
        MainWindow *main = shownMain(env);
        QVERIFY(main);
        const QSize opened = main->size();
        QCOMPARE(opened, main->naturalSize());
        // A window left at the size it opened at stores nothing.
        QVERIFY(closeAndStoredWidth(env, main).isEmpty());

        env.restart();
        main = shownMain(env);
        QVERIFY(main);
        main->resize(620, 380);
        QCOMPARE(closeAndStoredWidth(env, main), QStringLiteral("620"));

        env.restart();
        main = shownMain(env);
        QVERIFY(main);
        QCOMPARE(main->size(), QSize(620, 380));
        const QRect screen = main->screen()->availableGeometry();
        // A tolerance of 1 pixel allows for rounding when an odd difference is halved.
        QVERIFY(qAbs(main->frameGeometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(main->frameGeometry().center().y() - screen.center().y()) <= 1);
        // Smaller than its content, the window scrolls: the panels keep their places.
        QCOMPARE(main->client()->size(), QSize(767, 409));
    }

    void aWindowNeverShownRemembersNoSize()
    {
        TestEnvironment env;
        // Closed before it was ever shown, the window has only Qt's default size: the next
        // start must still open it at its natural size.
        MainWindow *main = env.app().frmNextToMain();
        // The window really has never been shown, so its size is only Qt's default.
        QVERIFY(!main->isVisible());
        QVERIFY(closeAndStoredWidth(env, main).isEmpty());
        env.restart();
        main = shownMain(env);
        QVERIFY(main);
        QCOMPARE(main->size(), main->naturalSize());
    }

    void windowComesForwardWhenCalled()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        main->show();
        // The window is shown before it is minimized, so it exists on screen as a minimized
        // window.
        main->showMinimized();
        QWidget other;
        other.show();
        other.activateWindow();
        // The other window must hold the focus first; otherwise activating main would prove
        // nothing.
        QVERIFY(QTest::qWaitForWindowActive(&other));
        env.app().bringWindowForward();
        QVERIFY(QTest::qWaitForWindowActive(main));
        // Bringing the window forward also restores it from the minimized state.
        QVERIFY(!main->isMinimized());
    }

    // The rows feed openingSize with the fourth argument 10 x 30, taken off the available size as
    // the limit. On the small screen, 987 is limited to 800 - 10 = 790, and 560 stays because it
    // is under 600 - 30 = 570. On the scaled screen the result is 950 x 510. An empty chosen size
    // means the natural size is used.
    void openingSizeNeverPassesTheScreen_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("chosen");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("room enough") << QSize(767, 430) << QSize() << QSize(1920, 1040) << QSize(767, 430);
        QTest::newRow("small screen") << QSize(987, 560) << QSize() << QSize(800, 600) << QSize(790, 560);
        QTest::newRow("scaled screen") << QSize(987, 560) << QSize() << QSize(960, 540) << QSize(950, 510);
        QTest::newRow("chosen size") << QSize(767, 430) << QSize(1000, 700) << QSize(1920, 1040) << QSize(1000, 700);
        // A size chosen on a larger screen is cut to 790 x 570 in both dimensions, not kept.
        QTest::newRow("chosen on a larger screen before") << QSize(767, 430) << QSize(1800, 1000) << QSize(800, 600)
                                                          << QSize(790, 570);
    }

    void openingSizeNeverPassesTheScreen()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, chosen);
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(openingSize(natural, chosen, available, QSize(10, 30)), expected);
    }

    void toolbarSwitchesPanels_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("panel");
        QTest::newRow("settings") << 0 << "picSettings";
        QTest::newRow("memorize") << 1 << "picMemorize";
        QTest::newRow("test options") << 2 << "picTestOptions";
        QTest::newRow("goal") << 3 << "picGoal";
    }

    void toolbarSwitchesPanels()
    {
        QFETCH(int, index);
        QFETCH(QString, panel);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // The test starts from the result panel, which has no toolbar button, so each click must
        // change the front panel.
        main->showPanel(main->picResult);
        QTest::mouseClick(main->cmd[index], Qt::LeftButton);
        QCOMPARE(main->frontPanel()->objectName(), panel);
    }

    void aboutOkBringsBackThePanelBefore()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        main->showPanel(main->picGoal);
        main->mnuAbout->trigger();
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picAbout));
        QTest::mouseClick(main->picAbout->cmdOK, Qt::LeftButton);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picGoal));
    }

    // Answering No to the quit question leaves the frame and the test window loaded and the frame
    // visible.
    void quitQuestionAnsweredNoKeepsTheFrame()
    {
        TestEnvironment env;
        env.app().frmNextToMain();
        TestWindow *test = env.app().frmTest();
        FrameWindow *frame = env.app().MDI();
        frame->show();
        // With answerYes false, the message stub answers No to the question.
        env.messages.answerYes = false;
        // The frame's fourth toolbar button is what asks the quit question in this test.
        QTest::mouseClick(frame->cmd[3], Qt::LeftButton);
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Do you want to Quit Test?")});
        QCOMPARE(env.messages.shown[0].icon, MessageIcon::Warning);
        QCOMPARE(env.messages.shown[0].buttons, MessageButtons::YesNo);
        QCOMPARE(env.app().loadedFrame(), frame);
        QCOMPARE(env.app().loadedTest(), test);
        QVERIFY(frame->isVisible());
    }

    // Each row names a toolbar button or a menu action of the frame by object name, and the panel
    // that should be in front afterwards; both memorize entries are expected to leave the settings
    // panel in front.
    void quitQuestionAnsweredYesShowsThePanel_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("panel");
        QTest::newRow("toolbar settings") << "cmd_0" << "picSettings";
        QTest::newRow("toolbar memorize") << "cmd_1" << "picSettings";
        QTest::newRow("toolbar test options") << "cmd_2" << "picTestOptions";
        QTest::newRow("toolbar goal") << "cmd_3" << "picGoal";
        QTest::newRow("file test options") << "mnuTestOptions" << "picTestOptions";
        QTest::newRow("file settings") << "mnuSettings" << "picSettings";
        QTest::newRow("file goal") << "mnuGoal" << "picGoal";
        QTest::newRow("file memorize cards") << "mnuMemorizeCards" << "picSettings";
    }

    void quitQuestionAnsweredYesShowsThePanel()
    {
        QFETCH(QString, action);
        QFETCH(QString, panel);
        TestEnvironment env;
        env.app().frmTest();
        FrameWindow *frame = env.app().MDI();
        frame->show();
        // The main window is closed first, so the check below shows that answering Yes loads it
        // again.
        env.app().loadedMain()->close(); // the description test runs without the main window
        TestEnvironment::flushDeletes();
        QVERIFY(!env.app().loadedMain());

        // Toolbar entries are buttons; menu entries are QActions, found when no button has that
        // name.
        if (auto *button = frame->findChild<QPushButton *>(action))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            frame->findChild<QAction *>(action)->trigger();
        // Deletions are flushed so that the unloaded frame and test window are gone before the
        // loaded* checks.
        TestEnvironment::flushDeletes();

        QVERIFY(!env.app().loadedFrame());
        QVERIFY(!env.app().loadedTest());
        MainWindow *main = env.app().loadedMain();
        QVERIFY(main);
        QVERIFY(main->isVisible());
        QCOMPARE(main->frontPanel()->objectName(), panel);
    }

    void closingTheFrameReturnsToSettings()
    {
        TestEnvironment env;
        env.app().frmTest();
        env.app().MDI()->show();
        env.app().loadedMain()->close();
        TestEnvironment::flushDeletes();
        // Non-zero card and test state is set so that the reset on close can be observed.
        env.app().cardList().CardTotal = 36;
        env.app().cardList().CardIDs = {1, 2, 3};
        env.app().test().OtherMeaningCount = 7;
        env.app().test().CardNames = {QStringLiteral("a")};

        // Closing the frame directly asks no quit question, as the empty message list below
        // confirms.
        env.app().MDI()->close();
        TestEnvironment::flushDeletes();

        QVERIFY(env.messages.shown.isEmpty());
        MainWindow *main = env.app().loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picSettings));
        QCOMPARE(env.app().cardList().CardTotal, qint16(0));
        QVERIFY(env.app().cardList().CardIDs.empty());
        QCOMPARE(env.app().test().OtherMeaningCount, 0);
        QVERIFY(env.app().test().CardNames.empty());
    }

    void frameHoldsTheTestWindowAtTheTopLeft()
    {
        TestEnvironment env;
        TestWindow *test = env.app().frmTest();
        FrameWindow *frame = env.app().MDI();
        QCOMPARE(frame->windowTitle(), QStringLiteral("Vestral v1.0"));
        // The frame holds exactly one sub-window, and it is the test window, placed at the top
        // left.
        QCOMPARE(frame->mdiArea()->subWindowList().size(), 1);
        QCOMPARE(frame->mdiArea()->subWindowList().first()->widget(), test);
        QCOMPARE(frame->mdiArea()->subWindowList().first()->pos(), QPoint(0, 0));
    }

    void frameLoadStoresSettingsWhenNoneAreStored()
    {
        TestEnvironment env;
        // MDI is called with neither the main window nor the test window loaded first.
        env.app().MDI();
        // Loading the frame first loads the main window, whose first start stores the panel.
        QCOMPARE(env.app().settings().Get(Sections::Settings, QStringLiteral("Load")), QStringLiteral("True"));
        QVERIFY(env.app().loadedMain());
    }

    // The environment is built from false, which this test's name describes as having no card
    // database. Every toolbar panel and the test window must still open without showing a message.
    void programRunsWithoutACardDatabase()
    {
        TestEnvironment env(false);
        MainWindow *main = env.app().frmNextToMain();
        for (int i = 0; i < 4; ++i)
            main->cmd_Click(i);
        env.app().frmTest();
        QVERIFY(env.messages.shown.isEmpty());
    }
};

// QTEST_MAIN creates a full GUI application, which the window tests need.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
