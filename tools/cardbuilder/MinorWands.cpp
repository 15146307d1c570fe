// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Wands: will and enterprise, told with staves planted, raised, crossed and carried.
#include "MinorScene.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SymbolKey.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

using namespace ArtPalette;
using namespace Figures;

namespace {

// Builds the pictures of the Wands cards two to ten, each a set of staff places with a layer
// behind and, for every card but 8, a layer in front; wandsScene picks them by number and wandsKey
// picks the key lines. Where a figure holds a staff, the staff place and the hand come from one
// source, either gripOf on a fixed place or grippedAt on a point from a shared helper, so the fist
// stays on the staff when either moves. Figures that must stand before the staves are drawn in the
// front layer; others are drawn behind, with their hands repeated in front.
const QColor tunic(220, 150, 50);

// 2: planning from the ramparts, the world in one hand and a staff in the other.
const SymbolPlace twoWands[] = {{{-70, 10}, 160}, {{44, 4}, 150}};
void twoBehind(QPainter &p, int)
{
    // Sea and mountains go first, then the wall across the bottom from y 96, with seven merlons 18
    // wide set every 32 units along its top.
    SceneParts::drawWaves(p, QRectF(-100, 40, 200, 40), water.darker(130));
    SceneParts::drawMountains(p, 30, QColor(90, 60, 50));
    p.setPen(ArtShapes::outline(stone, 1.2));
    p.setBrush(stone.darker(110));
    p.drawRect(QRectF(-100, 96, 200, 34));
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(-100 + i * 32, 84, 18, 14));
    markSymbol(p, "ramparts", QRectF(-100, 84, 200, 46));
}
void twoFront(QPainter &p, int)
{
    Person planner = standingIn({-8, 96}, 150, QColor(170, 60, 40));
    // The right hand closes on the second staff's grip and the left lifts toward the globe drawn
    // at (-30, 8); drawHand paints the fist at that same grip point and at the figure's scale.
    reach(planner, 1, gripOf(twoWands[1]));
    reach(planner, 0, {-30, 20});
    drawPerson(p, planner);
    drawHand(p, gripOf(twoWands[1]), planner.scale);
    // The gradient's centre sits up and to the left of the ball's centre, lighting it from there.
    // The green arc runs 200 degrees counter-clockwise from three o'clock, because Qt measures arc
    // angles in sixteenths of a degree.
    QRadialGradient globe(QPointF(-34, 6), 14);
    globe.setColorAt(0, water.lighter(140));
    globe.setColorAt(1, water.darker(150));
    p.setPen(ArtShapes::outline(water, 1.2));
    p.setBrush(globe);
    p.drawEllipse(QPointF(-30, 8), 13, 13);
    p.setPen(QPen(leafGreen, 2));
    p.drawArc(QRectF(-40, 0, 14, 12), 0, 200 * 16);
    markSymbol(p, "globe", QRectF(-43, -5, 26, 26));
}

// 3: watching the ships come in: looking far ahead from the cliff top.
const SymbolPlace threeWands[] = {{{-86, 14}, 170}, {{86, 4}, 170}, {{34, 24}, 150}};
void threeBehind(QPainter &p, int)
{
    SceneParts::drawWaves(p, QRectF(-100, -10, 200, 70), QColor(230, 140, 60));
    // The ships sail in the gaps between the staves and the watcher, none hidden.
    SceneParts::drawShip(p, QPointF(-44, 6), 22);
    SceneParts::drawShip(p, QPointF(60, 38), 15);
    markSymbol(p, "ships", QRectF(-66, -32, 144, 80));
    SceneParts::drawGround(p, 84, QColor(90, 50, 30));
}
void threeFront(QPainter &p, int)
{
    // The watcher is in the front layer and seen from behind, over the planted staves; only the
    // right hand reaches, to the third staff's grip.
    Person watcher = standingIn({4, 126}, 150, QColor(170, 40, 40));
    watcher.facingAway = true;
    watcher.legs = QColor(60, 40, 60);
    reach(watcher, 1, gripOf(threeWands[2]));
    drawPerson(p, watcher);
    drawHand(p, gripOf(threeWands[2]), watcher.scale);
    markSymbol(p, "watcher", QRectF(-20, -46, 44, 172));
}

// 4: homecoming: a garland hung between four staves, friends cheering beneath it.
const SymbolPlace fourWands[] = {{{-76, -6}, 150}, {{-30, -10}, 150}, {{30, -10}, 150}, {{76, -6}, 150}};
void fourBehind(QPainter &p, int)
{
    SceneParts::drawTower(p, QRectF(-20, 10, 40, 60), stone);
    markSymbol(p, "castle", QRectF(-20, 2, 40, 68));
    SceneParts::drawGround(p, 96, QColor(110, 70, 30));
}
void fourFront(QPainter &p, int)
{
    // Saving and restoring keeps the garland's pen and empty brush from carrying over into the
    // figures drawn next.
    p.save();
    p.setBrush(Qt::NoBrush);
    // Three sagging curves join x -76, -30, 30 and 76, the x positions of the four staves, each
    // pulled down toward y -40 between them.
    QPainterPath swag(QPointF(-76, -70));
    swag.quadTo(QPointF(-53, -40), QPointF(-30, -74));
    swag.quadTo(QPointF(0, -40), QPointF(30, -74));
    swag.quadTo(QPointF(53, -40), QPointF(76, -70));
    p.setPen(QPen(leafGreen.darker(120), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swag);
    // Twenty-one flowers sit at t = 0, 0.05, ..., 1; every third one (i = 0, 3, ..., 18, seven in
    // all) is yellow, and the other fourteen are rose.
    for (int i = 0; i <= 20; ++i) {
        const QPointF at = swag.pointAtPercent(i / 20.0);
        ArtShapes::drawRose(p, at, 4.5, i % 3 ? rose : QColor(255, 210, 60), gold);
    }
    p.restore();
    markSymbol(p, "garland", QRectF(-80, -78, 160, 34));
    drawSmallPerson(p, {-16, 120}, 84, QColor(200, 80, 60), true);
    drawSmallPerson(p, {16, 120}, 80, QColor(240, 200, 70), true);
    markSymbol(p, "dancers", QRectF(-40, 30, 80, 92));
}

// 5: strife: five staves clash in a brawl.
// Each youth: where the feet stand, how tall, to which side of the head the staff is
// raised, and how far it leans.
struct Brawler
{
    QPointF feet;
    double height;
    // A side of -1 raises the staff to the left of the head and 1 to the right; the side also
    // picks which hand takes the upper grip.
    int side;
    // This is the staff's lean, clockwise, used both for the staff place and for finding the lower
    // hand.
    double degrees;
    QColor clothes;
};
const Brawler brawlers[] = {{{-46, 84}, 92, -1, 34, QColor(200, 70, 50)},
                            {{46, 86}, 92, 1, -34, QColor(90, 130, 200)},
                            {{-68, 128}, 112, 1, 22, QColor(230, 190, 60)},
                            {{2, 130}, 116, -1, -10, QColor(120, 170, 90)},
                            {{70, 128}, 112, -1, -24, QColor(170, 90, 160)}};
QPointF raisedGrip(const Brawler &one)
{
    // The scale is taken against a 120-unit figure, and the grip sits 30 scaled units to the side
    // and 124 up from the feet. For the first youth, s = 92 / 120 ≈ 0.767, so the grip is (-46 -
    // 23, 84 - 95.1) = (-69, -11.1).
    const double s = one.height / 120;
    return one.feet + QPointF(one.side * 30 * s, -124 * s);
}
// Each staff is placed from the same raisedGrip and lean as the youth who holds it, so it stands
// in its owner's hands.
const SymbolPlace fiveWands[] = {grippedAt(raisedGrip(brawlers[0]), 150, brawlers[0].degrees),
                                 grippedAt(raisedGrip(brawlers[1]), 150, brawlers[1].degrees),
                                 grippedAt(raisedGrip(brawlers[2]), 150, brawlers[2].degrees),
                                 grippedAt(raisedGrip(brawlers[3]), 150, brawlers[3].degrees),
                                 grippedAt(raisedGrip(brawlers[4]), 150, brawlers[4].degrees)};
// The staff is gripped with both hands, one above the other, raised beside the head.
Person brawler(const Brawler &one)
{
    Person youth = standingIn(one.feet, one.height, one.clothes);
    const double s = youth.scale;
    youth.feet = {one.feet + QPointF(-14 * s, 0), one.feet + QPointF(14 * s, 0)};
    youth.knees = {youth.hip + QPointF(-12 * s, 28 * s), youth.hip + QPointF(12 * s, 28 * s)};
    const QPointF grip = raisedGrip(one);
    // The lower hand sits 20 scaled units further along the staff from the grip, found by turning
    // a straight-down offset by the staff's lean.
    const QPointF lower = grip + QTransform().rotate(one.degrees).map(QPointF(0, 20 * s));
    // A staff raised to the left puts hand 0 on top and hand 1 below; one raised to the right
    // swaps them.
    reach(youth, one.side < 0 ? 0 : 1, grip);
    reach(youth, one.side < 0 ? 1 : 0, lower);
    return youth;
}
void fiveBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 70, QColor(100, 60, 30));
    for (const QPointF at : {QPointF(-60, 110), QPointF(0, 118), QPointF(60, 112)})
        ArtShapes::drawCloud(p, at, 70, QColor(190, 150, 110, 150));
    markSymbol(p, "dust", QRectF(-100, 96, 200, 30));
}
// The youths stand in front of the crossing staves, so every head shows; their hands close
// over the staves they hold.
void fiveFront(QPainter &p, int)
{
    // The youths are drawn in array order, so the back pair at y 84 to 86 goes first and the front
    // three at y 128 to 130 paint over them.
    for (const Brawler &one : brawlers)
        drawPerson(p, brawler(one));
    markSymbol(p, "youths", QRectF(-96, -30, 192, 158));
}

// 6: victory: the rider comes home crowned with laurel, the crowd's staves raised.
// The followers walk beside the horse, each holding a staff up at the side of the head.
Person follower(int i)
{
    // i must be 0 to 4: three followers stand left of the horse and two right of it, and the odd
    // ones stand 6 higher and wear the lighter colour.
    const double xs[] = {-90, -64, -38, 62, 88};
    Person one = standingIn({xs[i], 110 - (i % 2) * 6.0}, 84, i % 2 ? QColor(170, 120, 70) : QColor(130, 100, 80));
    // The right hand is raised beside the head, 14 right and 8 down in scaled units; sixWands,
    // sixBehind and sixFront each rebuild the follower and get the same point.
    reach(one, 1, one.head + QPointF(14 * one.scale, 8 * one.scale));
    return one;
}
// The first place is the rider's staff, held through gripOf in sixFront; the other five stand
// upright in the followers' raised hands.
const SymbolPlace sixWands[] = {{{26, -52}, 130},
                                grippedAt(follower(0).hands[1], 120, 0),
                                grippedAt(follower(1).hands[1], 120, 0),
                                grippedAt(follower(2).hands[1], 120, 0),
                                grippedAt(follower(3).hands[1], 120, 0),
                                grippedAt(follower(4).hands[1], 120, 0)};
void sixBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 100, QColor(100, 60, 30));
    for (int i = 0; i < 5; ++i)
        drawPerson(p, follower(i));
    markSymbol(p, "followers", QRectF(-100, -40, 200, 154));
}
void sixFront(QPainter &p, int)
{
    // The followers' hands are repeated over their staves; the loop rebuilds each follower twice,
    // once for the point and once for the scale.
    for (int i = 0; i < 5; ++i)
        drawHand(p, follower(i).hands[1], follower(i).scale);
    // The rider is seated on the point drawHorse returns, so moving the horse carries the rider
    // with it.
    const QPointF saddle = drawHorse(p, QPointF(-14, 126), 0.95, ivory);
    Person rider = seatedSideways(saddle, 120);
    rider.clothes = QColor(200, 50, 40);
    reach(rider, 1, gripOf(sixWands[0]));
    drawPerson(p, rider);
    drawHand(p, gripOf(sixWands[0]), rider.scale);
    // The victor's wreaths: on the head and on the staff.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leafGreen, 4));
    // One wreath is an ellipse high on the rider's staff, which stands at x 26; the other is the
    // upper half of an ellipse over the head, from 0 to 180 degrees.
    p.drawEllipse(QPointF(26, -112), 12, 7);
    p.drawArc(QRectF(rider.head.x() - 12, rider.head.y() - 14, 24, 14), 0, 180 * 16);
    markSymbol(p, "laurel", QRectF(14, -122, 24, 16));
    markSymbol(p, "laurel", QRectF(rider.head.x() - 12, rider.head.y() - 16, 24, 16));
    // The top is 16 above the head and the height is 142 minus the head's y, so the box always
    // ends at y 126.
    markSymbol(p, "rider", QRectF(-70, rider.head.y() - 16, 140, 142 - rider.head.y()));
}

// 7: holding the high ground alone against six staves rising from below.
const SymbolPlace sevenWands[] = {{{-4, -34}, 140, 62}, {{-4, 92}, 110, -18}, {{22, 96}, 110, -8}, {{44, 88}, 110, 4},
                                  {{64, 96}, 110, -12}, {{84, 90}, 110, 8},   {{4, 110}, 100, 12}};
// Both hands on the staff, one low at the grip and one higher up along it.
Person sevenDefender()
{
    Person defender = standingIn({-46, 26}, 130, leafGreen.darker(110));
    reach(defender, 0, gripOf(sevenWands[0]));
    // The second hand sits 4 units from the staff's centre along its axis, found by turning a
    // straight-down offset by the staff's 62 degrees, so both hands stay on the staff if its angle
    // changes.
    reach(defender, 1, sevenWands[0].centre + QTransform().rotate(sevenWands[0].degrees).map(QPointF(0, 4)));
    return defender;
}
void sevenBehind(QPainter &p, int)
{
    // The hill rises at the left edge at y 20, curves down to the right and drops to the frame's
    // foot at x 40, leaving the lower right open for the rising staves.
    QPainterPath hill(QPointF(-100, 20));
    hill.quadTo(QPointF(-40, 14), QPointF(10, 60));
    hill.lineTo(QPointF(40, 130));
    hill.lineTo(QPointF(-100, 130));
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    p.drawPath(hill);
    markSymbol(p, "high ground", QRectF(-100, 14, 140, 116));
    // The defender is drawn behind the staves, and sevenFront repeats the hands over the held one.
    drawPerson(p, sevenDefender());
    markSymbol(p, "defender", QRectF(-76, -100, 60, 130));
}
void sevenFront(QPainter &p, int)
{
    const Person defender = sevenDefender();
    drawHand(p, defender.hands[0], defender.scale);
    drawHand(p, defender.hands[1], defender.scale);
}

// 8: swift news: eight staves fly side by side through the air.
std::vector<SymbolPlace> eightWands()
{
    std::vector<SymbolPlace> wands;
    // across is the unit vector 60 degrees below the x axis, and along is at right angles to it.
    // Turning a straight-down offset 60 degrees clockwise gives minus along, so along runs down
    // each staff and across steps from one staff to the next.
    const QPointF across(0.5, 0.866), along(0.866, -0.5);
    for (int i = 0; i < 8; ++i)
        wands.push_back({QPointF(-10, -20) + across * (i - 3.5) * 15 + along * ((i % 2) * 12 - 6), 120, 60});
    return wands;
}
void eightBehind(QPainter &p, int)
{
    SceneParts::drawMeadow(p, 96, leafGreen.darker(110), false);
    SceneParts::drawHouse(p, QPointF(-60, 104), 26);
    // Speed lines trailing behind the flight.
    p.setPen(QPen(QColor(255, 220, 160, 120), 2, Qt::SolidLine, Qt::RoundCap));
    // Each streak runs 30 right and 17 up, close to along's direction, so the streaks lie parallel
    // to the staves; their starts step 8 right and 12 down.
    for (int i = 0; i < 6; ++i) {
        const QPointF start(-96 + i * 8, 40 + i * 12);
        p.drawLine(start, start + QPointF(30, -17));
    }
    markSymbol(p, "open country", QRectF(-100, 84, 200, 46));
}

// 9: battle-weary but standing guard, head bandaged, before a fence of staves.
std::vector<SymbolPlace> nineWands()
{
    // Eight fence staves run from x -84 to 84 at 24 apart (168 over seven gaps); the ninth, taller
    // one at (34, 10) is the one the guard holds, and nineFront finds it as back().
    std::vector<SymbolPlace> wands = symbolsAlong(8, {-84, -14}, {84, -14}, 130);
    wands.push_back({{34, 10}, 140});
    return wands;
}
void nineBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 60, QColor(90, 60, 36));
}
void nineFront(QPainter &p, int)
{
    Person guard = standingIn({0, 126}, 170, QColor(150, 90, 40));
    const QPointF grip = gripOf(nineWands().back());
    reach(guard, 1, grip);
    // The left hand grips 18 units above the right on the same staff.
    reach(guard, 0, grip + QPointF(-4, -18));
    drawPerson(p, guard);
    p.setPen(QPen(ivory, 5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // A thick arc from 10 to 170 degrees across the top of the head draws the bandage.
    p.drawArc(QRectF(guard.head.x() - 13, guard.head.y() - 16, 26, 16), 10 * 16, 160 * 16);
    markSymbol(p, "bandage", QRectF(guard.head.x() - 16, guard.head.y() - 20, 32, 20));
    drawHand(p, grip, guard.scale);
}

// 10: the burden: bent under a bundle of ten staves, trudging to town.
// The ten staves gathered in the bearer's arms, their tips fanned out wide enough apart to count.
const QPointF tenHold(8, 30);
std::vector<SymbolPlace> tenWands()
{
    std::vector<SymbolPlace> wands;
    // The grips step 2 from -9 to 9 about tenHold and the angles step 11 from -50 to 49, so the
    // tips fan out through nearly 100 degrees while the bases stay bunched in the arms.
    for (int i = 0; i < 10; ++i)
        wands.push_back(grippedAt(tenHold + QPointF(-9 + i * 2, 0), 150, -50 + i * 11));
    return wands;
}
void tenBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 90, QColor(100, 64, 36));
    SceneParts::drawHouse(p, QPointF(76, 92), 30);
    SceneParts::drawTower(p, QRectF(54, 50, 14, 40), stone);
    markSymbol(p, "town", QRectF(52, 44, 48, 50));
}
void tenFront(QPainter &p, int)
{
    Person bearer = standingIn({0, 126}, 150, QColor(200, 120, 40));
    const double s = bearer.scale;
    // Stooped: the head and shoulders pushed forward under the load.
    bearer.head += QPointF(12 * s, 10 * s);
    bearer.neck += QPointF(10 * s, 8 * s);
    bearer.knees[1] += QPointF(6 * s, 0);
    reach(bearer, 0, tenHold + QPointF(-12, 0));
    reach(bearer, 1, tenHold + QPointF(12, -4));
    drawPerson(p, bearer);
    markSymbol(p, "bearer", QRectF(-24, -40, 60, 166));
}

const KeyLine twoKey[] = {
    {"globe", "The world held in one hand: plans that reach far beyond where you stand."},
    {"ramparts", "The castle wall: a safe base, and the question of whether to leave it."},
    {"wands", "One staff in hand, one standing beside: what is already won and what is still to do."},
};
const KeyLine threeKey[] = {
    {"ships", "Ships out on the water: ventures sent out, trade and news expected home."},
    {"watcher", "Seen from behind on the height: foresight, looking ahead over a wide view."},
    {"wands", "Three staves planted firm: the groundwork laid, enterprise under way."},
};
const KeyLine fourKey[] = {
    {"garland", "A garland of flowers between four staves: a celebration, a threshold, a home made firm."},
    {"dancers", "Figures with arms raised: welcome, homecoming and shared joy."},
    {"castle", "The castle behind: the safety of a settled place."},
};
const KeyLine fiveKey[] = {
    {"youths", "Five youths swinging staves at once: rivalry and sparring, more noise than harm."},
    {"dust", "Dust kicked up at their feet: the muddle of many wills pulling different ways."},
};
const KeyLine sixKey[] = {
    {"rider", "A rider on a white horse: public success and coming home a winner."},
    {"laurel", "Laurel on the head and on the staff: the honour and recognition of victory."},
    {"followers", "Followers with raised staves: others who back you and share the triumph."},
};
const KeyLine sevenKey[] = {
    {"defender", "One figure fending off six staves: holding your ground against many."},
    {"high ground", "The height the defender stands on: an advantage worth keeping."},
};
const KeyLine eightKey[] = {
    {"wands", "Eight staves flying together through the air: swift movement, news and things in motion."},
    {"open country", "Open country below: nothing stands in the way; the path is clear."},
};
const KeyLine nineKey[] = {
    {"bandage", "A bandaged head: wounds from earlier struggles, yet still on guard."},
    {"wands", "A row of staves behind: defences built up over time; one more held ready."},
};
const KeyLine tenKey[] = {
    {"bearer", "A figure bent under ten staves: too much taken on, duty turned into burden."},
    {"town", "The town ahead: the goal is near and the load can soon be set down."},
};

} // namespace

KeyLines wandsKey(int number)
{
    // The tables run from two to ten in order, and the Ace has none.
    static const KeyLines keys[] = {twoKey, threeKey, fourKey, fiveKey, sixKey, sevenKey, eightKey, nineKey, tenKey};
    return numberedKey(keys, number);
}

MinorScene wandsScene(int number)
{
    // The same copying lambda as for the Swords: arrays and vectors alike become the scene's list,
    // and the front layer is optional.
    auto scene = [](const auto &places, SceneLayer behind, SceneLayer front = nullptr) {
        return MinorScene{std::vector<SymbolPlace>(std::begin(places), std::end(places)), behind, front};
    };
    switch (number) {
    case 2: return scene(twoWands, twoBehind, twoFront);
    case 3: return scene(threeWands, threeBehind, threeFront);
    case 4: return scene(fourWands, fourBehind, fourFront);
    case 5: return scene(fiveWands, fiveBehind, fiveFront);
    case 6: return scene(sixWands, sixBehind, sixFront);
    case 7: return scene(sevenWands, sevenBehind, sevenFront);
    case 8: return scene(eightWands(), eightBehind);
    case 9: return scene(nineWands(), nineBehind, nineFront);
    case 10: return scene(tenWands(), tenBehind, tenFront);
    // The Ace and any number outside two to ten get an empty scene.
    default: return {};
    }
}
