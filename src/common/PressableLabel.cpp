// SPDX-License-Identifier: GPL-3.0-or-later
#include "PressableLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Presents the label to assistive tools as a button with a press action.
class PressableLabelAccessible : public QAccessibleWidget
{
public:
    explicit PressableLabelAccessible(PressableLabel *label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        // Without an accessible name set, the label's shown text serves as its name.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const PressableLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        // The press action is listed first, ahead of the inherited actions.
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<PressableLabel *>(widget())->press();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *pressableLabelAccessible(const QString &className, QObject *object)
{
    // Returning null for any other class lets Qt choose a different interface for it.
    if (className == QLatin1String("PressableLabel"))
        return new PressableLabelAccessible(static_cast<PressableLabel *>(object));
    return nullptr;
}

} // namespace

PressableLabel::PressableLabel(const QString &text, QWidget *parent) : ClickableLabel(text, parent)
{
    // The static initializer installs the factory once, when the first label is made, however many
    // labels follow.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(pressableLabelAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    // StrongFocus lets Tab and clicks give the label focus, so it can take Enter and Space.
    setFocusPolicy(Qt::StrongFocus);
}

void PressableLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // Auto-repeat presses nothing, yet the key is still accepted, so a held key does not reach
        // the parent either.
        if (!event->isAutoRepeat())
            press();
        event->accept();
        break;
    default:
        ClickableLabel::keyPressEvent(event);
    }
}

void PressableLabel::paintEvent(QPaintEvent *event)
{
    ClickableLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus frame sits one pixel in from the edge, drawn over the already painted label.
    focus.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
}
