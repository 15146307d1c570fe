// SPDX-License-Identifier: GPL-3.0-or-later
// The Queens and the Kings: each sits in a posture of its own, on a throne carved with its
// suit's creatures, holding what tradition gives it.
#include "CourtFigure.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "CourtParts.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SuitSymbols.h"
#include "SymbolKey.h"

#include <QPainter>

using namespace ArtPalette;
using namespace CourtParts;
using Figures::Person;

namespace {

Person enthroned(QPointF seat, const QColor &robe)
{
    Person ruler = Figures::seated(seat, 190);
    ruler.clothes = robe;
    ruler.legs = robe.darker(220);
    ruler.gown = true;
    return ruler;
}

void crownQueen(QPainter &p, const Person &queen)
{
    drawCrown(p, queen.head, queen.scale, false);
}

// Cups: she lifts a closed, ornate cup to her face and gazes into it; the throne is carved
// with shells at the water's edge.
void queenOfCups(QPainter &p, const QColor &robe)
{
    drawQueenThrone(p, QPointF(0, 0), robe);
    drawScallopShell(p, QPointF(0, -82), 40);
    markSymbol(p, "shell throne", QRectF(-46, -128, 92, 48));
    for (int side : {-1, 1})
        drawFishHead(p, QPointF(side * 54, -96), 20, -side);
    markSymbol(p, "sea creatures on the throne", QRectF(-64, -112, 128, 24));
    Person queen = enthroned(QPointF(-8, 52), robe);
    const double s = queen.scale;
    queen.head += QPointF(4 * s, 0);
    const QPointF cup = queen.neck + QPointF(30 * s, -2 * s);
    Figures::reach(queen, 0, cup + QPointF(-12 * s, 18 * s));
    Figures::reach(queen, 1, cup + QPointF(10 * s, 18 * s));
    drawVeil(p, queen.head, s);
    Figures::drawPerson(p, queen);
    crownQueen(p, queen);
    drawLiddedCup(p, cup, 60);
    Figures::drawHand(p, queen.hands[0], s);
    Figures::drawHand(p, queen.hands[1], s);
    markSymbol(p, "closed cup", QRectF(cup.x() - 28, cup.y() - 32, 56, 62));
}

// Wands: she sits open, knees apart, the staff in one hand and a sunflower in the other;
// lions guard the throne and a black cat sits at her feet.
void queenOfWands(QPainter &p, const QColor &robe)
{
    drawQueenThrone(p, QPointF(0, 0), robe);
    for (int side : {-1, 1})
        drawLionHead(p, QPointF(side * 62, -30), 16);
    markSymbol(p, "lions", QRectF(-80, -48, 160, 36));
    Person queen = enthroned(QPointF(0, 52), robe);
    const double s = queen.scale;
    queen.feet = {queen.hip + QPointF(-34 * s, 34 * s), queen.hip + QPointF(34 * s, 34 * s)};
    const QPointF staffHand = queen.hip + QPointF(-30 * s, -8 * s);
    const QPointF flowerHand = queen.neck + QPointF(26 * s, 8 * s);
    Figures::reach(queen, 0, staffHand);
    Figures::reach(queen, 1, flowerHand);
    drawVeil(p, queen.head, s);
    Figures::drawPerson(p, queen);
    crownQueen(p, queen);
    Figures::holdSymbol(p, 2, staffHand, 180, s);
    drawSunflower(p, flowerHand + QPointF(6, -34), flowerHand + QPointF(0, 6), 16);
    Figures::drawHand(p, flowerHand, s);
    drawBlackCat(p, QPointF(0, 128), 40);
    markSymbol(p, "staff", QRectF(staffHand.x() - 16, staffHand.y() - 124, 32, 180));
    markSymbol(p, "sunflower", QRectF(flowerHand.x() - 8, flowerHand.y() - 48, 30, 54));
    markSymbol(p, "black cat", QRectF(-14, 80, 28, 48));
}

// Pentacles: she bows her head over the coin cradled in her lap, under a bower of roses,
// a rabbit at her feet.
void queenOfPentacles(QPainter &p, const QColor &robe)
{
    drawQueenThrone(p, QPointF(0, 0), robe);
    for (int i = 0; i <= 12; ++i)
        ArtShapes::drawRose(p, ArtShapes::polar(QPointF(0, -46), 70, -90 + i * 15), 7, rose, gold);
    markSymbol(p, "bower of roses", QRectF(-78, -124, 156, 86));
    Person queen = enthroned(QPointF(0, 52), robe);
    const double s = queen.scale;
    queen.head += QPointF(0, 7 * s);
    const QPointF coin = queen.hip + QPointF(0, 2 * s);
    Figures::reach(queen, 0, coin + QPointF(-14 * s, 8 * s));
    Figures::reach(queen, 1, coin + QPointF(14 * s, 8 * s));
    drawVeil(p, queen.head, s);
    Figures::drawPerson(p, queen);
    crownQueen(p, queen);
    drawSuitSymbol(p, 3, coin, 40 * s);
    Figures::drawHand(p, queen.hands[0], s);
    Figures::drawHand(p, queen.hands[1], s);
    drawRabbit(p, QPointF(66, 126), 30);
    markSymbol(p, "coin in the lap", QRectF(coin.x() - 22 * s, coin.y() - 22 * s, 44 * s, 44 * s));
    markSymbol(p, "rabbit", QRectF(44, 100, 44, 28));
}

// Swords: she sits turned in profile, the sword upright in one hand, the other held out
// open; a butterfly is carved on the throne.
void queenOfSwords(QPainter &p, const QColor &robe)
{
    drawQueenThrone(p, QPointF(-26, 0), robe);
    drawButterfly(p, QPointF(-26, -96), 22);
    markSymbol(p, "butterfly", QRectF(-40, -108, 28, 24));
    Person queen = Figures::seatedSideways(QPointF(-24, 52), 190);
    queen.clothes = robe;
    queen.gown = true;
    const double s = queen.scale;
    const QPointF swordHand = queen.hip + QPointF(-26 * s, -6 * s);
    const QPointF openHand = queen.neck + QPointF(48 * s, 2 * s);
    Figures::reach(queen, 0, swordHand);
    Figures::reach(queen, 1, openHand);
    drawVeil(p, queen.head, s);
    Figures::drawPerson(p, queen);
    crownQueen(p, queen);
    Figures::holdSymbol(p, 4, swordHand, 170, s);
    p.setPen(QPen(skin.darker(110), 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int f = 0; f < 3; ++f)
        p.drawLine(openHand, openHand + QPointF(5, -8 + f * 4));
    markSymbol(p, "upright sword", QRectF(swordHand.x() - 16, swordHand.y() - 124, 32, 170));
    markSymbol(p, "open hand", QRectF(openHand.x() - 10, openHand.y() - 14, 22, 22));
}

} // namespace

void drawQueen(QPainter &p, int group, const QColor &robe)
{
    switch (group) {
    case 1: queenOfCups(p, robe); break;
    case 2: queenOfWands(p, robe); break;
    case 3: queenOfPentacles(p, robe); break;
    case 4: queenOfSwords(p, robe); break;
    default: break;
    }
}

namespace {

void crownKing(QPainter &p, const Person &king)
{
    drawBeard(p, king.head, king.scale);
    drawCrown(p, king.head, king.scale, true);
}

// Cups: his throne floats on the open sea; the cup in one hand, a short sceptre in the
// other, a fish leaping and a ship passing.
void kingOfCups(QPainter &p, const QColor &robe)
{
    SceneParts::drawShip(p, QPointF(74, 86), 16);
    drawLeapingFish(p, QPointF(-76, 84), 30);
    markSymbol(p, "ship and fish", QRectF(-96, 58, 192, 40));
    drawKingThrone(p, QPointF(0, -8), robe);
    p.setPen(ArtShapes::outline(stone, 1.2));
    p.setBrush(stone);
    p.drawRect(QRectF(-56, 88, 112, 30));
    SceneParts::drawWaves(p, QRectF(-100, 100, 200, 30), water.lighter(120));
    markSymbol(p, "throne on the sea", QRectF(-72, -118, 144, 248));
    Person king = enthroned(QPointF(0, 50), robe);
    const double s = king.scale;
    const QPointF cupHand = king.neck + QPointF(-30 * s, 22 * s);
    const QPointF sceptreHand = king.neck + QPointF(30 * s, 24 * s);
    Figures::reach(king, 0, cupHand);
    Figures::reach(king, 1, sceptreHand);
    Figures::drawPerson(p, king);
    crownKing(p, king);
    Figures::holdSymbol(p, 1, cupHand, 50, s);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sceptreHand + QPointF(0, 8), sceptreHand + QPointF(0, -40));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(sceptreHand + QPointF(0, -44), 5, 5);
    Figures::drawHand(p, sceptreHand, s);
    drawFishHead(p, king.neck + QPointF(-2, 16), 14, 1);
    markSymbol(p, "fish amulet", QRectF(king.neck.x() - 12, king.neck.y() + 6, 24, 20));
    markSymbol(p, "sceptre", QRectF(sceptreHand.x() - 8, sceptreHand.y() - 50, 16, 60));
}

// Wands: he leans forward on the edge of the throne, ready to rise, the staff planted
// beside him; lions on the throne, a salamander at his feet.
void kingOfWands(QPainter &p, const QColor &robe)
{
    drawKingThrone(p, QPointF(0, 0), robe);
    for (int side : {-1, 1})
        drawLionHead(p, QPointF(side * 40, -90), 14);
    markSymbol(p, "lions", QRectF(-56, -106, 112, 32));
    Person king = enthroned(QPointF(-6, 58), robe);
    const double s = king.scale;
    king.head += QPointF(8 * s, 10 * s);
    king.neck += QPointF(6 * s, 7 * s);
    const QPointF staffHand = king.hip + QPointF(46 * s, -16 * s);
    Figures::reach(king, 1, staffHand);
    Figures::reach(king, 0, king.hip + QPointF(-14 * s, 6 * s));
    Figures::drawPerson(p, king);
    crownKing(p, king);
    Figures::holdSymbol(p, 2, staffHand, 210, s);
    drawSalamander(p, QPointF(-40, 120), 40, 0);
    markSymbol(p, "leaning forward", QRectF(-50, king.head.y() - 30, 90, 60));
    markSymbol(p, "salamander", QRectF(-64, 110, 52, 20));
    markSymbol(p, "staff", QRectF(staffHand.x() - 16, staffHand.y() - 140, 32, 210));
}

// Pentacles: he sits at ease, a coin resting on his knee and a sceptre in his hand, his robe
// grown over with grapes, bulls' heads on the throne.
void kingOfPentacles(QPainter &p, const QColor &robe)
{
    // A broad, low throne with a bull's head at each corner.
    drawKingThrone(p, QPointF(0, 14), robe, 78, 172);
    for (int side : {-1, 1})
        drawBullHead(p, QPointF(side * 78, -86), 30);
    markSymbol(p, "bulls' heads", QRectF(-100, -110, 200, 46));
    Person king = enthroned(QPointF(0, 54), robe);
    const double s = king.scale;
    king.head += QPointF(-4 * s, 0);
    king.knees[1] += QPointF(8 * s, -4 * s);
    const QPointF coin = king.knees[1] + QPointF(4 * s, -14 * s);
    Figures::reach(king, 1, coin + QPointF(0, -10 * s));
    const QPointF sceptreHand = king.neck + QPointF(-30 * s, 18 * s);
    Figures::reach(king, 0, sceptreHand);
    Figures::drawPerson(p, king);
    for (int i = 0; i < 5; ++i)
        drawGrapes(p, king.neck + QPointF((-16 + (i % 3) * 16) * s, (14 + (i / 3) * 26 + (i % 2) * 6) * s), 14);
    crownKing(p, king);
    drawSuitSymbol(p, 3, coin, 38 * s);
    Figures::drawHand(p, king.hands[1], s);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(sceptreHand + QPointF(0, 10), sceptreHand + QPointF(0, -44));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawEllipse(sceptreHand + QPointF(0, -48), 6, 6);
    Figures::drawHand(p, sceptreHand, s);
    markSymbol(p, "grapes", QRectF(king.neck.x() - 26 * s, king.neck.y() + 10 * s, 52 * s, 50 * s));
    markSymbol(p, "coin on the knee", QRectF(coin.x() - 20 * s, coin.y() - 20 * s, 40 * s, 40 * s));
    markSymbol(p, "sceptre", QRectF(sceptreHand.x() - 8, sceptreHand.y() - 56, 16, 66));
}

// Swords: he sits square and faces straight out, the sword held upright and a little
// tilted; butterflies carved on the throne.
void kingOfSwords(QPainter &p, const QColor &robe)
{
    // A tall, narrow throne with a pointed top, butterflies carved on it.
    drawKingThrone(p, QPointF(0, 8), robe, 50, 204, true);
    for (int side : {-1, 1})
        drawButterfly(p, QPointF(side * 22, -92), 20);
    markSymbol(p, "butterflies", QRectF(-36, -104, 72, 26));
    Person king = enthroned(QPointF(0, 54), robe);
    const double s = king.scale;
    const QPointF swordHand = king.hip + QPointF(-26 * s, -10 * s);
    Figures::reach(king, 0, swordHand);
    king.hands[1] = king.knees[1] + QPointF(-2 * s, -4 * s);
    king.elbows[1] = king.neck + QPointF(24 * s, 22 * s);
    Figures::drawPerson(p, king);
    crownKing(p, king);
    Figures::holdSymbol(p, 4, swordHand, 170, s, -6);
    markSymbol(p, "upright sword", QRectF(swordHand.x() - 26, swordHand.y() - 126, 40, 176));
    markSymbol(p, "facing straight out", QRectF(-30, king.head.y() - 34, 60, 60));
}

} // namespace

void drawKing(QPainter &p, int group, const QColor &robe)
{
    switch (group) {
    case 1: kingOfCups(p, robe); break;
    case 2: kingOfWands(p, robe); break;
    case 3: kingOfPentacles(p, robe); break;
    case 4: kingOfSwords(p, robe); break;
    default: break;
    }
}
