// SPDX-License-Identifier: GPL-3.0-or-later
// The lights of the sky, cards 17 to 21: the Star, the Moon, the Sun, Judgement and the World.
#include "MajorEmblems.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SymbolKey.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace ArtShapes;
using namespace Figures;

namespace {

// A small jug tipped so its mouth points along the angle.
void drawJug(QPainter &p, QPointF at, double degrees)
{
    // The jug is drawn around the local origin, so `at` is the pivot and `degrees` turns it
    // clockwise on screen; save/restore keeps the translate and rotate from leaking into the
    // caller's later drawing.
    p.save();
    p.translate(at);
    p.rotate(degrees);
    p.setPen(outline(gold, 1));
    p.setBrush(gold.darker(110));
    // Unrotated, the body sits below the origin and the neck runs from y -8 to 0, so the mouth
    // points up. A turn of 110 swings it right and slightly down, and -110 mirrors that to the
    // left.
    p.drawEllipse(QPointF(0, 4), 7, 8);
    p.drawRect(QRectF(-3.5, -8, 7, 8));
    p.restore();
}

// Open curve from `from` to `to`. The control point (to.x, from.y) makes it leave level and fall
// straight down onto `to`.
void drawStream(QPainter &p, QPointF from, QPointF to)
{
    QPainterPath stream(from);
    stream.quadTo(QPointF(to.x(), from.y()), to);
    p.setPen(QPen(QColor(170, 210, 255, 230), 3.5, Qt::SolidLine, Qt::RoundCap));
    // Without NoBrush, drawPath would also fill the area between the open curve and its chord with
    // whatever brush the caller left set.
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);
}

// Hope renewed: one great star and seven small ones above a figure kneeling at the water,
// pouring from two jugs onto the land and into the pool.
void starCard(QPainter &p)
{
    // The great star is two eight-point stars laid over each other. The second call's 22.5 is half
    // of the 45-degree spacing between eight points.
    const QPointF great(0, -84);
    drawGlow(p, great, 70, QColor(255, 230, 140, 170));
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPolygon(star(great, 36, 13, 8));
    p.setBrush(paleGold);
    p.drawPolygon(star(great, 20, 8, 8, 22.5));
    // The marked rectangle is the great star's centre plus or minus its outer radius 36: x
    // -36..36, y -120..-48.
    markSymbol(p, "great star", QRectF(-36, -120, 72, 72));
    p.setPen(Qt::NoPen);
    p.setBrush(ivory);
    // The small stars sit on an ellipse around the great star, 78 wide and 42 tall, at -135 to
    // +135 degrees in 45-degree steps. i = 3 gives angle 0 and (0, -126), the top. i = 1 gives
    // (-78, -84). i = 0 gives about (-55, -54). The pen is still NoPen from the step before.
    for (int i = 0; i < 7; ++i) {
        const double angle = (-135 + i * 45) * M_PI / 180;
        p.drawPolygon(star(great + QPointF(78 * std::sin(angle), -42 * std::cos(angle)), 9, 3.5, 8));
    }
    markSymbol(p, "seven small stars", QRectF(-90, -126, 180, 82));
    // Order matters: ground, then pool, then the figure, then jugs and streams last so they lie
    // over the hands.
    SceneParts::drawGround(p, 96, QColor(60, 90, 60));
    p.setBrush(QColor(50, 100, 190));
    p.drawEllipse(QPointF(52, 108), 56, 16);
    markSymbol(p, "pool", QRectF(-4, 92, 104, 32));
    // Each hand reaches a point a few units inside its jug's position: hand 1 to (18, 40) beside
    // the jug at (24, 42), hand 0 to (-58, 44) beside the one at (-64, 46).
    Person pourer = kneeling(QPointF(-20, 104), 140);
    pourer.clothes = QColor(200, 210, 240);
    pourer.hair = QColor(230, 190, 90);
    reach(pourer, 1, {18, 40});
    reach(pourer, 0, {-58, 44});
    drawPerson(p, pourer);
    drawJug(p, {24, 42}, 110);
    drawJug(p, {-64, 46}, -110);
    // The right stream ends at (46, 100), inside the pool ellipse, which spans x -4..108 and y
    // 92..124. The left stream ends at (-84, 100), outside it, on the land.
    drawStream(p, {34, 44}, {46, 100});
    drawStream(p, {-74, 48}, {-84, 100});
    markSymbol(p, "two jugs", QRectF(-90, 30, 140, 72));
    // The height is derived from the head, so the rectangle always ends at y 104, the kneeling
    // base: (head.y - 14) + (118 - head.y) = 104.
    markSymbol(p, "kneeling figure", QRectF(-56, pourer.head.y() - 14, 80, 118 - pourer.head.y()));
}

// Illusion: the moon over the winding path between two towers.
void moon(QPainter &p)
{
    const QPointF face(0, -66);
    drawGlow(p, face, 80, QColor(210, 210, 255, 140));
    drawRays(p, face, 46, 58, 24, QColor(230, 230, 255, 200), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 255));
    // A full pale disc is drawn first, then the darker crescent over it. The marked rectangle's
    // half-size 58 equals the outer ray radius: -66 - 58 = -124.
    p.drawEllipse(face, 42, 42);
    p.setBrush(QColor(190, 190, 230));
    p.drawPath(crescent(face, 42, 26));
    markSymbol(p, "moon", QRectF(-58, -124, 116, 116));
    // Dew falling from the moon.
    p.setBrush(gold);
    // Each drop is a teardrop. The closed path runs from a tip 7 units up, curves down to the drop
    // point and back up the other side, and a radius-3.4 circle rounds its base. The pen is still
    // NoPen from above.
    const QPointF drops[] = {{-40, -6}, {-18, 4}, {6, -4}, {28, 6}, {46, -8}};
    for (const QPointF &drop : drops) {
        QPainterPath yod(drop + QPointF(0, -7));
        yod.quadTo(drop + QPointF(6, 4), drop);
        yod.quadTo(drop + QPointF(-6, 4), drop + QPointF(0, -7));
        p.drawPath(yod);
        p.drawEllipse(drop + QPointF(0, 1), 3.4, 3.4);
    }
    markSymbol(p, "falling dew", QRectF(-46, -14, 98, 24));
    // Two towers and the path winding between them from the pool.
    SceneParts::drawTower(p, QRectF(-92, 14, 26, 86), stone.darker(120));
    SceneParts::drawTower(p, QRectF(66, 14, 26, 86), stone.darker(120));
    markSymbol(p, "two towers", QRectF(-92, 8, 184, 92));
    // Two cubics rise from (-14, 130) to the apex (0, 30) and fall back to (14, 130) with mirrored
    // control points. Filled with no pen, they make a narrow ribbon that twists as it climbs.
    QPainterPath path(QPointF(-14, 130));
    path.cubicTo(QPointF(30, 100), QPointF(-34, 70), QPointF(0, 30));
    path.cubicTo(QPointF(-24, 70), QPointF(40, 100), QPointF(14, 130));
    p.setBrush(QColor(200, 180, 130));
    p.drawPath(path);
    markSymbol(p, "winding path", QRectF(-24, 30, 48, 100));
    // Start 0 and span 180*16 give the upper half of the 200×44 ellipse centred at (0, 130), flat
    // side at y 130. It is drawn after the path so it covers the path's lower ends.
    p.setBrush(QColor(40, 80, 160));
    p.drawChord(QRectF(-100, 108, 200, 44), 0, 180 * 16);
    // The tame dog and the wild wolf howl at the moon on either side of the path, and the
    // crayfish crawls up out of the pool.
    drawHound(p, QPointF(-58, 108), 1.3, QColor(220, 190, 140), false, true);
    p.save();
    p.translate(58, 108);
    p.scale(-1, 1);
    drawHound(p, QPointF(0, 0), 1.3, QColor(140, 140, 150), true, true);
    p.restore();
    markSymbol(p, "dog and wolf", QRectF(-96, 60, 192, 50));
    // The crayfish is a body ellipse at (0, 120) with two claws at ±7 above it. It lies inside the
    // pool's chord (y 108..130), so it reads as climbing out.
    p.setPen(outline(rose, 1));
    p.setBrush(QColor(200, 70, 60));
    p.drawEllipse(QPointF(0, 120), 6, 9);
    p.drawEllipse(QPointF(-7, 110), 3.5, 5);
    p.drawEllipse(QPointF(7, 110), 3.5, 5);
    markSymbol(p, "crayfish", QRectF(-12, 104, 24, 26));
}

// Joy: the sun blazing over a child riding a white horse before a wall of sunflowers.
void sun(QPainter &p)
{
    const QPointF centre(0, -74);
    drawGlow(p, centre, 100, QColor(255, 210, 90, 170));
    // There are twelve triangular rays, one every 30 degrees. Each has two base points at radius
    // 32, 8 degrees either side of the ray's angle, and a tip at radius 58. The base radius equals
    // the disc radius, so the disc drawn next hides the inner edge.
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 30.0;
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        QPolygonF ray;
        ray << polar(centre, 32, angle - 8) << polar(centre, 58, angle) << polar(centre, 32, angle + 8);
        p.drawPolygon(ray);
    }
    p.setPen(outline(gold, 1.4));
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(centre, 32, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 100, 0));
    p.drawEllipse(centre + QPointF(-10, -4), 3, 3);
    p.drawEllipse(centre + QPointF(10, -4), 3, 3);
    p.setPen(QPen(QColor(170, 100, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. 200 to
    // 340 degrees is the lower part of the ellipse, a smile.
    p.drawArc(QRectF(centre.x() - 12, centre.y() - 2, 24, 16), 200 * 16, 140 * 16);
    // The half-size 58 matches the ray tip radius: -74 - 58 = -132.
    markSymbol(p, "smiling sun", QRectF(-58, -132, 116, 116));
    // The garden wall with sunflowers looking up over it.
    p.setPen(QPen(QColor(80, 40, 30), 1));
    p.setBrush(QColor(150, 80, 60));
    // The wall is four rows of nine 24×12 bricks. Odd rows shift half a brick, and the extra -12
    // starts row 0 at x -112, so every row overhangs x -100..100 on both sides. The rows cover y
    // 40..88, the same span as the "garden wall" mark and the ground line at 88.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 9; ++col)
            p.drawRect(QRectF(-100 + col * 24 + (row % 2) * 12 - 12, 40 + row * 12, 24, 12));
    // Sunflower heads sit at x -72, -24, 24, 72. Odd ones are 8 units higher, at y 14 instead of
    // 22. Each stem runs 20 down towards the wall top, with a 12-point star for petals and a dark
    // centre.
    for (int i = 0; i < 4; ++i) {
        const QPointF head(-72 + i * 48, 22 - (i % 2) * 8);
        p.setPen(QPen(leafGreen.darker(120), 3));
        p.drawLine(head, head + QPointF(0, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 30));
        p.drawPolygon(star(head, 13, 6, 12));
        p.setBrush(QColor(110, 60, 20));
        p.drawEllipse(head, 5.5, 5.5);
    }
    markSymbol(p, "sunflowers", QRectF(-86, 0, 172, 36));
    markSymbol(p, "garden wall", QRectF(-100, 40, 200, 48));
    SceneParts::drawGround(p, 88, QColor(90, 130, 60));
    // The child is seated on the point drawHorse returns, so moving or scaling the horse carries
    // the rider with it.
    const QPointF saddle = drawHorse(p, QPointF(-6, 128), 0.86, ivory);
    Person child = seatedSideways(saddle, 78);
    child.clothes = QColor(250, 240, 220);
    child.hair = QColor(240, 200, 80);
    reach(child, 0, child.neck + QPointF(-30, -10));
    reach(child, 1, child.neck + QPointF(30, -12));
    drawPerson(p, child);
    // The rectangle's bottom works out to 128, the horse's base: (head.y - 14) + (142 - head.y).
    markSymbol(p, "child on a white horse", QRectF(-70, child.head.y() - 14, 150, 142 - child.head.y()));
    // The red banner streaming from the raised hand.
    const QPointF hand = child.hands[0];
    p.setPen(QPen(wood.lighter(120), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(hand + QPointF(0, 6), hand + QPointF(-6, -48));
    QPainterPath banner(hand + QPointF(-6, -48));
    banner.cubicTo(hand + QPointF(-30, -56), hand + QPointF(-44, -30), hand + QPointF(-66, -36));
    banner.lineTo(hand + QPointF(-60, -14));
    banner.cubicTo(hand + QPointF(-40, -8), hand + QPointF(-26, -30), hand + QPointF(-4, -24));
    banner.closeSubpath();
    p.setPen(outline(rose, 1));
    p.setBrush(QColor(220, 50, 50));
    p.drawPath(banner);
    // The banner's bounding rectangle is used as the mark, so the mark tracks the banner's shape.
    markSymbol(p, "red banner", banner.boundingRect());
}

// Awakening: the angel sounds a trumpet from the clouds and the dead rise to answer.
void judgement(QPainter &p)
{
    drawGlow(p, QPointF(0, -90), 80, QColor(255, 230, 170, 150));
    // Wings spread wide behind the angel.
    for (int side : {-1, 1})
        for (int f = 0; f < 4; ++f) {
            p.setPen(outline(ivory, 1));
            p.setBrush(f % 2 ? ivory : QColor(230, 200, 220));
            p.drawPath(leaf(QPointF(side * 8, -84), 86 - f * 12, 11, side * (40 + f * 18)));
        }
    Person angel = standing(QPointF(0, -16), 120);
    angel.clothes = QColor(120, 170, 230);
    angel.hair = QColor(240, 200, 80);
    angel.gown = true;
    // The hand targets here are the same points drawHand uses after the trumpet is drawn.
    reach(angel, 0, {14, -84});
    reach(angel, 1, {30, -72});
    drawPerson(p, angel);
    // The cloud is drawn after the angel so it hides the lower body. The trumpet is drawn after
    // the cloud so it stays in front.
    drawCloud(p, QPointF(0, -40), 180, QColor(225, 220, 240));
    // The trumpet: a long straight tube opening into a flared bell.
    const QPointF mouth(6, -100), end(58, -52);
    // The same line is drawn twice, first 5 wide and darker, then 3 wide in gold, leaving a dark
    // rim on each side of the tube.
    p.setPen(QPen(gold.darker(120), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mouth, end);
    p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(mouth, end);
    p.save();
    p.translate(end);
    p.rotate(-42);
    // The bell is built in a frame at the tube's end. It widens along local +x from half-width 2.5
    // to 15 at x 22, where the darker ellipse forms its opening.
    QPainterPath bell(QPointF(0, -2.5));
    bell.cubicTo(QPointF(10, -3), QPointF(16, -8), QPointF(22, -15));
    bell.lineTo(QPointF(22, 15));
    bell.cubicTo(QPointF(16, 8), QPointF(10, 3), QPointF(0, 2.5));
    bell.closeSubpath();
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPath(bell);
    p.setBrush(gold.darker(150));
    p.drawEllipse(QPointF(22, 0), 4, 15);
    p.restore();
    // The hands are drawn again at the same points so the fingers lie over the trumpet, which was
    // drawn after the person.
    drawHand(p, {14, -84}, angel.scale);
    drawHand(p, {30, -72}, angel.scale);
    markSymbol(p, "angel", QRectF(-96, -130, 192, 110));
    markSymbol(p, "trumpet", QRectF(4, -104, 74, 70));
    // The banner with its cross hangs from the trumpet.
    QPolygonF flag;
    // The flag is a slanted quadrilateral. The cross's upright is at x 35, midway between 24 and
    // 46, and its crossbar tilts upward towards the left.
    flag << QPointF(24, -82) << QPointF(46, -62) << QPointF(46, -34) << QPointF(24, -52);
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    p.drawPolygon(flag);
    p.setPen(QPen(rose, 3));
    p.drawLine(QPointF(35, -68), QPointF(35, -40));
    p.drawLine(QPointF(26, -56), QPointF(44, -50));
    markSymbol(p, "banner with a cross", QRectF(24, -82, 22, 48));
    // A woman, a child and a man rise from open coffins on the sea, arms wide to the call.
    SceneParts::drawWaves(p, QRectF(-100, 92, 200, 38), QColor(60, 100, 170));
    // Each entry gives one risen figure's position, height, colours and gown flag. Only gowned
    // figures get the long-hair overlay.
    struct Risen { double x, height; QColor clothes, hair; bool gown; };
    const Risen risen[] = {{-62, 92, QColor(226, 150, 170), QColor(200, 150, 60), true},
                           {0, 66, QColor(240, 210, 90), QColor(120, 70, 40), false},
                           {62, 96, QColor(120, 170, 130), QColor(60, 40, 30), false}};
    for (const Risen &one : risen) {
        // The figure's base is at lid + 30 = 134, below the coffin's bottom at lid + 18. The
        // coffin is drawn after the person so its near side hides the legs.
        const double lid = 104;
        Person person = standingIn(QPointF(one.x, lid + 30), one.height, one.clothes);
        person.hair = one.hair;
        person.gown = one.gown;
        const double s = person.scale;
        // Elbows and hands are set straight from the neck, scaled by person.scale, so the child
        // (height 66) gets proportionally shorter raised arms.
        person.elbows = {person.neck + QPointF(-22 * s, -6 * s), person.neck + QPointF(22 * s, -6 * s)};
        person.hands = {person.neck + QPointF(-30 * s, -28 * s), person.neck + QPointF(30 * s, -28 * s)};
        drawPerson(p, person);
        if (one.gown) {
            // Long hair falling to the shoulders.
            p.setPen(Qt::NoPen);
            p.setBrush(one.hair);
            // The hair block is drawn over the finished figure, and a skin ellipse then repaints
            // the face, leaving hair framing it.
            p.drawRoundedRect(QRectF(person.head.x() - 12 * s, person.head.y() - 6 * s, 24 * s, 20 * s), 6 * s, 6 * s);
            p.setBrush(skin);
            p.drawEllipse(person.head + QPointF(0, 2 * s), 8 * s, 9 * s);
        }
        // The open coffin: the dark inside, then its near side hiding the legs.
        QPolygonF box;
        // The coffin is a trapezoid 52 wide at the lid, narrowing to 44 at the bottom, 18 tall.
        // The line at lid + 6 marks its inner rim.
        box << QPointF(one.x - 26, lid) << QPointF(one.x + 26, lid) << QPointF(one.x + 22, lid + 18)
            << QPointF(one.x - 22, lid + 18);
        p.setPen(outline(wood, 1.2));
        p.setBrush(wood);
        p.drawPolygon(box);
        p.setPen(QPen(wood.darker(150), 1.4));
        p.drawLine(QPointF(one.x - 24, lid + 6), QPointF(one.x + 24, lid + 6));
    }
    markSymbol(p, "the risen", QRectF(-92, 20, 184, 102));
    markSymbol(p, "sea", QRectF(-100, 92, 200, 38));
}

// The four living creatures that watch the World's corners.
enum class Creature { Angel, Eagle, Bull, Lion };

void drawCreature(QPainter &p, Creature creature, QPointF at)
{
    // The save/restore around the whole switch keeps each case's pens and brushes from reaching
    // the caller.
    p.save();
    drawGlow(p, at, 26, QColor(255, 230, 160, 110));
    switch (creature) {
    // Angel: two wing leaves at ±70 degrees, a 9×3 halo ring 13 above the face, the face, then
    // hair as the upper half of a chord.
    case Creature::Angel:
        for (int side : {-1, 1}) {
            p.setPen(outline(ivory, 1));
            p.setBrush(ivory);
            p.drawPath(leaf(at + QPointF(side * 6, 4), 20, 6, side * 70));
        }
        p.setPen(QPen(gold, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at + QPointF(0, -13), 9, 3);
        p.setPen(outline(skin, 1));
        p.setBrush(skin);
        p.drawEllipse(at, 9, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 190, 80));
        p.drawChord(QRectF(at.x() - 9.5, at.y() - 11, 19, 14), 0, 180 * 16);
        break;
    // The braces scope the local `beak`. Without them, jumping to the later case labels would skip
    // its initialisation, which C++ rejects.
    case Creature::Eagle: {
        p.setPen(outline(QColor(110, 70, 40), 1));
        p.setBrush(QColor(110, 70, 40));
        for (int side : {-1, 1})
            p.drawPath(leaf(at + QPointF(side * 4, 8), 22, 7, side * 60));
        p.setBrush(ivory);
        p.drawEllipse(at, 9, 10);
        QPolygonF beak;
        beak << at + QPointF(5, -3) << at + QPointF(17, 1) << at + QPointF(12, 6) << at + QPointF(5, 4);
        p.setBrush(gold);
        p.drawPolygon(beak);
        p.setBrush(Qt::black);
        p.drawEllipse(at + QPointF(2, -3), 1.8, 1.8);
        break;
    }
    case Creature::Bull:
        p.setPen(QPen(ivory, 3.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // The horns are mirrored arcs in 16×18 boxes either side: the left runs 90 to 210 degrees,
        // the right -30 to 90.
        p.drawArc(QRectF(at.x() - 20, at.y() - 22, 16, 18), 90 * 16, 120 * 16);
        p.drawArc(QRectF(at.x() + 4, at.y() - 22, 16, 18), -30 * 16, 120 * 16);
        p.setPen(outline(QColor(140, 80, 40), 1));
        p.setBrush(QColor(140, 80, 40));
        p.drawEllipse(at + QPointF(-12, -6), 5, 3);
        p.drawEllipse(at + QPointF(12, -6), 5, 3);
        p.drawEllipse(at, 10, 13);
        p.setBrush(QColor(200, 150, 120));
        p.drawEllipse(at + QPointF(0, 8), 8, 6);
        p.setBrush(Qt::black);
        p.drawEllipse(at + QPointF(-4, -3), 1.6, 1.6);
        p.drawEllipse(at + QPointF(4, -3), 1.6, 1.6);
        break;
    // Lion declares `nose` without braces. That compiles only because no case label follows it, so
    // a new case added after this one needs braces here.
    case Creature::Lion:
        p.setPen(outline(flame, 1));
        p.setBrush(QColor(210, 110, 30));
        p.drawPolygon(star(at, 19, 13, 12));
        p.setBrush(QColor(246, 196, 100));
        p.drawEllipse(at, 10, 11);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 40, 20));
        p.drawEllipse(at + QPointF(-4, -3), 1.6, 1.8);
        p.drawEllipse(at + QPointF(4, -3), 1.6, 1.8);
        QPolygonF nose;
        nose << at + QPointF(-3, 3) << at + QPointF(3, 3) << at + QPointF(0, 7);
        p.drawPolygon(nose);
        break;
    }
    p.restore();
}

// Completion: a dancer inside the laurel wreath, the four living creatures at the corners.
void world(QPainter &p)
{
    // The wreath is 36 leaves, one every 10 degrees, on an ellipse with half-axes 62 across and 92
    // down; angle 0 is the top (0, -92). Each leaf is angled 60 degrees past its position so all
    // tilt the same way round the ring, and shades alternate.
    for (int i = 0; i < 36; ++i) {
        const double angle = i * 10.0;
        const QPointF at(62 * std::sin(angle * M_PI / 180), -92 * std::cos(angle * M_PI / 180));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? leafGreen : leafGreen.darker(130));
        p.drawPath(leaf(at, 16, 5, angle + 60));
    }
    markSymbol(p, "laurel wreath", QRectF(-74, -104, 148, 208));
    p.setPen(QPen(rose, 5, Qt::SolidLine, Qt::RoundCap));
    // Each ribbon is an X crossing the wreath at its top (y -98..-86, around -92) and its bottom
    // (86..98).
    p.drawLine(QPointF(-12, -98), QPointF(12, -86));
    p.drawLine(QPointF(-12, -86), QPointF(12, -98));
    p.drawLine(QPointF(-12, 86), QPointF(12, 98));
    p.drawLine(QPointF(-12, 98), QPointF(12, 86));
    markSymbol(p, "red ribbons", QRectF(-14, -100, 28, 200));
    Person dancer = standing(QPointF(0, 74), 140);
    dancer.clothes = QColor(150, 60, 190);
    dancer.legs = skin.darker(108);
    // Leg 1's knee and foot are overridden before drawing so the foot crosses back past the knee,
    // to x -2 from 14.
    dancer.knees[1] = QPointF(14, 46);
    dancer.feet[1] = QPointF(-2, 58);
    reach(dancer, 0, {-30, -62});
    reach(dancer, 1, {30, 6});
    drawPerson(p, dancer);
    p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
    // Each wand is centred on a hand: (-36, -76)..(-24, -48) has midpoint (-30, -62) and (24,
    // -8)..(36, 20) has midpoint (30, 6), the reach targets. Moving a hand means moving its wand
    // too.
    p.drawLine(QPointF(-36, -76), QPointF(-24, -48));
    p.drawLine(QPointF(24, -8), QPointF(36, 20));
    // The rectangle's bottom works out to 76, the dancer's base plus 2.
    markSymbol(p, "dancer", QRectF(-40, dancer.head.y() - 14, 80, 90 - dancer.head.y()));
    markSymbol(p, "two wands", QRectF(-38, -78, 76, 100));
    // The creatures sit at (±78, ±106), outside the wreath's ellipse, and are drawn last so their
    // glows sit over it.
    drawCreature(p, Creature::Angel, {-78, -106});
    drawCreature(p, Creature::Eagle, {78, -106});
    drawCreature(p, Creature::Bull, {-78, 106});
    drawCreature(p, Creature::Lion, {78, 106});
    markSymbol(p, "four creatures", QRectF(-100, -130, 200, 260));
}

// Each first field matches a label that the matching card function passes to markSymbol, so
// renaming one means renaming the other. Table order need not follow drawing order.
const KeyLine starKey[] = {
    {"great star", "The great eight-pointed star: hope and guidance shining after the storm."},
    {"seven small stars", "Seven smaller stars: the lights of the sky, a sense of being guided."},
    {"kneeling figure", "The figure kneeling by the pool, pouring freely: openness and quiet trust after hardship."},
    {"two jugs", "Water poured from two jugs on land and into the pool: renewal given to body and feeling."},
    {"pool", "The pool: the deep well of the unconscious, refilled."},
};
const KeyLine moonKey[] = {
    {"moon", "The moon, full and crescent at once: illusion, dreams and the half-seen."},
    {"falling dew", "Drops falling from the moon: its pull on everything below."},
    {"dog and wolf", "A dog and a wolf howling: the tame and the wild sides of our nature."},
    {"crayfish", "The crayfish crawling out of the pool: fears and old instincts rising from the deep."},
    {"winding path", "The path winding off between them: the uncertain way through confusion."},
    {"two towers", "Two towers: the gateway between the known and the unknown."},
};
const KeyLine sunKey[] = {
    {"smiling sun", "The smiling sun: joy, vitality and clear success."},
    {"child on a white horse", "A child riding a white horse: innocence, freedom and the joy of being alive."},
    {"red banner", "The red banner: energy and a victory worth showing."},
    {"sunflowers", "Sunflowers turned to the light: growth and life that follows the sun."},
    {"garden wall", "The garden wall behind: the child is safe; the worries are left on the other side."},
};
const KeyLine judgementKey[] = {
    {"angel", "The angel in the clouds: the call from above that cannot be ignored."},
    {"trumpet", "The trumpet sounding: awakening, a summons to rise and answer."},
    {"banner with a cross", "The white banner with a red cross: life that wins over death, and a clean slate."},
    {"the risen", "The dead rising from their coffins, arms open: rebirth and a fresh start after reckoning."},
    {"sea", "The sea around the coffins: the past washing away."},
};
const KeyLine worldKey[] = {
    {"laurel wreath", "The oval laurel wreath: completion and a victory that has come full circle."},
    {"dancer", "The dancer inside it: freedom and wholeness, at ease in the world."},
    {"two wands", "A wand in each hand: the balance of opposites held with ease."},
    {"red ribbons", "The red ribbons tied round the wreath: the bond of what is finished."},
    {"four creatures", "The angel, eagle, bull and lion in the corners: the four fixed signs and all four elements brought together."},
};

} // namespace

// Only 17 to 21 have tables. Any other number gets an empty KeyLines.
KeyLines skyMajorKey(int number)
{
    switch (number) {
    case 17: return starKey;
    case 18: return moonKey;
    case 19: return sunKey;
    case 20: return judgementKey;
    case 21: return worldKey;
    default: return {};
    }
}

// Uses the same card numbers as skyMajorKey. Any other number draws nothing.
void drawSkyMajorEmblem(QPainter &p, int number)
{
    switch (number) {
    case 17: starCard(p); break;
    case 18: moon(p); break;
    case 19: sun(p); break;
    case 20: judgement(p); break;
    case 21: world(p); break;
    default: break;
    }
}
