// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowPlacement.h"
#include "common/LazyPanel.h"

#include <QMainWindow>
#include <array>

class QAction;
class FrontStack;
class QPushButton;
class Panel;
class Vestral;
class SettingsPanel;
class MemorizePanel;
class TestOptionsPanel;
class KeywordPanel;
class ResultPanel;
class GoalPanel;
class AboutPanel;
class ProgressPanel;
class ReviewPanel;
class LibraryPanel;

// The main window: the toolbar on the left, the menus and the stack of panels.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(Vestral &app);

    // The load step, run every time the window is loaded.
    void Form_Load();

    void cmd_Click(int index);
    void cmdMemorize_Click();
    void mnuExit_Click() { close(); }
    void mnuOnline_Click();
    void mnuVisit_Click();
    void mnuAbout_Click();
    void mnuExportProgress_Click();
    void mnuExportGuide_Click();

    // The card's page in the card library.
    void lookUpCard(int cardId);
    // Brings the panel to the front of the stack.
    void showPanel(Panel *panel);
    // The panel in front of the stack.
    Panel *frontPanel() const;
    // The area the toolbar and the panels share; it scrolls when the window is made smaller.
    QWidget *client() const { return client_; }
    // The size the window opens at when the screen is large enough and no other was chosen.
    QSize naturalSize() const;

    std::array<QPushButton *, 4> cmd{};
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuShowProgress = nullptr;
    QAction *mnuReview = nullptr;
    QAction *mnuExportProgress = nullptr;
    QAction *mnuResetProgress = nullptr;
    QAction *mnuLibrary = nullptr;
    QAction *mnuExportGuide = nullptr;

    // Each panel is made the first time it is used (see LazyPanel).
    LazyPanel<SettingsPanel> picSettings;
    LazyPanel<MemorizePanel> picMemorize;
    LazyPanel<TestOptionsPanel> picTestOptions;
    LazyPanel<KeywordPanel> picKeywords;
    LazyPanel<ResultPanel> picResult;
    LazyPanel<GoalPanel> picGoal;
    LazyPanel<AboutPanel> picAbout;
    LazyPanel<ProgressPanel> picProgress;
    LazyPanel<ReviewPanel> picReview;
    LazyPanel<LibraryPanel> picLibrary;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildToolbar(QWidget *client);
    void buildMenus();
    void reservePanels(QWidget *client);

    Vestral &app_;
    FrontStack *panels_ = nullptr;
    QWidget *client_ = nullptr;
    WindowSizeMemory sizeMemory_;
    QSize openedSize_;
    bool centred_ = false;
};
