// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnswerOption.h"

#include "common/Theme.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {
// Layout in pixels: the ring starts 4 from the left and is 14 across, and the caption starts 10
// past it, at x = 28.
constexpr int indicatorLeft = 4;
constexpr int indicatorSize = 14;
constexpr int gap = 10;
} // namespace

AnswerOption::AnswerOption(const QString &objectName, QWidget *parent) : QRadioButton(parent)
{
    setObjectName(objectName);
    setFont(Theme::textFont(9));
    setCursor(Qt::PointingHandCursor);
}

void AnswerOption::setCaption(const QString &caption)
{
    caption_ = caption;
    // A screen reader gets the caption without leading or trailing spaces; the painted text keeps
    // them.
    setAccessibleName(caption.trimmed());
    update();
}

void AnswerOption::deselect()
{
    const bool exclusive = autoExclusive();
    // While auto-exclusive, the checked button of a group cannot be unchecked, so exclusivity is
    // switched off for the call and then put back as it was.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(exclusive);
}

bool AnswerOption::hitButton(const QPoint &pos) const
{
    // The whole widget is the hit area, so a click on the wrapped caption selects the option too.
    return rect().contains(pos);
}

void AnswerOption::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The black fill on every paint keeps anything beneath from showing through.
    painter.fillRect(rect(), Qt::black);
    painter.setRenderHint(QPainter::Antialiasing);

    // The round button, drawn in the window's gold so that it shows on black.
    const QRectF ring(indicatorLeft, (height() - indicatorSize) / 2.0, indicatorSize, indicatorSize);
    painter.setPen(QPen(Theme::gold, 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(ring);
    if (isChecked()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Theme::gold);
        // The dot is the ring shrunk by 3.5 on each side: 7 across inside the 14-wide ring.
        painter.drawEllipse(ring.adjusted(3.5, 3.5, -3.5, -3.5));
    }

    // The caption wraps within the area from x = 28 to 4 short of the right edge, with 2 spare
    // above and below.
    const QRect textArea = rect().adjusted(indicatorLeft + indicatorSize + gap, 2, -4, -2);
    painter.setPen(isChecked() ? Qt::white : Theme::gold);
    // Drawn with drawText, not as button text, so an "&" appears as written; the chosen option's
    // text turns white.
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, caption_);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // The focus frame sits 1 inside the edge so it is not clipped by the widget's bounds.
        focus.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
