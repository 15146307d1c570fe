// SPDX-License-Identifier: GPL-3.0-or-later
#include "SuitSymbols.h"

#include "ArtPalette.h"
#include "ArtShapes.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using ArtShapes::outline;

// Each symbol is drawn in a box 100 units tall centred on the origin.
namespace {

void drawCup(QPainter &p)
{
    // The horizontal gradient darkens both edges and puts a lit band just left of centre, so the
    // bowl reads as rounded.
    QLinearGradient body(-30, 0, 30, 0);
    body.setColorAt(0, water.darker(160));
    body.setColorAt(0.45, water.lighter(130));
    body.setColorAt(1, water.darker(180));
    // The outline runs down the left side from the rim to the stem and foot, along the foot, then
    // back up the right side to the rim.
    QPainterPath bowl(QPointF(-30, -40));
    bowl.cubicTo(QPointF(-30, -5), QPointF(-14, 8), QPointF(-5, 10));
    bowl.lineTo(QPointF(-4, 30));
    bowl.cubicTo(QPointF(-10, 36), QPointF(-22, 38), QPointF(-24, 45));
    bowl.lineTo(QPointF(24, 45));
    bowl.cubicTo(QPointF(22, 38), QPointF(10, 36), QPointF(4, 30));
    bowl.lineTo(QPointF(5, 10));
    bowl.cubicTo(QPointF(14, 8), QPointF(30, -5), QPointF(30, -40));
    bowl.closeSubpath();
    p.setPen(QPen(deepGold, 2));
    p.setBrush(body);
    p.drawPath(bowl);
    // The gilded rim and knot that catch the light.
    p.setBrush(gold);
    p.setPen(outline(gold, 1.2));
    // A gold rim ellipse with a darker, smaller ellipse inside it shows the open mouth. Like the
    // other helpers, this leaves pen and brush changed; drawSuitSymbol's save and restore contain
    // that.
    p.drawEllipse(QPointF(0, -40), 31, 6);
    p.setBrush(QColor(30, 60, 120));
    p.drawEllipse(QPointF(0, -40), 25, 3.5);
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, 20), 7, 4);
    p.drawRect(QRectF(-25, 43, 50, 4));
}

void drawWand(QPainter &p)
{
    QLinearGradient staff(-8, 0, 8, 0);
    staff.setColorAt(0, wood.darker(160));
    staff.setColorAt(0.4, wood.lighter(150));
    staff.setColorAt(1, wood.darker(180));
    // The rod narrows from 7 units at the base to 5.5 at the top and ends in a rounded tip that
    // peaks at y = -44.
    QPainterPath rod(QPointF(-7, 50));
    rod.lineTo(QPointF(-5.5, -38));
    rod.quadTo(QPointF(0, -44), QPointF(5.5, -38));
    rod.lineTo(QPointF(7, 50));
    rod.closeSubpath();
    p.setPen(outline(wood, 1.2));
    p.setBrush(staff);
    p.drawPath(rod);
    // Knots in the living wood.
    p.setBrush(wood.darker(140));
    p.drawEllipse(QPointF(-2, -8), 3, 2);
    p.drawEllipse(QPointF(2, 30), 3, 2);
    // Fresh leaves sprout on alternate sides and crown the tip.
    p.setBrush(leafGreen);
    p.setPen(outline(leafGreen, 1.0));
    // The side leaves alternate right, left and right down the staff. At the tip, two leaves fan
    // out at -28 and 28 degrees, and the paler centre leaf is drawn last so it lies on top.
    p.drawPath(ArtShapes::leaf(QPointF(5, -18), 20, 6, 55));
    p.drawPath(ArtShapes::leaf(QPointF(-5, 8), 18, 5.5, -60));
    p.drawPath(ArtShapes::leaf(QPointF(5, 26), 14, 4.5, 62));
    p.drawPath(ArtShapes::leaf(QPointF(0, -40), 16, 5, -28));
    p.drawPath(ArtShapes::leaf(QPointF(0, -40), 16, 5, 28));
    p.setBrush(leafGreen.lighter(130));
    p.drawPath(ArtShapes::leaf(QPointF(0, -40), 20, 5, 0));
}

void drawPentacle(QPainter &p)
{
    // The gradient's centre is offset up and to the left, so the highlight falls toward the
    // top-left of the coin.
    QRadialGradient coin(QPointF(-10, -12), 44);
    coin.setColorAt(0, paleGold);
    coin.setColorAt(0.55, gold);
    coin.setColorAt(1, deepGold);
    p.setPen(QPen(deepGold.darker(130), 2));
    p.setBrush(coin);
    p.drawEllipse(QPointF(0, 0), 33, 33);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(deepGold.darker(140), 1.6));
    p.drawEllipse(QPointF(0, 0), 26, 26);
    const QPolygonF points = ArtShapes::star(QPointF(0, 0), 25, 10, 5);
    QPolygonF pentagram;
    for (int i = 0; i < 5; ++i)
        pentagram << points[(i * 4) % 10];
    p.setPen(QPen(QColor(60, 40, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(pentagram);
}

void drawSword(QPainter &p)
{
    QLinearGradient blade(-6, 0, 6, 0);
    blade.setColorAt(0, silver.darker(130));
    blade.setColorAt(0.5, Qt::white);
    blade.setColorAt(1, steel);
    // The blade rises to its point at y = -50, widens to 6 units at -38 and tapers slightly to 5.5
    // at the guard.
    QPainterPath edge(QPointF(0, -50));
    edge.lineTo(QPointF(6, -38));
    edge.lineTo(QPointF(5.5, 22));
    edge.lineTo(QPointF(-5.5, 22));
    edge.lineTo(QPointF(-6, -38));
    edge.closeSubpath();
    p.setPen(outline(steel, 1.0));
    p.setBrush(blade);
    p.drawPath(edge);
    p.setPen(QPen(steel, 1.0));
    // A central line down the blade marks its ridge.
    p.drawLine(QPointF(0, -38), QPointF(0, 18));
    // Gilded cross-guard curving up toward the blade, a wrapped grip and a round pommel.
    QPainterPath guard(QPointF(-22, 17));
    guard.quadTo(QPointF(0, 27), QPointF(22, 17));
    guard.lineTo(QPointF(22, 22));
    guard.quadTo(QPointF(0, 32), QPointF(-22, 22));
    guard.closeSubpath();
    p.setPen(outline(gold, 1.0));
    p.setBrush(gold);
    p.drawPath(guard);
    p.setBrush(QColor(90, 40, 110));
    p.drawRect(QRectF(-3.5, 27, 7, 14));
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, 45), 5, 5);
}

} // namespace

void drawSuitSymbol(QPainter &p, int group, QPointF centre, double height)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Translating before scaling maps the symbol's 100-unit box onto the requested height; at
    // height 30 the scale is 0.3, so the cup's rim at y = -40 lands 12 units above centre. An
    // unknown group draws nothing, and restore undoes the transform, the antialiasing and the pens
    // and brushes the helpers set.
    p.translate(centre);
    p.scale(height / 100.0, height / 100.0);
    switch (group) {
    case 1: drawCup(p); break;
    case 2: drawWand(p); break;
    case 3: drawPentacle(p); break;
    case 4: drawSword(p); break;
    default: break;
    }
    p.restore();
}
