// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtFigure.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using ArtShapes::outline;
using Figures::Person;

namespace {

bool isTall(int group)
{
    return group == 2 || group == 4;
}

// Each suit's element behind its court: the sea of Cups, the fire of Wands, the growing
// earth of Pentacles, the wind and clouds of Swords.
void drawElement(QPainter &p, int group)
{
    switch (group) {
    case 1:
        SceneParts::drawGround(p, 92, QColor(14, 30, 70));
        SceneParts::drawWaves(p, QRectF(-100, 92, 200, 38), water);
        break;
    case 2:
        SceneParts::drawGround(p, 100, QColor(60, 20, 10));
        SceneParts::drawFlames(p, -100, 100, 130, 60);
        break;
    case 3: SceneParts::drawMeadow(p, 84, leafGreen, true); break;
    case 4:
        SceneParts::drawGround(p, 104, QColor(90, 90, 100));
        ArtShapes::drawCloud(p, QPointF(-62, -104), 70, QColor(240, 240, 250, 200));
        ArtShapes::drawCloud(p, QPointF(66, -92), 60, QColor(240, 240, 250, 170));
        SceneParts::drawWind(p, QRectF(-96, -82, 190, 70), QColor(230, 236, 250, 150));
        break;
    default: break;
    }
}

// The throne's back: the Queen's rounded and soft, the King's square with posts and finials.
void drawThrone(QPainter &p, CourtRank rank, const QColor &robe)
{
    p.save();
    const QColor wood = robe.darker(330);
    p.setPen(QPen(gold, 2.4));
    p.setBrush(wood);
    if (rank == CourtRank::Queen) {
        QPainterPath back(QPointF(-62, 96));
        back.lineTo(QPointF(-62, -50));
        back.cubicTo(QPointF(-62, -120), QPointF(62, -120), QPointF(62, -50));
        back.lineTo(QPointF(62, 96));
        back.closeSubpath();
        p.drawPath(back);
        p.setBrush(gold);
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(ArtShapes::polar(QPointF(0, -50), 56, -75 + i * 25), 3, 3);
    } else {
        p.drawRect(QRectF(-64, -96, 128, 192));
        p.setPen(outline(deepGold, 1.2));
        p.setBrush(deepGold);
        for (int side : {-1, 1}) {
            p.drawRect(QRectF(side * 64 - 5, -104, 10, 200));
            p.drawEllipse(QPointF(side * 64, -110), 8, 8);
        }
        p.drawRect(QRectF(-64, -104, 128, 8)); // a hard, level top rail
    }
    p.restore();
}

void drawCrown(QPainter &p, QPointF head, double s, bool king)
{
    const double top = head.y() - 10 * s;
    const double half = 11 * s;
    QPainterPath crown(QPointF(head.x() - half, top));
    const int points = king ? 5 : 3;
    const double rise = (king ? 15 : 9) * s;
    for (int i = 0; i < points; ++i) {
        const double x = head.x() - half + i * 2 * half / (points - 1);
        crown.lineTo(QPointF(x, top - rise));
        if (i < points - 1)
            crown.lineTo(QPointF(x + half / (points - 1), top - rise * 0.4));
    }
    crown.lineTo(QPointF(head.x() + half, top));
    crown.closeSubpath();
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPath(crown);
    p.setPen(Qt::NoPen);
    p.setBrush(king ? rose : ivory);
    for (int i = 0; i < points; ++i)
        p.drawEllipse(QPointF(head.x() - half + i * 2 * half / (points - 1), top - rise), 2.2 * s, 2.2 * s);
}

void drawVeil(QPainter &p, QPointF head, double s)
{
    QPainterPath veil(head + QPointF(-12 * s, -6 * s));
    veil.cubicTo(head + QPointF(-24 * s, 10 * s), head + QPointF(-26 * s, 30 * s), head + QPointF(-22 * s, 44 * s));
    veil.lineTo(head + QPointF(22 * s, 44 * s));
    veil.cubicTo(head + QPointF(26 * s, 30 * s), head + QPointF(24 * s, 10 * s), head + QPointF(12 * s, -6 * s));
    veil.closeSubpath();
    p.setPen(outline(ivory, 1));
    p.setBrush(QColor(236, 232, 246, 230));
    p.drawPath(veil);
}

void drawBeard(QPainter &p, QPointF head, double s)
{
    QPainterPath beard(head + QPointF(-10 * s, 2 * s));
    beard.cubicTo(head + QPointF(-10 * s, 16 * s), head + QPointF(-4 * s, 20 * s), head + QPointF(0, 22 * s));
    beard.cubicTo(head + QPointF(4 * s, 20 * s), head + QPointF(10 * s, 16 * s), head + QPointF(10 * s, 2 * s));
    beard.cubicTo(head + QPointF(5 * s, 9 * s), head + QPointF(-5 * s, 9 * s), head + QPointF(-10 * s, 2 * s));
    p.setPen(outline(ivory, 1));
    p.setBrush(QColor(214, 206, 196));
    p.drawPath(beard);
}

void drawHelm(QPainter &p, QPointF head, double s)
{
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
    QPainterPath plume(head + QPointF(0, -14 * s));
    plume.cubicTo(head + QPointF(-10 * s, -30 * s), head + QPointF(-26 * s, -26 * s), head + QPointF(-30 * s, -14 * s));
    plume.cubicTo(head + QPointF(-20 * s, -20 * s), head + QPointF(-10 * s, -16 * s), head + QPointF(-2 * s, -10 * s));
    plume.closeSubpath();
    p.setPen(outline(rose, 1));
    p.setBrush(rose);
    p.drawPath(plume);
}

void drawCap(QPainter &p, QPointF head, double s)
{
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
}

Person dressed(Person person, const QColor &robe)
{
    person.clothes = robe;
    person.legs = robe.darker(220);
    return person;
}

// The Page stands in the open, lifting the symbol to look at it: the student with a message.
void drawPage(QPainter &p, int group, const QColor &robe)
{
    Person page = dressed(Figures::standing(QPointF(-16, 122), 200), robe);
    const double s = page.scale;
    const QPointF hand(30, isTall(group) ? -10 : -24);
    page.hands = {QPointF(14, -6), hand};
    page.elbows = {page.neck + QPointF(-14 * s, 16 * s), page.neck + QPointF(22 * s, 16 * s)};
    Figures::drawPerson(p, page);
    drawCap(p, page.head, s);
    Figures::holdSymbol(p, group, hand, isTall(group) ? 120 : 60, s);
}

// The Knight rides: the rider's arm lifts the symbol forward like a banner.
void drawKnight(QPainter &p, int group, const QColor &robe)
{
    static const QColor coats[] = {ivory, ivory, QColor(170, 86, 40), QColor(54, 42, 38), QColor(150, 152, 164)};
    const QPointF saddle = Figures::drawHorse(p, QPointF(-14, 124), 1.15, coats[group % 5]);
    Person rider = dressed(Figures::seatedSideways(saddle, 140), robe);
    const double s = rider.scale;
    const QPointF hand = rider.neck + QPointF(34 * s, -6 * s);
    rider.elbows[1] = rider.neck + QPointF(18 * s, 10 * s);
    rider.hands[1] = hand;
    Figures::drawPerson(p, rider);
    drawHelm(p, rider.head, s);
    Figures::holdSymbol(p, group, hand, isTall(group) ? 110 : 52, s, isTall(group) ? 20 : 0);
}

// The Queen sits turned inward, the symbol cradled in both hands before her heart.
void drawQueen(QPainter &p, int group, const QColor &robe)
{
    drawThrone(p, CourtRank::Queen, robe);
    Person queen = dressed(Figures::seated(QPointF(0, 52), 190), robe);
    queen.gown = true;
    const double s = queen.scale;
    const QPointF lap = queen.hip + QPointF(0, 10 * s);
    queen.hands = {lap + QPointF(-9 * s, -2 * s), lap + QPointF(9 * s, -2 * s)};
    queen.elbows = {queen.neck + QPointF(-22 * s, 26 * s), queen.neck + QPointF(22 * s, 26 * s)};
    drawVeil(p, queen.head, s);
    Figures::drawPerson(p, queen);
    drawCrown(p, queen.head, s, false);
    Figures::holdSymbol(p, group, lap, isTall(group) ? 100 : 46, s, isTall(group) ? -24 : 0);
    Figures::drawHand(p, queen.hands[0], s);
}

// The King sits square and upright, the symbol held out at arm's length like a sceptre.
void drawKing(QPainter &p, int group, const QColor &robe)
{
    drawThrone(p, CourtRank::King, robe);
    Person king = dressed(Figures::seated(QPointF(0, 54), 190), robe);
    king.gown = true;
    const double s = king.scale;
    const QPointF hand = king.neck + QPointF(34 * s, 20 * s);
    king.elbows = {king.hip + QPointF(-24 * s, -20 * s), king.neck + QPointF(28 * s, 20 * s)};
    king.hands = {king.hip + QPointF(-18 * s, 2 * s), hand};
    Figures::drawPerson(p, king);
    drawBeard(p, king.head, s);
    drawCrown(p, king.head, s, true);
    Figures::holdSymbol(p, group, hand, isTall(group) ? 120 : 56, s);
}

} // namespace

void drawCourtFigure(QPainter &p, int group, CourtRank rank)
{
    const QColor robe = groupColours(group).robe;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    drawElement(p, group);
    switch (rank) {
    case CourtRank::Page: drawPage(p, group, robe); break;
    case CourtRank::Knight: drawKnight(p, group, robe); break;
    case CourtRank::Queen: drawQueen(p, group, robe); break;
    case CourtRank::King: drawKing(p, group, robe); break;
    }
    p.restore();
}
