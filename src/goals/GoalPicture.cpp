// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoalPicture.h"

#include "common/Theme.h"

#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QRegion>

GoalPicture::GoalPicture(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
}

// The fill and the frame share the same rounded rectangle. The fill is a violet gradient from top
// to bottom. The frame is drawn second, with a clip region that leaves out the title's area.
void GoalPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The frame's top edge runs through the middle of the title line.
    const qreal top = title_ ? title_->geometry().center().y() : 0.5;
    // The 0.5 insets put the 1-pixel pen on pixel centres, so the antialiased frame stays sharp.
    // Without a title, the top inset is also 0.5.
    const QRectF card = QRectF(rect()).adjusted(0.5, top, -0.5, -0.5);

    QLinearGradient fill(card.topLeft(), card.bottomLeft());
    fill.setColorAt(0.0, QColor(62, 38, 88, 235));
    fill.setColorAt(1.0, QColor(24, 14, 38, 235));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    painter.drawRoundedRect(card, 6, 6);

    if (const QLabel *label = title_) {
        const int textWidth = label->fontMetrics().horizontalAdvance(label->text());
        // The gap extends 4 pixels past each end of the measured title text and runs from the top
        // down to the title's bottom. Only the frame line there goes undrawn; the fill still
        // shows.
        const QRect gap(label->x() - 4, 0, textWidth + 8, label->geometry().bottom() + 1);
        painter.setClipRegion(QRegion(rect()).subtracted(gap));
    }
    QColor frame = Theme::gold;
    frame.setAlpha(150);
    painter.setPen(QPen(frame, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(card, 6, 6);
}
