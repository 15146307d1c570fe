// SPDX-License-Identifier: GPL-3.0-or-later
// The Pages and the Knights: four young messengers and four riders, each suit in its own pose.
#include "CourtFigure.h"

#include "ArtPalette.h"
#include "CourtParts.h"
#include "Figures.h"
#include "SuitSymbols.h"
#include "SymbolKey.h"

#include <QPainter>

using namespace ArtPalette;
using namespace CourtParts;
using Figures::Person;

namespace {

// The Page of Cups stands at the shore, one hand on the hip, and a fish looks up out of
// the cup he holds: a surprise from the world of feeling.
void pageOfCups(QPainter &p, const Person &base)
{
    Person page = base;
    const double s = page.scale;
    page.hands[0] = page.hip + QPointF(-12 * s, -2 * s);
    page.elbows[0] = page.neck + QPointF(-28 * s, 20 * s);
    const QPointF hand(26, -16);
    Figures::reach(page, 1, hand);
    page.feet[1] += QPointF(6 * s, -2 * s);
    Figures::drawPerson(p, page);
    drawCap(p, page.head, s);
    Figures::holdSymbol(p, 1, hand, 58, s);
    const QPointF mouth = hand + QPointF(0, -0.47 * 58 - 0.4 * 58);
    drawFishHead(p, mouth + QPointF(-2, -6), 26, -1);
    markSymbol(p, "fish in the cup", QRectF(mouth.x() - 18, mouth.y() - 22, 30, 22));
    markSymbol(p, "hand on the hip", QRectF(page.hands[0].x() - 20, page.hands[0].y() - 24, 30, 34));
}

// The Page of Wands plants a tall staff on the ground with both hands and looks up at its
// budding tip: an eager idea, not yet acted on.
void pageOfWands(QPainter &p, const Person &base)
{
    Person page = base;
    const double s = page.scale;
    page.head += QPointF(4 * s, -1 * s);
    const double staffX = page.hip.x() + 34 * s;
    Figures::reach(page, 0, QPointF(staffX, page.hip.y() - 8 * s));
    Figures::reach(page, 1, QPointF(staffX, page.neck.y() + 6 * s));
    Figures::drawPerson(p, page);
    drawCap(p, page.head, s);
    drawSuitSymbol(p, 2, QPointF(staffX, 0), 252);
    Figures::drawHand(p, page.hands[0], s);
    Figures::drawHand(p, page.hands[1], s);
    for (int i = 0; i < 2; ++i)
        drawSalamander(p, page.neck + QPointF(-4 * s, (14 + i * 18) * s), 16 * s, i ? 160 : -20);
    markSymbol(p, "planted staff", QRectF(staffX - 16, -126, 32, 252));
    markSymbol(p, "salamanders", QRectF(page.neck.x() - 14 * s, page.neck.y() + 6 * s, 28 * s, 34 * s));
}

// The Page of Pentacles stands still and holds the coin up before the eyes in both hands,
// studying it: the careful student.
void pageOfPentacles(QPainter &p, const Person &base)
{
    Person page = base;
    const double s = page.scale;
    page.feet = {page.feet[0] + QPointF(4 * s, 0), page.feet[1] + QPointF(-4 * s, 0)};
    const QPointF coin(page.head.x() + 34 * s, page.head.y() + 16 * s);
    Figures::reach(page, 0, coin + QPointF(-16 * s, 8 * s));
    Figures::reach(page, 1, coin + QPointF(16 * s, 8 * s));
    Figures::drawPerson(p, page);
    drawCap(p, page.head, s);
    drawSuitSymbol(p, 3, coin, 44 * s);
    Figures::drawHand(p, page.hands[0], s);
    Figures::drawHand(p, page.hands[1], s);
    markSymbol(p, "coin held up", QRectF(coin.x() - 26 * s, coin.y() - 24 * s, 52 * s, 48 * s));
}

// The Page of Swords stands with feet wide apart on the windy ground and swings the sword
// up over the shoulder in both hands, birds scattering: alert, curious, quick to test.
void pageOfSwords(QPainter &p, const Person &base)
{
    Person page = base;
    const double s = page.scale;
    page.feet = {page.hip + QPointF(-36 * s, 56 * s), page.hip + QPointF(34 * s, 56 * s)};
    page.knees = {page.hip + QPointF(-22 * s, 28 * s), page.hip + QPointF(22 * s, 28 * s)};
    page.head += QPointF(-3 * s, 0);
    const QPointF grip = page.neck + QPointF(32 * s, -2 * s);
    Figures::reach(page, 0, grip + QPointF(-4 * s, 6 * s));
    Figures::reach(page, 1, grip);
    Figures::drawPerson(p, page);
    drawCap(p, page.head, s);
    Figures::holdSymbol(p, 4, grip, 120, s, 38);
    Figures::drawHand(p, page.hands[0], s);
    drawBirds(p, QPointF(-60, -104), 12);
    markSymbol(p, "raised sword", QRectF(grip.x() - 10, -130, 100, grip.y() + 150));
    markSymbol(p, "wide stance", QRectF(page.feet[0].x() - 8, page.hip.y(), page.feet[1].x() - page.feet[0].x() + 16, 100));
    markSymbol(p, "birds", QRectF(-82, -118, 44, 30));
}

} // namespace

void drawPage(QPainter &p, int group, const QColor &robe)
{
    Person page = Figures::standingIn(QPointF(-16, 122), 200, robe);
    page.legs = robe.darker(220);
    switch (group) {
    case 1: pageOfCups(p, page); break;
    case 2: pageOfWands(p, Figures::standingIn(QPointF(-30, 122), 200, robe)); break;
    case 3: pageOfPentacles(p, page); break;
    case 4: pageOfSwords(p, page); break;
    default: break;
    }
}

namespace {

struct KnightPose
{
    Figures::Gait gait;
    Crest crest;
    QColor coat;
};

KnightPose knightPose(int group)
{
    switch (group) {
    case 1: return {Figures::Gait::Walking, Crest::Wings, ivory};
    case 2: return {Figures::Gait::Rearing, Crest::Flame, QColor(170, 86, 40)};
    case 3: return {Figures::Gait::Standing, Crest::Leaves, QColor(54, 42, 38)};
    default: return {Figures::Gait::Charging, Crest::Plume, QColor(150, 152, 164)};
    }
}

} // namespace

// The Knights ride four horses four ways: the Cups knight at a slow walk offering the cup
// ahead, the Wands knight on a rearing horse with the staff raised, the Pentacles knight on
// a horse standing still, weighing the coin, the Swords knight charging, blade forward.
void drawKnight(QPainter &p, int group, const QColor &robe)
{
    const KnightPose pose = knightPose(group);
    const QPointF ground = group == 4 ? QPointF(-20, 112) : QPointF(-14, 124);
    const QPointF saddle = Figures::drawHorse(p, ground, 1.15, pose.coat, pose.gait);
    Person rider = Figures::seatedSideways(saddle, 140);
    rider.clothes = robe;
    rider.legs = robe.darker(220);
    const double s = rider.scale;
    QPointF hand;
    switch (group) {
    case 1: hand = rider.neck + QPointF(44 * s, 6 * s); break;
    case 2: hand = rider.neck + QPointF(12 * s, -18 * s); break;
    case 3: hand = rider.hip + QPointF(30 * s, -14 * s); break;
    default:
        rider.head += QPointF(8 * s, 4 * s);
        rider.neck += QPointF(6 * s, 2 * s);
        hand = rider.neck + QPointF(22 * s, -4 * s);
        break;
    }
    Figures::reach(rider, 1, hand);
    Figures::drawPerson(p, rider);
    drawHelm(p, rider.head, s, pose.crest);
    const bool tall = group == 2 || group == 4;
    Figures::holdSymbol(p, group, hand, tall ? 104 : 50, s, group == 4 ? 62 : group == 2 ? -26 : 0);
    static const char *const held[] = {"", "cup held out", "raised staff", "coin weighed", "sword forward"};
    markSymbol(p, held[group], QRectF(hand.x() - 30, hand.y() - (tall ? 100 : 56), tall ? 100 : 60, tall ? 110 : 62));
    static const char *const horses[] = {"", "walking horse", "rearing horse", "standing horse", "charging horse"};
    markSymbol(p, horses[group], QRectF(ground.x() - 80, -40, 180, ground.y() + 44));
    static const char *const crests[] = {"", "winged helmet", "flame crest", "sprig of leaves", "plume"};
    markSymbol(p, crests[group], QRectF(rider.head.x() - 34, rider.head.y() - 34, 50, 40));
    if (group == 2)
        drawSalamander(p, rider.neck + QPointF(0, 16 * s), 16 * s, 10);
    if (group == 4)
        drawBirds(p, QPointF(60, -110), 10);
}
