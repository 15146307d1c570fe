// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

    // Places the test window inside the frame at the top-left corner of its client area.
    void adoptTestWindow(TestWindow *window);

    QMdiArea *mdiArea() const { return area_; }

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

    Vestral &app_;
    QMdiArea *area_ = nullptr;
    bool centred_ = false;
    bool unloading_ = false;
};
