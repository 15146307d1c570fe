// SPDX-License-Identifier: GPL-3.0-or-later
#include "MajorEmblems.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SuitSymbols.h"
#include "SymbolKey.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace ArtShapes;
using namespace Figures;

namespace {

// Paints Justice back to front, so later shapes cover earlier ones: the glow first, then the
// sword, then the scales over the blade. Each markSymbol label here reappears as the first string
// of an entry in justiceKey below, so renaming one means renaming the other.
void justice(QPainter &p)
{
    // The upright sword through the middle, point to the sky.
    drawGlow(p, QPointF(0, -60), 70, QColor(255, 230, 150, 110));
    drawSuitSymbol(p, 4, QPointF(0, -10), 236);
    markSymbol(p, "upright sword", QRectF(-26, -128, 52, 236));
    // The scales hung from a beam across the blade.
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-72, -40), QPointF(72, -40));
    // side mirrors one pan across the blade: -1 puts the beam end at (-72, -40) and the pan at
    // (-72, 24), and +1 gives the same points on the right.
    for (int side : {-1, 1}) {
        const QPointF end(side * 72, -40);
        const QPointF pan(side * 72, 24);
        p.setPen(QPen(gold, 1.5));
        // Two cords run from the beam end to points 20 left and right of the pan centre, forming a
        // V.
        p.drawLine(end, pan + QPointF(-20, 0));
        p.drawLine(end, pan + QPointF(20, 0));
        p.setPen(outline(gold, 1.2));
        p.setBrush(gold);
        // Qt angles are in sixteenths of a degree, so this starts at 180° and sweeps 180° through
        // the bottom. That leaves the lower half of a 48x26 ellipse centred at (pan.x, 25): a bowl
        // whose flat edge sits where the cords end.
        p.drawChord(QRectF(pan.x() - 24, pan.y() - 12, 48, 26), 180 * 16, 180 * 16);
    }
    p.setBrush(gold);
    // Drawn after the beam and pans so the pivot sits on top of the beam's centre.
    p.drawEllipse(QPointF(0, -40), 6, 6);
    markSymbol(p, "scales", QRectF(-96, -46, 192, 84));
}

// The trees and beam come first, then the legs, rope, body and the head with its halo, in that
// order. The body covers the leg ends, and the head sits over the glow.
void hangedMan(QPainter &p)
{
    // Two living trunks and the beam between them.
    p.setPen(outline(wood, 1.4));
    p.setBrush(wood);
    // The trunks are 14 wide at x -78..-64 and 64..78. The beam spans both at y -108..-94, so its
    // underside at -94 is where the rope begins.
    p.drawRect(QRectF(-78, -96, 14, 226));
    p.drawRect(QRectF(64, -96, 14, 226));
    p.drawRect(QRectF(-84, -108, 168, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(leafGreen);
    // Each pass adds one leaf on the beam and one on each trunk. i = 0..4 steps the beam leaves
    // along x = -70, -35, 0, 35, 70, and the trunk leaves 30 apart down each side.
    for (int i = 0; i < 5; ++i) {
        p.drawPath(leaf(QPointF(-70 + i * 35, -108), 16, 5, -20 + i * 10));
        p.drawPath(leaf(QPointF(-71, -40 + i * 30), 14, 4, -70));
        p.drawPath(leaf(QPointF(71, -52 + i * 30), 14, 4, 70));
    }
    markSymbol(p, "living tree", QRectF(-84, -116, 168, 246));
    // The man hangs by one foot, the other leg crossed behind: a calm figure four.
    const QColor tunic(70, 110, 200);
    // Legs are thick red strokes. The straight leg runs from the foot at y -86 to the hip at -20,
    // and the bent one leaves it at (0, -50), kinks out to (26, -42) and returns to the hip,
    // making the figure four.
    p.setPen(QPen(QColor(200, 60, 60), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -86), QPointF(0, -20));
    p.drawLine(QPointF(0, -50), QPointF(26, -42));
    p.drawLine(QPointF(26, -42), QPointF(2, -20));
    markSymbol(p, "crossed legs", QRectF(-6, -90, 36, 72));
    p.setPen(QPen(QColor(120, 80, 60), 2));
    // Short rope from the beam underside (-94) to the foot (-86).
    p.drawLine(QPointF(0, -94), QPointF(0, -86));
    p.setPen(outline(tunic, 1.2));
    p.setBrush(tunic);
    // Tunic from y -22 to 38, drawn after the legs so it hides their hip ends; the arms hang from
    // its lower end toward the head.
    p.drawRoundedRect(QRectF(-16, -22, 32, 60), 10, 10);
    p.setPen(QPen(skin, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-14, 30), QPointF(-22, 48));
    p.drawLine(QPointF(14, 30), QPointF(22, 48));
    // Halo glow, gold ring and head share the centre line x = 0. The head is slightly higher at y
    // 56, inside a 22-radius ring at y 60.
    drawGlow(p, QPointF(0, 60), 44, QColor(255, 220, 120, 200));
    p.setPen(QPen(gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 60), 22, 22);
    p.setPen(outline(skin, 1.2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 56), 13, 14);
    markSymbol(p, "halo", QRectF(-24, 36, 48, 48));
}

// Every offset and radius is multiplied by s, so s = 1 gives a 26x24 cranium with a 14x9 jaw
// starting 7 below its centre. The eyes and nose use no pen, so they read as dark holes on the
// ivory.
void drawSkull(QPainter &p, QPointF skull, double s)
{
    p.setPen(outline(ivory, 1.2));
    p.setBrush(ivory);
    p.drawEllipse(skull, 13 * s, 12 * s);
    p.drawRoundedRect(QRectF(skull.x() - 7 * s, skull.y() + 7 * s, 14 * s, 9 * s), 2 * s, 2 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 24));
    p.drawEllipse(skull + QPointF(-5 * s, 1 * s), 3.5 * s, 4 * s);
    p.drawEllipse(skull + QPointF(5 * s, 1 * s), 3.5 * s, 4 * s);
    QPolygonF nose;
    nose << skull + QPointF(0, 5 * s) << skull + QPointF(-2 * s, 9 * s) << skull + QPointF(2 * s, 9 * s);
    p.drawPolygon(nose);
}

// Layers run from horizon to banner to rider. The rider's skull and gloved hand come last, so they
// cover what drawPerson painted at those spots.
void death(QPainter &p)
{
    // Dawn between two far towers.
    drawGlow(p, QPointF(0, 96), 70, QColor(255, 190, 90, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Start 0, span 180°: the upper half of a 40-wide circle centred at y 98. Its flat edge lines
    // up with the ground strip that starts at y 98 and with the tower bases (70 + 28 = 98).
    p.drawChord(QRectF(-20, 78, 40, 40), 0, 180 * 16);
    SceneParts::drawTower(p, QRectF(-66, 70, 26, 28), stone.darker(130));
    SceneParts::drawTower(p, QRectF(40, 70, 26, 28), stone.darker(130));
    p.setBrush(QColor(30, 24, 40));
    p.drawRect(QRectF(-100, 98, 200, 32));
    markSymbol(p, "rising sun", QRectF(-70, 70, 140, 30));
    // The black banner with its white rose.
    p.setPen(QPen(wood.lighter(110), 5, Qt::SolidLine, Qt::RoundCap));
    // The pole stands at x = -62. The rider's hand target below reuses that x so the grip lands on
    // the pole.
    p.drawLine(QPointF(-62, -122), QPointF(-62, 60));
    QPainterPath banner(QPointF(-60, -116));
    banner.lineTo(QPointF(58, -108));
    banner.quadTo(QPointF(46, -70), QPointF(60, -28));
    banner.lineTo(QPointF(-60, -34));
    banner.closeSubpath();
    p.setPen(QPen(gold, 2));
    p.setBrush(QColor(16, 12, 20));
    // The banner is filled after the pole is stroked, so the cloth covers the pole's top.
    p.drawPath(banner);
    drawRose(p, QPointF(0, -72), 26, ivory, gold);
    markSymbol(p, "banner with a white rose", QRectF(-64, -122, 126, 96));
    // The skeleton in black armour rides a pale horse, unhurried and unstoppable.
    const QPointF saddle = drawHorse(p, QPointF(14, 128), 1.0, ivory);
    Person rider = seatedSideways(saddle, 120);
    rider.clothes = QColor(30, 28, 36);
    rider.legs = QColor(30, 28, 36);
    reach(rider, 0, {-62, 10});
    reach(rider, 1, rider.neck + QPointF(30, 24));
    drawPerson(p, rider);
    // Painted over the head that drawPerson just drew, replacing it with a skull at the same
    // point.
    drawSkull(p, rider.head, 1.0);
    drawHand(p, {-62, 10}, rider.scale);
    // The rectangle's top follows rider.head.y rather than a fixed value, so it stays on the skull
    // wherever the saddle lands.
    markSymbol(p, "skeleton rider", QRectF(-20, rider.head.y() - 14, 60, 70));
    markSymbol(p, "pale horse", QRectF(-40, 10, 130, 120));
}

// The wings come first so the angel covers their roots. Next are the sign and water, then the
// angel, then both cups and the stream over her hands.
void temperance(QPainter &p)
{
    // Angel wings behind, the sign of a triangle in a square above.
    for (int side : {-1, 1})
        for (int f = 0; f < 4; ++f) {
            p.setPen(outline(QColor(200, 90, 110), 1));
            // f alternates the two pinks, and the last argument grows 20, 42, 64, 86 across the
            // four leaves on each side; side mirrors that sweep.
            p.setBrush(f % 2 ? QColor(210, 100, 120) : QColor(240, 150, 150));
            p.drawPath(leaf(QPointF(side * 10, -40), 96 - f * 14, 12, side * (20 + f * 22)));
        }
    p.setPen(QPen(gold, 3));
    p.setBrush(QColor(250, 250, 255));
    p.drawRect(QRectF(-16, -122, 32, 32));
    p.setBrush(gold);
    QPolygonF triangle;
    triangle << QPointF(0, -118) << QPointF(12, -96) << QPointF(-12, -96);
    p.drawPolygon(triangle);
    markSymbol(p, "triangle in a square", QRectF(-18, -124, 36, 36));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 200, 200));
    // The water ellipse spans x -90..30, y 104..128, the same area its key rectangle marks.
    p.drawEllipse(QPointF(-30, 116), 60, 12);
    markSymbol(p, "foot in the water", QRectF(-90, 100, 120, 30));
    // The angel, one foot in the water, pours between a high cup and a low one.
    Person angel = standing(QPointF(0, 124), 190);
    angel.clothes = ivory;
    angel.hair = QColor(230, 170, 70);
    angel.gown = true;
    // Hand 0 goes to (-42, 8) near the tilted upper cup at (-46, -10), and hand 1 to (44, 98)
    // below the lower cup at (48, 74). The cups are drawn afterwards so they sit in front of the
    // hands.
    reach(angel, 0, {-42, 8});
    reach(angel, 1, {44, 98});
    drawPerson(p, angel);
    markSymbol(p, "angel", QRectF(-100, -80, 200, 204));
    // save/restore scopes the translate and rotate to the upper cup, so the lower cup and the
    // stream are drawn untransformed.
    p.save();
    p.translate(-46, -10);
    p.rotate(-40);
    drawSuitSymbol(p, 1, QPointF(0, 0), 56);
    p.restore();
    drawSuitSymbol(p, 1, QPointF(48, 74), 56);
    // The stream runs from near the upper cup's rim down to (48, 52), just above the lower cup.
    QPainterPath stream(QPointF(-30, -28));
    stream.cubicTo(QPointF(0, -40), QPointF(50, -10), QPointF(48, 52));
    p.setPen(QPen(QColor(140, 200, 255, 230), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Stroked twice along the same path: a wide translucent blue, then a thin pale line on top as
    // a highlight.
    p.drawPath(stream);
    p.setPen(QPen(QColor(230, 245, 255), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stream);
    markSymbol(p, "two cups", QRectF(-76, -40, 152, 144));
}

// The star sign, wings, pedestal, seated figure with horns and the chained pair are drawn in that
// order.
void devil(QPainter &p)
{
    // The reversed star above the horned head.
    p.setPen(QPen(rose, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // This assumes star returns at least ten points. (i * 4) % 10 for i = 0..4 picks indices 0, 4,
    // 8, 2, 6, every second even point in a skipping order, so the closed polygon crosses itself
    // as a pentagram.
    const QPolygonF points = star(QPointF(0, -104), 20, 8, 5, 180);
    QPolygonF pentagram;
    for (int i = 0; i < 5; ++i)
        pentagram << points[(i * 4) % 10];
    p.drawPolygon(pentagram);
    p.drawEllipse(QPointF(0, -104), 22, 22);
    markSymbol(p, "reversed pentagram", QRectF(-24, -128, 48, 48));
    // Bat wings spread wide.
    for (int side : {-1, 1}) {
        // Each wing runs a curve out to x = ±100, then three scalloped edges back whose end points
        // are x = ±72, ±46, ±20, then closes at the body.
        QPainterPath wing(QPointF(side * 10, -40));
        wing.cubicTo(QPointF(side * 50, -80), QPointF(side * 90, -70), QPointF(side * 100, -40));
        for (int s = 0; s < 3; ++s)
            wing.quadTo(QPointF(side * (86 - s * 28), -32 + s * 4), QPointF(side * (72 - s * 26), -6 + s * 2));
        wing.lineTo(QPointF(side * 10, -10));
        wing.closeSubpath();
        p.setPen(outline(QColor(150, 30, 40), 1.2));
        p.setBrush(QColor(110, 20, 34));
        p.drawPath(wing);
    }
    markSymbol(p, "bat wings", QRectF(-100, -80, 200, 76));
    // The dark pedestal with the horned figure squatting on it.
    p.setPen(outline(stone, 1.2));
    p.setBrush(QColor(40, 34, 46));
    p.drawRect(QRectF(-34, 20, 68, 44));
    // Seated at y 14, just above the pedestal top at y 20.
    Person devil = seated(QPointF(0, 14), 150);
    devil.clothes = QColor(120, 40, 30);
    devil.legs = QColor(90, 60, 40);
    devil.hair = QColor(40, 20, 20);
    reach(devil, 1, devil.neck + QPointF(30, -24));
    reach(devil, 0, devil.neck + QPointF(-30, 28));
    drawPerson(p, devil);
    for (int side : {-1, 1}) {
        // Horn points are offsets from devil.head, so they follow the head wherever seated places
        // it.
        QPainterPath horn(devil.head + QPointF(side * 8, -8));
        horn.cubicTo(devil.head + QPointF(side * 20, -16), devil.head + QPointF(side * 26, -30), devil.head + QPointF(side * 20, -42));
        horn.cubicTo(devil.head + QPointF(side * 18, -30), devil.head + QPointF(side * 12, -20), devil.head + QPointF(side * 2, -12));
        horn.closeSubpath();
        p.setPen(outline(ivory, 1));
        p.setBrush(QColor(200, 180, 150));
        p.drawPath(horn);
    }
    // The top is 44 above the head, and the height 64 - head.y puts the bottom at head.y - 44 + 64
    // - head.y = 20, the pedestal's top edge, whatever head.y is.
    markSymbol(p, "horned figure", QRectF(-40, devil.head.y() - 44, 80, 64 - devil.head.y()));
    // The pair below, loosely chained to the pedestal by the neck: they could slip free.
    for (int side : {-1, 1}) {
        Person captive = standing(QPointF(side * 66, 128), 100);
        captive.clothes = side < 0 ? QColor(220, 180, 150) : QColor(230, 190, 170);
        // Only the right-hand captive (side > 0) gets a gown.
        captive.gown = side > 0;
        drawPerson(p, captive);
        p.setBrush(Qt::NoBrush);
        const QPointF from(side * 30, 40), to = captive.neck;
        // link = 0..6 gives seven links at fractions 0, 1/6 … 1 from the pedestal point (±30, 40)
        // to the captive's neck. Odd links are tall ovals and even ones wide, so they read as
        // interlocking rings; with no brush they stay hollow.
        for (int link = 0; link <= 6; ++link) {
            const QPointF at = from + (to - from) * (link / 6.0);
            p.setPen(QPen(silver.darker(130), 2.2));
            if (link % 2)
                p.drawEllipse(at, 2.5, 5);
            else
                p.drawEllipse(at, 5, 2.5);
        }
    }
    markSymbol(p, "loose chains", QRectF(-80, 30, 160, 50));
    markSymbol(p, "chained pair", QRectF(-90, 20, 180, 110));
}

// Layers run from lightning, rock and tower to windows, crown, falling people and sparks.
void tower(QPainter &p)
{
    // Lightning from the upper corner.
    QPolygonF bolt;
    bolt << QPointF(-96, -130) << QPointF(-40, -96) << QPointF(-52, -90) << QPointF(8, -62) << QPointF(-20, -82)
         << QPointF(-8, -88) << QPointF(-84, -126);
    drawGlow(p, QPointF(-30, -90), 60, QColor(255, 255, 200, 120));
    p.setPen(QPen(QColor(255, 250, 200), 1.5));
    p.setBrush(QColor(255, 236, 120));
    p.drawPolygon(bolt);
    // The key rectangle comes from the bolt's own bounds, so editing the points moves it too.
    markSymbol(p, "lightning", bolt.boundingRect());
    // The tower on its rock, windows aflame, crown knocked off.
    QPainterPath rock(QPointF(-100, 130));
    rock.lineTo(QPointF(-60, 96));
    rock.lineTo(QPointF(60, 92));
    rock.lineTo(QPointF(100, 130));
    rock.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 70));
    p.drawPath(rock);
    // The horizontal gradient spans exactly the wall's x range -30..30: dark edges and a lighter
    // middle make the wall look round.
    QLinearGradient wall(-30, 0, 30, 0);
    wall.setColorAt(0, stone.darker(150));
    wall.setColorAt(0.5, stone.lighter(110));
    wall.setColorAt(1, stone.darker(170));
    p.setPen(outline(stone, 1.2));
    p.setBrush(wall);
    p.drawRect(QRectF(-30, -40, 60, 136));
    markSymbol(p, "tower on the rock", QRectF(-60, -40, 120, 136));
    // Each window is a 12x18 flame-coloured slot centred on its point, with a star-shaped flame 14
    // above it.
    for (const QPointF window : {QPointF(-12, -14), QPointF(12, 16), QPointF(-10, 48)}) {
        p.setBrush(flame);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(window.x() - 6, window.y() - 9, 12, 18), 5, 5);
        p.setBrush(QColor(255, 170, 40, 200));
        p.drawPolygon(star(window + QPointF(0, -14), 10, 4, 5));
    }
    p.save();
    p.translate(44, -58);
    p.rotate(32);
    QPainterPath crown(QPointF(-22, 10));
    crown.lineTo(QPointF(-24, -12));
    crown.lineTo(QPointF(-10, 0));
    crown.lineTo(QPointF(0, -16));
    crown.lineTo(QPointF(10, 0));
    crown.lineTo(QPointF(24, -12));
    crown.lineTo(QPointF(22, 10));
    crown.closeSubpath();
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPath(crown);
    // Called before restore, so it receives this rectangle while the crown's translate and rotate
    // are still in effect.
    markSymbol(p, "falling crown", QRectF(-24, -16, 48, 26));
    p.restore();
    // People thrown headlong from the tower.
    const struct { QPointF at; double degrees; QColor clothes; } falling[] = {
        {{-62, 30}, 160, QColor(60, 100, 200)}, {{64, 54}, 200, QColor(200, 60, 60)}};
    // Each person is built upright around the local origin, then turned 160° or 200°, which is
    // nearly upside down and tilted opposite ways. Both are marked under the one label "falling
    // people".
    for (const auto &fall : falling) {
        p.save();
        p.translate(fall.at);
        p.rotate(fall.degrees);
        Person person = standing(QPointF(0, 40), 80);
        person.clothes = fall.clothes;
        reach(person, 0, person.neck + QPointF(-24, -18));
        reach(person, 1, person.neck + QPointF(24, -14));
        drawPerson(p, person);
        markSymbol(p, "falling people", QRectF(-30, -50, 60, 96));
        p.restore();
    }
    // Sparks of fire falling on both sides.
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    // Seven sparks, three or four on each side of the tower, drawn as small stars.
    const QPointF sparks[] = {{-64, -40}, {-54, 0}, {-72, 36}, {58, -10}, {70, 28}, {52, 60}, {-60, 70}};
    for (const QPointF &spark : sparks)
        p.drawPolygon(star(spark, 6, 2.5, 4));
    markSymbol(p, "falling flames", QRectF(-80, -48, 160, 126));
}

// Each table pairs a label used by markSymbol in the matching paint function with the text
// explaining it. The order here is the table's own, not the drawing order.
const KeyLine justiceKey[] = {
    {"upright sword", "The upright double-edged sword: clear decision that cuts both ways, truth without favour."},
    {"scales", "The balanced scales: fairness, weighing every side before judging."},
};
const KeyLine hangedManKey[] = {
    {"crossed legs", "Hanging by one foot, the other leg crossed behind: a chosen pause, the world seen upside down."},
    {"halo", "The glow round his head: insight that comes from surrender."},
    {"living tree", "The beam in leaf: the sacrifice is alive, a pause that leads to growth."},
};
const KeyLine deathKey[] = {
    {"skeleton rider", "The armoured skeleton: the end that comes to everyone, unhurried and unstoppable."},
    {"pale horse", "The pale horse: purity of the change; it carries what must go away."},
    {"banner with a white rose", "The black banner with a white rose: from endings comes new life and renewal."},
    {"rising sun", "The sun rising between two towers: a new day beyond the ending."},
};
const KeyLine temperanceKey[] = {
    {"angel", "The winged angel: balance, healing and a guiding middle way."},
    {"two cups", "Water poured between two cups: blending opposites, patience in finding the right mix."},
    {"foot in the water", "One foot in the water, one on land: feeling and practicality held together."},
    {"triangle in a square", "The triangle within a square above the angel: spirit brought down into the body."},
};
const KeyLine devilKey[] = {
    {"horned figure", "The horned figure on the dark altar: temptation, addiction and the shadow self."},
    {"reversed pentagram", "The upturned star: matter ruling spirit, the upside-down order of desire."},
    {"bat wings", "Bat wings: the dark, night-bound side of instinct."},
    {"chained pair", "The pair chained below: bondage to what we crave."},
    {"loose chains", "The chains hang loose: they could lift them off; the trap is partly chosen."},
};
const KeyLine towerKey[] = {
    {"lightning", "The lightning bolt: a sudden revelation that strikes down what was built on false ground."},
    {"tower on the rock", "The tower on a lone rock: proud structures, beliefs and plans built too high."},
    {"falling crown", "The crown knocked off: pride and old authority overthrown."},
    {"falling people", "People falling headlong: upheaval nobody can hold back."},
    {"falling flames", "Sparks falling like flames: the spark of truth in the ruin."},
};

} // namespace

// Covers the same numbers, 11 to 16, as drawLateMajorEmblem; any other number gets an empty
// KeyLines.
KeyLines lateMajorKey(int number)
{
    switch (number) {
    case 11: return justiceKey;
    case 12: return hangedManKey;
    case 13: return deathKey;
    case 14: return temperanceKey;
    case 15: return devilKey;
    case 16: return towerKey;
    default: return {};
    }
}

// Numbers outside 11 to 16 draw nothing here.
void drawLateMajorEmblem(QPainter &p, int number)
{
    switch (number) {
    case 11: justice(p); break;
    case 12: hangedMan(p); break;
    case 13: death(p); break;
    case 14: temperance(p); break;
    case 15: devil(p); break;
    case 16: tower(p); break;
    default: break;
    }
}

// The painter is saved before the antialiasing hint is set and restored after drawing, so neither
// the hint nor any pen or brush left by the helpers reaches the caller.
void drawMajorEmblem(QPainter &p, int number)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // 0–10, 11–16 and 17–21 go to three separate drawers. Any other number, such as -1 or 22,
    // falls through to a plain gold star shape centred at (0, -20).
    if (number >= 0 && number <= 10)
        drawEarlyMajorEmblem(p, number);
    else if (number >= 11 && number <= 16)
        drawLateMajorEmblem(p, number);
    else if (number >= 17 && number <= 21)
        drawSkyMajorEmblem(p, number);
    else {
        p.setPen(ArtShapes::outline(gold, 1.2));
        p.setBrush(gold);
        p.drawPolygon(ArtShapes::star(QPointF(0, -20), 60, 24, 8));
    }
    p.restore();
}
