// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

QPointer<FocusRing> theRing;
bool installed = false;

// The ring is drawing only: a screen reader exploring the window never meets it.
class RingAccessible : public QAccessibleWidget
{
public:
    explicit RingAccessible(QWidget *ring) : QAccessibleWidget(ring, QAccessible::NoRole) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *ringAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String("FocusRing") && object && object->isWidgetType())
        return new RingAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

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
    QAccessible::installFactory(ringAccessible);
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget *, QWidget *now) {
        // The ring goes when the window it was drawn in goes; the next focus makes a new one.
        if (!theRing)
            theRing = new FocusRing;
        theRing->follow(now);
    });
    QObject::connect(qApp, &QObject::destroyed, [] {
        delete theRing;
        QAccessible::removeFactory(ringAccessible);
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
