// SPDX-License-Identifier: GPL-3.0-or-later
// The numbered Cups: feelings and bonds, told with cups held, shared, spilled and left behind.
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

// Water running out of a tipped cup's mouth into a pool on the ground.
void spill(QPainter &p, QPointF mouth, QPointF pool)
{
    // The curve's control point (mouth.x, pool.y) makes the water drop straight down from the
    // mouth, then bend sideways into a 14×4 pool at its end. save/restore keeps the pen and brush
    // changes local.
    p.save();
    QPainterPath stream(mouth);
    stream.quadTo(QPointF(mouth.x(), pool.y()), pool);
    p.setPen(QPen(QColor(140, 190, 255, 220), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 240, 200));
    p.drawEllipse(pool, 14, 4);
    p.restore();
}

// 2: two people pledge themselves to each other, each offering a cup.
const SymbolPlace twoCups[] = {{{-22, -6}, 44}, {{22, -6}, 44}};
// The unnamed int keeps the signature a SceneLayer. None of these layers read it.
void twoBehind(QPainter &p, int)
{
    SceneParts::drawMeadow(p, 104, leafGreen, true);
    p.setPen(ArtShapes::outline(ivory, 1));
    p.setBrush(ivory);
    // The heart is drawn over two ivory leaves angled ±70 degrees at (±14, -92), which form its
    // wings.
    for (int side : {-1, 1})
        p.drawPath(ArtShapes::leaf(QPointF(side * 14, -92), 32, 8, side * 70));
    SceneParts::drawHeart(p, QPointF(0, -86), 22, rose);
    markSymbol(p, "winged heart", QRectF(-48, -112, 96, 48));
    Person left = standingIn({-52, 122}, 150, QColor(200, 70, 90));
    left.gown = true;
    reach(left, 1, {-22, 16});
    Person right = standingIn({52, 122}, 156, QColor(60, 110, 200));
    reach(right, 0, {22, 16});
    drawPerson(p, left);
    drawPerson(p, right);
    markSymbol(p, "the pair", QRectF(-80, -20, 160, 144));
}

// 3: three friends dance in a ring, cups raised together.
const SymbolPlace threeCups[] = {{{-48, -74}, 36}, {{0, -88}, 36}, {{48, -74}, 36}};
void threeBehind(QPainter &p, int)
{
    SceneParts::drawMeadow(p, 96, leafGreen, true);
    // The middle dancer stands 8 higher (base 116). The leftmost raises hand 1 and the others hand
    // 0, each 20 below its cup's centre. The free hand drops out sideways: left for the first
    // dancer, right for the other two.
    const QColor dresses[] = {QColor(210, 80, 80), ivory.darker(110), QColor(230, 170, 50)};
    const double xs[] = {-56, 0, 56};
    for (int i = 0; i < 3; ++i) {
        Person dancer = standingIn({xs[i], i == 1 ? 116.0 : 124.0}, 140, dresses[i]);
        dancer.gown = true;
        reach(dancer, i == 0 ? 1 : 0, threeCups[i].centre + QPointF(0, 20));
        reach(dancer, i == 0 ? 0 : 1, dancer.neck + QPointF(i == 0 ? -30 : 30, 24));
        drawPerson(p, dancer);
    }
    markSymbol(p, "three dancers", QRectF(-90, -40, 180, 166));
    markSymbol(p, "flowers", QRectF(-100, 80, 200, 50));
}

// 4: sulking under a tree, arms folded, blind to the fourth cup a cloud offers.
const SymbolPlace fourCups[] = {{{-6, 104}, 34}, {{30, 104}, 34}, {{66, 104}, 34}, {{50, -58}, 38}};
void fourBehind(QPainter &p, int)
{
    SceneParts::drawMeadow(p, 92, leafGreen, false);
    SceneParts::drawTree(p, QPointF(-62, 100), 190);
    markSymbol(p, "tree", QRectF(-100, -100, 96, 200));
    Person sulker = seated(QPointF(-44, 60), 130);
    sulker.clothes = QColor(150, 60, 140);
    crossArms(sulker);
    drawPerson(p, sulker);
    markSymbol(p, "folded arms", QRectF(-70, 0, 52, 100));
}
void fourFront(QPainter &p, int)
{
    ArtShapes::drawCloud(p, QPointF(74, -24), 52, QColor(236, 236, 248));
    // The hand sits at y -36, just under the fourth cup's bottom edge: centre -58 plus half of 38.
    drawHand(p, QPointF(50, -36), 1.2);
    markSymbol(p, "cup from a cloud", QRectF(30, -80, 74, 70));
}

// 5: grief over what is lost, the back turned on the two cups that still stand.
const SymbolPlace fiveCups[] = {{{-60, 40}, 38, -100}, {{58, 44}, 38, 100}, {{40, 74}, 38, 96}, {{-62, 106}, 40}, {{66, 108}, 40}};
void fiveBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 20, QColor(40, 36, 50));
    SceneParts::drawWaves(p, QRectF(-100, -24, 200, 30), water.darker(140));
    // A bridge over the river back to the house in the distance.
    p.setPen(QPen(stone, 5));
    p.setBrush(Qt::NoBrush);
    // The bridge is an arc from 20 to 160 degrees over the river, with a small tower at its right
    // end for the house.
    p.drawArc(QRectF(20, -30, 70, 40), 20 * 16, 140 * 16);
    SceneParts::drawTower(p, QRectF(72, -62, 18, 30), stone.darker(110));
    markSymbol(p, "bridge", QRectF(20, -66, 80, 56));
}
void fiveFront(QPainter &p, int)
{
    // The spills are drawn before the mourner so the figure stands in front of them.
    spill(p, QPointF(-76, 42), QPointF(-80, 62));
    spill(p, QPointF(74, 46), QPointF(84, 64));
    spill(p, QPointF(56, 76), QPointF(64, 92));
    Person mourner = standingIn({0, 118}, 164, QColor(24, 22, 30));
    mourner.facingAway = true;
    mourner.hooded = true;
    mourner.gown = true;
    drawPerson(p, mourner);
    markSymbol(p, "mourner", QRectF(-26, -80, 52, 200));
    markSymbol(p, "spilled cups", QRectF(-84, 22, 168, 74));
    markSymbol(p, "two standing cups", QRectF(-76, 86, 158, 42));
}

// 6: childhood memories: an older child hands a younger one a cup of flowers.
const SymbolPlace sixCups[] = {{{8, 6}, 34}, {{-72, 102}, 32}, {{-26, 108}, 32}, {{22, 108}, 32}, {{70, 102}, 32}, {{-70, 20}, 32}};
void sixBehind(QPainter &p, int)
{
    SceneParts::drawGround(p, 84, QColor(70, 60, 50));
    SceneParts::drawHouse(p, QPointF(60, -10), 60);
    p.setPen(Qt::NoPen);
    p.setBrush(stone);
    p.drawRect(QRectF(-84, 36, 28, 48));
    Person older = standingIn({-26, 96}, 120, QColor(200, 80, 60));
    reach(older, 1, {4, 26});
    Person younger = standingIn({42, 96}, 84, ivory.darker(115));
    younger.gown = true;
    reach(younger, 0, {14, 24});
    drawPerson(p, older);
    drawPerson(p, younger);
    markSymbol(p, "children", QRectF(-46, -40, 104, 136));
    markSymbol(p, "old house", QRectF(20, -70, 80, 64));
}
void sixFront(QPainter &p, int)
{
    for (const SymbolPlace &cup : sixCups)
        for (int i = -1; i <= 1; ++i)
            ArtShapes::drawRose(p, cup.centre + QPointF(i * 7, -cup.height * 0.44 - (i == 0 ? 5 : 0)), 4, ivory, gold);
    markSymbol(p, "flowers", QRectF(-90, -20, 180, 112));
}

// 7: daydreams: seven cups on clouds, each holding a different temptation.
const SymbolPlace sevenCups[] = {{{-66, -62}, 34}, {{-22, -70}, 34}, {{22, -70}, 34}, {{66, -62}, 34},
                                 {{-44, 10}, 34},  {{0, 4}, 34},     {{44, 10}, 34}};
void sevenBehind(QPainter &p, int)
{
    // Six translucent clouds (alpha 170), three per row at y -38 and 34.
    for (double y : {-44.0, 28.0})
        for (double x : {-60.0, 0.0, 60.0})
            ArtShapes::drawCloud(p, QPointF(x, y + 6), 80, QColor(210, 210, 236, 170));
    markSymbol(p, "clouds", QRectF(-100, -70, 200, 110));
}
void sevenFront(QPainter &p, int)
{
    // Above each cup its vision: a castle, jewels, a wreath, a serpent, a face, a dragon's
    // fire and a star.
    const QPointF tops[7] = {{-66, -90}, {-22, -98}, {22, -98}, {66, -90}, {-44, -18}, {0, -24}, {44, -18}};
    SceneParts::drawTower(p, QRectF(tops[0].x() - 7, tops[0].y() - 10, 14, 16), stone.lighter(120));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 220, 255));
    p.drawPolygon(ArtShapes::star(tops[1], 8, 4, 4));
    p.setPen(QPen(leafGreen, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(tops[2], 8, 8);
    QPainterPath serpent(tops[3] + QPointF(-8, 6));
    serpent.cubicTo(tops[3] + QPointF(-2, -10), tops[3] + QPointF(2, 12), tops[3] + QPointF(8, -6));
    p.setPen(QPen(QColor(120, 200, 80), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(serpent);
    p.setPen(ArtShapes::outline(skin, 1));
    p.setBrush(skin);
    p.drawEllipse(tops[4], 7, 8);
    SceneParts::drawFlames(p, tops[5].x() - 10, tops[5].x() + 10, tops[5].y() + 6, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(ArtShapes::star(tops[6], 9, 4, 5));
    Person dreamer = standingIn({0, 160}, 130, QColor(20, 18, 26));
    dreamer.facingAway = true;
    reach(dreamer, 1, dreamer.neck + QPointF(30, -24));
    drawPerson(p, dreamer);
    markSymbol(p, "visions", QRectF(-80, -110, 160, 100));
    markSymbol(p, "dreamer", QRectF(-30, 20, 70, 110));
}

// 8: walking away by moonlight from a stack of cups, one gap in it, towards the mountains.
const SymbolPlace eightCups[] = {{{-84, 106}, 30}, {{-62, 106}, 30}, {{-40, 106}, 30}, {{-18, 106}, 30},
                                 {{4, 106}, 30},   {{-73, 76}, 30},  {{-51, 76}, 30},  {{-7, 76}, 30}};
void eightBehind(QPainter &p, int)
{
    SceneParts::drawNightMoon(p, QPointF(-30, -84), 22);
    markSymbol(p, "moon", QRectF(-52, -106, 44, 44));
    // Moon, mountains and ground are drawn in that order, each over the last.
    SceneParts::drawMountains(p, -24, QColor(50, 46, 70));
    markSymbol(p, "mountains", QRectF(-100, -24, 200, 50));
    SceneParts::drawGround(p, 70, QColor(30, 40, 60));
    Person wanderer = standingIn({50, 58}, 96, QColor(170, 40, 40));
    wanderer.facingAway = true;
    wanderer.hooded = true;
    // The feet are spread apart for a walking stride. The staff line is drawn after the figure,
    // near the lowered hand 1.
    wanderer.feet = {wanderer.feet[0] + QPointF(-5, 0), wanderer.feet[1] + QPointF(6, -4)};
    reach(wanderer, 1, wanderer.hip + QPointF(16, -2));
    drawPerson(p, wanderer);
    p.setPen(QPen(wood.lighter(120), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(64, -6), QPointF(68, 60));
    markSymbol(p, "wanderer", QRectF(30, -50, 42, 110));
    markSymbol(p, "gap in the cups", QRectF(-40, 62, 30, 28));
}

// 9: the wish granted: a contented figure sits before a row of nine cups.
const SymbolPlace nineCups[9] = {{{-84, -72}, 28}, {{-63, -80}, 28}, {{-42, -86}, 28}, {{-21, -90}, 28}, {{0, -92}, 28},
                                 {{21, -90}, 28},  {{42, -86}, 28},  {{63, -80}, 28},  {{84, -72}, 28}};
void nineBehind(QPainter &p, int)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 110, 190));
    // A curved band between two quadratics bowed upward, 14 thick at the edges, forms the shelf
    // under the cup arc.
    QPainterPath shelf(QPointF(-100, -54));
    shelf.quadTo(QPointF(0, -80), QPointF(100, -54));
    shelf.lineTo(QPointF(100, -40));
    shelf.quadTo(QPointF(0, -66), QPointF(-100, -40));
    p.drawPath(shelf);
    SceneParts::drawGround(p, 96, QColor(50, 40, 50));
    p.setBrush(wood);
    p.drawRect(QRectF(-50, 60, 100, 14));
    Person host = seated(QPointF(0, 60), 150);
    host.clothes = QColor(220, 140, 40);
    crossArms(host);
    drawPerson(p, host);
    // A broad smile and a red cap: well pleased.
    p.setPen(QPen(QColor(150, 60, 60), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Same lower-arc smile as the sun, 200 to 340 degrees. The cap is the upper half of a 30×26
    // chord over the head.
    p.drawArc(QRectF(host.head.x() - 8, host.head.y() + 2, 16, 10), 200 * 16, 140 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(rose);
    p.drawChord(QRectF(host.head.x() - 15, host.head.y() - 22, 30, 26), 0, 180 * 16);
    // The rectangle's bottom works out to 74, the same value used elsewhere for the host's lower
    // edge: (head.y - 22) + (96 - head.y).
    markSymbol(p, "contented host", QRectF(-40, host.head.y() - 22, 80, 96 - host.head.y()));
    markSymbol(p, "cups", QRectF(-100, -108, 200, 50));
}

// 10: lasting happiness: a family under a rainbow of cups.
std::vector<SymbolPlace> tenCups()
{
    std::vector<SymbolPlace> cups;
    for (int i = 0; i < 10; ++i)
        cups.push_back({ArtShapes::polar(QPointF(0, 24), 96, -72 + i * 16), 24});
    return cups;
}
void tenBehind(QPainter &p, int)
{
    // Five half-ellipse arcs around (0, 24), the cups' centre, with radii 86 down to 62 in steps
    // of 6. The pen is 6 wide, so the bands touch. The mark's 89 is 86 plus half the pen, and -65
    // is 24 - 89.
    const QColor bands[] = {QColor(230, 60, 60), QColor(240, 160, 40), QColor(240, 230, 80), QColor(90, 190, 90), QColor(70, 130, 230)};
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 5; ++i) {
        p.setPen(QPen(bands[i], 6));
        const double r = 86 - i * 6;
        p.drawArc(QRectF(-r, 24 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    markSymbol(p, "rainbow", QRectF(-89, -65, 178, 89));
    SceneParts::drawMeadow(p, 80, leafGreen, true);
    SceneParts::drawHouse(p, QPointF(70, 70), 34);
    markSymbol(p, "home", QRectF(48, 36, 44, 34));
}
void tenFront(QPainter &p, int)
{
    Person one = standingIn({-46, 124}, 110, QColor(200, 70, 60));
    Person two = standingIn({-18, 124}, 104, QColor(70, 110, 200));
    two.gown = true;
    reach(one, 0, one.neck + QPointF(-24, -30));
    // Hand 1 of the first figure reaches the second's neck, an arm around the partner.
    reach(one, 1, two.neck + QPointF(2, 10));
    reach(two, 1, two.neck + QPointF(24, -30));
    drawPerson(p, one);
    drawPerson(p, two);
    drawSmallPerson(p, {24, 124}, 60, QColor(240, 200, 60), true);
    drawSmallPerson(p, {50, 124}, 54, QColor(120, 200, 120), true);
    markSymbol(p, "family", QRectF(-80, 0, 150, 126));
}

// Each first field matches a markSymbol label in the same card's layers. "flowers" appears for
// both 3 and 6, which is fine because the tables are per card.
const KeyLine twoKey[] = {
    {"the pair", "Two people pledging cups to each other: a bond, attraction and partnership of equals."},
    {"winged heart", "The winged heart above them: love raised by what they share."},
};
const KeyLine threeKey[] = {
    {"three dancers", "Three friends dancing with cups raised: friendship, celebration and community."},
    {"flowers", "Flowers at their feet: a time of plenty and good cheer."},
};
const KeyLine fourKey[] = {
    {"folded arms", "Sitting with arms folded: apathy, turning inward, not seeing what is offered."},
    {"cup from a cloud", "A cup held out from a cloud: a new chance, unnoticed."},
    {"tree", "The tree at the back: withdrawal into thought and rest."},
};
const KeyLine fiveKey[] = {
    {"mourner", "The cloaked mourner: grief and regret over what is lost."},
    {"spilled cups", "Three cups spilled: the loss that holds all the attention."},
    {"two standing cups", "Two cups still standing behind: what remains, once you turn round to see it."},
    {"bridge", "The bridge back to the house: the way home, open when ready."},
};
const KeyLine sixKey[] = {
    {"children", "An older child handing a younger one a cup: kindness, innocence and shared memories."},
    {"flowers", "White flowers in the cups: the gifts of the past and simple joy."},
    {"old house", "The old house: the home of childhood, nostalgia."},
};
const KeyLine sevenKey[] = {
    {"visions", "Each cup holding a different vision: choices, wishful thinking and temptations."},
    {"clouds", "The cups resting on clouds: dreams not yet grounded in reality."},
    {"dreamer", "The dark figure before them: the one who must choose among illusions."},
};
const KeyLine eightKey[] = {
    {"wanderer", "A cloaked traveller with a staff walking away: leaving what no longer fulfils."},
    {"gap in the cups", "A gap in the stacked cups: something missing that no gain can fill."},
    {"moon", "The moon overhead: a time of change guided by intuition."},
    {"mountains", "Mountains ahead: a harder, higher search for meaning."},
};
const KeyLine nineKey[] = {
    {"contented host", "The well-fed figure sitting with folded arms: satisfaction, a wish come true."},
    {"cups", "Nine cups lined up on display: comfort, pleasure and plenty."},
};
const KeyLine tenKey[] = {
    {"rainbow", "A rainbow of cups: blessing and harmony that lasts."},
    {"family", "A couple with arms raised and children dancing: family joy and belonging."},
    {"home", "The house in the distance: a settled home and lasting happiness."},
};

} // namespace

KeyLines cupsKey(int number)
{
    // Cards 2 to 10 are listed in order. Built once, as a static. How a number maps to an entry is
    // left to numberedKey.
    static const KeyLines keys[] = {twoKey, threeKey, fourKey, fiveKey, sixKey, sevenKey, eightKey, nineKey, tenKey};
    return numberedKey(keys, number);
}

MinorScene cupsScene(int number)
{
    // The lambda copies any range, fixed array or vector, into the scene's places. The front layer
    // defaults to null for cards 2, 3, 8 and 9.
    auto scene = [](const auto &places, SceneLayer behind, SceneLayer front = nullptr) {
        return MinorScene{std::vector<SymbolPlace>(std::begin(places), std::end(places)), behind, front};
    };
    switch (number) {
    case 2: return scene(twoCups, twoBehind);
    case 3: return scene(threeCups, threeBehind);
    case 4: return scene(fourCups, fourBehind, fourFront);
    case 5: return scene(fiveCups, fiveBehind, fiveFront);
    case 6: return scene(sixCups, sixBehind, sixFront);
    case 7: return scene(sevenCups, sevenBehind, sevenFront);
    case 8: return scene(eightCups, eightBehind);
    case 9: return scene(nineCups, nineBehind);
    case 10: return scene(tenCups(), tenBehind, tenFront);
    // Numbers outside 2 to 10 get a default-built scene.
    default: return {};
    }
}
