// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtParts.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "SceneParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using ArtShapes::outline;

namespace CourtParts {

// The crown's base lies 10s above the head point and is 22s wide. The king gets five spikes rising
// 15s; the queen gets three rising 9s. A dip at 40 % of the rise falls halfway between
// neighbouring spikes, and a jewel sits on each tip.
void drawCrown(QPainter &p, QPointF head, double s, bool king)
{
    const double top = head.y() - 10 * s;
    const double half = 11 * s;
    QPainterPath crown(QPointF(head.x() - half, top));
    const int points = king ? 5 : 3;
    const double rise = (king ? 15 : 9) * s;
    for (int i = 0; i < points; ++i) {
        // Spikes are spread evenly from edge to edge. For a king with s = 1, half is 11 and the
        // spikes stand at -11, -5.5, 0, 5.5 and 11 from the head's x. points is never 1, so points
        // - 1 never divides by zero.
        const double x = head.x() - half + i * 2 * half / (points - 1);
        crown.lineTo(QPointF(x, top - rise));
        if (i < points - 1)
            crown.lineTo(QPointF(x + half / (points - 1), top - rise * 0.4));
    }
    // The last lineTo returns to the right base corner, and closeSubpath runs back along the base
    // to the start.
    crown.lineTo(QPointF(head.x() + half, top));
    crown.closeSubpath();
    p.save();
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    // Jewels are rose on the king's crown and ivory on the queen's, which tells the two crowns
    // apart besides their spike count.
    p.setBrush(king ? rose : ivory);
    for (int i = 0; i < points; ++i)
        p.drawEllipse(QPointF(head.x() - half + i * 2 * half / (points - 1), top - rise), 2.2 * s, 2.2 * s);
    p.restore();
}

// The veil starts 6s above the head centre, flares out to 26s on each side and hangs to 44s below.
// Its fill has alpha 230, so the figure beneath shows through faintly.
void drawVeil(QPainter &p, QPointF head, double s)
{
    QPainterPath veil(head + QPointF(-12 * s, -6 * s));
    veil.cubicTo(head + QPointF(-24 * s, 10 * s), head + QPointF(-26 * s, 30 * s), head + QPointF(-22 * s, 44 * s));
    veil.lineTo(head + QPointF(22 * s, 44 * s));
    veil.cubicTo(head + QPointF(26 * s, 30 * s), head + QPointF(24 * s, 10 * s), head + QPointF(12 * s, -6 * s));
    veil.closeSubpath();
    p.save();
    p.setPen(outline(ivory, 1));
    p.setBrush(QColor(236, 232, 246, 230));
    p.drawPath(veil);
    p.restore();
}

// The outer edge runs from cheek to cheek through the chin point 22s below the head. The third
// curve returns through 9s below, shaping the upper edge. drawPath fills the path as if closed, so
// no explicit closeSubpath is needed.
void drawBeard(QPainter &p, QPointF head, double s)
{
    QPainterPath beard(head + QPointF(-10 * s, 2 * s));
    beard.cubicTo(head + QPointF(-10 * s, 16 * s), head + QPointF(-4 * s, 20 * s), head + QPointF(0, 22 * s));
    beard.cubicTo(head + QPointF(4 * s, 20 * s), head + QPointF(10 * s, 16 * s), head + QPointF(10 * s, 2 * s));
    beard.cubicTo(head + QPointF(5 * s, 9 * s), head + QPointF(-5 * s, 9 * s), head + QPointF(-10 * s, 2 * s));
    p.save();
    p.setPen(outline(ivory, 1));
    p.setBrush(QColor(214, 206, 196));
    p.drawPath(beard);
    p.restore();
}

// The dome peaks about 14s above the head, and the cheeks come down to 10s below it. The gradient
// runs left to right, lightest at 40 % of the width. The dark slit at eye level sits mostly right
// of centre, from -2s to 11s. Plume and Flame share one shape sweeping back to the left. Flame is
// flame-coloured and adds a gold leaf, while Plume is rose.
void drawHelm(QPainter &p, QPointF head, double s, Crest crest)
{
    p.save();
    QPainterPath helm(head + QPointF(-12 * s, 10 * s));
    helm.lineTo(head + QPointF(-12 * s, -3 * s));
    helm.cubicTo(head + QPointF(-12 * s, -18 * s), head + QPointF(12 * s, -18 * s), head + QPointF(12 * s, -3 * s));
    helm.lineTo(head + QPointF(12 * s, 10 * s));
    helm.closeSubpath();
    QLinearGradient metal(head.x() - 12 * s, 0, head.x() + 12 * s, 0);
    metal.setColorAt(0, steel);
    metal.setColorAt(0.4, Qt::white);
    metal.setColorAt(1, steel.darker(130));
    p.setPen(outline(steel, 1.2));
    p.setBrush(metal);
    p.drawPath(helm);
    p.setPen(QPen(QColor(20, 20, 30), 2.2 * s));
    p.drawLine(head + QPointF(-2 * s, 0), head + QPointF(11 * s, 0));
    switch (crest) {
    case Crest::Plume:
    case Crest::Flame: {
        QPainterPath plume(head + QPointF(0, -14 * s));
        plume.cubicTo(head + QPointF(-10 * s, -30 * s), head + QPointF(-26 * s, -26 * s), head + QPointF(-30 * s, -14 * s));
        plume.cubicTo(head + QPointF(-20 * s, -20 * s), head + QPointF(-10 * s, -16 * s), head + QPointF(-2 * s, -10 * s));
        plume.closeSubpath();
        const QColor colour = crest == Crest::Flame ? flame : rose;
        p.setPen(outline(colour, 1));
        p.setBrush(colour);
        p.drawPath(plume);
        if (crest == Crest::Flame) {
            p.setBrush(gold);
            p.drawPath(ArtShapes::leaf(head + QPointF(-4 * s, -14 * s), 14 * s, 4 * s, -40));
        }
        break;
    }
    case Crest::Wings:
        p.setPen(outline(ivory, 1));
        p.setBrush(ivory);
        for (int f = 0; f < 3; ++f)
            p.drawPath(ArtShapes::leaf(head + QPointF(-8 * s, -8 * s), (22 - f * 5) * s, 4 * s, -70 + f * 22));
        break;
    case Crest::Leaves:
        p.setPen(outline(leafGreen, 1));
        p.setBrush(leafGreen);
        // Three equal leaves from the crown of the helm, fanned at -40, -10 and 20 degrees.
        for (const double angle : {-40.0, -10.0, 20.0})
            p.drawPath(ArtShapes::leaf(head + QPointF(0, -14 * s), 14 * s, 4 * s, angle));
        break;
    }
    p.restore();
}

// A flat ellipse, 30s by 11s, is set 2s left of and 9s above the head. Its rose feather starts on
// the cap's right side and curls up and out to the right, to 24s across and 32s up.
void drawCap(QPainter &p, QPointF head, double s)
{
    p.save();
    p.setPen(outline(deepViolet.lighter(200), 1.2));
    p.setBrush(deepViolet.lighter(200));
    p.drawEllipse(head + QPointF(-2 * s, -9 * s), 15 * s, 5.5 * s);
    QPainterPath feather(head + QPointF(6 * s, -12 * s));
    feather.cubicTo(head + QPointF(10 * s, -26 * s), head + QPointF(20 * s, -30 * s), head + QPointF(24 * s, -32 * s));
    feather.cubicTo(head + QPointF(18 * s, -22 * s), head + QPointF(13 * s, -16 * s), head + QPointF(9 * s, -11 * s));
    feather.closeSubpath();
    p.setPen(outline(rose, 1));
    p.setBrush(rose);
    p.drawPath(feather);
    p.restore();
}

// The arched back is 124 wide. It rises from 96 below the centre to a rounded top peaking about
// 110 above it. Seven gold studs are spaced 25 degrees apart, from -75 to 75, on a circle of
// radius 56 centred 50 above c. Their spread is therefore symmetric about the angle 0.
void drawQueenThrone(QPainter &p, QPointF c, const QColor &robe)
{
    p.save();
    p.setPen(QPen(gold, 2.4));
    p.setBrush(robe.darker(330));
    QPainterPath back(c + QPointF(-62, 96));
    back.lineTo(c + QPointF(-62, -50));
    back.cubicTo(c + QPointF(-62, -120), c + QPointF(62, -120), c + QPointF(62, -50));
    back.lineTo(c + QPointF(62, 96));
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(gold);
    for (int i = 0; i < 7; ++i)
        p.drawEllipse(ArtShapes::polar(c + QPointF(0, -50), 56, -75 + i * 25), 3, 3);
    p.restore();
}

// The back is a rectangle of the given half width and height centred on c. A gable adds an apex
// 0.6 times the half width above the top: a half width of 50 peaks 30 higher.
void drawKingThrone(QPainter &p, QPointF c, const QColor &robe, double halfWidth, double height, bool gabled)
{
    const double top = c.y() - height / 2;
    p.save();
    p.setPen(QPen(gold, 2.4));
    p.setBrush(robe.darker(330));
    QPolygonF back;
    back << QPointF(c.x() - halfWidth, c.y() + height / 2) << QPointF(c.x() - halfWidth, top);
    if (gabled)
        back << QPointF(c.x(), top - halfWidth * 0.6);
    back << QPointF(c.x() + halfWidth, top) << QPointF(c.x() + halfWidth, c.y() + height / 2);
    p.drawPolygon(back);
    p.setPen(outline(deepGold, 1.2));
    p.setBrush(deepGold);
    for (int side : {-1, 1}) {
        // Each post is 10 wide and runs from 8 above the top to 4 short of the bottom. Its knob of
        // radius 8 sits 14 above the top, straddling the back's side edge.
        p.drawRect(QRectF(c.x() + side * halfWidth - 5, top - 8, 10, height + 4));
        p.drawEllipse(QPointF(c.x() + side * halfWidth, top - 14), 8, 8);
    }
    if (!gabled)
        p.drawRect(QRectF(c.x() - halfWidth, top - 8, 2 * halfWidth, 8)); // a hard, level top rail
    p.restore();
}

// Seven ribs give eight rim points every 160 / 7, about 22.9 degrees, from -80 to 80.
void drawScallopShell(QPainter &p, QPointF hinge, double radius)
{
    // A fan of ribs opening upward from the hinge, its rim scalloped.
    p.save();
    QPainterPath shell(hinge);
    const int ribs = 7;
    for (int i = 0; i <= ribs; ++i) {
        const double angle = -80 + i * 160.0 / ribs;
        shell.lineTo(ArtShapes::polar(hinge, radius, angle));
        if (i < ribs)
            shell.quadTo(ArtShapes::polar(hinge, radius * 1.12, angle + 80.0 / ribs),
                         ArtShapes::polar(hinge, radius, angle + 160.0 / ribs));
    }
    shell.closeSubpath();
    p.setPen(outline(paleGold, 1.2));
    p.setBrush(QColor(250, 226, 200));
    p.drawPath(shell);
    p.setPen(QPen(QColor(200, 150, 120), 1.2));
    // Only the six inner ribs get lines, drawn to 0.95 of the radius; the two outer ones are the
    // shell's edges.
    for (int i = 1; i < ribs; ++i)
        p.drawLine(hinge, ArtShapes::polar(hinge, radius * 0.95, -80 + i * 160.0 / ribs));
    p.restore();
}

// The head is drawn in a 20-unit design around the mouth point and scaled to size. A negative
// facing mirrors it left to right, because the sign enters only the x scale.
void drawFishHead(QPainter &p, QPointF mouth, double size, int facing)
{
    p.save();
    p.translate(mouth);
    p.scale(facing * size / 20, size / 20);
    QPainterPath fish(QPointF(10, 0));
    fish.cubicTo(QPointF(6, -8), QPointF(-6, -9), QPointF(-10, 4));
    fish.lineTo(QPointF(-2, 10));
    fish.cubicTo(QPointF(4, 8), QPointF(8, 4), QPointF(10, 0));
    p.setPen(outline(QColor(90, 170, 200), 1.2));
    p.setBrush(QColor(110, 200, 220));
    p.drawPath(fish);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(3, -2), 3, 3);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(4, -2), 1.5, 1.5);
    p.restore();
}

// The fish is tilted up by 35 degrees and drawn in a 30-unit design. The tail triangle starts at
// -10, inside the body's left end at -12, so the two shapes overlap with no gap.
void drawLeapingFish(QPainter &p, QPointF c, double size)
{
    p.save();
    p.translate(c);
    p.rotate(-35);
    p.scale(size / 30, size / 30);
    QPainterPath body(QPointF(16, 0));
    body.cubicTo(QPointF(8, -9), QPointF(-8, -9), QPointF(-12, 0));
    body.cubicTo(QPointF(-8, 8), QPointF(8, 8), QPointF(16, 0));
    QPolygonF tail;
    tail << QPointF(-10, 0) << QPointF(-20, -8) << QPointF(-20, 8);
    p.setPen(outline(QColor(110, 200, 220), 1.2));
    p.setBrush(QColor(110, 200, 220));
    p.drawPath(body);
    p.drawPolygon(tail);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 30));
    p.drawEllipse(QPointF(9, -2), 1.6, 1.6);
    p.restore();
}

// The design is 100 units tall around c, from the cross tip at -50 to the foot's base at 50, and
// is scaled to height. The lid gets the paler gold so it reads as a separate piece from the bowl.
void drawLiddedCup(QPainter &p, QPointF c, double height)
{
    p.save();
    p.translate(c);
    p.scale(height / 100, height / 100);
    p.setPen(outline(gold, 1.6));
    p.setBrush(gold);
    // Foot, stem, bowl, the closed lid and its cross: a covered vessel, not an open cup.
    p.drawRect(QRectF(-20, 42, 40, 8));
    p.drawRect(QRectF(-5, 14, 10, 30));
    QPainterPath bowl(QPointF(-26, -14));
    bowl.cubicTo(QPointF(-26, 12), QPointF(26, 12), QPointF(26, -14));
    bowl.closeSubpath();
    p.drawPath(bowl);
    QPainterPath lid(QPointF(-28, -14));
    lid.cubicTo(QPointF(-24, -40), QPointF(24, -40), QPointF(28, -14));
    lid.closeSubpath();
    p.setBrush(paleGold);
    p.drawPath(lid);
    p.setPen(QPen(deepGold, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -34), QPointF(0, -50));
    p.drawLine(QPointF(-7, -44), QPointF(7, -44));
    // Two curled handles like little wings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(deepGold, 4, Qt::SolidLine, Qt::RoundCap));
    // Arc angles are in sixteenths of a degree. The left handle sweeps 90 to 270 degrees, the left
    // half of its ellipse; the right handle sweeps -90 to 90, the right half.
    p.drawArc(QRectF(-44, -20, 22, 24), 90 * 16, 180 * 16);
    p.drawArc(QRectF(22, -20, 22, 24), -90 * 16, 180 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(rose);
    p.drawEllipse(QPointF(0, -4), 5, 5);
    p.restore();
}

// The stem is drawn first so the bloom covers its end. The leaf sits at the stem's midpoint. The
// petals form a 14-point star, and the brown centre has a radius of 0.3 times size. Pen width and
// every part scale with size.
void drawSunflower(QPainter &p, QPointF bloom, QPointF stemFoot, double size)
{
    p.save();
    p.setPen(QPen(leafGreen.darker(130), size * 0.12, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(stemFoot, bloom);
    p.setPen(outline(leafGreen, 1));
    p.setBrush(leafGreen);
    p.drawPath(ArtShapes::leaf((bloom + stemFoot) / 2, size * 0.8, size * 0.25, 60));
    p.setPen(outline(QColor(255, 200, 30), 1));
    p.setBrush(QColor(255, 200, 30));
    p.drawPolygon(ArtShapes::star(bloom, size * 0.7, size * 0.36, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 56, 20));
    p.drawEllipse(bloom, size * 0.3, size * 0.3);
    p.restore();
}

// The cat is drawn in a 40-unit design with its base on the ground point, rising into negative y.
// The tail comes first, so the body covers its root.
void drawBlackCat(QPainter &p, QPointF ground, double size)
{
    p.save();
    p.translate(ground);
    p.scale(size / 40, size / 40);
    const QColor fur(18, 16, 22);
    p.setPen(QPen(QColor(120, 110, 140), 1.2));
    p.setBrush(fur);
    QPainterPath tail(QPointF(10, -2));
    tail.cubicTo(QPointF(24, 0), QPointF(26, -14), QPointF(20, -22));
    tail.cubicTo(QPointF(22, -12), QPointF(20, -4), QPointF(10, -6));
    p.drawPath(tail);
    // Sitting up, seen from the front: a pear-shaped body, the head with pointed ears.
    QPainterPath body(QPointF(-12, 0));
    body.cubicTo(QPointF(-14, -16), QPointF(-8, -26), QPointF(0, -26));
    body.cubicTo(QPointF(8, -26), QPointF(14, -16), QPointF(12, 0));
    body.closeSubpath();
    p.drawPath(body);
    QPainterPath head;
    head.addEllipse(QPointF(0, -32), 9, 8);
    QPolygonF ears;
    ears << QPointF(-9, -34) << QPointF(-8, -46) << QPointF(-2, -39) << QPointF(2, -39) << QPointF(8, -46) << QPointF(9, -34);
    head.addPolygon(ears);
    // simplified merges the head ellipse and the ear polygon into one outline, so the pen draws no
    // seam where the ears overlap the head.
    p.drawPath(head.simplified());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 210, 60));
    p.drawEllipse(QPointF(-3.5, -33), 2, 1.6);
    p.drawEllipse(QPointF(3.5, -33), 2, 1.6);
    p.restore();
}

// The rabbit is drawn in a 30-unit design on the ground point, facing right: the head and eye are
// at positive x, and the ivory tail is at the far left.
void drawRabbit(QPainter &p, QPointF ground, double size)
{
    p.save();
    p.translate(ground);
    p.scale(size / 30, size / 30);
    const QColor fur(200, 180, 150);
    p.setPen(outline(fur, 1));
    p.setBrush(fur);
    p.drawEllipse(QPointF(-4, -9), 13, 9);
    p.drawEllipse(QPointF(9, -17), 6, 5.5);
    p.drawPath(ArtShapes::leaf(QPointF(8, -21), 14, 3, -20));
    p.drawPath(ArtShapes::leaf(QPointF(10, -21), 13, 3, 10));
    p.setBrush(ivory);
    p.drawEllipse(QPointF(-17, -10), 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(11, -18), 1.3, 1.3);
    p.restore();
}

// The bull head is drawn in a 30-unit design. Ivory horn arcs curve up from each side, and the
// face, ears and pale muzzle are painted over their roots.
void drawBullHead(QPainter &p, QPointF c, double size)
{
    p.save();
    p.translate(c);
    p.scale(size / 30, size / 30);
    p.setPen(QPen(ivory, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-20, -22, 16, 18), 90 * 16, 120 * 16);
    p.drawArc(QRectF(4, -22, 16, 18), -30 * 16, 120 * 16);
    p.setPen(outline(QColor(110, 70, 40), 1));
    p.setBrush(QColor(110, 70, 40));
    p.drawEllipse(QPointF(-12, -6), 5, 3);
    p.drawEllipse(QPointF(12, -6), 5, 3);
    p.drawEllipse(QPointF(0, 0), 10, 13);
    p.setBrush(QColor(190, 140, 110));
    p.drawEllipse(QPointF(0, 8), 8, 6);
    p.restore();
}

// Rows of 3, 2, 2 and 1 make eight grapes of radius size / 7. Each row is centred by offsetting
// grape i by (i - (n - 1) / 2) * 1.8r, and rows step 1.6r down. With size 14, r = 2 and the top
// row sits at -3.6, 0 and 3.6.
void drawGrapes(QPainter &p, QPointF top, double size)
{
    p.save();
    p.setPen(outline(QColor(110, 50, 140), 0.8));
    p.setBrush(QColor(120, 56, 150));
    const double r = size / 7;
    const int rows[] = {3, 2, 2, 1};
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < rows[row]; ++i)
            p.drawEllipse(top + QPointF((i - (rows[row] - 1) / 2.0) * r * 1.8, row * r * 1.6), r, r);
    p.setBrush(leafGreen);
    p.drawPath(ArtShapes::leaf(top + QPointF(0, -r), size * 0.5, size * 0.16, -60));
    p.restore();
}

// The butterfly is drawn in a 20-unit design. Each side has a larger upper wing and a smaller
// lower one, and the dark body line is drawn last, over the wings' meeting point.
void drawButterfly(QPainter &p, QPointF c, double size)
{
    p.save();
    p.translate(c);
    p.scale(size / 20, size / 20);
    p.setPen(outline(QColor(150, 200, 240), 1));
    p.setBrush(QColor(150, 200, 240));
    for (int side : {-1, 1}) {
        p.drawEllipse(QPointF(side * 6, -4), 6, 7);
        p.drawEllipse(QPointF(side * 5, 5), 4, 5);
    }
    p.setPen(QPen(QColor(40, 30, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -8), QPointF(0, 9));
    p.restore();
}

// The body is stroked twice, first 7 wide in a darker shade, then 5 wide in the skin colour. This
// leaves a dark rim along both sides. The rotation is applied before the scale, so degrees turn
// the whole animal about c.
void drawSalamander(QPainter &p, QPointF c, double size, double degrees)
{
    p.save();
    p.translate(c);
    p.rotate(degrees);
    p.scale(size / 40, size / 40);
    const QColor skinColour(230, 120, 30);
    QPainterPath body(QPointF(20, 0));
    body.cubicTo(QPointF(10, -6), QPointF(-4, 6), QPointF(-12, 0));
    body.cubicTo(QPointF(-20, -6), QPointF(-26, 6), QPointF(-20, 12));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(skinColour.darker(160), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(body);
    p.setPen(QPen(skinColour, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(body);
    for (const QPointF &leg : {QPointF(10, 0), QPointF(-6, 2)}) {
        p.setPen(QPen(skinColour, 2.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(leg, leg + QPointF(3, -8));
        p.drawLine(leg, leg + QPointF(-3, 8));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(skinColour);
    p.drawEllipse(QPointF(22, 0), 5, 4);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(23, -1.5), 1.2, 1.2);
    p.restore();
}

// Every measure is a fraction of size. The mane is a 12-point star reaching size, the face ellipse
// is about half that, and the eyes and the triangular nose sit at fixed proportions. The head
// therefore keeps its shape at any size.
void drawLionHead(QPainter &p, QPointF c, double size)
{
    p.save();
    p.setPen(outline(flame, 1));
    p.setBrush(QColor(210, 110, 30));
    p.drawPolygon(ArtShapes::star(c, size, size * 0.7, 12));
    p.setBrush(QColor(246, 196, 100));
    p.drawEllipse(c, size * 0.52, size * 0.58);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(c + QPointF(-size * 0.2, -size * 0.15), size * 0.08, size * 0.09);
    p.drawEllipse(c + QPointF(size * 0.2, -size * 0.15), size * 0.08, size * 0.09);
    QPolygonF nose;
    nose << c + QPointF(-size * 0.15, size * 0.15) << c + QPointF(size * 0.15, size * 0.15) << c + QPointF(0, size * 0.35);
    p.drawPolygon(nose);
    p.restore();
}

void drawBirds(QPainter &p, QPointF c, double size)
{
    p.save();
    p.setPen(QPen(QColor(30, 30, 40), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Four birds are placed at fixed offsets that are multiples of size, so the flock keeps its
    // spread as it grows. Each bird is two quadratic curves meeting at its centre point.
    const QPointF flock[] = {{0, 0}, {size * 1.4, -size * 0.6}, {size * 0.8, size * 0.9}, {-size * 1.2, size * 0.5}};
    for (const QPointF &offset : flock) {
        const QPointF at = c + offset;
        QPainterPath bird(at + QPointF(-size / 2, 0));
        bird.quadTo(at + QPointF(-size / 4, -size / 3), at);
        bird.quadTo(at + QPointF(size / 4, -size / 3), at + QPointF(size / 2, 0));
        p.drawPath(bird);
    }
    p.restore();
}

} // namespace CourtParts
