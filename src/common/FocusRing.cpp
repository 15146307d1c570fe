// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

QPointer<FocusRing> theRing;
bool installed = false;

} // namespace

FocusRing::FocusRing()
{
    setObjectName(QStringLiteral("focusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::install()
{
    if (installed)
        return;
    installed = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        // The ring goes when the window it was drawn in goes; the next focus makes a new one.
        if (!theRing)
            theRing = new FocusRing;
        theRing->follow(now);
    });
    QObject::connect(qApp, &QObject::destroyed, [] {
        delete theRing;
        installed = false;
    });
}

QWidget *FocusRing::target()
{
    return theRing && theRing->isVisible() ? theRing->target_.data() : nullptr;
}

void FocusRing::follow(QWidget *control)
{
    if (target_)
        target_->removeEventFilter(this);
    target_ = control;
    // A window has no room around it; menus and pop-ups draw their own selection.
    if (!control || control->isWindow() || !control->parentWidget()) {
        hide();
        setParent(nullptr);
        return;
    }
    setParent(control->parentWidget());
    control->installEventFilter(this);
    place();
}

void FocusRing::place()
{
    if (!target_ || !target_->isVisible()) {
        hide();
        return;
    }
    // Where the control meets the edge of what holds it, the ring is drawn over the control's own edge.
    setGeometry(target_->geometry().adjusted(-width, -width, width, width).intersected(parentWidget()->rect()));
    show();
    raise();
}

bool FocusRing::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == target_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::ZOrderChange:
            place();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF outer = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(edgeColour, 1));
    painter.drawRect(outer);
    painter.setPen(QPen(lineColour, 2));
    painter.drawRect(outer.adjusted(1.5, 1.5, -1.5, -1.5));
    painter.setPen(QPen(edgeColour, 1));
    painter.drawRect(outer.adjusted(3, 3, -3, -3));
}
