// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrontStack.h"

#include "Panel.h"

#include <QEvent>
#include <utility>

FrontStack::FrontStack(QObject *owner, Focus focus) : QObject(owner), focus_(focus) {}

void FrontStack::add(QWidget *widget)
{
    // Null and already-listed widgets are ignored, so each member is filtered and listed once.
    if (!widget || members_.contains(widget))
        return;
    members_.append(widget);
    widget->installEventFilter(this);
    // Clearing shown_ forces showOnlyFront through its hide loop even when the front is unchanged,
    // so a new member lying behind is hidden.
    shown_ = nullptr;
    // Adding builds the stack; no control should take the focus while its window is made.
    const Focus focus = std::exchange(focus_, Focus::Stays);
    showOnlyFront();
    focus_ = focus;
}

void FrontStack::bringToFront(QWidget *widget)
{
    if (widget && members_.contains(widget))
        widget->raise();
}

void FrontStack::sendToBack(QWidget *widget)
{
    if (widget && members_.contains(widget))
        widget->lower();
}

QWidget *FrontStack::reservePlace(QWidget *parent, const QRect &geometry)
{
    auto *place = new QWidget(parent);
    place->setGeometry(geometry);
    // Hidden on its own account, so showing the window never shows it.
    place->hide();
    return place;
}

void FrontStack::addInPlace(QWidget *widget, QWidget *place)
{
    widget->setGeometry(place->geometry());
    // Taking the place's z-position before the place is deleted gives the widget exactly the slot
    // the place held among its siblings.
    widget->stackUnder(place);
    delete place;
    add(widget);
}

QWidget *FrontStack::front() const
{
    QWidget *top = nullptr;
    // Sibling stacking follows the parent's children list, last on top; members that are deleted
    // or have no parent are skipped.
    qsizetype topIndex = -1;
    for (const QPointer<QWidget> &member : members_) {
        if (!member || !member->parentWidget())
            continue;
        const qsizetype index = member->parentWidget()->children().indexOf(member.data());
        if (index > topIndex) {
            top = member;
            topIndex = index;
        }
    }
    return top;
}

bool FrontStack::eventFilter(QObject *watched, QEvent *event)
{
    // Any raise or lower of a member, through this class or directly on the widget, sends
    // ZOrderChange and reselects the front.
    if (event->type() == QEvent::ZOrderChange && members_.contains(qobject_cast<QWidget *>(watched)))
        showOnlyFront();
    return QObject::eventFilter(watched, event);
}

void FrontStack::showOnlyFront()
{
    QWidget *front = this->front();
    // An unchanged front needs no showing, hiding or focus move.
    if (front == shown_)
        return;
    shown_ = front;
    // The new front shows first, so a focus leaving the hidden one has a place to go.
    if (front)
        front->show();
    for (const QPointer<QWidget> &member : members_)
        if (member && member != front)
            member->hide();
    if (front && focus_ == Focus::MovesToFront)
        focusFirstControl(front);
}

QWidget *firstInTabOrder(const QWidget *widget)
{
    // Walks the focus chain until it returns to the widget, taking the first descendant that
    // accepts Tab and the user can reach.
    for (QWidget *next = widget->nextInFocusChain(); next && next != widget; next = next->nextInFocusChain())
        if (widget->isAncestorOf(next) && (next->focusPolicy() & Qt::TabFocus) && userCanReach(next))
            return next;
    return nullptr;
}

void focusFirstControl(QWidget *widget)
{
    if (!widget)
        return;
    const auto *panel = qobject_cast<const Panel *>(widget);
    if (QWidget *first = panel ? panel->firstControl() : firstInTabOrder(widget))
        first->setFocus(Qt::TabFocusReason);
}

bool userCanReach(const QWidget *widget)
{
    // isVisibleTo the window checks the widget and every parent up to the window, so it holds even
    // while the window itself is still hidden.
    return widget->isEnabled() && widget->isVisibleTo(widget->window());
}
