// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WindowPlacement.h"

#include <QMainWindow>
#include <array>

class QAction;
class QMdiArea;
class QPushButton;
class TestWindow;
class Vestral;

// The frame window that holds the description test window while a test runs.
class FrameWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit FrameWindow(Vestral &app);

    void MDIForm_Load();
    void cmd_Click(int index);
    void mnuExit_Click() { close(); }
    void mnuAbout_Click();
    // Ctrl+Q: asks whether to leave the test and, on Yes, ends the program.
    void quitProgram();

    // Places the test window inside the frame at the top-left corner of its client area.
    void adoptTestWindow(TestWindow *window);

    QMdiArea *mdiArea() const { return area_; }
    // The toolbar and the test; it scrolls when the window is made smaller.
    QWidget *client() const { return client_; }
    QSize naturalSize() const;

    std::array<QPushButton *, 4> cmd{};
    QAction *mnuTestOptions = nullptr;
    QAction *mnuSettings = nullptr;
    QAction *mnuGoal = nullptr;
    QAction *mnuMemorizeCards = nullptr;
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus();
    void MDIForm_Unload();
    bool confirmLeavingTest();

    Vestral &app_;
    QMdiArea *area_ = nullptr;
    QWidget *client_ = nullptr;
    WindowSizeMemory sizeMemory_;
    QSize openedSize_;
    bool centred_ = false;
    bool unloading_ = false;
};
