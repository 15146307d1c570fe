// SPDX-License-Identifier: GPL-3.0-or-later
#include "Backdrop.h"

#include "Theme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace Backdrop {

namespace {

// A small, fixed pseudo-random walk so every panel keeps the same stars between repaints.
unsigned nextValue(unsigned &state)
{
    // Unsigned arithmetic wraps modulo 2^32; bits 16 to 30 are returned, 0 to 32767. Example:
    // state 1 becomes 1103527590 and returns 16838.
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
}

void paintStar(QPainter &painter, const QPointF &centre, qreal outer, qreal inner)
{
    QPainterPath star;
    // Ten points 36 degrees apart, starting straight up at -pi/2, alternate outer and inner radius
    // to give five points.
    for (int i = 0; i < 10; ++i) {
        const qreal radius = i % 2 == 0 ? outer : inner;
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const QPointF point(centre.x() + radius * qCos(angle), centre.y() + radius * qSin(angle));
        if (i == 0)
            star.moveTo(point);
        else
            star.lineTo(point);
    }
    star.closeSubpath();
    painter.drawPath(star);
}

} // namespace

void paintNightSky(QPainter &painter, const QRect &area, unsigned seed)
{
    painter.save();
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0.0, QColor(28, 14, 44));
    sky.setColorAt(0.55, QColor(12, 8, 24));
    sky.setColorAt(1.0, QColor(4, 4, 10));
    painter.fillRect(area, sky);

    painter.setRenderHint(QPainter::Antialiasing);
    // Forcing the low bit makes the state odd, so seeds 2k and 2k+1 give the same sky.
    unsigned state = seed | 1u;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // qMax keeps the divisor at least 1, so an empty area does not divide by zero.
        const qreal x = area.left() + nextValue(state) % qMax(1, area.width());
        const qreal y = area.top() + nextValue(state) % qMax(1, area.height());
        // Alpha ranges from 60 to 169; the next draw sets the radius from 0.5 to 1.4.
        const int brightness = 60 + static_cast<int>(nextValue(state) % 110);
        painter.setBrush(QColor(255, 236, 180, brightness));
        const qreal size = 0.5 + (nextValue(state) % 10) / 10.0;
        painter.drawEllipse(QPointF(x, y), size, size);
    }

    QPen frame(QColor(255, 199, 6, 70));
    frame.setWidthF(1.0);
    painter.setPen(frame);
    painter.setBrush(Qt::NoBrush);
    // The 4.5 inset puts the 1-pixel line on pixel centres, 4 pixels inside the area, so it stays
    // crisp.
    painter.drawRoundedRect(QRectF(area).adjusted(4.5, 4.5, -4.5, -4.5), 6, 6);
    painter.restore();
}

void paintEmblem(QPainter &painter, const QRect &area)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow reaches 0.7 of the width from the centre, so the corners take the darkest colour.
    QRadialGradient glow(area.center(), area.width() * 0.7);
    glow.setColorAt(0.0, QColor(70, 40, 96));
    glow.setColorAt(1.0, QColor(12, 8, 22));
    painter.fillRect(area, glow);

    const QPointF centre(area.center().x(), area.top() + area.height() * 0.36);
    const qreal radius = area.width() * 0.30;

    // Crescent: a gold disc with a darker disc cut out of it.
    QPainterPath moon;
    moon.addEllipse(centre, radius, radius);
    QPainterPath bite;
    // The bite is shifted right and up and a little smaller, leaving a crescent that opens to the
    // right.
    bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.15), radius * 0.85, radius * 0.85);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::gold);
    painter.drawPath(moon.subtracted(bite));
    // The star sits inside the bite, in the crescent's opening.
    paintStar(painter, centre + QPointF(radius * 0.55, -radius * 0.05), radius * 0.28, radius * 0.11);

    // Three cards fanned below the moon.
    const QSizeF cardSize(area.width() * 0.26, area.width() * 0.42);
    const QPointF pivot(area.center().x(), area.top() + area.height() * 0.88);
    // Cards turn by -16, 0 and 16 degrees about a pivot at 88% of the height, so they fan outward
    // above it.
    for (int i = -1; i <= 1; ++i) {
        painter.save();
        painter.translate(pivot);
        painter.rotate(i * 16.0);
        // The card's bottom edge lies on the pivot, so each card turns about the middle of its
        // foot.
        const QRectF card(-cardSize.width() / 2, -cardSize.height(), cardSize.width(), cardSize.height());
        painter.setBrush(QColor(36, 22, 50));
        painter.setPen(QPen(Theme::gold, 1.4));
        painter.drawRoundedRect(card, 4, 4);
        painter.setPen(QPen(QColor(255, 199, 6, 150), 1.0));
        painter.drawRoundedRect(card.adjusted(3, 3, -3, -3), 2, 2);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 199, 6, 200));
        paintStar(painter, card.center(), cardSize.width() * 0.2, cardSize.width() * 0.08);
        painter.restore();
    }

    painter.setPen(QPen(QColor(255, 199, 6, 90), 1.0));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset keeps the 1-pixel border inside the area and sharp.
    painter.drawRect(QRectF(area).adjusted(0.5, 0.5, -0.5, -0.5));
    painter.restore();
}

} // namespace Backdrop
