// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Wands: will and enterprise, told with staves planted, raised, crossed and carried.
#include "MinorScene.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace Figures;

namespace {

const QColor tunic(220, 150, 50);

void drawShip(QPainter &p, QPointF at, double size)
{
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(wood.darker(120));
    QPolygonF hull;
    hull << at + QPointF(-size, 0) << at + QPointF(size, 0) << at + QPointF(size * 0.7, size * 0.4) << at + QPointF(-size * 0.7, size * 0.4);
    p.drawPolygon(hull);
    p.setBrush(ivory);
    QPolygonF sail;
    sail << at + QPointF(-size * 0.1, -size * 1.4) << at + QPointF(-size * 0.1, -size * 0.1) << at + QPointF(size * 0.8, -size * 0.1);
    p.drawPolygon(sail);
    p.restore();
}

// 2: planning from the ramparts, the world in one hand and a staff in the other.
const SymbolPlace twoWands[] = {{{-70, 10}, 160}, {{44, 4}, 150}};
void twoBehind(QPainter &p, int)
{
    SceneParts::drawWaves(p, QRectF(-100, 40, 200, 40), water.darker(130));
    SceneParts::drawMountains(p, 30, QColor(90, 60, 50));
    p.setPen(ArtShapes::outline(stone, 1.2));
    p.setBrush(stone.darker(110));
    p.drawRect(QRectF(-100, 96, 200, 34));
    for (int i = 0; i < 7; ++i)
        p.drawRect(QRectF(-100 + i * 32, 84, 18, 14));
}
void twoFront(QPainter &p, int)
{
    Person planner = standingIn({-8, 96}, 150, QColor(170, 60, 40));
    reach(planner, 1, gripOf(twoWands[1]));
    reach(planner, 0, {-30, 20});
    drawPerson(p, planner);
    drawHand(p, gripOf(twoWands[1]), planner.scale);
    QRadialGradient globe(QPointF(-34, 6), 14);
    globe.setColorAt(0, water.lighter(140));
    globe.setColorAt(1, water.darker(150));
    p.setPen(ArtShapes::outline(water, 1.2));
    p.setBrush(globe);
    p.drawEllipse(QPointF(-30, 8), 13, 13);
    p.setPen(QPen(leafGreen, 2));
    p.drawArc(QRectF(-40, 0, 14, 12), 0, 200 * 16);
}

// 3: watching the ships come in: looking far ahead from the cliff top.
const SymbolPlace threeWands[] = {{{-76, 14}, 170}, {{76, 4}, 170}, {{34, 24}, 150}};
void threeBehind(QPainter &p, int)
{
    SceneParts::drawWaves(p, QRectF(-100, -10, 200, 70), QColor(230, 140, 60));
    drawShip(p, QPointF(-40, 10), 12);
    drawShip(p, QPointF(20, -2), 9);
    drawShip(p, QPointF(60, 24), 11);
    SceneParts::drawGround(p, 84, QColor(90, 50, 30));
}
void threeFront(QPainter &p, int)
{
    Person watcher = standingIn({4, 126}, 150, QColor(170, 40, 40));
    watcher.facingAway = true;
    watcher.legs = QColor(60, 40, 60);
    reach(watcher, 1, gripOf(threeWands[2]));
    drawPerson(p, watcher);
    drawHand(p, gripOf(threeWands[2]), watcher.scale);
}

// 4: homecoming: a garland hung between four staves, friends cheering beneath it.
const SymbolPlace fourWands[] = {{{-76, -6}, 150}, {{-30, -10}, 150}, {{30, -10}, 150}, {{76, -6}, 150}};
void fourBehind(QPainter &p, int)
{
    SceneParts::drawTower(p, QRectF(-20, 10, 40, 60), stone);
    SceneParts::drawGround(p, 96, QColor(110, 70, 30));
}
void fourFront(QPainter &p, int)
{
    p.save();
    p.setBrush(Qt::NoBrush);
    QPainterPath swag(QPointF(-76, -70));
    swag.quadTo(QPointF(-53, -40), QPointF(-30, -74));
    swag.quadTo(QPointF(0, -40), QPointF(30, -74));
    swag.quadTo(QPointF(53, -40), QPointF(76, -70));
    p.setPen(QPen(leafGreen.darker(120), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(swag);
    for (int i = 0; i <= 20; ++i) {
        const QPointF at = swag.pointAtPercent(i / 20.0);
        ArtShapes::drawRose(p, at, 4.5, i % 3 ? rose : QColor(255, 210, 60), gold);
    }
    p.restore();
    drawSmallPerson(p, {-16, 120}, 84, QColor(200, 80, 60), true);
    drawSmallPerson(p, {16, 120}, 80, QColor(240, 200, 70), true);
}

// 5: strife: five staves clash in a brawl.
const SymbolPlace fiveWands[] = {{{-10, -4}, 170, -48}, {{8, 6}, 170, -18}, {{0, -10}, 170, 14}, {{-6, 4}, 170, 40}, {{6, 0}, 170, 68}};
void fiveBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 100, QColor(100, 60, 30));
    for (const QPointF at : {QPointF(-60, 110), QPointF(0, 118), QPointF(60, 112)})
        ArtShapes::drawCloud(p, at, 70, QColor(190, 150, 110, 150));
}
void fiveFront(QPainter &p, int)
{
    for (const SymbolPlace &wand : fiveWands)
        drawHand(p, gripOf(wand), 1.6);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 120));
    for (const QPointF spark : {QPointF(-14, -34), QPointF(18, -28), QPointF(0, -52)})
        p.drawPolygon(ArtShapes::star(spark, 9, 3, 4, 45));
}

// 6: victory: the rider comes home crowned with laurel, the crowd's staves raised.
const SymbolPlace sixWands[] = {{{26, -52}, 130}, {{-88, -16}, 120}, {{-66, -24}, 120}, {{-44, -16}, 120}, {{64, -10}, 120}, {{86, -18}, 120}};
void sixBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 100, QColor(100, 60, 30));
    for (const double x : {-88.0, -66.0, -44.0, 64.0, 86.0})
        drawSmallPerson(p, {x, 112}, 90, QColor(150, 110, 70));
}
void sixFront(QPainter &p, int)
{
    const QPointF saddle = drawHorse(p, QPointF(-14, 126), 0.95, ivory);
    Person rider = seatedSideways(saddle, 120);
    rider.clothes = QColor(200, 50, 40);
    reach(rider, 1, gripOf(sixWands[0]));
    drawPerson(p, rider);
    drawHand(p, gripOf(sixWands[0]), rider.scale);
    // The victor's wreaths: on the head and on the staff.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(leafGreen, 4));
    p.drawEllipse(QPointF(26, -112), 12, 7);
    p.drawArc(QRectF(rider.head.x() - 12, rider.head.y() - 14, 24, 14), 0, 180 * 16);
}

// 7: holding the high ground alone against six staves rising from below.
const SymbolPlace sevenWands[] = {{{-4, -34}, 140, 62}, {{-4, 92}, 110, -18}, {{22, 96}, 110, -8}, {{44, 88}, 110, 4},
                                  {{64, 96}, 110, -12}, {{84, 90}, 110, 8},   {{4, 110}, 100, 12}};
void sevenBehind(QPainter &p, int)
{
    QPainterPath hill(QPointF(-100, 20));
    hill.quadTo(QPointF(-40, 14), QPointF(10, 60));
    hill.lineTo(QPointF(40, 130));
    hill.lineTo(QPointF(-100, 130));
    hill.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 70, 40));
    p.drawPath(hill);
    Person defender = standingIn({-46, 26}, 130, leafGreen.darker(110));
    const QPointF grip = gripOf(sevenWands[0]);
    reach(defender, 0, grip);
    reach(defender, 1, sevenWands[0].centre + QPointF(16, -14));
    drawPerson(p, defender);
}

// 8: swift news: eight staves fly side by side through the air.
std::vector<SymbolPlace> eightWands()
{
    std::vector<SymbolPlace> wands;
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
    for (int i = 0; i < 6; ++i) {
        const QPointF start(-96 + i * 8, 40 + i * 12);
        p.drawLine(start, start + QPointF(30, -17));
    }
}

// 9: battle-weary but standing guard, head bandaged, before a fence of staves.
std::vector<SymbolPlace> nineWands()
{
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
    reach(guard, 0, grip + QPointF(-4, -18));
    drawPerson(p, guard);
    p.setPen(QPen(ivory, 5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(guard.head.x() - 13, guard.head.y() - 16, 26, 16), 10 * 16, 160 * 16);
    drawHand(p, grip, guard.scale);
}

// 10: the burden: bent under a bundle of ten staves, trudging to town.
std::vector<SymbolPlace> tenWands()
{
    std::vector<SymbolPlace> wands;
    for (int i = 0; i < 10; ++i)
        wands.push_back({QPointF(-24 + i * 6, -26 + (i % 2) * 8), 150, -16 + i * 3.5});
    return wands;
}
void tenBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 90, QColor(100, 64, 36));
    SceneParts::drawHouse(p, QPointF(76, 92), 30);
    SceneParts::drawTower(p, QRectF(54, 50, 14, 40), stone);
}
void tenFront(QPainter &p, int)
{
    Person bearer = standingIn({0, 126}, 150, QColor(200, 120, 40));
    const double s = bearer.scale;
    // Stooped: the head and shoulders pushed forward under the load.
    bearer.head += QPointF(12 * s, 10 * s);
    bearer.neck += QPointF(10 * s, 8 * s);
    bearer.knees[1] += QPointF(6 * s, 0);
    reach(bearer, 0, {-8, 24});
    reach(bearer, 1, {18, 20});
    drawPerson(p, bearer);
}

} // namespace

MinorScene wandsScene(int number)
{
    auto scene = [](const auto &places, SceneLayer behind, SceneLayer front = nullptr) {
        return MinorScene{std::vector<SymbolPlace>(std::begin(places), std::end(places)), behind, front};
    };
    switch (number) {
    case 2: return scene(twoWands, twoBehind, twoFront);
    case 3: return scene(threeWands, threeBehind, threeFront);
    case 4: return scene(fourWands, fourBehind, fourFront);
    case 5: return scene(fiveWands, fiveBehind, fiveFront);
    case 6: return scene(sixWands, sixBehind, sixFront);
    case 7: return scene(sevenWands, sevenBehind);
    case 8: return scene(eightWands(), eightBehind);
    case 9: return scene(nineWands(), nineBehind, nineFront);
    case 10: return scene(tenWands(), tenBehind, tenFront);
    default: return {};
    }
}
