// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Pentacles: work, money and the body, told with coins earned, kept, shared and grown.
#include "MinorScene.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SymbolKey.h"

#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace Figures;

namespace {

// 2: juggling two coins in an endless loop while the ships ride the waves.
const SymbolPlace twoPentacles[] = {{{-34, -44}, 44}, {{34, -44}, 44}};
// Background layer for the Two, painted before the coins. The int is the suit group that
// drawMinorScene passes to each layer; every layer in this file ignores it.
void twoBehind(QPainter &p, int)
{
    SceneParts::drawWaves(p, QRectF(-100, 20, 200, 50), water);
    markSymbol(p, "waves", QRectF(-100, 20, 200, 50));
    SceneParts::drawGround(p, 96, QColor(60, 80, 40));
    // Feet at y 126 and both hands raised to (±34, -20). Each coin sits at x ±34, y -44 with
    // height 44, so its lower edge is near -22 and each hand lands just beneath a coin, as if
    // holding it up.
    Person juggler = standingIn({0, 126}, 150, QColor(200, 90, 50));
    reach(juggler, 0, {-34, -20});
    reach(juggler, 1, {34, -20});
    drawPerson(p, juggler);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 90, 50).darker(150));
    // The hat is placed relative to the head, so it follows wherever standingIn puts it. The crown
    // block spans head.y - 34 to head.y - 8, and the brim spans head.y - 10 to head.y - 6,
    // overlapping the block's base.
    p.drawRect(QRectF(juggler.head.x() - 9, juggler.head.y() - 34, 18, 26));
    p.drawRect(QRectF(juggler.head.x() - 15, juggler.head.y() - 10, 30, 4));
    // The top is head.y - 34, the hat's top. The height of 160 - head.y always puts the bottom at
    // y 126, the juggler's foot line, whatever the head height.
    markSymbol(p, "juggler", QRectF(-40, juggler.head.y() - 34, 80, 160 - juggler.head.y()));
}
// Front layer, drawn after the coins, so the loop lies over them.
void twoFront(QPainter &p, int)
{
    // Centred at y -44, the height both coins share, so the figure-eight crosses both coins.
    ArtShapes::drawInfinity(p, QPointF(0, -44), 150, QColor(120, 220, 110), 4);
    markSymbol(p, "endless loop", QRectF(-78, -84, 156, 80));
}

// 3: teamwork: the mason at work on the arch while two others hold the plan.
const SymbolPlace threePentacles[] = {{{0, -86}, 34}, {{-24, -52}, 34}, {{24, -52}, 34}};
void threeBehind(QPainter &p, int)
{
    // One path traces the outer edge over the apex at -128, then runs back along the inner edge at
    // x ±56 over a lower apex at -104. Closing it leaves a band 24 units thick, so the doorway
    // stays unfilled.
    QPainterPath arch(QPointF(-80, 130));
    arch.lineTo(QPointF(-80, -30));
    arch.quadTo(QPointF(-76, -110), QPointF(0, -128));
    arch.quadTo(QPointF(76, -110), QPointF(80, -30));
    arch.lineTo(QPointF(80, 130));
    arch.lineTo(QPointF(56, 130));
    arch.lineTo(QPointF(56, -24));
    arch.quadTo(QPointF(52, -88), QPointF(0, -104));
    arch.quadTo(QPointF(-52, -88), QPointF(-56, -24));
    arch.lineTo(QPointF(-56, 130));
    arch.closeSubpath();
    p.setPen(ArtShapes::outline(stone, 1.4));
    p.setBrush(stone.lighter(110));
    p.drawPath(arch);
    markSymbol(p, "arch", QRectF(-80, -128, 160, 258));
    p.setBrush(QColor(50, 40, 50));
    // A one-unit dark strip at y 129 across the 112-unit opening between the inner edges, marking
    // the doorway's foot.
    p.drawRect(QRectF(-56, 130 - 1, 112, 1));
    SceneParts::drawGround(p, 112, QColor(60, 50, 50));
    p.setBrush(wood);
    // A plank whose top at y 82 is the mason's foot point in threeFront, so he stands on it. It
    // sits in this back layer, so he is painted over it.
    p.drawRect(QRectF(-60, 82, 44, 8));
    p.drawRect(QRectF(-56, 90, 6, 26));
    p.drawRect(QRectF(-26, 90, 6, 26));
}
void threeFront(QPainter &p, int)
{
    // The right hand goes to (-20, -14), where the chisel line starts. The chisel rises to (-10,
    // -30), toward the coins on the arch at y -52 and -86.
    Person mason = standingIn({-38, 82}, 100, QColor(90, 130, 60));
    reach(mason, 1, {-20, -14});
    drawPerson(p, mason);
    p.setPen(QPen(wood, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-20, -14), QPointF(-10, -30));
    markSymbol(p, "mason", QRectF(-60, -40, 50, 124));
    Person monk = standingIn({26, 124}, 110, QColor(90, 70, 60));
    monk.hooded = true;
    monk.gown = true;
    Person patron = standingIn({62, 124}, 104, QColor(150, 70, 150));
    // The two hands meet at (44, 60) and (50, 62), inside the plan sheet drawn next at x 38..58, y
    // 50..66. Drawing the sheet after both figures puts it over their hands.
    reach(monk, 1, {44, 60});
    reach(patron, 0, {50, 62});
    drawPerson(p, monk);
    drawPerson(p, patron);
    p.setPen(ArtShapes::outline(ivory, 1));
    p.setBrush(ivory);
    p.drawRect(QRectF(38, 50, 20, 16));
    markSymbol(p, "plan", QRectF(38, 50, 20, 16));
    markSymbol(p, "monk and patron", QRectF(6, 20, 80, 106));
}

// 4: holding on tight: a coin clutched to the chest, one on the crown, two under the feet.
const SymbolPlace fourPentacles[] = {{{0, -96}, 34}, {{0, 32}, 44}, {{-24, 110}, 34}, {{24, 110}, 34}};
void fourBehind(QPainter &p, int)
{
    // Five towers 40 units apart, from x -96 to 64. Odd i raises the top from y 20 to -4, which
    // staggers the skyline.
    for (int i = 0; i < 5; ++i)
        SceneParts::drawTower(p, QRectF(-96 + i * 40, 20 - (i % 2) * 24, 24, 100), stone.darker(140));
    markSymbol(p, "city", QRectF(-96, -20, 192, 116));
    SceneParts::drawGround(p, 96, QColor(50, 60, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawRect(QRectF(-40, 60, 80, 26));
    // The feet are moved to (±24, 96), above the two lower coins at (±24, 110). The coins are
    // drawn after this layer, so they cover the lower part of the feet.
    Person miser = seated(QPointF(0, 56), 150);
    miser.clothes = QColor(170, 50, 50);
    miser.gown = true;
    miser.feet = {QPointF(-24, 96), QPointF(24, 96)};
    // The hands go to (±14, 26), the same points where fourFront draws hands. The arms are painted
    // under the chest coin at (0, 32) and the hands over it, which makes the grip.
    reach(miser, 0, {-14, 26});
    reach(miser, 1, {14, 26});
    drawPerson(p, miser);
}
void fourFront(QPainter &p, int)
{
    // The arms wrapped round the coin, hands gripping its rim.
    drawHand(p, QPointF(-14, 26), 1.25);
    drawHand(p, QPointF(14, 26), 1.25);
    markSymbol(p, "clutched coin", QRectF(-24, 10, 48, 46));
    // The crown coin at y -96 with height 34 spans about -113 to -79, so this box at -114..-78
    // just encloses it.
    markSymbol(p, "coin on the crown", QRectF(-12, -114, 24, 36));
    markSymbol(p, "coins under the feet", QRectF(-42, 96, 84, 34));
}

// 5: hard times: two in the snow pass a lit window without looking up.
const SymbolPlace fivePentacles[] = {{{-20, -90}, 24}, {{20, -90}, 24}, {{0, -68}, 24}, {{-20, -46}, 24}, {{20, -46}, 24}};
void fiveBehind(QPainter &p, int)
{
    SceneParts::drawTower(p, QRectF(-60, -80, 120, 200), stone.darker(150));
    // Straight sides from y -20 to -96 are joined by a curve whose control point at -128 peaks the
    // arch. The glow is drawn first, so the window covers its centre.
    QPainterPath window(QPointF(-38, -20));
    window.lineTo(QPointF(-38, -96));
    window.quadTo(QPointF(0, -128), QPointF(38, -96));
    window.lineTo(QPointF(38, -20));
    window.closeSubpath();
    ArtShapes::drawGlow(p, QPointF(0, -60), 90, QColor(255, 200, 90, 140));
    p.setPen(QPen(QColor(60, 40, 30), 3));
    p.setBrush(QColor(240, 170, 60));
    p.drawPath(window);
    markSymbol(p, "lit window", QRectF(-38, -112, 76, 92));
    // Ground in a pale blue-white, standing for the snow.
    SceneParts::drawGround(p, 100, QColor(220, 226, 240));
}
void fiveFront(QPainter &p, int)
{
    Person lame = standingIn({-30, 124}, 110, QColor(110, 100, 90));
    // Head and neck are pushed down and forward, so the figure stoops.
    lame.head += QPointF(6, 8);
    lame.neck += QPointF(4, 6);
    // Hands at (-46, 48) and (-12, 48). The crutch lines start 4 units above each hand, at y 44,
    // and run down to about y 126.
    reach(lame, 0, {-46, 48});
    reach(lame, 1, {-12, 48});
    Person shawled = standingIn({36, 122}, 120, QColor(80, 90, 110));
    shawled.hooded = true;
    shawled.gown = true;
    crossArms(shawled);
    drawPerson(p, lame);
    drawPerson(p, shawled);
    p.setPen(QPen(wood, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-46, 44), QPointF(-50, 126));
    p.drawLine(QPointF(-12, 44), QPointF(-8, 126));
    p.setPen(Qt::NoPen);
    p.setBrush(ivory);
    // The multipliers 47 and 71, wrapped mod 192 and 230, scatter 40 flakes over x -96..95 and y
    // -124..105 with no randomness, so every render places them alike. For i = 3: x = -96 + 141 =
    // 45 and y = -124 + 213 = 89.
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(-96 + (i * 47) % 192, -124 + (i * 71) % 230), 1.8, 1.8);
    markSymbol(p, "snow", QRectF(-100, -130, 200, 260));
    markSymbol(p, "two in need", QRectF(-60, -10, 130, 136));
}

// 6: generosity: the giver weighs with scales and hands coins to those in need.
const SymbolPlace sixPentacles[] = {{{-70, -92}, 28}, {{-42, -102}, 28}, {{-14, -108}, 28},
                                    {{14, -108}, 28}, {{42, -102}, 28},  {{70, -92}, 28}};
// The Six has no front layer, so the six coins arcing overhead are painted over everything drawn
// here.
void sixBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 100, QColor(60, 70, 40));
    Person giver = standingIn({0, 124}, 150, QColor(170, 60, 60));
    giver.gown = true;
    reach(giver, 0, {-34, -30});
    reach(giver, 1, {34, 20});
    drawPerson(p, giver);
    // The scales held level in the raised hand.
    p.setPen(QPen(gold, 2.2));
    p.setBrush(Qt::NoBrush);
    // The post rises from y -34, just above the raised hand at (-34, -30), to the beam at -52. The
    // beam spans x -54 to -14, centred on the post.
    p.drawLine(QPointF(-34, -34), QPointF(-34, -52));
    p.drawLine(QPointF(-54, -52), QPointF(-14, -52));
    for (const double x : {-54.0, -14.0})
        p.drawChord(QRectF(x - 8, -48, 16, 10), 180 * 16, 180 * 16);
    markSymbol(p, "scales", QRectF(-62, -54, 56, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    // Three coins from (42, 32) to (50, 56), stepping 4 right and 12 down, falling from the
    // lowered hand at (34, 20).
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(42 + i * 4, 32 + i * 12), 3, 3);
    for (const double x : {-62.0, 58.0}) {
        Person beggar = kneeling({x, 124}, 100);
        beggar.clothes = QColor(100, 90, 80);
        // The hand reaches 16 right and 16 up from this figure's own neck, so it follows wherever
        // kneeling places the neck at x -62 or 58.
        reach(beggar, 1, beggar.neck + QPointF(16, -16));
        drawPerson(p, beggar);
    }
    markSymbol(p, "giver", QRectF(-30, -30, 60, 156));
    markSymbol(p, "kneeling pair", QRectF(-96, 40, 192, 86));
}

// 7: patience: leaning on the hoe, weighing the harvest still growing on the bush.
const SymbolPlace sevenPentacles[] = {{{20, -34}, 30}, {{56, -46}, 30}, {{84, -20}, 30}, {{30, 4}, 30},
                                      {{64, 2}, 30},   {{48, 36}, 30},  {{-4, 110}, 30}};
void sevenBehind(QPainter &p, int)
{
    SceneParts::drawMeadow(p, 92, leafGreen, false);
    p.setPen(ArtShapes::outline(leafGreen, 1.2));
    p.setBrush(leafGreen.darker(150));
    // Radii 52 and 62 about (52, -6) span x 0..104 and y -68..56, the same box as the bush label.
    // Six of the seven coins fall inside it; the seventh lies at (-4, 110).
    p.drawEllipse(QPointF(52, -6), 52, 62);
    p.setBrush(leafGreen.darker(120));
    for (int i = 0; i < 12; ++i)
        p.drawPath(ArtShapes::leaf(QPointF(52, 40), 60, 8, -80 + i * 14));
    markSymbol(p, "bush", QRectF(0, -68, 104, 124));
    Person farmer = standingIn({-52, 124}, 150, QColor(170, 120, 60));
    farmer.head += QPointF(6, 4);
    reach(farmer, 0, {-32, 10});
    reach(farmer, 1, {-28, 0});
    drawPerson(p, farmer);
    // The handle runs from (-26, -10), near both hands at (-32, 10) and (-28, 0), down to (-16,
    // 124). A flat-capped blade 6 units thick then runs along y 122 from x -16 to 2.
    p.setPen(QPen(wood.lighter(110), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-26, -10), QPointF(-16, 124));
    p.setPen(QPen(steel, 6, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(-16, 122), QPointF(2, 122));
    markSymbol(p, "hoe", QRectF(-28, -12, 32, 138));
    markSymbol(p, "farmer", QRectF(-80, -40, 60, 166));
}

// 8: the apprentice at the bench, carving one coin after another.
const SymbolPlace eightPentacles[] = {{{80, -104}, 26}, {{80, -76}, 26}, {{80, -48}, 26}, {{80, -20}, 26},
                                      {{80, 8}, 26},    {{80, 36}, 26},  {{20, 42}, 30},  {{-20, 114}, 26}};
void eightBehind(QPainter &p, int)
{
    SceneParts::drawTower(p, QRectF(-90, -40, 24, 60), stone.darker(130));
    SceneParts::drawGround(p, 96, QColor(70, 60, 40));
    p.setPen(ArtShapes::outline(wood, 1.2));
    p.setBrush(wood);
    // A tall post at x 76..84; the six finished coins hang down it at x 80.
    p.drawRect(QRectF(76, -120, 8, 250));
    // The bench top spans y 58..68, with legs down to 118. The carved coin at (20, 42), height 30,
    // ends near y 57 and so rests on the top. The rectangle at (-70, 70) is the stool under the
    // seated worker.
    p.drawRect(QRectF(-4, 58, 50, 10));
    p.drawRect(QRectF(0, 68, 6, 50));
    p.drawRect(QRectF(36, 68, 6, 50));
    p.drawRect(QRectF(-70, 70, 40, 8));
    markSymbol(p, "bench", QRectF(-4, 58, 50, 60));
    Person worker = seatedSideways(QPointF(-44, 64), 140);
    worker.clothes = QColor(90, 130, 170);
    reach(worker, 0, {10, 30});
    reach(worker, 1, {10, 8});
    drawPerson(p, worker);
}
void eightFront(QPainter &p, int)
{
    // The chisel runs from the lower hand at (10, 30) to (18, 36), touching the coin on the bench.
    // The hand is drawn again over it so the fist closes on the chisel.
    p.setPen(QPen(steel, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 30), QPointF(18, 36));
    p.setPen(QPen(wood, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 8), QPointF(2, -6));
    drawHand(p, QPointF(10, 30), 1.17);
    markSymbol(p, "apprentice", QRectF(-70, -20, 92, 130));
    markSymbol(p, "finished coins", QRectF(64, -118, 32, 168));
}

// 9: at ease among her vines: comfort earned and enjoyed alone.
const SymbolPlace ninePentacles[] = {{{-78, -84}, 28}, {{-78, -50}, 28}, {{-78, -16}, 28}, {{-78, 18}, 28}, {{-66, 56}, 28},
                                     {{78, -84}, 28},  {{78, -50}, 28},  {{78, -16}, 28},  {{78, 18}, 28}};
void nineBehind(QPainter &p, int)
{
    SceneParts::drawMeadow(p, 90, leafGreen, true);
    // Two vines, at x -78 and 78. Leaves are mirrored (60 degrees left, -60 right), and grapes are
    // set 14 units toward the centre, 16 below each leaf, every 34 units from y -104.
    for (const double x : {-78.0, 78.0}) {
        p.setPen(QPen(leafGreen.darker(140), 4));
        p.drawLine(QPointF(x, -120), QPointF(x, 100));
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(leafGreen);
            p.drawPath(ArtShapes::leaf(QPointF(x, -104 + i * 34), 18, 6, x < 0 ? 60 : -60));
            p.setBrush(QColor(110, 50, 140));
            p.drawEllipse(QPointF(x + (x < 0 ? 14 : -14), -88 + i * 34), 4, 5);
        }
    }
    markSymbol(p, "vines", QRectF(-96, -120, 192, 220));
    Person lady = standingIn({6, 124}, 170, QColor(236, 190, 60));
    lady.gown = true;
    // The glove is at (-30, -38). The falcon's body at (-30, -52), with vertical radius 11,
    // reaches down to -41 just above the glove, and its head sits at -64.
    reach(lady, 0, {-30, -38});
    reach(lady, 1, lady.hip + QPointF(10, -8));
    drawPerson(p, lady);
    // The hooded falcon resting on her glove.
    p.setPen(ArtShapes::outline(QColor(120, 90, 60), 1));
    p.setBrush(QColor(130, 96, 60));
    p.drawEllipse(QPointF(-30, -52), 7, 11);
    p.setBrush(rose);
    p.drawEllipse(QPointF(-30, -64), 5, 5);
    markSymbol(p, "falcon", QRectF(-38, -70, 16, 30));
    // As with the juggler, a top of head.y - 14 and a height of 140 - head.y always end the box at
    // y 126.
    markSymbol(p, "lady", QRectF(-34, lady.head.y() - 14, 70, 140 - lady.head.y()));
}

// 10: legacy: three generations at home beneath the family's wealth.
const SymbolPlace tenPentacles[] = {{{0, -108}, 24},  {{32, -90}, 24},  {{-32, -90}, 24}, {{32, -54}, 24}, {{-32, -54}, 24},
                                    {{0, -36}, 24},   {{32, -18}, 24},  {{-32, -18}, 24}, {{0, 0}, 24},    {{0, 36}, 24}};
void tenBehind(QPainter &p, int)
{
    p.setPen(ArtShapes::outline(stone, 1.2));
    p.setBrush(stone.darker(110));
    // A wall fills the card: an outer rectangle, then an inner arched edge at x ±72 rising to an
    // apex at -118. All ten coin centres lie within x ±32, inside the opening.
    QPainterPath arch(QPointF(-100, 130));
    arch.lineTo(QPointF(-100, -130));
    arch.lineTo(QPointF(100, -130));
    arch.lineTo(QPointF(100, 130));
    arch.lineTo(QPointF(72, 130));
    arch.lineTo(QPointF(72, -60));
    arch.quadTo(QPointF(72, -112), QPointF(0, -118));
    arch.quadTo(QPointF(-72, -112), QPointF(-72, -60));
    arch.lineTo(QPointF(-72, 130));
    arch.closeSubpath();
    p.drawPath(arch);
    markSymbol(p, "archway", QRectF(-100, -130, 200, 260));
    SceneParts::drawGround(p, 104, QColor(70, 80, 50));
}
void tenFront(QPainter &p, int)
{
    Person elder = seated(QPointF(-60, 84), 110);
    elder.clothes = QColor(150, 60, 140);
    elder.gown = true;
    elder.hair = ivory;
    drawPerson(p, elder);
    drawHound(p, {-24, 126}, 1.0, ivory.darker(120), false, false);
    Person one = standingIn({20, 126}, 100, QColor(200, 80, 50));
    Person two = standingIn({44, 126}, 96, QColor(70, 120, 200));
    two.gown = true;
    // One's hand reaches 10 units below two's neck, placing an arm round their shoulders.
    reach(one, 1, two.neck + QPointF(0, 10));
    drawPerson(p, one);
    drawPerson(p, two);
    drawSmallPerson(p, {64, 126}, 54, QColor(240, 200, 60));
    markSymbol(p, "elder", QRectF(-84, 14, 48, 112));
    markSymbol(p, "dog", QRectF(-48, 96, 40, 30));
    // An overall label spanning from the elder to the standing pair, x -84..80.
    markSymbol(p, "three generations", QRectF(-84, 14, 164, 112));
}

// Each first string is the label passed to markSymbol in that card's layers; for example,
// "juggler", "endless loop" and "waves" appear in twoBehind and twoFront.
const KeyLine twoKey[] = {
    {"juggler", "A figure juggling two coins: balancing demands, keeping several things going."},
    {"endless loop", "The endless loop binding the coins: the ongoing flow of give and take."},
    {"waves", "The high waves behind: ups and downs, ridden with flexibility."},
};
const KeyLine threeKey[] = {
    {"mason", "The mason at work on the arch: skill, craft and work done well."},
    {"monk and patron", "Two who hold the plan and consult the builder: teamwork and shared vision."},
    {"plan", "The plan in their hands: careful design before building."},
    {"arch", "The church arch: work that serves something larger and lasts."},
};
const KeyLine fourKey[] = {
    {"clutched coin", "A coin clutched to the chest: holding on tight, control and saving."},
    {"coin on the crown", "A coin on the head: thoughts ruled by possessions."},
    {"coins under the feet", "Coins under both feet: standing firm on material security."},
    {"city", "The city behind: worldly status, kept at a distance."},
};
const KeyLine fiveKey[] = {
    {"two in need", "Two poor figures in the snow, one on crutches: hardship, illness and feeling left out."},
    {"lit window", "The lit window they pass: help is near, if only they looked up."},
    {"snow", "Falling snow: a cold, hard time."},
};
const KeyLine sixKey[] = {
    {"giver", "The giver handing out coins: generosity and sharing what you have."},
    {"scales", "The scales in the other hand: fairness; giving and receiving in balance."},
    {"kneeling pair", "Two kneeling to receive: need, and the power that lies with the giver."},
};
const KeyLine sevenKey[] = {
    {"farmer", "The farmer leaning on the hoe: pausing to weigh the results of long work."},
    {"bush", "The bush heavy with coins: growth that takes time; the harvest is not yet in."},
    {"hoe", "The hoe: steady effort and patience."},
};
const KeyLine eightKey[] = {
    {"apprentice", "The apprentice at the bench, carving a coin: diligence and learning a trade."},
    {"finished coins", "The finished coins hung up in a row: skill built one piece at a time."},
    {"bench", "The work bench: dedicated, careful practice."},
};
const KeyLine nineKey[] = {
    {"lady", "The lady at ease in her garden: independence and comfort earned for herself."},
    {"falcon", "The hooded falcon on her glove: discipline and refinement under control."},
    {"vines", "The vines heavy with grapes: abundance and the fruits of labour."},
};
const KeyLine tenKey[] = {
    {"three generations", "Three generations together: family wealth, legacy and tradition."},
    {"elder", "The elder sitting aside: the wisdom and inheritance passed down."},
    {"dog", "The dog at the elder's side: loyalty and a settled home."},
    {"archway", "The archway into the family estate: a lasting foundation."},
};

} // namespace

KeyLines pentaclesKey(int number)
{
    // Built once on first call and listed in card order from two to ten; numberedKey picks from
    // this list by number, so reordering it reassigns keys.
    static const KeyLines keys[] = {twoKey, threeKey, fourKey, fiveKey, sixKey, sevenKey, eightKey, nineKey, tenKey};
    return numberedKey(keys, number);
}

MinorScene pentaclesScene(int number)
{
    // The lambda copies a fixed array into the vector that MinorScene holds. The front layer
    // defaults to null, which drawMinorScene skips; the Six, Seven and Nine use that default.
    auto scene = [](const auto &places, SceneLayer behind, SceneLayer front = nullptr) {
        return MinorScene{std::vector<SymbolPlace>(std::begin(places), std::end(places)), behind, front};
    };
    switch (number) {
    case 2: return scene(twoPentacles, twoBehind, twoFront);
    case 3: return scene(threePentacles, threeBehind, threeFront);
    case 4: return scene(fourPentacles, fourBehind, fourFront);
    case 5: return scene(fivePentacles, fiveBehind, fiveFront);
    case 6: return scene(sixPentacles, sixBehind);
    case 7: return scene(sevenPentacles, sevenBehind);
    case 8: return scene(eightPentacles, eightBehind, eightFront);
    case 9: return scene(ninePentacles, nineBehind);
    case 10: return scene(tenPentacles, tenBehind, tenFront);
    // The Ace is handled by minorScene before this is called. Any other number outside 2..10 gives
    // an empty scene with no symbols and null layers, so drawMinorScene draws nothing for it.
    default: return {};
    }
}
