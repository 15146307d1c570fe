// SPDX-License-Identifier: GPL-3.0-or-later
#include "SceneParts.h"

#include "ArtPalette.h"
#include "ArtShapes.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

using namespace ArtPalette;
using ArtShapes::outline;

namespace SceneParts {

void drawWaves(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    const double rowHeight = 12;
    int row = 0;
    // Rows are 12 units apart and start 6 units below the top edge; the row index drives both the
    // stagger and the lightening below.
    for (double y = area.top() + 6; y <= area.bottom(); y += rowHeight, ++row) {
        QPainterPath wave(QPointF(area.left(), y));
        const double step = 24;
        // Odd rows start half a step (12 units) later so their crests sit between those of the
        // rows above. Only the start x is tested, so the last wave can run up to one step past the
        // right edge.
        for (double x = area.left() + (row % 2) * step / 2; x < area.right(); x += step) {
            // Each step is a tall crest (control point 7 up) followed by a shallow trough (3
            // down), both ending back on the row's line.
            wave.quadTo(QPointF(x + step / 4, y - 7), QPointF(x + step / 2, y));
            wave.quadTo(QPointF(x + 3 * step / 4, y + 3), QPointF(x + step, y));
        }
        // Row 0 keeps the colour and row 3 uses lighter(136), so each lower row is paler than the
        // one above.
        QColor tone = colour.lighter(100 + row * 12);
        p.setPen(QPen(tone, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawPath(wave);
    }
    p.restore();
}

void drawFlames(QPainter &p, double left, double right, double baseline, double height)
{
    p.save();
    p.setPen(Qt::NoPen);
    // One flame per 22 units of width, but never fewer than two; a span of 200 gives 9 flames,
    // each about 22.2 wide.
    const int count = std::max(2, int((right - left) / 22));
    const double width = (right - left) / count;
    // The red layer is drawn first at full height and the yellow one over it at 0.55 of the
    // height, so this order is what puts the yellow core inside the red flames.
    for (int layer = 0; layer < 2; ++layer) {
        p.setBrush(layer == 0 ? QColor(220, 60, 20) : QColor(255, 180, 40));
        for (int i = 0; i < count; ++i) {
            const double x = left + width * (i + 0.5);
            // (i*7)%5 cycles 0, 2, 4, 1, 3, giving height factors 0.7, 0.85, 1.0, 0.775, 0.925, so
            // neighbouring flames differ and every build draws the same row.
            const double h = height * (layer == 0 ? 1.0 : 0.55) * (0.7 + 0.3 * ((i * 7) % 5) / 4.0);
            const double w = width * (layer == 0 ? 0.65 : 0.4);
            QPainterPath flame(QPointF(x - w, baseline));
            // The tip leans 4 units right for odd flames and 4 left for even ones.
            flame.cubicTo(QPointF(x - w, baseline - h * 0.5), QPointF(x + w * 0.4, baseline - h * 0.6), QPointF(x + (i % 2 ? 4 : -4), baseline - h));
            flame.cubicTo(QPointF(x + w, baseline - h * 0.5), QPointF(x + w, baseline - h * 0.2), QPointF(x + w, baseline));
            flame.closeSubpath();
            p.drawPath(flame);
        }
    }
    p.restore();
}

void drawMeadow(QPainter &p, double top, const QColor &grass, bool flowers)
{
    p.save();
    // The hill spans the full scene width from -100 to 100; its crest curves up to 6 units above
    // top and its edges meet the bottom at groundY.
    QPainterPath hill(QPointF(-100, top + 16));
    hill.cubicTo(QPointF(-50, top - 6), QPointF(30, top - 6), QPointF(100, top + 10));
    hill.lineTo(QPointF(100, groundY));
    hill.lineTo(QPointF(-100, groundY));
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    // The hill body is much darker than the grass so that the tufts drawn over it stand out.
    p.setBrush(grass.darker(180));
    p.drawPath(hill);
    p.setBrush(grass);
    for (int i = 0; i < 9; ++i) {
        // Nine tufts 23 units apart from -92 to 92, with their bases stepped down 0, 9 and 18
        // units in turn.
        const QPointF base(-92 + i * 23, top + 14 + (i % 3) * 9);
        for (double angle : {-30.0, 0.0, 30.0})
            p.drawPath(ArtShapes::leaf(base, 14 + (i % 2) * 4, 3.5, angle));
        // Flowers go on tufts 0, 2, 4, 6 and 8; tufts 2 and 6 get rose-coloured ones and tufts 0,
        // 4 and 8 ivory ones.
        if (flowers && i % 2 == 0)
            ArtShapes::drawRose(p, base + QPointF(0, -16), 4, i % 4 ? rose : ivory, gold);
    }
    p.restore();
}

void drawWind(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
    const int streaks = 4;
    for (int i = 0; i < streaks; ++i) {
        // Streaks sit at 1/8, 3/8, 5/8 and 7/8 of the height, and every odd streak starts a
        // quarter of the width further right.
        const double y = area.top() + area.height() * (i + 0.5) / streaks;
        const double x = area.left() + (i % 2) * area.width() * 0.25;
        const double length = area.width() * 0.6;
        QPainterPath streak(QPointF(x, y));
        streak.cubicTo(QPointF(x + length * 0.4, y - 8), QPointF(x + length * 0.7, y + 6), QPointF(x + length, y - 2));
        // A curl at the end, as wind is drawn.
        streak.arcTo(QRectF(x + length - 8, y - 10, 12, 12), 270, 200);
        p.drawPath(streak);
    }
    p.restore();
}

void drawRain(QPainter &p, const QRectF &area, const QColor &colour)
{
    p.save();
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 34; ++i) {
        // fmod scatters the 34 drops deterministically; with a width of 200, drop 6 lands at 222
        // mod 200, that is 22 units in. Taking height minus 10 keeps each drop's 10-unit tail
        // inside the area.
        const double x = area.left() + std::fmod(i * 37.0, area.width());
        const double y = area.top() + std::fmod(i * 53.0, area.height() - 10);
        p.drawLine(QPointF(x, y), QPointF(x - 3, y + 10));
    }
    p.restore();
}

void drawHeart(QPainter &p, QPointF c, double s, const QColor &colour)
{
    // The outline starts at the bottom point, 0.9 size below the centre, and its two cubic halves
    // meet at the notch 0.45 size above it.
    QPainterPath path(c + QPointF(0, s * 0.9));
    path.cubicTo(c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.9, -s * 1.0), c + QPointF(0, -s * 0.45));
    path.cubicTo(c + QPointF(s * 0.9, -s * 1.0), c + QPointF(s * 1.3, 0), c + QPointF(0, s * 0.9));
    p.save();
    p.setPen(outline(colour, 1.6));
    p.setBrush(colour);
    p.drawPath(path);
    p.restore();
}

void drawNightMoon(QPainter &p, QPointF centre, double radius)
{
    // The glow is drawn before the save and reaches 2.4 radii out, so it lies behind the crescent.
    ArtShapes::drawGlow(p, centre, radius * 2.4, QColor(220, 220, 255, 110));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 255));
    p.drawPath(ArtShapes::crescent(centre, radius, radius * 0.6));
    p.restore();
}

void drawGround(QPainter &p, double top, const QColor &colour)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The strip is the full 200 units wide and reaches from top down to groundY.
    p.drawRect(QRectF(-100, top, 200, groundY - top));
    p.restore();
}

void drawTower(QPainter &p, QRectF body, const QColor &colour)
{
    p.save();
    p.setPen(outline(colour, 1.2));
    p.setBrush(colour);
    p.drawRect(body);
    // The top is split into five equal columns; battlements stand on columns 0, 2 and 4 as squares
    // one column wide, set just above the body.
    const double w = body.width() / 5;
    for (int i = 0; i < 5; i += 2)
        p.drawRect(QRectF(body.left() + i * w, body.top() - w, w, w));
    p.setBrush(QColor(255, 220, 120));
    p.setPen(Qt::NoPen);
    // The window is one column wide and 1.6 columns tall, centred and starting one column below
    // the top; the radius of half a column rounds both of its ends.
    p.drawRoundedRect(QRectF(body.center().x() - w / 2, body.top() + w, w, w * 1.6), w / 2, w / 2);
    p.restore();
}

void drawMountains(QPainter &p, double top, const QColor &colour)
{
    // The highest point is the peak at x = 4, which reaches top exactly; every other point lies 14
    // to 50 units lower, and both ends fall to groundY.
    QPainterPath ridge(QPointF(-100, top + 50));
    ridge.lineTo(QPointF(-66, top + 14));
    ridge.lineTo(QPointF(-40, top + 34));
    ridge.lineTo(QPointF(4, top));
    ridge.lineTo(QPointF(44, top + 30));
    ridge.lineTo(QPointF(70, top + 16));
    ridge.lineTo(QPointF(100, top + 40));
    ridge.lineTo(QPointF(100, groundY));
    ridge.lineTo(QPointF(-100, groundY));
    ridge.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(ridge);
    p.restore();
}

void drawTree(QPainter &p, QPointF base, double height)
{
    p.save();
    p.setPen(outline(wood, 1.2));
    p.setBrush(wood.darker(120));
    // The trunk is a tenth of the height wide and rises 0.6 of the height from base.
    p.drawRect(QRectF(base.x() - height * 0.05, base.y() - height * 0.6, height * 0.1, height * 0.6));
    p.setPen(outline(leafGreen, 1.2));
    p.setBrush(leafGreen.darker(150));
    // The crown's centre is 0.72 of the height above base; the two smaller side lobes are drawn
    // after the main one and overlap it.
    const QPointF crown = base - QPointF(0, height * 0.72);
    p.drawEllipse(crown, height * 0.3, height * 0.26);
    p.drawEllipse(crown + QPointF(-height * 0.18, height * 0.06), height * 0.18, height * 0.16);
    p.drawEllipse(crown + QPointF(height * 0.18, height * 0.08), height * 0.18, height * 0.16);
    p.restore();
}

void drawHouse(QPainter &p, QPointF base, double size)
{
    p.save();
    p.setPen(outline(stone, 1));
    p.setBrush(QColor(180, 160, 140));
    // The walls are 0.6 size tall; the roof's eaves reach 0.62 size out, beyond the walls' 0.5,
    // and its ridge stands a full size above base.
    p.drawRect(QRectF(base.x() - size / 2, base.y() - size * 0.6, size, size * 0.6));
    QPolygonF roof;
    roof << base + QPointF(-size * 0.62, -size * 0.58) << base + QPointF(0, -size) << base + QPointF(size * 0.62, -size * 0.58);
    p.setBrush(QColor(150, 60, 50));
    p.drawPolygon(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 214, 110));
    p.drawRect(QRectF(base.x() - size * 0.12, base.y() - size * 0.42, size * 0.24, size * 0.2));
    p.restore();
}

void drawShip(QPainter &p, QPointF at, double size)
{
    p.save();
    p.setPen(outline(wood, 1));
    p.setBrush(wood.darker(140));
    QPolygonF hull;
    // The bow is on the right and rides higher (0.2 size up) than the stern (0.1 size up).
    hull << at + QPointF(-size, -size * 0.1) << at + QPointF(size * 1.1, -size * 0.2) << at + QPointF(size * 0.7, size * 0.4)
         << at + QPointF(-size * 0.7, size * 0.4);
    p.drawPolygon(hull);
    p.setPen(QPen(wood.darker(160), 1.6));
    // The mast rises 1.7 size above the point. The mainsail hangs 2 units to its right and the
    // foresail 2 units to its left, so neither covers the mast line.
    p.drawLine(at + QPointF(0, -size * 0.1), at + QPointF(0, -size * 1.7));
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    QPolygonF mainSail;
    mainSail << at + QPointF(2, -size * 1.6) << at + QPointF(size * 0.9, -size * 0.3) << at + QPointF(2, -size * 0.3);
    QPolygonF foreSail;
    foreSail << at + QPointF(-2, -size * 1.4) << at + QPointF(-2, -size * 0.3) << at + QPointF(-size * 0.8, -size * 0.3);
    p.drawPolygon(mainSail);
    p.drawPolygon(foreSail);
    p.restore();
}

} // namespace SceneParts
