// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Swords: the mind and its conflicts, told with blades crossed, hung, carried and driven home.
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

// Builds the pictures of the Swords cards two to ten. Each card has a set of blade places, a layer
// drawn behind them and, for cards 2, 5, 6, 7 and 9, a layer drawn in front; swordsScene picks
// these by number and swordsKey picks the matching key lines. In scenes 2, 5 and 7 the figure is
// drawn behind the blades and only its hands are repainted in front, so the hands close over the
// hilts. The hand points come from one shared helper or shared constants, so blades and hands
// cannot drift apart. Every markSymbol name used in a layer appears in that card's key table. The
// grey is the muted sea colour shared by cards 2, 5 and 8.
const QColor grey(120, 124, 140);

// 2: a stalemate: blindfolded, arms crossed over two blades, refusing to choose.
Person twoSwordsSitter()
{
    // The sitter is rebuilt from these fixed values on every call, so twoSwords, twoBehind and
    // twoFront all get the same hand points; change the pose only here.
    Person sitter = seated(QPointF(0, 64), 140);
    sitter.clothes = ivory.darker(115);
    sitter.gown = true;
    sitter.blindfold = true;
    crossArms(sitter);
    return sitter;
}
std::vector<SymbolPlace> twoSwords()
{
    const Person sitter = twoSwordsSitter();
    // Each blade is gripped at one of the sitter's hands and turned 34 degrees one way or the
    // other, so the two lean as mirror images.
    return {grippedAt(sitter.hands[0], 150, 34), grippedAt(sitter.hands[1], 150, -34)};
}
void twoBehind(QPainter &p, int)
{
    SceneParts::drawNightMoon(p, QPointF(70, -104), 14);
    markSymbol(p, "moon", QRectF(56, -118, 28, 28));
    SceneParts::drawWaves(p, QRectF(-100, 30, 200, 60), grey);
    markSymbol(p, "sea", QRectF(-100, 30, 200, 60));
    // The stone block from y 64 to 100 rests on the ground line at 100, and its top matches the
    // seat point the sitter was placed at.
    SceneParts::drawGround(p, 100, QColor(70, 70, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawRect(QRectF(-36, 64, 72, 36));
    // The whole figure goes into the behind layer, under the blades; twoFront repaints only the
    // hands.
    const Person sitter = twoSwordsSitter();
    drawPerson(p, sitter);
    // The blindfold mark is a 28 by 12 box centred across the head point, reaching from 6 above it
    // to 6 below.
    markSymbol(p, "blindfold", QRectF(sitter.head.x() - 14, sitter.head.y() - 6, 28, 12));
}
void twoFront(QPainter &p, int)
{
    // The hands are repainted after the blades so the fingers sit over the hilts.
    for (const QPointF &hand : twoSwordsSitter().hands)
        drawHand(p, hand, 1.17);
}

// 3: heartbreak: a heart pierced by three blades under a storm.
const SymbolPlace threeSwords[] = {{{-22, 4}, 150, 140}, {{0, 8}, 160, 180}, {{22, 4}, 150, 220}};
void threeBehind(QPainter &p, int)
{
    // The rain goes first, the clouds over its top, and the heart last in this layer so nothing of
    // the storm covers it; the blades are then drawn over the heart.
    SceneParts::drawRain(p, QRectF(-100, -90, 200, 220), QColor(180, 190, 220, 170));
    for (const double x : {-64.0, 0.0, 64.0})
        ArtShapes::drawCloud(p, QPointF(x, -104), 90, QColor(110, 112, 130));
    markSymbol(p, "storm", QRectF(-100, -130, 200, 60));
    SceneParts::drawHeart(p, QPointF(0, 24), 80, rose);
    markSymbol(p, "heart", QRectF(-90, -20, 180, 100));
}

// 4: rest: lying still on a tomb, three blades hung above, one laid along the side.
const SymbolPlace fourSwords[] = {{{-46, -74}, 90, 180}, {{0, -82}, 90, 180}, {{46, -74}, 90, 180}, {{0, 90}, 130, -90}};
void fourBehind(QPainter &p, int)
{
    // The tomb body spans y 58 to 118, and the lid, 8 high from y 52, is drawn after it so it
    // overlaps the body's top edge.
    p.setPen(ArtShapes::outline(stone, 1.4));
    p.setBrush(stone.darker(120));
    p.drawRect(QRectF(-84, 58, 168, 60));
    p.setBrush(stone);
    p.drawRect(QRectF(-90, 52, 180, 8));
    markSymbol(p, "tomb", QRectF(-90, 52, 180, 66));
    // The lying figure is posed by setting every joint directly instead of using a standing or
    // seated helper. Each pair of knees, feet, elbows and hands shares one point, so the two limbs
    // overlap as seen from the side.
    Person sleeper;
    sleeper.scale = 1.0;
    sleeper.clothes = QColor(200, 180, 120);
    sleeper.gown = true;
    sleeper.head = {-66, 38};
    sleeper.neck = {-52, 40};
    sleeper.hip = {-6, 42};
    sleeper.knees = {QPointF(30, 44), QPointF(30, 44)};
    sleeper.feet = {QPointF(62, 50), QPointF(62, 50)};
    sleeper.elbows = {QPointF(-40, 32), QPointF(-40, 32)};
    sleeper.hands = {QPointF(-30, 22), QPointF(-30, 22)};
    sleeper.gown = false;
    sleeper.legs = sleeper.clothes.darker(115);
    drawPerson(p, sleeper);
    markSymbol(p, "resting figure", QRectF(-80, 14, 150, 40));
}

// 5: a hollow win: the victor gathers the blades while the beaten walk away.
const QPointF fiveShoulderHand(-46, 14), fiveSideHand(22, 52);
// Three blade places come from the same two hand points that the victor reaches to and fiveFront
// repaints, so hands and hilts meet. Two share the shoulder hand at -32 and -16 degrees, fanned 16
// apart, and the third hangs nearly inverted at 168 from the side hand. The last two lie on the
// ground at 80 and -96 degrees.
const SymbolPlace fiveSwords[] = {grippedAt(fiveShoulderHand, 120, -32), grippedAt(fiveShoulderHand, 120, -16),
                                  grippedAt(fiveSideHand, 110, 168), {{-60, 116}, 100, 80}, {{60, 120}, 100, -96}};
void fiveBehind(QPainter &p, int)
{
    ArtShapes::drawCloud(p, QPointF(-50, -110), 80, QColor(120, 120, 140));
    ArtShapes::drawCloud(p, QPointF(60, -96), 70, QColor(120, 120, 140));
    SceneParts::drawWaves(p, QRectF(-100, 0, 200, 24), grey);
    SceneParts::drawGround(p, 30, QColor(80, 80, 90));
    // Two small figures of height 56, at x 56 and 80, seen from behind with heads dropped 4 units,
    // read as walking off.
    for (const double x : {56.0, 80.0}) {
        Person loser = standingIn({x, 44}, 56, QColor(70, 80, 110));
        loser.facingAway = true;
        loser.head += QPointF(0, 4);
        drawPerson(p, loser);
    }
    markSymbol(p, "the beaten", QRectF(42, -20, 52, 66));
    // The victor is drawn after the beaten, so wherever they overlap he stands in front.
    Person victor = standingIn({-14, 124}, 160, QColor(200, 90, 60));
    reach(victor, 0, fiveShoulderHand);
    reach(victor, 1, fiveSideHand);
    drawPerson(p, victor);
    // A sly smile over the shoulder.
    p.setPen(QPen(QColor(150, 60, 60), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(victor.head + QPointF(-2, 7), victor.head + QPointF(7, 4));
    // The box starts 12 above the head, and its height of 136 minus the head's y always ends it at
    // y 124, whatever the head height.
    markSymbol(p, "victor", QRectF(-50, victor.head.y() - 12, 80, 136 - victor.head.y()));
}
void fiveFront(QPainter &p, int)
{
    // These are the same constants the blade grips use, so moving one moves both the fist and the
    // hilt.
    drawHand(p, fiveShoulderHand, 1.33);
    drawHand(p, fiveSideHand, 1.33);
}

// 6: moving on: a ferry carries the travellers and six blades to calmer water.
// The blades stand upright in the bow; the passengers sit amidships in front of them.
const std::vector<SymbolPlace> sixSwords = symbolsAlong(6, {-82, 8}, {-42, 8}, 84);
void sixBehind(QPainter &p, int)
{
    // The far shore is the mountain and ground band high in the frame; the near water from y 60
    // lies where the hull is drawn in front.
    SceneParts::drawMountains(p, -50, QColor(80, 84, 100));
    SceneParts::drawGround(p, -10, QColor(60, 70, 100));
    SceneParts::drawWaves(p, QRectF(-100, 60, 200, 70), QColor(110, 140, 190));
    markSymbol(p, "far shore", QRectF(-100, -50, 200, 40));
}
void sixFront(QPainter &p, int)
{
    // The passengers are drawn in the front layer so they sit over the blades, and before the hull
    // so the hull hides their lower bodies.
    Person traveller = seated(QPointF(-10, 44), 96);
    traveller.clothes = QColor(120, 100, 150);
    traveller.hooded = true;
    traveller.facingAway = true;
    traveller.head += QPointF(0, 4);
    drawPerson(p, traveller);
    // The box bottom is fixed at y 44: the top is head.y - 16 and the height is 60 - head.y.
    markSymbol(p, "hooded passenger", QRectF(-30, traveller.head.y() - 16, 40, 60 - traveller.head.y()));
    Person child = seated(QPointF(16, 46), 64);
    child.clothes = QColor(200, 160, 80);
    child.facingAway = true;
    drawPerson(p, child);
    // The hull has a flat gunwale at y 40 from x -90 to 76 and curves down at both ends to a keel
    // at y 74.
    QPainterPath hull(QPointF(-90, 40));
    hull.lineTo(QPointF(76, 40));
    hull.quadTo(QPointF(70, 70), QPointF(40, 74));
    hull.lineTo(QPointF(-70, 74));
    hull.quadTo(QPointF(-86, 66), QPointF(-90, 40));
    p.setPen(ArtShapes::outline(wood, 1.4));
    p.setBrush(wood);
    p.drawPath(hull);
    markSymbol(p, "ferry", QRectF(-90, 40, 166, 34));
    Person ferryman = standingIn({56, 40}, 110, QColor(60, 90, 70));
    // Both hands reach up near the pole line drawn next, from (30, -50) to (84, 110); the pole is
    // painted after the ferryman, so it passes over his hands.
    reach(ferryman, 0, {38, -24});
    reach(ferryman, 1, {50, -6});
    drawPerson(p, ferryman);
    p.setPen(QPen(wood.lighter(130), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(30, -50), QPointF(84, 110));
    markSymbol(p, "ferryman", QRectF(30, -50, 56, 160));
}

// 7: stealth: tiptoeing away from the camp with an armful of five blades, two left standing.
const QPointF sevenGrip(50, 36);
std::vector<SymbolPlace> sevenSwords()
{
    // The stolen blades gathered by their hilts, fanning back over the thief's shoulder.
    std::vector<SymbolPlace> swords;
    // Five grips share one point, with angles -84 + 11i: -84, -73, -62, -51 and -40, so the
    // gathered blades fan through 44 degrees over the shoulder.
    for (int i = 0; i < 5; ++i)
        swords.push_back(grippedAt(sevenGrip, 104, -84 + i * 11));
    // The two left behind stand inverted among the tents on the left, at 180 and 176 degrees.
    swords.push_back({{-84, 72}, 80, 180});
    swords.push_back({{-62, 78}, 80, 176});
    return swords;
}
Person sevenThief()
{
    Person thief = standingIn({58, 124}, 150, QColor(200, 120, 50));
    // The feet and knees are overridden into a long stride, and the hands close a few units either
    // side of sevenGrip, on the gathered hilts.
    thief.feet = {QPointF(30, 124), QPointF(84, 110)};
    thief.knees = {QPointF(38, 96), QPointF(72, 92)};
    reach(thief, 0, sevenGrip + QPointF(-4, 2));
    reach(thief, 1, sevenGrip + QPointF(6, -2));
    return thief;
}
void sevenBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 40, QColor(96, 96, 84));
    // The sleeping camp: striped tents behind the two blades left behind.
    const struct { double x, base, size; } tents[] = {{-64, 40, 40}, {-20, 50, 34}, {-80, 62, 30}};
    for (const auto &tent : tents) {
        QPolygonF canvas;
        // Each tent is a triangle 1.4 times its height wide with the apex above its centre; a rose
        // stripe runs from apex to base, and a dark door triangle 12 wide rises 0.45 of the
        // height.
        canvas << QPointF(tent.x - tent.size * 0.7, tent.base) << QPointF(tent.x, tent.base - tent.size)
               << QPointF(tent.x + tent.size * 0.7, tent.base);
        p.setPen(ArtShapes::outline(QColor(210, 180, 100), 1));
        p.setBrush(QColor(210, 180, 100));
        p.drawPolygon(canvas);
        p.setPen(QPen(rose.darker(120), 3));
        p.drawLine(QPointF(tent.x, tent.base - tent.size), QPointF(tent.x, tent.base));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 30));
        p.drawPolygon(QPolygonF() << QPointF(tent.x - 6, tent.base) << QPointF(tent.x, tent.base - tent.size * 0.45)
                                  << QPointF(tent.x + 6, tent.base));
    }
    markSymbol(p, "camp", QRectF(-100, 0, 110, 62));
    // The thief is drawn over the camp in the behind layer; sevenFront repeats only his hands.
    drawPerson(p, sevenThief());
    markSymbol(p, "thief", QRectF(20, -40, 80, 166));
}
void sevenFront(QPainter &p, int)
{
    for (const QPointF &hand : sevenThief().hands)
        drawHand(p, hand, 1.25);
}

// 8: trapped by fear: bound and blindfolded among blades that do not quite close the way.
const SymbolPlace eightSwords[] = {{{-84, 56}, 100, 180}, {{-64, 64}, 100, 180}, {{-44, 56}, 100, 180}, {{-86, 96}, 70, 180},
                                   {{44, 56}, 100, 180},  {{64, 64}, 100, 180},  {{84, 56}, 100, 180},  {{86, 96}, 70, 180}};
void eightBehind(QPainter &p, int)
{
    SceneParts::drawTower(p, QRectF(-20, -96, 40, 60), stone);
    markSymbol(p, "castle", QRectF(-20, -104, 40, 68));
    SceneParts::drawGround(p, -36, QColor(80, 80, 90));
    SceneParts::drawWaves(p, QRectF(-100, 104, 200, 26), grey);
    // The arm points are set from the hip and scaled by s, so the arms stay pinned to the sides at
    // any figure height.
    Person captive = standingIn({0, 124}, 170, QColor(190, 60, 70));
    captive.gown = true;
    captive.blindfold = true;
    const double s = captive.scale;
    captive.elbows = {captive.hip + QPointF(-18 * s, -14 * s), captive.hip + QPointF(18 * s, -14 * s)};
    captive.hands = {captive.hip + QPointF(-10 * s, 2 * s), captive.hip + QPointF(10 * s, 2 * s)};
    drawPerson(p, captive);
    // The ropes wound round arms and body.
    p.setPen(QPen(QColor(230, 210, 160), 3));
    // Five cords lie 14 scaled units apart, starting 14 below the neck. The right end drops a
    // fixed 6 units, unscaled, so each cord slants by the same amount.
    for (int i = 0; i < 5; ++i) {
        const double y = captive.neck.y() + (14 + i * 14) * s;
        p.drawLine(QPointF(-22 * s, y), QPointF(22 * s, y + 6));
    }
    markSymbol(p, "blindfold", QRectF(captive.head.x() - 14 * s, captive.head.y() - 5 * s, 28 * s, 12 * s));
    markSymbol(p, "ropes", QRectF(-24 * s, captive.neck.y() + 10 * s, 48 * s, 72 * s));
}

// 9: a sleepless night: sitting up in bed, head in hands, nine blades on the dark wall.
// Nine blades laid one above the other across the dark wall, shifted alternately left and
// right so each guard stands apart; the top guard stays clear of the frame.
std::vector<SymbolPlace> nineSwords()
{
    // Spreading 88 units over eight gaps puts the nine centres 11 apart, from y -102 to -14, each
    // turned 90 degrees to lie across.
    std::vector<SymbolPlace> swords = symbolsAlong(9, {0, -102}, {0, -14}, 100, 90);
    for (std::size_t i = 0; i < swords.size(); ++i)
        swords[i].centre.rx() += i % 2 ? 14 : -14;
    return swords;
}
void nineBehind(QPainter &p, int)
{
    // A nearly opaque dark fill over the whole 200 by 260 frame is the night wall the blades lie
    // on.
    p.fillRect(QRectF(-100, -130, 200, 260), QColor(8, 8, 14, 200));
}
void nineFront(QPainter &p, int)
{
    // The sleeper, bed and quilt are all in the front layer, so wherever they overlap the blades
    // they cover them.
    Person sleeper = seated(QPointF(0, 56), 130);
    sleeper.clothes = ivory.darker(110);
    const double s = sleeper.scale;
    // The head is dropped 8 scaled units, and both hands reach to just beside and below it, which
    // gives the head-in-hands pose.
    sleeper.head += QPointF(0, 8 * s);
    reach(sleeper, 0, sleeper.head + QPointF(-6 * s, 2 * s));
    reach(sleeper, 1, sleeper.head + QPointF(6 * s, 2 * s));
    p.setPen(ArtShapes::outline(wood, 1.4));
    p.setBrush(wood);
    p.drawRect(QRectF(-92, 20, 12, 100));
    drawPerson(p, sleeper);
    // The quilt over the legs, squares of the colours of a restless mind.
    p.setPen(ArtShapes::outline(rose, 1));
    // Nine columns of 19 and three rows of 16 cover x -86 to 85 and y 56 to 104, the same box
    // marked as the quilt; the parity of row plus column alternates the two colours in a
    // checkerboard.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 9; ++col) {
            p.setBrush((row + col) % 2 ? rose.darker(130) : QColor(60, 80, 150));
            p.drawRect(QRectF(-86 + col * 19, 56 + row * 16, 19, 16));
        }
    p.setBrush(wood);
    // The bed rail from y 104 to 120 sits directly under the quilt's last row.
    p.drawRect(QRectF(-90, 104, 180, 16));
    markSymbol(p, "head in hands", QRectF(-24, sleeper.head.y() - 14, 48, 40));
    markSymbol(p, "quilt", QRectF(-86, 56, 171, 48));
}

// 10: rock bottom: the fallen figure face down, ten blades driven into the back, and the
// first light of dawn beyond: it cannot get worse, so it can only get better.
std::vector<SymbolPlace> tenSwords()
{
    // The points run along the back from the shoulders to the thighs and the hilts fan out
    // above, alternately long and short, so every blade stands apart.
    std::vector<SymbolPlace> swords;
    for (int i = 0; i < 10; ++i) {
        // The points run from x -62 to 49.6 in steps of 12.4, sinking 0.6 each step from y 78.
        // Lengths alternate 84 for even i and 64 for odd i. Angles of 162 + 4i run from 162 to
        // 198, even about 180.
        const QPointF point(-62 + i * 12.4, 78 + i * 0.6);
        swords.push_back(pointedAt(point, i % 2 ? 64 : 84, 180 - 18 + i * 4));
    }
    return swords;
}
void tenBehind(QPainter &p, int)
{
    // The gradient runs from dark at y -130 to gold at y 40. The 0.55 stop falls near y -36 and
    // the 0.8 stop near y 6, so the warm band sits low, where dawn is marked.
    QLinearGradient sky(0, -130, 0, 40);
    sky.setColorAt(0, QColor(22, 24, 44));
    sky.setColorAt(0.55, QColor(70, 60, 96));
    sky.setColorAt(0.8, QColor(220, 120, 70));
    sky.setColorAt(1, QColor(255, 214, 110));
    p.fillRect(QRectF(-100, -130, 200, 170), sky);
    markSymbol(p, "dawn", QRectF(-100, -10, 200, 50));
    SceneParts::drawMountains(p, 22, QColor(54, 50, 70));
    SceneParts::drawWaves(p, QRectF(-100, 36, 200, 34), QColor(90, 90, 130));
    SceneParts::drawGround(p, 70, QColor(86, 78, 80));
    // The figure is posed joint by joint at scale 1.4, lying face down from the head at x -80 to
    // the feet near x 88.
    Person fallen;
    fallen.clothes = ivory.darker(115);
    fallen.legs = QColor(130, 96, 70);
    fallen.scale = 1.4;
    fallen.head = {-80, 90};
    fallen.neck = {-62, 93};
    fallen.hip = {10, 94};
    fallen.knees = {QPointF(48, 96), QPointF(48, 100)};
    fallen.feet = {QPointF(86, 98), QPointF(88, 106)};
    fallen.elbows = {QPointF(-74, 110), QPointF(-48, 112)};
    fallen.hands = {QPointF(-92, 112), QPointF(-30, 116)};
    fallen.facingAway = true;
    drawPerson(p, fallen);
    // A red cloak thrown over the back.
    QPainterPath cloak(QPointF(-56, 76));
    cloak.cubicTo(QPointF(-30, 72), QPointF(0, 74), QPointF(20, 80));
    cloak.lineTo(QPointF(16, 108));
    cloak.cubicTo(QPointF(-10, 112), QPointF(-36, 112), QPointF(-52, 106));
    cloak.closeSubpath();
    p.setPen(ArtShapes::outline(QColor(180, 36, 40), 1.2));
    p.setBrush(QColor(180, 36, 40));
    p.drawPath(cloak);
    markSymbol(p, "fallen figure", QRectF(-96, 76, 190, 44));
}

const KeyLine twoKey[] = {
    {"blindfold", "A blindfold and arms crossed over two blades: refusing to see, a choice held off."},
    {"sea", "The sea behind her: feelings shut out but still moving beneath."},
    {"moon", "A crescent moon: intuition and what is not yet clear."},
};
const KeyLine threeKey[] = {
    {"heart", "A heart pierced by three blades: grief, a painful truth, the sting of loss."},
    {"storm", "Cloud and rain: sorrow let out; the storm passes once it has fallen."},
};
const KeyLine fourKey[] = {
    {"resting figure", "A figure lying still with hands at prayer: rest, recovery, a pause before going on."},
    {"tomb", "The stone tomb: a deep quiet, withdrawing from the fray for a while."},
    {"swords", "Three blades hung above, one laid aside: troubles set down but not forgotten."},
};
const KeyLine fiveKey[] = {
    {"victor", "The smirking victor gathering the blades: a win that costs more than it gains."},
    {"the beaten", "Two walking away, heads down: defeat and the bitterness of a lost quarrel."},
};
const KeyLine sixKey[] = {
    {"hooded passenger", "A hooded figure carried across: leaving a sorrow behind, moving on quietly."},
    {"ferry", "The boat crossing the water: a passage from troubled waters to calmer ones."},
    {"ferryman", "The ferryman poling the boat: help along the way through a hard transition."},
    {"far shore", "The far shore: a calmer place ahead, reached in time."},
};
const KeyLine sevenKey[] = {
    {"thief", "A figure tiptoeing off with five blades: stealth, cunning, getting away with something."},
    {"camp", "The sleeping camp: those who are deceived, and the risk of being seen."},
};
const KeyLine eightKey[] = {
    {"blindfold", "A blindfold: not seeing the way out that is there."},
    {"ropes", "Loose ropes: a trap made more by fear and belief than by force."},
    {"castle", "The castle far behind: the safety that can be walked back to."},
};
const KeyLine nineKey[] = {
    {"head in hands", "Sitting up in bed, head in hands: anxiety and sleepless worry."},
    {"swords", "Nine blades on the dark wall: fears that loom large at night but do not touch you."},
    {"quilt", "A bright quilt: comfort still close at hand, even amid the worry."},
};
const KeyLine tenKey[] = {
    {"fallen figure", "A figure lying with ten blades in the back: a painful ending, rock bottom."},
    {"dawn", "First light on the horizon: it cannot get worse; a new day is coming."},
};

} // namespace

KeyLines swordsKey(int number)
{
    // The key tables run from two to ten in order, with none for the Ace; numberedKey picks the
    // entry for the number.
    static const KeyLines keys[] = {twoKey, threeKey, fourKey, fiveKey, sixKey, sevenKey, eightKey, nineKey, tenKey};
    return numberedKey(keys, number);
}

MinorScene swordsScene(int number)
{
    // The lambda copies any range with begin and end, a C array or a vector, into the scene's
    // symbol list; the front layer defaults to none.
    auto scene = [](const auto &places, SceneLayer behind, SceneLayer front = nullptr) {
        return MinorScene{std::vector<SymbolPlace>(std::begin(places), std::end(places)), behind, front};
    };
    switch (number) {
    case 2: return scene(twoSwords(), twoBehind, twoFront);
    // The outer blades, at 140 and 220 degrees, sit 40 either side of the middle one at 180, and
    // at x -22 and 22, so the three fan symmetrically about x 0, where the heart is drawn.
    case 3: return scene(threeSwords, threeBehind);
    // Three blades hang at 180 degrees above the tomb, the middle one 8 higher; the fourth, at -90
    // degrees and centred at y 90, lies across the face of the tomb.
    case 4: return scene(fourSwords, fourBehind);
    case 5: return scene(fiveSwords, fiveBehind, fiveFront);
    case 6: return scene(sixSwords, sixBehind, sixFront);
    case 7: return scene(sevenSwords(), sevenBehind, sevenFront);
    // Four blades on each side, three tall ones between x ±44 and ±84 and a shorter one at ±86,
    // all inverted at 180, leave the middle from -44 to 44 open for the captive.
    case 8: return scene(eightSwords, eightBehind);
    case 9: return scene(nineSwords(), nineBehind, nineFront);
    case 10: return scene(tenSwords(), tenBehind);
    // Any other number, the Ace included, gives an empty scene with no symbols and null layers.
    default: return {};
    }
}
