// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Sibling widgets that share one place, such as the panels of a window or twin buttons. Their
// order is the order in which they lie over each other, so raising one brings it to the front
// and lowering the front one brings back the one it covered. Only the front one is visible:
// Tab, access keys and screen readers then reach exactly what the user sees.
class FrontStack : public QObject
{
    Q_OBJECT
public:
    enum class Focus { Stays, MovesToFront };

    explicit FrontStack(QObject *owner, Focus focus = Focus::MovesToFront);

    // Adds a widget; one made later lies over the ones made before it.
    void add(QWidget *widget);
    void bringToFront(QWidget *widget);
    // Puts the widget behind all others, so the one it covered is in front again.
    void sendToBack(QWidget *widget);

    // Holds the place, inside parent and at geometry, of a widget that is made later. Raising and
    // lowering the others move them past the place as they would move past that widget, so it
    // enters the stack exactly where it would lie had it been added now. A place never shows
    // and never comes to the front: a widget is made before it is brought forward.
    QWidget *reservePlace(QWidget *parent, const QRect &geometry);
    // Adds a widget made for a reserved place: it takes the place's geometry and position.
    void addInPlace(QWidget *widget, QWidget *place);

    QWidget *front() const;

protected:
    // A member raised or lowered directly reorders the stack all the same.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showOnlyFront();

    Focus focus_;
    QList<QPointer<QWidget>> members_;
    QPointer<QWidget> shown_;
};

// Enabled and shown, with all its parents, in its window: the user can see and use it.
bool userCanReach(const QWidget *widget);

// The first control inside the widget that Tab reaches and the user can use, if any.
QWidget *firstInTabOrder(const QWidget *widget);

// Gives the keyboard focus to the first control of a panel (its own choice) or of another widget.
void focusFirstControl(QWidget *widget);
