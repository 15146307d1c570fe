// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPlacement.h"

#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace {

// The window section is the program's own: the specified sections never hold a size.
const QString windowSection = QStringLiteral("Window");

} // namespace

// The flags replace the window's whole set. With CustomizeWindowHint, only the hints listed here
// are drawn: the title, system menu and close button stay, and the minimise and maximise buttons
// are left out.
void makeDialogLike(QWidget *window)
{
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint);
}

QScrollArea *holdInScrollArea(QMainWindow *window, QWidget *content)
{
    // The window parents the scroll area, and setCentralWidget below makes it the window's central
    // widget; the content becomes the scroll area's widget.
    auto *scroll = new QScrollArea(window);
    // For content named picTestOptions, the area is named picTestOptionsScroll.
    scroll->setObjectName(content->objectName() + QStringLiteral("Scroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The content keeps its own size instead of being fitted to the viewport, so the scroll bars
    // appear once the window is smaller than the content.
    scroll->setWidgetResizable(false);
    scroll->setWidget(content);
    scroll->setAutoFillBackground(true);
    // Both the area and its viewport paint their background, so the space around content smaller
    // than the window shows the palette colour.
    scroll->viewport()->setAutoFillBackground(true);
    window->setCentralWidget(scroll);
    // Whatever part of the content takes the focus, by Tab, an access key or a click, is brought into view.
    const QPointer<QScrollArea> area = scroll;
    // The scroll area is the connection's context, so the connection ends with it; the guarded
    // pointer also makes the handler do nothing once the area is gone.
    QObject::connect(qApp, &QApplication::focusChanged, scroll, [area](QWidget *, QWidget *now) {
        // Focus moving into any widget outside this content is ignored; the 8-pixel margins keep a
        // strip around the focused control in view.
        if (area && now && area->widget() && area->widget()->isAncestorOf(now))
            area->ensureWidgetVisible(now, 8, 8);
    });
    return scroll;
}

// Example: chosen invalid, natural 900x700, available 1280x680, margins 16x40 gives a room of
// 1264x640 and a result of 900x640. expandedTo keeps the room at least 1x1 when the margins exceed
// the available area.
QSize openingSize(const QSize &natural, const QSize &chosen, const QSize &available, const QSize &frameMargins)
{
    const QSize wanted = chosen.isValid() && !chosen.isEmpty() ? chosen : natural;
    const QSize room = (available - frameMargins).expandedTo(QSize(1, 1));
    return wanted.boundedTo(room);
}

void placeOnScreen(QWidget *window, const QSize &natural, const QSize &chosen)
{
    // With no screen at all, the window keeps its size and place.
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect frame = window->frameGeometry();
    // The frame margins are the title bar and borders. resize sets the inner size, so they are
    // subtracted from the room first.
    const QSize margins = frame.size() - window->geometry().size();
    window->resize(openingSize(natural, chosen, screen->availableGeometry().size(), margins));
    centreOnScreen(window);
}

void centreOnScreen(QWidget *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    // Centring a frame 1400 wide on an area 1280 wide starting at 0 puts its left edge near -60;
    // the clamp moves it to 0, so the excess hangs off the right.
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its title bar and menus on it.
    frame.moveTopLeft(QPoint(std::max(frame.left(), available.left()), std::max(frame.top(), available.top())));
    window->move(frame.topLeft());
}

WindowSizeMemory::WindowSizeMemory(SettingsStore &store, const QString &windowName)
    : store_(store), name_(windowName)
{
}

QSize WindowSizeMemory::chosen() const
{
    const std::optional<int> width = storedNumber(store_.Get(windowSection, name_ + QStringLiteral("Width")));
    const std::optional<int> height = storedNumber(store_.Get(windowSection, name_ + QStringLiteral("Height")));
    // A missing or unreadable entry, or either side below 100, counts as no choice and gives the
    // invalid QSize.
    if (!width || !height || *width < 100 || *height < 100)
        return {};
    return {*width, *height};
}

// A window reopened at its remembered size and closed unchanged writes nothing. So does one opened
// at its natural size and never resized, which therefore never gets a chosen size.
void WindowSizeMemory::windowClosed(const QSize &opened, const QSize &now)
{
    // A window closed before it was ever shown has only Qt's default size, which nobody chose.
    if (!opened.isValid() || !now.isValid() || now == opened)
        return;
    SettingsStore::Batch batch(store_);
    store_.Save(windowSection, name_ + QStringLiteral("Width"), QString::number(now.width()));
    store_.Save(windowSection, name_ + QStringLiteral("Height"), QString::number(now.height()));
}
