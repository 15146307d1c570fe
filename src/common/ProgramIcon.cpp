// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramIcon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>

// The picture is laid out on a 64 x 64 grid and scaled to the size asked for; the
// hand-drawn vector version of the icon uses the same grid. Small sizes leave out the
// fine lines that would only blur.
namespace {

const QColor gold(255, 199, 6);

void drawCard(QPainter &painter, const QPointF &centre, qreal angle, const QSizeF &size)
{
    painter.translate(centre);
    painter.rotate(angle);
    painter.drawRoundedRect(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), 4, 4);
}

QPainterPath fourPointStar(const QPointF &centre, qreal outer, qreal inner)
{
    QPainterPath star;
    star.moveTo(centre + QPointF(0, -outer));
    star.lineTo(centre + QPointF(inner, -inner));
    star.lineTo(centre + QPointF(outer, 0));
    star.lineTo(centre + QPointF(inner, inner));
    star.lineTo(centre + QPointF(0, outer));
    star.lineTo(centre + QPointF(-inner, inner));
    star.lineTo(centre + QPointF(-outer, 0));
    star.lineTo(centre + QPointF(-inner, -inner));
    star.closeSubpath();
    return star;
}

} // namespace

QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    const bool small = size < 32;

    // A second card fanned out behind the first.
    painter.save();
    painter.setBrush(QColor(42, 24, 64));
    QColor backEdge = gold;
    backEdge.setAlphaF(0.7);
    painter.setPen(QPen(backEdge, small ? 3.0 : 2.0));
    drawCard(painter, QPointF(37, 32), 12, QSizeF(34, 50));
    painter.restore();

    // The front card, violet with a gold edge.
    painter.translate(28, 32);
    painter.rotate(-8);
    const QRectF card(-17, -25, 34, 50);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, QColor(96, 58, 136));
    fill.setColorAt(1, QColor(28, 14, 46));
    painter.setBrush(fill);
    painter.setPen(QPen(gold, small ? 3.5 : 2.5));
    painter.drawRoundedRect(card, 4, 4);
    if (!small) {
        QColor inner = gold;
        inner.setAlphaF(0.55);
        painter.setPen(QPen(inner, 1.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(card.adjusted(4, 4, -4, -4), 2, 2);
    }

    // A crescent moon holding a star.
    painter.setPen(Qt::NoPen);
    painter.setBrush(gold);
    QPainterPath moon;
    moon.addEllipse(QPointF(-1.5, -4), 11, 11);
    QPainterPath bite;
    bite.addEllipse(QPointF(4, -6.5), 9, 9);
    painter.drawPath(moon.subtracted(bite));
    painter.drawPath(fourPointStar(QPointF(5.5, -6), small ? 5.5 : 5, small ? 2 : 1.5));

    // Three small marks at the foot, like a card's number.
    if (size >= 48) {
        for (qreal x : {-6.0, 0.0, 6.0})
            painter.drawEllipse(QPointF(x, 15.5), 1.5, 1.5);
    }
    return image;
}

namespace {

// Draws the icon at the size asked for, when it is asked for: nothing is drawn at start-up
// for sizes nobody shows.
class ProgramIconEngine final : public QIconEngine
{
public:
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        painter->drawImage(rect, programIconImage(qMax(rect.width(), rect.height())));
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        return QPixmap::fromImage(programIconImage(qMax(size.width(), size.height())));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine *clone() const override { return new ProgramIconEngine; }
};

} // namespace

QIcon programIcon()
{
    return QIcon(new ProgramIconEngine);
}
