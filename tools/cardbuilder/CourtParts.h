// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// The pieces the court figures are dressed and surrounded with, in design units; s scales
// a piece with the figure that wears or holds it.
namespace CourtParts {

// Headwear: a crown (the King's taller, with more points), a Queen's veil, a King's
// beard, a knight's helmet crowned with a plume, wings or a sprig of leaves, a page's cap.
enum class Crest { Plume, Wings, Leaves, Flame };
void drawCrown(QPainter &p, QPointF head, double s, bool king);
void drawVeil(QPainter &p, QPointF head, double s);
void drawBeard(QPainter &p, QPointF head, double s);
void drawHelm(QPainter &p, QPointF head, double s, Crest crest);
void drawCap(QPainter &p, QPointF head, double s);

// Thrones: the Queen's rounded back, the King's square one with posts, as wide and tall
// as given (half its width, its height) and, when gabled, with a pointed top.
void drawQueenThrone(QPainter &p, QPointF centre, const QColor &robe);
void drawKingThrone(QPainter &p, QPointF centre, const QColor &robe, double halfWidth = 64, double height = 192,
                    bool gabled = false);

// Traditional details, each facing right unless told.
void drawScallopShell(QPainter &p, QPointF hinge, double radius);
void drawFishHead(QPainter &p, QPointF mouth, double size, int facing);
void drawLeapingFish(QPainter &p, QPointF centre, double size);
void drawLiddedCup(QPainter &p, QPointF centre, double height);
void drawSunflower(QPainter &p, QPointF bloom, QPointF stemFoot, double size);
void drawBlackCat(QPainter &p, QPointF ground, double size);
void drawRabbit(QPainter &p, QPointF ground, double size);
void drawBullHead(QPainter &p, QPointF centre, double size);
void drawGrapes(QPainter &p, QPointF top, double size);
void drawButterfly(QPainter &p, QPointF centre, double size);
void drawSalamander(QPainter &p, QPointF centre, double size, double degrees);
void drawLionHead(QPainter &p, QPointF centre, double size);
void drawBirds(QPainter &p, QPointF centre, double size);

} // namespace CourtParts
