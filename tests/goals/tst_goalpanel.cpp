// SPDX-License-Identifier: GPL-3.0-or-later
#include "goals/GoalFile.h"
#include "goals/GoalPanel.h"
#include "goals/GoalPicture.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/FullDisk.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <sys/stat.h>

namespace {

// Goes through frmNextToMain on each call, so after env.restart() it returns the panel of the
// rebuilt window.
GoalPanel *goalPanel(TestEnvironment &env)
{
    return env.app().frmNextToMain()->picGoal;
}

// A goal number of 1 selects the first widget and any other number the second. 3 - goal gives the
// other goal's number.
QPlainTextEdit *goalBox(GoalPanel *panel, int goal)
{
    return goal == 1 ? panel->txtGoal1 : panel->txtGoal2;
}

QCheckBox *goalCheck(GoalPanel *panel, int goal)
{
    return goal == 1 ? panel->Check1 : panel->Check2;
}

QPushButton *saveButton(GoalPanel *panel, int goal)
{
    return goal == 1 ? panel->cmdSave1 : panel->cmdSave2;
}

// Returns a marker instead of empty bytes when the file cannot be opened. A failed open therefore
// never matches an expected empty file.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// QVERIFY returns from this helper only. A failed open is recorded, but the calling test carries
// on. The file is flushed and closed when it goes out of scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class GoalPanelTest : public QObject
{
    Q_OBJECT

private slots:
    void firstLoadCreatesBothFilesEmpty_data()
    {
        QTest::addColumn<bool>("folderExists");
        QTest::newRow("folder there") << true;
        QTest::newRow("folder missing") << false;
    }

    // The folder is removed after the environment is built but before the panel is fetched. The
    // checks expect both files to exist and be empty afterwards in either case.
    void firstLoadCreatesBothFilesEmpty()
    {
        QFETCH(bool, folderExists);
        TestEnvironment env;
        const QString folder = env.app().paths().goalFolder;
        if (!folderExists)
            QVERIFY(QDir(folder).removeRecursively());

        GoalPanel *panel = goalPanel(env);
        for (int goal : {1, 2}) {
            const QFileInfo file(QDir(folder).filePath(QStringLiteral("goal%1.txt").arg(goal)));
            QVERIFY(file.isFile());
            QCOMPARE(file.size(), 0);
            QCOMPARE(panel->goalPath(goal), file.filePath());
            QCOMPARE(goalBox(panel, goal)->toPlainText(), QString());
            // After loading, each box is disabled and its checkbox unticked, but Save stays
            // enabled.
            QVERIFY(!goalBox(panel, goal)->isEnabled());
            QVERIFY(!goalCheck(panel, goal)->isChecked());
            QVERIFY(saveButton(panel, goal)->isEnabled());
        }
        // Creating the missing files must not show any message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void controlsHaveTheirPlaces()
    {
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        // Geometries are fixed pixel rectangles relative to each widget's parent. The goal boxes
        // sit inside picGoal1 and picGoal2, as the last two checks confirm.
        QCOMPARE(panel->Label9->geometry(), QRect(8, 8, 529, 41));
        QCOMPARE(panel->Label10->text(), QStringLiteral("Set Your Goals Below. Tick the checkbox to enter your Goal."));
        QCOMPARE(panel->picGoal1->geometry(), QRect(11, 152, 267, 209));
        QCOMPARE(panel->picGoal2->geometry(), QRect(286, 152, 267, 209));
        QCOMPARE(panel->Label27->text(), QStringLiteral("Goal 1"));
        QCOMPARE(panel->Label28->text(), QStringLiteral("Goal 2"));
        for (int goal : {1, 2}) {
            QCOMPARE(goalCheck(panel, goal)->geometry(), QRect(8, 24, 13, 13));
            QCOMPARE(goalBox(panel, goal)->geometry(), QRect(8, 40, 225, 133));
            QCOMPARE(saveButton(panel, goal)->geometry(), QRect(176, 176, 57, 25));
            // The caption stays "Save"; each button has a letter of its own, as Alt+S opens Settings.
            QCOMPARE(saveButton(panel, goal)->text().remove(QLatin1Char('&')), QStringLiteral("Save"));
            QCOMPARE(saveButton(panel, goal)->accessibleName(), QStringLiteral("Save Goal %1").arg(goal));
            QCOMPARE(goalCheck(panel, goal)->accessibleName(), QStringLiteral("Goal %1 Description").arg(goal));
        }
        // The ampersand sets the mnemonic, giving Alt+V for goal 1 and Alt+E for goal 2.
        QCOMPARE(saveButton(panel, 1)->text(), QStringLiteral("Sa&ve"));
        QCOMPARE(saveButton(panel, 2)->text(), QStringLiteral("Sav&e"));
        QVERIFY(panel->Label9->text().endsWith(QLatin1String("in pursuing your aims.")));
        QCOMPARE(panel->txtGoal1->parentWidget(), panel->picGoal1);
        QCOMPARE(panel->txtGoal2->parentWidget(), panel->picGoal2);
    }

    // Each row gives the typed text, the bytes expected on disk, and the text the box shows after
    // a restart.
    void goalComesBackAfterRestart_data()
    {
        QTest::addColumn<int>("goal");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("shown");
        QTest::newRow("spaces around") << 1 << "  Learn the Major Arcana   " << QByteArray("Learn the Major Arcana\r\n")
                                       << "Learn the Major Arcana";
        QTest::newRow("several lines") << 2 << "Cups first\nthen Wands\n\nthen the rest"
                                       << QByteArray("Cups first\r\nthen Wands\r\n\r\nthen the rest\r\n")
                                       << "Cups first\nthen Wands\n\nthen the rest";
        QTest::newRow("empty") << 1 << "" << QByteArray("\r\n") << "";
        // The file ends in an empty line, and loading drops only the final line end, so one
        // newline comes back.
        QTest::newRow("ends with an empty line") << 2 << "one\n" << QByteArray("one\r\n\r\n") << "one\n";
        QTest::newRow("non-ASCII") << 1 << QStringLiteral("Die Mäßigkeit ☾ verstehen")
                                   << QStringLiteral("Die Mäßigkeit ☾ verstehen\r\n").toUtf8()
                                   << QStringLiteral("Die Mäßigkeit ☾ verstehen");
    }

    void goalComesBackAfterRestart()
    {
        QFETCH(int, goal);
        QFETCH(QString, typed);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, shown);
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        const QString path = panel->goalPath(goal);
        // Ticks the box first, the way a user would before typing.
        goalCheck(panel, goal)->setChecked(true);
        goalBox(panel, goal)->setPlainText(typed);
        QTest::mouseClick(saveButton(panel, goal), Qt::LeftButton);
        QCOMPARE(fileBytes(path), bytes);

        // restart rebuilds the app and its window. panel is fetched again, and the old pointer is
        // not used after this.
        env.restart();
        panel = goalPanel(env);
        QCOMPARE(goalBox(panel, goal)->toPlainText(), shown);
        QVERIFY(!goalBox(panel, goal)->isEnabled());
        QVERIFY(!goalCheck(panel, goal)->isChecked());

        // Saving the loaded goal unchanged writes the same bytes again.
        QTest::mouseClick(saveButton(panel, goal), Qt::LeftButton);
        QCOMPARE(fileBytes(path), bytes);
        env.restart();
        QCOMPARE(goalBox(goalPanel(env), goal)->toPlainText(), shown);
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The file's line is longer than maxShownGoalLength. The box therefore shows only the first
    // part, gets a tooltip and wraps anywhere, while the held-back rest is kept for saving.
    void goalTooLongToShowIsSavedWhole()
    {
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        // Ten megabytes on one line, as a damaged or foreign file may hold.
        const QByteArray huge = QByteArray(10'000'000, 'x') + "\r\n";
        writeFile(panel->goalPath(1), huge);
        env.restart();
        panel = goalPanel(env);

        const QString shown = panel->txtGoal1->toPlainText();
        QCOMPARE(shown.size(), maxShownGoalLength);
        QVERIFY(!panel->txtGoal1->toolTip().isEmpty());
        QCOMPARE(panel->txtGoal1->wordWrapMode(), QTextOption::WrapAnywhere);
        // Loading alone does not rewrite or shorten the file.
        QCOMPARE(fileBytes(panel->goalPath(1)), huge);

        // The user's edit at the start, and the part not shown, both reach the file.
        panel->txtGoal1->setPlainText(QStringLiteral("Start: ") + shown);
        // The click handler is called directly, and the box was never enabled.
        // saveWorksWithTheBoxDisabled also relies on save not needing an enabled box.
        panel->cmdSave1_Click();
        // Save writes the edited box text followed by the held-back rest. The file is the new
        // prefix plus the original bytes, CRLF included.
        QCOMPARE(fileBytes(panel->goalPath(1)), "Start: " + huge);
        QVERIFY(env.messages.shown.isEmpty());
    }

    void damagedGoalFilesLetTheProgramStart()
    {
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        QFile::remove(panel->goalPath(1));
        // A named pipe replaces the goal 1 file. The restart must skip it instead of blocking
        // while loading.
        QCOMPARE(::mkfifo(QFile::encodeName(panel->goalPath(1)).constData(), 0600), 0);
        // This line is not valid UTF-8, so goal 2 loads through Windows-1252.
        writeFile(panel->goalPath(2), "Tr\xE4ume deuten\r\n");
        env.restart();
        panel = goalPanel(env);

        QCOMPARE(panel->txtGoal1->toPlainText(), QString());
        QCOMPARE(panel->txtGoal2->toPlainText(), QStringLiteral("Träume deuten"));
        // Text this short gets the ordinary wrap mode and no tooltip, unlike a goal with a
        // held-back part.
        QCOMPARE(panel->txtGoal2->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        QVERIFY(panel->txtGoal2->toolTip().isEmpty());
        panel->cmdSave2_Click();
        // Saving rewrites the legacy file as UTF-8 with the same letters.
        QCOMPARE(fileBytes(panel->goalPath(2)), QStringLiteral("Träume deuten\r\n").toUtf8());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void eachGoalKeepsToItsOwnFile()
    {
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        writeFile(panel->goalPath(1), "first\r\n");
        writeFile(panel->goalPath(2), "second\r\n");
        env.restart();
        panel = goalPanel(env);
        QCOMPARE(panel->txtGoal1->toPlainText(), QStringLiteral("first"));
        QCOMPARE(panel->txtGoal2->toPlainText(), QStringLiteral("second"));

        panel->txtGoal2->setPlainText(QStringLiteral("changed"));
        panel->cmdSave2_Click();
        // Saving goal 2 leaves goal 1's file byte for byte as it was.
        QCOMPARE(fileBytes(panel->goalPath(1)), QByteArray("first\r\n"));
        QCOMPARE(fileBytes(panel->goalPath(2)), QByteArray("changed\r\n"));
    }

    void saveWorksWithTheBoxDisabled()
    {
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        writeFile(panel->goalPath(1), "kept\r\n");
        env.restart();
        panel = goalPanel(env);
        QVERIFY(!panel->txtGoal1->isEnabled());
        // setPlainText works on a disabled box, and save takes the box text whether or not the box
        // is enabled.
        panel->txtGoal1->setPlainText(QStringLiteral("shown in the disabled box"));
        panel->cmdSave1_Click();
        QCOMPARE(fileBytes(panel->goalPath(1)), QByteArray("shown in the disabled box\r\n"));
    }

    void checkBoxEnablesItsBox_data()
    {
        QTest::addColumn<int>("goal");
        QTest::newRow("goal 1") << 1;
        QTest::newRow("goal 2") << 2;
    }

    void checkBoxEnablesItsBox()
    {
        QFETCH(int, goal);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        GoalPanel *panel = main->picGoal;
        QPlainTextEdit *box = goalBox(panel, goal);
        // 3 - goal turns 1 into 2 and 2 into 1.
        QPlainTextEdit *other = goalBox(panel, 3 - goal);
        box->setPlainText(QStringLiteral("my goal"));

        QTest::mouseClick(goalCheck(panel, goal), Qt::LeftButton);
        QVERIFY(goalCheck(panel, goal)->isChecked());
        QVERIFY(box->isEnabled());
        QVERIFY(!other->isEnabled());
        // Ticking also moves the focus into that goal's box.
        QCOMPARE(main->focusWidget(), box);
        QVERIFY(saveButton(panel, goal)->isEnabled());

        // Set in code, as a user click would.
        goalCheck(panel, goal)->setChecked(false);
        // Unticking disables the box but keeps its text and leaves Save enabled.
        QVERIFY(!box->isEnabled());
        QCOMPARE(box->toPlainText(), QStringLiteral("my goal"));
        QVERIFY(saveButton(panel, goal)->isEnabled());
    }

    void aFullDiskKeepsTheGoalFileAndTheText()
    {
        // FullDisk provides a folder on a volume that can be filled up. fill() is called before
        // the click and release() after it.
        FullDisk disk;
        QVERIFY(disk.isValid());
        qInfo("full disk: %s", qPrintable(disk.kind()));
        const QByteArray before("Learn the Major Arcana by March.\r\n");
        writeFile(disk.path(QStringLiteral("goal1.txt")), before);
        RecordingMessages messages;
        // Built directly with a folder, a message sink and no parent. Unlike with TestEnvironment,
        // loadGoals has to be called here.
        GoalPanel panel(disk.folder(), messages, nullptr);
        panel.loadGoals();
        panel.Check1->setChecked(true);
        panel.txtGoal1->setPlainText(QStringLiteral("Learn the Minor Arcana by June, suit by suit."));

        disk.fill();
        QTest::mouseClick(panel.cmdSave1, Qt::LeftButton);
        // Space is freed again before the checks, so that fileBytes can read the file.
        disk.release();

        // The failed save must leave the earlier bytes in place, not a truncated or partly written
        // file.
        QCOMPARE(fileBytes(disk.path(QStringLiteral("goal1.txt"))), before);
        QCOMPARE(messages.shown.size(), 1);
        const QString text = messages.shown.first().text;
        // QVERIFY2 prints the message text if the check fails.
        QVERIFY2(text.contains(QStringLiteral("Goal 1 could not be saved")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("press Save again")), qPrintable(text));
        // The typed text stays in the box, so pressing Save again after freeing space can still
        // store it.
        QCOMPARE(panel.txtGoal1->toPlainText(), QStringLiteral("Learn the Minor Arcana by June, suit by suit."));
    }

    void failedSaveSaysSoAndKeepsTheText_data()
    {
        QTest::addColumn<QString>("blocked");
        QTest::newRow("folder is a file") << "folder";
        QTest::newRow("goal file is a folder") << "file";
    }

    void failedSaveSaysSoAndKeepsTheText()
    {
        QFETCH(QString, blocked);
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        const QString folder = env.app().paths().goalFolder;
        const QString path = panel->goalPath(1);
        if (blocked == QLatin1String("folder")) {
            QVERIFY(QDir(folder).removeRecursively());
            // The goal folder's path now names a regular file, so nothing can be created below it.
            writeFile(folder, "in the way");
        } else {
            QVERIFY(QFile::remove(path));
            // mkpath turns the goal file's own path into a directory.
            QVERIFY(QDir().mkpath(path));
        }

        panel->Check1->setChecked(true);
        panel->txtGoal1->setPlainText(QStringLiteral("a goal worth keeping"));
        QTest::mouseClick(panel->cmdSave1, Qt::LeftButton);

        QCOMPARE(env.messages.shown.size(), 1);
        const RecordingMessages::Shown &message = env.messages.shown.first();
        QCOMPARE(message.icon, MessageIcon::Critical);
        QCOMPARE(message.buttons, MessageButtons::Ok);
        // The message shows the path with native separators.
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
        // The reason follows the file name.
        QVERIFY2(message.text.section(QDir::toNativeSeparators(path), 1).trimmed().size() > 1, qPrintable(message.text));
        QCOMPARE(panel->txtGoal1->toPlainText(), QStringLiteral("a goal worth keeping"));
        // The box stays enabled, so the user can keep editing after the error.
        QVERIFY(panel->txtGoal1->isEnabled());
        // Whatever blocked the path is left as it was.
        if (blocked == QLatin1String("folder"))
            QCOMPARE(fileBytes(folder), QByteArray("in the way"));
        else
            QVERIFY(QFileInfo(path).isDir());
    }

    // The same blocked folder as the "folder is a file" row, but only at load time: both boxes
    // stay empty and no message is shown.
    void unreadableGoalFolderLoadsQuietly()
    {
        TestEnvironment env;
        const QString folder = env.app().paths().goalFolder;
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "in the way");
        GoalPanel *panel = goalPanel(env);
        QCOMPARE(panel->txtGoal1->toPlainText(), QString());
        QCOMPARE(panel->txtGoal2->toPlainText(), QString());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void boxesEmptyTheClipboard_data()
    {
        QTest::addColumn<QString>("box");
        QTest::newRow("goal 1") << "txtGoal1";
        QTest::newRow("goal 2") << "txtGoal2";
        QTest::newRow("report") << "txtResult";
    }

    void boxesEmptyTheClipboard()
    {
        QFETCH(QString, box);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        main->picGoal->Check1->setChecked(true);
        main->picGoal->Check2->setChecked(true);
        // findChild looks the box up by object name. The result box lives in picResult, so that is
        // searched when the goal panel has no match.
        auto *edit = main->picGoal->findChild<QPlainTextEdit *>(box);
        if (!edit)
            edit = main->picResult->findChild<QPlainTextEdit *>(box);
        QVERIFY(edit);
        QWidget *viewport = edit->viewport();
        const QPointF inside(10, 10);
        QClipboard *clipboard = QGuiApplication::clipboard();

        // The clipboard is refilled before each event, so each event must empty it on its own.
        for (const QString event : {"change", "click", "press", "move", "release"}) {
            clipboard->setText(QStringLiteral("copied elsewhere"));
            QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
            if (event == QLatin1String("change")) {
                edit->insertPlainText(QStringLiteral("x"));
            } else if (event == QLatin1String("click")) {
                QTest::mouseClick(viewport, Qt::LeftButton, {}, inside.toPoint());
            } else {
                const QEvent::Type type = event == QLatin1String("press")  ? QEvent::MouseButtonPress
                                          : event == QLatin1String("move") ? QEvent::MouseMove
                                                                           : QEvent::MouseButtonRelease;
                // A move carries no button. A press or release carries the left button as both the
                // button and the held-buttons state.
                const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
                QMouseEvent mouse(type, inside, viewport->mapToGlobal(inside), button, button, Qt::NoModifier);
                // sendEvent delivers the event at once, straight to the viewport, without going
                // through QTest.
                QCoreApplication::sendEvent(viewport, &mouse);
            }
            // qPrintable(event) names the event that failed to empty the clipboard.
            QVERIFY2(clipboard->text().isEmpty(), qPrintable(event));
        }
    }

    // No checkbox is ticked, so the box is disabled. A mouse move over it must leave the clipboard
    // alone, unlike in boxesEmptyTheClipboard.
    void disabledGoalBoxTakesNoMouseEvents()
    {
        TestEnvironment env;
        GoalPanel *panel = goalPanel(env);
        QWidget *viewport = panel->txtGoal1->viewport();
        QClipboard *clipboard = QGuiApplication::clipboard();
        clipboard->setText(QStringLiteral("copied elsewhere"));
        const QPointF inside(10, 10);
        QMouseEvent move(QEvent::MouseMove, inside, viewport->mapToGlobal(inside), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &move);
        QCOMPARE(clipboard->text(), QStringLiteral("copied elsewhere"));
    }

    void loadingAGoalEmptiesTheClipboard()
    {
        TestEnvironment env;
        writeFile(goalPanel(env)->goalPath(2), "goal\r\n");
        env.restart();
        // The clipboard is filled after the restart but before the panel is fetched. The checks
        // expect it to be empty once the panel with the loaded goal is in place.
        QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
        QCOMPARE(goalPanel(env)->txtGoal2->toPlainText(), QStringLiteral("goal"));
        QCOMPARE(QGuiApplication::clipboard()->text(), QString());
    }
};

// QTEST_MAIN builds a QApplication, which the widgets and the clipboard need.
QTEST_MAIN(GoalPanelTest)
#include "tst_goalpanel.moc"
