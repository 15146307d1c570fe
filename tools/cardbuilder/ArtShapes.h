// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>

class QPainter;

// Small shapes the card emblems are built from. Angles are in degrees, 0 pointing up,
// growing clockwise, so a shape drawn with rotation 0 stands upright.
namespace ArtShapes {

QPointF polar(QPointF centre, double radius, double degrees);

// A star of the given number of points, one of them pointing at the rotation angle.
QPolygonF star(QPointF centre, double outer, double inner, int points, double rotation = 0);

// A crescent: the disc at centre minus the disc shifted by offset (negative: waxing to the left).
QPainterPath crescent(QPointF centre, double radius, double offset);

// A leaf from base along the angle.
QPainterPath leaf(QPointF base, double length, double width, double degrees);

// Thin rays around a centre, from inner to outer radius.
void drawRays(QPainter &p, QPointF centre, double inner, double outer, int count, const QColor &colour,
              double width, double rotation = 0);

// A soft round light fading to nothing.
void drawGlow(QPainter &p, QPointF centre, double radius, const QColor &colour);

// A five-petalled rose.
void drawRose(QPainter &p, QPointF centre, double radius, const QColor &petals, const QColor &heart);

// A figure-eight lying on its side.
void drawInfinity(QPainter &p, QPointF centre, double width, const QColor &colour, double penWidth);

// A fluffy cloud of overlapping discs along a baseline.
void drawCloud(QPainter &p, QPointF centre, double width, const QColor &colour);

// Outline pen in a darker tone of the colour, for drawn shapes to stand out.
QPen outline(const QColor &colour, double width = 1.4);

} // namespace ArtShapes
