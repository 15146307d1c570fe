// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptiontest/TestWindow.h"
#include "goals/GoalPanel.h"
#include "memorize/MemorizePanel.h"
#include "common/AboutPanel.h"
#include "shell/FrameWindow.h"
#include "shell/Links.h"
#include "shell/MainWindow.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestQuery.h"
#include "shell/TestStart.h"

#include <QAbstractButton>
#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

// What a user sees of the widgets under root, leaving out the subtree of skip.
QStringList snapshot(const QWidget *root, const QWidget *skip = nullptr)
{
    // There is one line per descendant, because findChildren searches the whole tree. Each line
    // holds the class, object name, visibility relative to root, enabled state, and any label or
    // button text and check state. Equal snapshots before and after an action mean nothing the
    // user sees has changed.
    QStringList lines;
    for (const QWidget *widget : root->findChildren<QWidget *>()) {
        // The whole subtree of skip is left out, so a panel that is expected to change, such as an
        // About panel inside the window, does not affect the comparison.
        if (skip && (widget == skip || skip->isAncestorOf(widget)))
            continue;
        // isVisibleTo(root) keeps the snapshot independent of whether root's own window is shown.
        QString line = QStringLiteral("%1 %2 visible=%3 enabled=%4")
                           .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                           .arg(widget->isVisibleTo(root))
                           .arg(widget->isEnabled());
        if (auto *label = qobject_cast<const QLabel *>(widget))
            line += QStringLiteral(" text=") + label->text();
        if (auto *button = qobject_cast<const QAbstractButton *>(widget))
            line += QStringLiteral(" text=%1 checked=%2").arg(button->text()).arg(button->isChecked());
        lines << line;
    }
    return lines;
}

bool covers(const QWidget *window, const QWidget *panel)
{
    // The panel's centre is taken in its parent's coordinates and passed to window->childAt. Since
    // childAt finds only visible widgets, this is true only while the panel is shown and on top at
    // that point.
    const QWidget *hit = window->childAt(panel->geometry().center());
    return hit && (hit == panel || panel->isAncestorOf(hit));
}

// Stands in for the browser: records the addresses the program asks to open.
class OpenedPages : public QObject
{
    Q_OBJECT
public:
    OpenedPages()
    {
        // QDesktopServices::openUrl calls the slot by its name "open", so the slot must keep that
        // name and its QUrl parameter.
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~OpenedPages() override
    {
        // Unsetting the handlers keeps later openUrl calls from reaching a destroyed object.
        for (const char *scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

    // The addresses, in the order they were asked for.
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls << url; }
};

// The address the build was given, else the section of the installed help page.
QUrl pageOrSection(const QString &configured, const QString &section)
{
    // configured comes from a build macro. When it is empty, the installed help page is used. For
    // example, an empty home address gives the local help/index.html with the fragment "about".
    if (!configured.isEmpty())
        return QUrl(configured);
    // VESTRAL_DATA_DIR is joined to the literal at compile time.
    QUrl page = QUrl::fromLocalFile(QStringLiteral(VESTRAL_DATA_DIR "/help/index.html"));
    page.setFragment(section);
    return page;
}

QAction *menuAction(TestEnvironment &env, const QString &window, const QString &action)
{
    // "main" searches the window from frmNextToMain, and any other value, as used in the "frame"
    // rows, searches MDI(). When no action has that object name the result is null, which callers
    // check.
    QWidget *host = window == QLatin1String("main") ? static_cast<QWidget *>(env.app().frmNextToMain())
                                                    : static_cast<QWidget *>(env.app().MDI());
    return host->findChild<QAction *>(action);
}

} // namespace

class AboutTest : public QObject
{
    Q_OBJECT

private slots:
    void aboutPanelsShowIconTitleAndText_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("main window") << "main";
        QTest::newRow("test window") << "test";
    }

    void aboutPanelsShowIconTitleAndText()
    {
        QFETCH(QString, window);
        TestEnvironment env;
        AboutPanel *about = window == QLatin1String("main") ? env.app().frmNextToMain()->picAbout
                                                            : env.app().frmTest()->picAbout;
        QCOMPARE(about->objectName(), QStringLiteral("picAbout"));
        // Sizes and geometries are exact pixel values, so any change to the panel's layout fails
        // these checks.
        QCOMPARE(about->size(), QSize(567, 410));
        QCOMPARE(about->picIcon->geometry(), QRect(8, 16, 32, 32));
        QVERIFY(!about->picIcon->pixmap().isNull());
        // Comparing the device-independent size keeps the check at 32 by 32 even when the pixmap
        // has a higher device pixel ratio.
        QCOMPARE(about->picIcon->pixmap().deviceIndependentSize(), QSizeF(32, 32));
        QCOMPARE(about->Label5->text(), QStringLiteral("Vestral v1.0"));
        QCOMPARE(about->Label5->geometry(), QRect(48, 32, 151, 18));
        QCOMPARE(about->Label7->text(),
                 QStringLiteral("Vestral is a \"do it yourself\" tarot learning and testing software. This software "
                                "aims to make the concept of reading tarot cards easier to people who are interested "
                                "in studying this method of divination. This not only helps you improve your psychic "
                                "abilities but also answers a lot of queries to your problems and worries and "
                                "prepares you for the worst."));
        QCOMPARE(about->Label7->geometry(), QRect(8, 64, 543, 103));
        QCOMPARE(about->cmdOK->text(), QStringLiteral("&OK"));
        QCOMPARE(about->cmdOK->geometry(), QRect(448, 375, 105, 25));
    }

    void testWindowAboutStartsHidden()
    {
        TestEnvironment env;
        TestWindow *test = env.app().frmTest();
        // The test window's About panel is placed at a fixed point and stays hidden until it is
        // asked for.
        QCOMPARE(test->picAbout->geometry().topLeft(), QPoint(117, 107));
        QVERIFY(test->picAbout->isHidden());
    }

    void aboutOverFlashCardsReturnsToTheSameCard()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // cmd_Click(1) brings up the flash cards, as the front-panel check below confirms. Two
        // Next clicks move the run off its start, so that a reset to the first card would show up.
        main->cmd_Click(1);
        MemorizePanel *memorize = main->picMemorize;
        QTest::mouseClick(memorize->cmdNext, Qt::LeftButton);
        QTest::mouseClick(memorize->cmdNext, Qt::LeftButton);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(memorize));
        const QStringList before = snapshot(memorize);
        // The run's position and step are kept, so that going back to the same card is checked
        // directly, not only through the widgets.
        const MemorizeCursor cursor = env.app().cursor();

        main->mnuAbout->trigger();
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picAbout));
        // OK must restore the panel that was in front, with the same widgets and the same card
        // position.
        QTest::mouseClick(main->picAbout->cmdOK, Qt::LeftButton);

        QCOMPARE(main->frontPanel(), static_cast<Panel *>(memorize));
        QCOMPARE(snapshot(memorize), before);
        QCOMPARE(env.app().cursor().MemorizePos, cursor.MemorizePos);
        QCOMPARE(env.app().cursor().MemorizeStep, cursor.MemorizeStep);
    }

    void aboutOverARunningQuestionReturnsToIt()
    {
        TestEnvironment env;
        env.app().frmNextToMain();
        startTest(env.app(), BuildTestQuery(true, {false, false, false, false}), false);
        TestWindow *test = env.app().loadedTest();
        QVERIFY(test);
        FrameWindow *frame = env.app().loadedFrame();
        QVERIFY(frame && frame->isVisible());
        // Pick the last answer shown, as the user would before looking at About.
        QRadioButton *answer = nullptr;
        // Keeps the last visible radio button found, so the chosen answer is one the user could
        // actually see.
        for (QRadioButton *option : test->findChildren<QRadioButton *>())
            if (option->isVisible())
                answer = option;
        QVERIFY(answer);
        // The click is made near the top-left corner, where the button's indicator sits, rather
        // than at its centre.
        QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(answer->isChecked());
        // The About panel's own subtree is left out, because its visibility is what changes.
        // Everything else must be the same afterwards.
        const QStringList before = snapshot(test, test->picAbout);
        const qint32 question = env.app().test().QuestionNumber;
        const qint32 card = env.app().test().CurrentCardID;

        frame->mnuAbout->trigger();
        QVERIFY(test->picAbout->isVisible());
        // covers shows that About lies on top of the question, which a visibility check alone
        // would not prove.
        QVERIFY(covers(test, test->picAbout));
        QTest::mouseClick(test->picAbout->cmdOK, Qt::LeftButton);

        QVERIFY(!test->picAbout->isVisible());
        QVERIFY(!covers(test, test->picAbout));
        QCOMPARE(snapshot(test, test->picAbout), before);
        QVERIFY(answer->isChecked());
        QCOMPARE(env.app().test().QuestionNumber, question);
        QCOMPARE(env.app().test().CurrentCardID, card);
        QCOMPARE(env.app().loadedTest(), test);
        // No message box may appear at any point of the round trip.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void menuItemsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QUrl>("page");
        // Help takes no section, so without a configured address it opens the help page with no
        // fragment.
        const QUrl help = pageOrSection(QStringLiteral(VESTRAL_HELP_URL), {});
        const QUrl home = pageOrSection(QStringLiteral(VESTRAL_HOME_URL), QStringLiteral("about"));
        const QUrl download = pageOrSection(QStringLiteral(VESTRAL_DOWNLOAD_URL), QStringLiteral("updates"));
        QTest::newRow("main online help") << "main" << "mnuOnline" << help;
        QTest::newRow("main visit us") << "main" << "mnuVisit" << home;
        QTest::newRow("frame online help") << "frame" << "mnuOnline" << help;
        QTest::newRow("frame visit us") << "frame" << "mnuVisit" << home;
        // Update appears only in a "frame" row, so only the frame's menu is checked for it.
        QTest::newRow("frame update") << "frame" << "mnuUpdate" << download;
    }

    void menuItemsOpenTheirPages()
    {
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(QUrl, page);
        TestEnvironment env;
        QAction *item = menuAction(env, window, action);
        QVERIFY(item);
        // The handler is installed only after the action is found, so only the trigger's request
        // is recorded.
        OpenedPages browser;
        item->trigger();
        // Exactly one address is opened per trigger, and it must be the expected one.
        QCOMPARE(browser.urls, QList<QUrl>{page});
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The test platform has no browser: opening a page fails, and the program shows nothing.
    void pageThatCannotOpenChangesNothing_data()
    {
        // Uses the same rows. The page column is simply not fetched here.
        menuItemsOpenTheirPages_data();
    }

    void pageThatCannotOpenChangesNothing()
    {
        QFETCH(QString, window);
        QFETCH(QString, action);
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // The goal panel is brought to the front first, so that any change of panel caused by the
        // failed open would be noticed.
        main->showPanel(main->picGoal);
        QAction *item = menuAction(env, window, action);
        QVERIFY(item);
        // No OpenedPages is installed, so the request goes to the platform, where it fails.
        item->trigger();
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(env.app().loadedMain(), main);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picGoal));
    }

    void helpPageIsFoundBesideTheProgramFirst_data()
    {
        QTest::addColumn<bool>("besideProgram");
        QTest::newRow("beside the program") << true;
        QTest::newRow("installed") << false;
    }

    // The file beside the program is chosen when it exists. Otherwise the installed path is
    // returned, although in this test nothing exists there.
    void helpPageIsFoundBesideTheProgramFirst()
    {
        QFETCH(bool, besideProgram);
        QTemporaryDir program;
        QTemporaryDir data;
        const QString local = program.filePath(QStringLiteral("help/index.html"));
        if (besideProgram) {
            QVERIFY(QDir().mkpath(program.filePath(QStringLiteral("help"))));
            // Opening the file WriteOnly creates it empty. Only its existence matters.
            QFile page(local);
            QVERIFY(page.open(QIODevice::WriteOnly));
        }
        const QUrl expected = QUrl::fromLocalFile(besideProgram ? local : data.filePath(QStringLiteral("help/index.html")));
        QCOMPARE(localHelpPage(program.path(), data.path()), expected);
    }

    void helpPageHasTheSectionsTheLinksOpen()
    {
        QFile source(QStringLiteral(VESTRAL_HELP_SOURCE));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QString page = QString::fromUtf8(source.readAll());
        // Every section a link can point to, including the "about" and "updates" used above, must
        // appear as an id attribute in the help source.
        for (const char *section : {"about", "updates", "keyboard", "progress", "files", "memorize", "tests", "goals"})
            QVERIFY2(page.contains(QStringLiteral("id=\"%1\"").arg(QLatin1String(section))), section);
    }

    void buildPutsTheHelpPageBesideTheProgram()
    {
        QFile source(QStringLiteral(VESTRAL_HELP_SOURCE));
        QFile built(QStringLiteral(VESTRAL_HELP_BUILT));
        QVERIFY(source.open(QIODevice::ReadOnly));
        QVERIFY2(built.open(QIODevice::ReadOnly), qPrintable(built.fileName()));
        // The built copy must match its source byte for byte. The built path is printed if it
        // cannot be opened.
        QCOMPARE(built.readAll(), source.readAll());
    }
};

// QTEST_MAIN creates a QApplication, which the widget tests need.
QTEST_MAIN(AboutTest)
#include "tst_about.moc"
