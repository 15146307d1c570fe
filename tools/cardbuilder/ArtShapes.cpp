// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArtShapes.h"

#include <QPainter>
#include <QRadialGradient>
#include <cmath>

namespace ArtShapes {

// Turns an angle into a point on screen, where y grows downward: 0 degrees gives centre + (0,
// -radius), straight up, and 90 gives centre + (radius, 0), to the right. The angles therefore run
// clockwise as seen.
QPointF polar(QPointF centre, double radius, double degrees)
{
    const double radians = degrees * M_PI / 180.0;
    return centre + QPointF(radius * std::sin(radians), -radius * std::cos(radians));
}

// Puts down 2 × points corners that alternate between the outer and inner radius, each a step of
// 180 / points degrees. With 4 points the step is 45°, and the even corners (0°, 90°, 180°, 270°)
// are the tips. A points value of 0 or less gives an empty polygon.
QPolygonF star(QPointF centre, double outer, double inner, int points, double rotation)
{
    QPolygonF polygon;
    for (int i = 0; i < points * 2; ++i)
        polygon << polar(centre, i % 2 == 0 ? outer : inner, rotation + i * 180.0 / points);
    return polygon;
}

// The bite is 92% of the disc's radius and is moved only along x by offset. What is left lies on
// the side away from the shift. With offset 0 only a ring 8% of the radius wide remains.
QPainterPath crescent(QPointF centre, double radius, double offset)
{
    QPainterPath disc;
    disc.addEllipse(centre, radius, radius);
    QPainterPath bite;
    bite.addEllipse(centre + QPointF(offset, 0), radius * 0.92, radius * 0.92);
    return disc.subtracted(bite);
}

// Two quadratic curves run from base to tip and back. Their control points sit width to either
// side of the midpoint. A quadratic curve reaches half of its control point's offset, so each side
// bulges width / 2 and the leaf is about width across at its middle.
QPainterPath leaf(QPointF base, double length, double width, double degrees)
{
    const QPointF tip = polar(base, length, degrees);
    const QPointF middle = polar(base, length * 0.5, degrees);
    QPainterPath path(base);
    path.quadTo(polar(middle, width, degrees + 90), tip);
    path.quadTo(polar(middle, width, degrees - 90), base);
    return path;
}

// The rays are spaced evenly over the full circle, so a count of 12 puts them 30° apart. A count
// of 0 draws nothing. save/restore hands the caller's pen back unchanged.
void drawRays(QPainter &p, QPointF centre, double inner, double outer, int count, const QColor &colour,
              double width, double rotation)
{
    p.save();
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        const double angle = rotation + i * 360.0 / count;
        p.drawLine(polar(centre, inner, angle), polar(centre, outer, angle));
    }
    p.restore();
}

// The gradient fades to the same colour at alpha 0 rather than to transparent black. This keeps
// the hue from darkening toward the rim.
void drawGlow(QPainter &p, QPointF centre, double radius, const QColor &colour)
{
    QRadialGradient gradient(centre, radius);
    QColor clear = colour;
    clear.setAlpha(0);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, clear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

// Five discs of 0.52 × radius sit 72° apart at half the radius. Each overlaps its neighbours and
// reaches about 1.02 × radius out. The heart is drawn last, with no outline, over their inner
// edges.
void drawRose(QPainter &p, QPointF centre, double radius, const QColor &petals, const QColor &heart)
{
    p.save();
    p.setPen(outline(petals, 1.0));
    p.setBrush(petals);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(polar(centre, radius * 0.5, i * 72.0), radius * 0.52, radius * 0.52);
    p.setBrush(heart);
    p.setPen(Qt::NoPen);
    p.drawEllipse(centre, radius * 0.3, radius * 0.3);
    p.restore();
}

// w is half the width and h a quarter of it. Each loop leaves the centre and comes back to it:
// first the loop out to +w, then the one out to -w. The control points at 1.05w round the far
// ends.
void drawInfinity(QPainter &p, QPointF centre, double width, const QColor &colour, double penWidth)
{
    const double w = width / 2;
    const double h = width / 4;
    QPainterPath path(centre);
    path.cubicTo(centre + QPointF(w * 0.5, -h * 1.3), centre + QPointF(w * 1.05, -h * 0.9), centre + QPointF(w, 0));
    path.cubicTo(centre + QPointF(w * 1.05, h * 0.9), centre + QPointF(w * 0.5, h * 1.3), centre);
    path.cubicTo(centre + QPointF(-w * 0.5, -h * 1.3), centre + QPointF(-w * 1.05, -h * 0.9), centre + QPointF(-w, 0));
    path.cubicTo(centre + QPointF(-w * 1.05, h * 0.9), centre + QPointF(-w * 0.5, h * 1.3), centre);
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour, penWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
    p.restore();
}

void drawCloud(QPainter &p, QPointF centre, double width, const QColor &colour)
{
    const double r = width / 5;
    QPainterPath cloud;
    cloud.addEllipse(centre + QPointF(-width * 0.3, 0), r, r * 0.8);
    cloud.addEllipse(centre + QPointF(-width * 0.1, -r * 0.6), r * 1.2, r * 1.1);
    cloud.addEllipse(centre + QPointF(width * 0.15, -r * 0.4), r * 1.1, r);
    cloud.addEllipse(centre + QPointF(width * 0.33, 0), r * 0.9, r * 0.75);
    cloud.addRect(QRectF(centre.x() - width * 0.3, centre.y() - r * 0.2, width * 0.63, r));
    // Without the winding rule the overlaps of the discs and the base bar would cancel out under
    // the default odd-even fill. simplified() then merges everything into one outline.
    cloud.setFillRule(Qt::WindingFill);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(cloud.simplified());
    p.restore();
}

// darker(170) divides the brightness by 1.7, to about 59% of the fill colour.
QPen outline(const QColor &colour, double width)
{
    return QPen(colour.darker(170), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

} // namespace ArtShapes
