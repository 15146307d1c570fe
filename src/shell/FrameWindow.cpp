// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrameWindow.h"

#include "DecorativePicture.h"
#include "Links.h"
#include "MainWindow.h"
#include "common/ProgramIcon.h"
#include "Vestral.h"
#include "WindowPlacement.h"
#include "common/MessageService.h"
#include "common/EnterKey.h"
#include "common/Twips.h"
#include "descriptiontest/TestWindow.h"
#include "goals/GoalPanel.h"
#include "settings/SettingsPanel.h"
#include "settings/StoredSections.h"
#include "testsetup/TestOptionsPanel.h"
#include "testsetup/TestReset.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The test's sub-window lets Tab go on to the frame's toolbar and back, as if the test were part of
// the frame: a sub-window of its own would keep the keyboard inside the test.
class OpenSubWindow : public QMdiSubWindow
{
public:
    using QMdiSubWindow::QMdiSubWindow;

protected:
    // Moves focus to the next or previous widget Tab can reach anywhere in the top window, not
    // only inside this sub-window; returns true once one takes focus.
    bool focusNextPrevChild(bool next) override
    {
        QWidget *top = window();
        QWidget *from = QApplication::focusWidget();
        if (!from || !top->isAncestorOf(from))
            return QMdiSubWindow::focusNextPrevChild(next);
        // Walks the focus chain from the focused widget in the chosen direction and stops after
        // one full turn back to it, so the loop ends even when no widget qualifies.
        for (QWidget *w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w && w != from;
             w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
            // A sub-window passes its focus on to what it holds; it is no stop of its own.
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !qobject_cast<QMdiSubWindow *>(w)
                && w->isEnabled() && top->isAncestorOf(w) && w->isVisibleTo(top)) {
                w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                return true;
            }
        }
        // No other stop was found, so focus stays where it is.
        return false;
    }
};

} // namespace

// The size memory gets the settings store and the name "Test"; showEvent and closeEvent are its
// only users here.
FrameWindow::FrameWindow(Vestral &app) : app_(app), sizeMemory_(app.settings(), QStringLiteral("Test"))
{
    setObjectName(QStringLiteral("MDI"));
    // Window flags before any child: set later, they would restyle every control again.
    makeDialogLike(this);
    setWindowTitle(QStringLiteral("Vestral v1.0"));
    setWindowIcon(programIcon());

    auto *client = client_ = new QWidget(this);
    client->setObjectName(QStringLiteral("MDIClient"));
    auto *layout = new QHBoxLayout(client);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *column = new ToolbarColumn(client);
    column->setFixedWidth(tw(2800));
    for (int i = 0; i < 4; ++i) {
        // Button i sits at top i × 495, so the four buttons fill 0 to 1980 of the 2800-wide column
        // and the picture starts right below them, at 1980.
        cmd[i] = column->addButton(i, twRect(0, i * 495, 2800, 495));
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    auto *picture = new DecorativePicture(column);
    picture->setGeometry(twRect(0, 1980, 2800, 5250));
    layout->addWidget(column);

    area_ = new QMdiArea(client);
    area_->setObjectName(QStringLiteral("mdiArea"));
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setBackground(QColor(8, 6, 12));
    layout->addWidget(area_, 1);
    // The client area holds the test window exactly, so only the test's own options scroll.
    const int frame = 2 * area_->frameWidth();
    // 2 × frameWidth covers the area's border on both sides, so beside the fixed 2800 toolbar the
    // area's inside is left 12000 wide and 8100 high, with layout margins and spacing at 0.
    client->setFixedSize(tw(2800) + tw(12000) + frame, tw(8100) + frame);
    holdInScrollArea(this, client);
    // Enter presses the focused button, as Space does.
    pressOnEnter(client, {});

    buildMenus();
}

void FrameWindow::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    // Each File item leads, after the quit question, to the panel its caption names.
    mnuTestOptions = mnuFile->addAction(QStringLiteral("&Test Options"), this, [this] { cmd_Click(2); });
    mnuTestOptions->setObjectName(QStringLiteral("mnuTestOptions"));
    // The menu order differs from the toolbar's, but the indices are the buttons' own: 0 settings,
    // 1 memorize, 2 test options, 3 goal.
    mnuSettings = mnuFile->addAction(QStringLiteral("&Settings"), this, [this] { cmd_Click(0); });
    mnuSettings->setObjectName(QStringLiteral("mnuSettings"));
    mnuGoal = mnuFile->addAction(QStringLiteral("&Goal"), this, [this] { cmd_Click(3); });
    mnuGoal->setObjectName(QStringLiteral("mnuGoal"));
    mnuMemorizeCards = mnuFile->addAction(QStringLiteral("&Memorize Cards"), this, [this] { cmd_Click(1); });
    mnuMemorizeCards->setObjectName(QStringLiteral("mnuMemorizeCards"));
    mnuFile->addSeparator()->setObjectName(QStringLiteral("mnuSep3"));
    // Exit only closes this frame; closeEvent then resets the test, shows the main window and
    // tells the app.
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, [this] { mnuExit_Click(); });
    mnuExit->setObjectName(QStringLiteral("mnuExit"));

    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"), this, [] { OpenHelpPage(); });
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuOnline->setShortcut(QKeySequence(Qt::Key_F1));
    mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"), this, [] { OpenHomePage(); });
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSep1"));
    mnuUpdate = mnuHelp->addAction(QStringLiteral("Check for Software &Update"), this, [] { OpenDownloadPage(); });
    mnuUpdate->setObjectName(QStringLiteral("mnuUpdate"));
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuSep2"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"), this, [this] { mnuAbout_Click(); });
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));

    // Ctrl+Q ends the program from here too, once the test may be left.
    auto *quit = new QAction(this);
    quit->setObjectName(QStringLiteral("quitProgram"));
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [this] { quitProgram(); });
    // Added to the window itself, so the shortcut works wherever focus lies in it, with no menu
    // item to show it.
    addAction(quit);
}

// Only a Yes allows leaving; No or any other answer keeps the test running.
bool FrameWindow::confirmLeavingTest()
{
    return app_.messages().show(QStringLiteral("Do you want to Quit Test?"), MessageIcon::Warning,
                                MessageButtons::YesNo)
           == MessageAnswer::Yes;
}

void FrameWindow::quitProgram()
{
    if (confirmLeavingTest())
        app_.UnloadAllForms();
}

// When both Keyword and Meaning read empty in Settings (never written, or written empty), the
// settings panel saves its current state so they get values.
void FrameWindow::MDIForm_Load()
{
    SettingsStore &store = app_.settings();
    if (store.Get(Sections::Settings, QStringLiteral("Keyword")).isEmpty()
        && store.Get(Sections::Settings, QStringLiteral("Meaning")).isEmpty())
        app_.frmNextToMain()->picSettings->cmdSaveSettings_Click();
}

// Every toolbar button and File item ends here: after a Yes the main window is shown, the chosen
// panel comes forward and this frame closes, which runs the unload step; on No nothing changes.
void FrameWindow::cmd_Click(int index)
{
    if (!confirmLeavingTest())
        return;
    MainWindow *main = app_.frmNextToMain();
    main->show();
    switch (index) {
    case 0:
    // Memorize Cards leads to the settings panel here, not to the memorize panel.
    case 1:
        main->showPanel(main->picSettings);
        break;
    case 2:
        main->showPanel(main->picTestOptions);
        main->picTestOptions->showPage(1);
        break;
    case 3:
        main->showPanel(main->picGoal);
        break;
    default:
        break;
    }
    close();
}

void FrameWindow::mnuAbout_Click()
{
    // About goes to the loaded test window; with no test loaded, nothing happens.
    if (TestWindow *test = app_.loadedTest())
        test->showAbout();
}

void FrameWindow::adoptTestWindow(TestWindow *window)
{
    // Made without a parent: addSubWindow takes it into the area, and without a frame the test
    // sits in the corner as if part of the window; closing it deletes it with the test it holds.
    auto *sub = new OpenSubWindow(nullptr, Qt::FramelessWindowHint);
    sub->setWidget(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area_->addSubWindow(sub);
    sub->setObjectName(QStringLiteral("frmTestFrame"));
    sub->move(0, 0);
}

void FrameWindow::MDIForm_Unload()
{
    resetTestState(app_.cardList(), app_.test());
    app_.frmNextToMain()->show();
}

void FrameWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Placement happens on the first show only, so a later show keeps the size the user gave;
    // openedSize_ is handed to windowClosed with the final size.
    if (!centred_) {
        centred_ = true;
        placeOnScreen(this, naturalSize(), sizeMemory_.chosen());
        openedSize_ = size();
    }
}

QSize FrameWindow::naturalSize() const
{
    // The client plus the menu bar's height, so the whole client fits without scrolling.
    return client_->size() + QSize(0, menuBar()->sizeHint().height());
}

void FrameWindow::closeEvent(QCloseEvent *event)
{
    // The close is always accepted, and the size memory hears of every close, even a repeated one.
    event->accept();
    sizeMemory_.windowClosed(openedSize_, size());
    // unloading_ stops a second close from resetting the test and notifying the app again.
    if (unloading_)
        return;
    unloading_ = true;
    MDIForm_Unload();
    hide();
    app_.frameWindowClosed();
}
