// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

class QMainWindow;
class QScrollArea;
class QWidget;
class SettingsStore;

// Windows without minimise and maximise buttons. makeDialogLike is cheapest called on a window
// that has no children yet.
void makeDialogLike(QWidget *window);

// Makes the content the window's central widget inside a scroll area: the window opens at the
// content's size where the screen allows and can be made smaller (or larger) by the learner;
// what no longer fits scrolls, and the control that takes the focus scrolls into view.
QScrollArea *holdInScrollArea(QMainWindow *window, QWidget *content);

// The size a window opens at: the one the learner chose (if any), else the natural one, never
// larger than the available area of a screen.
QSize openingSize(const QSize &natural, const QSize &chosen, const QSize &available, const QSize &frameMargins);

// Sizes and centres the window on its screen, inside the screen's available area.
void placeOnScreen(QWidget *window, const QSize &natural, const QSize &chosen);
void centreOnScreen(QWidget *window);

// The size of a window the learner chose, kept between runs in a section of its own.
class WindowSizeMemory
{
public:
    WindowSizeMemory(SettingsStore &store, const QString &windowName);

    // Invalid while the learner never chose a size.
    QSize chosen() const;
    // Called when the window closes: remembers its size if it is not the one it was opened at
    // (`opened` is invalid for a window that was never shown, and then nothing is remembered).
    void windowClosed(const QSize &opened, const QSize &now);

private:
    SettingsStore &store_;
    QString name_;
};
