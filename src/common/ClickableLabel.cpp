// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClickableLabel.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>

namespace {
// Opacity of a label whose control is disabled; the label keeps its own colours and only fades.
constexpr qreal dimmedOpacity = 0.4;
}

// Matching the state right away fades the label at once when the control starts out disabled;
// later changes arrive through eventFilter.
void ClickableLabel::dimWhileDisabled(QWidget *control)
{
    control->installEventFilter(this);
    followEnabledState(control);
}

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release inside the label counts, so dragging off the label before letting
    // go cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

bool ClickableLabel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::EnabledChange)
        followEnabledState(static_cast<QWidget *>(watched));
    return QLabel::eventFilter(watched, event);
}

void ClickableLabel::followEnabledState(const QWidget *control)
{
    // Fading the whole label keeps its own colour, which the program chooses apart from the state.
    if (control->isEnabled()) {
        setGraphicsEffect(nullptr);
        return;
    }
    // setGraphicsEffect deletes any effect it replaces, so disabling again still leaves a single
    // fade.
    auto *fade = new QGraphicsOpacityEffect(this);
    fade->setOpacity(dimmedOpacity);
    setGraphicsEffect(fade);
}
