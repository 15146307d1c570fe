// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QWidget>
#include <QtTest>
#include <algorithm>

// Drives the program as a user with only a keyboard does: every key goes to the control that
// has the focus, and shortcuts and access keys act as on a real screen.
namespace KeyboardUser {

// Makes the window the active one, as a click on its title would; false when it does not become active.
inline bool activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

inline QWidget *focused()
{
    return QApplication::focusWidget();
}

// Presses the key on the focused control; false when no control has the focus.
inline bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = focused();
    if (!target)
        return false;
    QTest::keyClick(target, key, modifiers);
    return true;
}

// Presses Alt and the key, as for an underlined letter; a button pressed that way is released
// a moment later, as on screen, and this waits until it is.
inline bool pressAccessKey(Qt::Key key)
{
    if (!press(key, Qt::AltModifier))
        return false;
    QWidget *window = QApplication::activeWindow();
    return QTest::qWaitFor([window] {
        if (!window)
            return true;
        const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
        return std::none_of(buttons.cbegin(), buttons.cend(), [](const QAbstractButton *b) { return b->isDown(); });
    });
}

// The controls Tab visits from the focused one until it comes back round (at most limit stops).
inline QList<QWidget *> tabRound(int limit = 200)
{
    QList<QWidget *> visited;
    QWidget *start = focused();
    for (int i = 0; i < limit && focused(); ++i) {
        press(Qt::Key_Tab);
        if (focused() == start)
            break;
        visited << focused();
    }
    return visited;
}

// What a screen reader learns of the widget: shown or not.
inline bool announcedAsShown(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible && !accessible->state().invisible;
}

// What a screen reader is told of the interface and everything under it (the cells of lists
// included), as "name: problem" lines for each part that is shown or focused.
inline QStringList partsAnnouncedAsShown(QAccessibleInterface *accessible, int depth = 0)
{
    QStringList found;
    if (!accessible || depth > 12)
        return found;
    const QAccessible::State state = accessible->state();
    if (!state.invisible || state.focused)
        found << accessible->text(QAccessible::Name) + (state.focused ? QStringLiteral(": focused")
                                                                         : QStringLiteral(": showing"));
    for (int i = 0; i < accessible->childCount(); ++i)
        found << partsAnnouncedAsShown(accessible->child(i), depth + 1);
    return found;
}

// The name a screen reader gives the control.
inline QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace KeyboardUser
