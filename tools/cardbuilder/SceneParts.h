// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Pieces of landscape and weather that many scenes share, in design units (the scene is
// 200 x 260 centred on the origin, y growing downwards).
namespace SceneParts {

inline constexpr double groundY = 130; // the bottom edge of the scene

// Rows of rolling waves filling the area.
void drawWaves(QPainter &p, const QRectF &area, const QColor &colour);
// A row of tongues of fire standing on the baseline between left and right.
void drawFlames(QPainter &p, double left, double right, double baseline, double height);
// A gentle hill from the given height down to the bottom of the scene, with tufts of plants.
void drawMeadow(QPainter &p, double top, const QColor &grass, bool flowers);
// Streaks of wind blowing across the sky.
void drawWind(QPainter &p, const QRectF &area, const QColor &colour);
// Slanting rain over the area.
void drawRain(QPainter &p, const QRectF &area, const QColor &colour);
// A heart, the point at the bottom.
void drawHeart(QPainter &p, QPointF centre, double size, const QColor &colour);
// A crescent moon with a soft light around it.
void drawNightMoon(QPainter &p, QPointF centre, double radius);
// A flat ground strip from the given height to the bottom.
void drawGround(QPainter &p, double top, const QColor &colour);
// A battlemented stone tower with one lit window.
void drawTower(QPainter &p, QRectF body, const QColor &colour);
// A ridge of far mountains whose highest peak reaches top.
void drawMountains(QPainter &p, double top, const QColor &colour);
// A tree: trunk from base up, a round crown of leaves.
void drawTree(QPainter &p, QPointF base, double height);
// A small house with a pitched roof and a lit window, standing on base.
void drawHouse(QPainter &p, QPointF base, double size);

// A sailing ship on the water line at: a dark hull, a mast and two full sails.
void drawShip(QPainter &p, QPointF at, double size);

} // namespace SceneParts
