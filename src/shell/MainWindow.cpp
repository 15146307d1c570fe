// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainWindow.h"

#include "progress/RecordExport.h"
#include "common/AboutPanel.h"
#include "DecorativePicture.h"
#include "Links.h"
#include "common/ProgramIcon.h"
#include "ResultPanel.h"
#include "Vestral.h"
#include "WindowPlacement.h"
#include "common/EnterKey.h"
#include "common/FrontStack.h"
#include "common/Twips.h"
#include "goals/GoalPanel.h"
#include "keywordtest/KeywordPanel.h"
#include "library/GuideExportDialog.h"
#include "library/LibraryPanel.h"
#include "memorize/MemorizePanel.h"
#include "progress/ProgressPanel.h"
#include "progress/ReviewPanel.h"
#include "settings/SettingsPanel.h"
#include "settings/StoredSections.h"
#include "testsetup/TestOptionsPanel.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QMenuBar>
#include <QStandardPaths>
#include <QPushButton>
#include <QTimer>

namespace {

// Both delays count from the first show: the progress panel is built at 300 ms and the library at
// 300 + 100 = 400 ms.
constexpr int progressBuildDelayMs = 300;
constexpr int libraryBuildDelayMs = 100; // after the progress panel, so the two do not share a frame

} // namespace

MainWindow::MainWindow(Vestral &app) : app_(app), sizeMemory_(app.settings(), QStringLiteral("Main"))
{
    setObjectName(QStringLiteral("frmNextToMain"));
    // Window flags before any child: set later, they would restyle every control again.
    makeDialogLike(this);
    setWindowTitle(QStringLiteral("Vestral v1.0"));
    setWindowIcon(programIcon());
    // Without delete-on-close a close only hides the window, so it and its panels survive to be
    // shown again, as the frame does on unload.
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto *client = client_ = new QWidget(this);
    client->setObjectName(QStringLiteral("frmNextToMainClient"));
    client->setFixedSize(tw(11505), tw(6135));
    holdInScrollArea(this, client);
    // Enter presses the focused button, as Space does.
    pressOnEnter(client, {});

    buildToolbar(client);
    reservePanels(client);
    buildMenus();
}

void MainWindow::buildToolbar(QWidget *client)
{
    auto *column = new ToolbarColumn(client);
    column->setGeometry(twRect(0, 0, 3015, 6150));
    // Settings and Memorize sit at the top, Test Options and Goal at the bottom, 495 apart; the
    // picture fills 990 to 990 + 4170 = 5160 between them.
    const int tops[] = {0, 495, 5160, 5655};
    for (int i = 0; i < 4; ++i) {
        cmd[i] = column->addButton(i, twRect(0, tops[i], 3015, 495));
        connect(cmd[i], &QPushButton::clicked, this, [this, i] { cmd_Click(i); });
    }
    auto *picture = new DecorativePicture(column);
    picture->setGeometry(twRect(120, 990, 2820, 4170));
}

void MainWindow::reservePanels(QWidget *client)
{
    // The stack decides which reserved panel lies in front; showPanel and frontPanel both go
    // through it.
    panels_ = new FrontStack(this);
    // Every panel shares one place right of the 3015-wide toolbar; each lambda builds its panel
    // only when it is first needed.
    const QRect place = twRect(3015, 0, 8500, 6150);
    // In stacking order: a panel reserved later lies over the ones before it until raised or lowered.
    picSettings.reserve(*panels_, client, place, [this](QWidget *parent) {
        return new SettingsPanel(app_.settings(), app_.messages(), app_, parent);
    });
    picMemorize.reserve(*panels_, client, place, [this](QWidget *parent) {
        return new MemorizePanel(app_.settings(), app_.cards(), app_.cardList(), app_.cursor(), app_, parent);
    });
    picTestOptions.reserve(*panels_, client, place, [this](QWidget *parent) {
        return new TestOptionsPanel(app_.settings(), app_.test(), app_.messages(), app_, parent);
    });
    picKeywords.reserve(*panels_, client, place, [this](QWidget *parent) {
        return new KeywordPanel(app_.settings(), app_.cards(), app_.test(), app_.random(), app_.messages(), app_,
                                parent);
    });
    // The result panel needs nothing from the app.
    picResult.reserve(*panels_, client, place, [](QWidget *parent) { return new ResultPanel(parent); });
    picGoal.reserve(*panels_, client, place, [this](QWidget *parent) {
        return new GoalPanel(app_.paths().goalFolder, app_.messages(), parent);
    });
    picAbout.reserve(*panels_, client, place, [this](QWidget *parent) {
        auto *about = new AboutPanel(parent);
        // OK on the about panel sends it to the back, which uncovers whatever lay beneath it.
        connect(about, &AboutPanel::okClicked, this, [this, about] { panels_->sendToBack(about); });
        return about;
    });
    picProgress.reserve(*panels_, client, place, [this](QWidget *parent) {
        auto *progress =
            new ProgressPanel(app_.studyRecord(), app_.cardCatalogue(), app_.settings(), parent);
        // Progress passes due reviews to the app and card lookups to lookUpCard, which opens the
        // library at that card.
        connect(progress, &ProgressPanel::reviewDueCardsRequested, this, [this] { app_.reviewDueCards(); });
        connect(progress, &ProgressPanel::cardLookupRequested, this, &MainWindow::lookUpCard);
        progress->setLookUpAvailable(true);
        return progress;
    });
    picReview.reserve(*panels_, client, place, [this](QWidget *parent) {
        auto *review = new ReviewPanel(app_.studyRecord(), app_.cardCatalogue(), app_.random(), app_.settings(), parent);
        // A finished review brings the progress panel forward again.
        connect(review, &ReviewPanel::finished, this, [this] { showPanel(picProgress); });
        connect(review, &ReviewPanel::cardLookupRequested, this, &MainWindow::lookUpCard);
        review->setLookUpAvailable(true);
        return review;
    });
    picLibrary.reserve(*panels_, client, place, [this](QWidget *parent) {
        // The library loads its content from the card database as it is built, which is why
        // showEvent builds it ahead of time.
        return new LibraryPanel(LibraryContent::load(app_.paths().cardDatabase), app_.studyRecord(), parent);
    });
}

void MainWindow::buildMenus()
{
    QMenu *mnuFile = menuBar()->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    mnuExit = mnuFile->addAction(QStringLiteral("E&xit"), this, [this] { mnuExit_Click(); });
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    // Ctrl+Q belongs to the Exit item here, so it closes this window.
    mnuExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu *mnuProgress = menuBar()->addMenu(QStringLiteral("P&rogress"));
    mnuProgress->setObjectName(QStringLiteral("mnuProgress"));
    mnuShowProgress = mnuProgress->addAction(QStringLiteral("&Show Progress"), this, [this] { showPanel(picProgress); });
    mnuShowProgress->setObjectName(QStringLiteral("mnuShowProgress"));
    mnuReview = mnuProgress->addAction(QStringLiteral("&Review Due Cards"), this, [this] { app_.reviewDueCards(); });
    mnuReview->setObjectName(QStringLiteral("mnuReview"));
    mnuReview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    mnuProgress->addSeparator();
    mnuExportProgress = mnuProgress->addAction(QStringLiteral("&Export Progress\u2026"), this,
                                               [this] { mnuExportProgress_Click(); });
    mnuExportProgress->setObjectName(QStringLiteral("mnuExportProgress"));
    mnuResetProgress = mnuProgress->addAction(QStringLiteral("&Reset Progress\u2026"), this, [this] { app_.resetProgress(); });
    mnuResetProgress->setObjectName(QStringLiteral("mnuResetProgress"));

    QMenu *mnuCards = menuBar()->addMenu(QStringLiteral("&Cards"));
    mnuCards->setObjectName(QStringLiteral("mnuCards"));
    mnuLibrary = mnuCards->addAction(QStringLiteral("Card &Library"), this, [this] { showPanel(picLibrary); });
    mnuLibrary->setObjectName(QStringLiteral("mnuLibrary"));
    mnuLibrary->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    mnuExportGuide = mnuCards->addAction(QStringLiteral("&Export Card Guide\u2026"), this, [this] { mnuExportGuide_Click(); });
    mnuExportGuide->setObjectName(QStringLiteral("mnuExportGuide"));

    QMenu *mnuHelp = menuBar()->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    mnuOnline = mnuHelp->addAction(QStringLiteral("&Online Help"), this, [this] { mnuOnline_Click(); });
    mnuOnline->setObjectName(QStringLiteral("mnuOnline"));
    mnuOnline->setShortcut(QKeySequence(Qt::Key_F1));
    mnuVisit = mnuHelp->addAction(QStringLiteral("&Visit Us Online"), this, [this] { mnuVisit_Click(); });
    mnuVisit->setObjectName(QStringLiteral("mnuVisit"));
    mnuAbout = mnuHelp->addAction(QStringLiteral("&About Software"), this, [this] { mnuAbout_Click(); });
    mnuAbout->setObjectName(QStringLiteral("mnuAbout"));
}

void MainWindow::Form_Load()
{
    SettingsStore &store = app_.settings();
    // Whatever the load step stores reaches the file in one write.
    SettingsStore::Batch batch(store);

    // First load (Settings Load reads empty): mark it, then save the settings panel's current
    // state; later loads have the panel take back its defaults instead.
    if (store.Get(Sections::Settings, QStringLiteral("Load")).isEmpty()) {
        store.Save(Sections::Settings, QStringLiteral("Load"), QStringLiteral("True"));
        picSettings->cmdSaveSettings_Click();
    } else {
        picSettings->restoreDefaults();
    }

    // The Test defaults are written on every load, over whatever was stored before.
    writeTestDefaults(store);

    // First load of Memorize: mark it and run the memorize step, which also stores the settings
    // panel's state under Memorize; later loads write the fixed memorize values.
    if (store.Get(Sections::Memorize, QStringLiteral("Load")).isEmpty()) {
        store.Save(Sections::Memorize, QStringLiteral("Load"), QStringLiteral("True"));
        cmdMemorize_Click();
    } else {
        writeMemorizeLoadValues(store);
    }

    // Prepared for whenever the user first opens them; until then they need not exist.
    picGoal.whenBuilt([](GoalPanel &goals) { goals.loadGoals(); });
    picTestOptions.whenBuilt([](TestOptionsPanel &wizard) { wizard.resetLabelColours(); });
    // The settings panel ends in front, even after a first-load memorize step brought the memorize
    // panel forward.
    showPanel(picSettings);
}

// Reached from both the progress and the review panels' card lookups.
void MainWindow::lookUpCard(int cardId)
{
    showPanel(picLibrary);
    picLibrary->showCard(cardId);
}

void MainWindow::cmd_Click(int index)
{
    switch (index) {
    case 0:
        showPanel(picSettings);
        break;
    case 1:
        showPanel(picMemorize);
        // Besides showing the panel, cmdMemorize_Click first stores the settings panel's state
        // under Memorize and then runs Memorize_Cards.
        cmdMemorize_Click();
        break;
    case 2:
        // Test Options goes through the app, not through a panel of this window.
        app_.showTestOptions();
        break;
    case 3:
        showPanel(picGoal);
        break;
    default:
        break;
    }
}

void MainWindow::cmdMemorize_Click()
{
    picSettings->storePanelState(Sections::Memorize);
    showPanel(picMemorize);
    picMemorize->Memorize_Cards();
}

// The dialog starts at suggestedExportPath, and the export itself is left to the app.
void MainWindow::mnuExportProgress_Click()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Progress"), suggestedExportPath(),
                                                      QStringLiteral("CSV files (*.csv)"));
    // A cancelled dialog gives an empty path, and nothing is exported.
    if (!path.isEmpty())
        app_.exportProgress(path);
}

void MainWindow::mnuExportGuide_Click()
{
    // The guide is offered in the Documents folder under a fixed name.
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(QStringLiteral("vestral-card-guide.pdf"));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export Card Guide"), suggested,
                                                      QStringLiteral("PDF files (*.pdf)"));
    if (path.isEmpty())
        return;
    // A note typed a moment ago goes into the guide too.
    picLibrary->saveNotes();
    // The printed cards join the library's content with the study record's notes.
    exportCardGuide(this, path, printedCards(picLibrary->content(), app_.studyRecord().notes()), app_.messages());
}

void MainWindow::mnuOnline_Click()
{
    OpenHelpPage();
}

void MainWindow::mnuVisit_Click()
{
    OpenHomePage();
}

void MainWindow::mnuAbout_Click()
{
    showPanel(picAbout);
}

void MainWindow::showPanel(Panel *panel)
{
    panels_->bringToFront(panel);
}

Panel *MainWindow::frontPanel() const
{
    // qobject_cast gives null when the front widget is not a Panel.
    return qobject_cast<Panel *>(panels_->front());
}

void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Placement and the two timed builds happen on the first show only.
    if (!centred_) {
        centred_ = true;
        placeOnScreen(this, naturalSize(), sizeMemory_.chosen());
        openedSize_ = size();
        // The progress panel, with its chart, is the one panel too large to build within a
        // frame of its first click; it is built once the window has settled instead.
        QTimer::singleShot(progressBuildDelayMs, this, [this] { picProgress.get(); });
        // The library reads every card and builds its search index: done once the window has
        // settled too, so Ctrl+L shows it at once.
        QTimer::singleShot(progressBuildDelayMs + libraryBuildDelayMs, this, [this] { picLibrary.get(); });
    }
}

QSize MainWindow::naturalSize() const
{
    // The client plus the menu bar's height, the size placeOnScreen is given.
    return client_->size() + QSize(0, menuBar()->sizeHint().height());
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Notes are saved only from a library that was already built, so closing never starts its slow
    // build.
    if (picLibrary.isBuilt())
        picLibrary->saveNotes();
    event->accept();
    // The size memory hears of every close before the app is told.
    sizeMemory_.windowClosed(openedSize_, size());
    app_.mainWindowClosed();
}
