// SPDX-License-Identifier: GPL-3.0-or-later
#include "MajorEmblems.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SuitSymbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace ArtShapes;
using namespace Figures;
using SceneParts::drawTree;

namespace {

void drawSun(QPainter &p, QPointF centre, double radius)
{
    drawGlow(p, centre, radius * 2.4, QColor(255, 210, 80, 120));
    drawRays(p, centre, radius * 1.2, radius * 1.8, 16, gold, 2.2);
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawEllipse(centre, radius, radius);
}

void fool(QPainter &p)
{
    drawSun(p, QPointF(52, -92), 18);
    // The cliff edge the traveller steps toward, a dog leaping at his heels.
    QPainterPath cliff(QPointF(-100, 52));
    cliff.lineTo(QPointF(30, 52));
    cliff.lineTo(QPointF(42, 74));
    cliff.lineTo(QPointF(36, 130));
    cliff.lineTo(QPointF(-100, 130));
    cliff.closeSubpath();
    p.setPen(outline(stone, 1.4));
    p.setBrush(QColor(84, 64, 96));
    p.drawPath(cliff);
    drawCloud(p, QPointF(76, 104), 56, QColor(200, 190, 230, 150));
    Person traveller = standing(QPointF(8, 52), 140);
    traveller.clothes = QColor(230, 150, 50);
    traveller.feet[1] += QPointF(12, -6);
    traveller.knees[1] += QPointF(8, -4);
    reach(traveller, 1, {20, -58});
    reach(traveller, 0, {-28, -36});
    // The bundle on its stick over the shoulder, the white rose held up in the other hand.
    p.setPen(QPen(wood.lighter(120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, -50), QPointF(-18, -96));
    QPainterPath sack(QPointF(-18, -96));
    sack.cubicTo(QPointF(-46, -110), QPointF(-52, -74), QPointF(-30, -72));
    sack.cubicTo(QPointF(-14, -72), QPointF(-8, -88), QPointF(-18, -96));
    p.setPen(outline(rose, 1.4));
    p.setBrush(QColor(176, 56, 64));
    p.drawPath(sack);
    drawPerson(p, traveller);
    drawRose(p, QPointF(-30, -46), 9, ivory, gold);
    drawHound(p, QPointF(-52, 48), 1.3, ivory.darker(110), false, true);
}

void magician(QPainter &p)
{
    drawInfinity(p, QPointF(0, -114), 56, gold, 4);
    // As above, so below: one arm raises the wand to the sky, the other points to the earth.
    Person mage = standing(QPointF(0, 64), 170);
    mage.clothes = QColor(200, 50, 50);
    reach(mage, 0, {-34, -84});
    reach(mage, 1, {40, 30});
    drawPerson(p, mage);
    drawGlow(p, QPointF(-34, -100), 30, QColor(255, 230, 150, 140));
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    p.drawRoundedRect(QRectF(-38, -124, 8, 44), 3, 3);
    p.setBrush(gold);
    p.drawEllipse(QPointF(-34, -126), 5, 5);
    drawHand(p, {-34, -84}, mage.scale);
    // The table with the four tools of the suits.
    p.setPen(outline(wood, 1.4));
    p.setBrush(wood);
    p.drawRect(QRectF(-92, 66, 184, 12));
    p.drawRect(QRectF(-82, 78, 10, 50));
    p.drawRect(QRectF(72, 78, 10, 50));
    const double xs[] = {-66, -22, 22, 66};
    for (int suit = 1; suit <= 4; ++suit)
        drawSuitSymbol(p, suit, QPointF(xs[suit - 1], 44), 42);
}

void highPriestess(QPainter &p)
{
    // The veil hung with pomegranates between the pillars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 90));
    p.drawRect(QRectF(-56, -90, 112, 190));
    p.setBrush(rose.darker(120));
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(-40 + col * 27 + (row % 2) * 13, -76 + row * 34), 5, 6);
    // Dark and light pillars with their letters.
    const struct { double x; QColor colour; QString letter; } pillars[] = {
        {-72, QColor(40, 34, 50), QStringLiteral("B")}, {72, ivory, QStringLiteral("J")}};
    for (const auto &pillar : pillars) {
        p.setPen(outline(pillar.colour.lighter(200), 1.2));
        p.setBrush(pillar.colour);
        p.drawRect(QRectF(pillar.x - 14, -104, 28, 226));
        p.drawRect(QRectF(pillar.x - 19, -116, 38, 14));
        p.drawRect(QRectF(pillar.x - 19, 118, 38, 10));
        p.setPen(pillar.colour.lightness() > 128 ? QColor(40, 34, 50) : ivory);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(pillar.x - 14, -90, 28, 30), Qt::AlignCenter, pillar.letter);
    }
    // She sits between them, veiled in blue, the scroll of hidden knowledge in her lap.
    Person priestess = seated(QPointF(0, 50), 180);
    priestess.clothes = QColor(70, 110, 200);
    priestess.hooded = true;
    priestess.gown = true;
    reach(priestess, 0, {-14, 36});
    reach(priestess, 1, {14, 36});
    drawPerson(p, priestess);
    const QPointF head = priestess.head;
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(head + QPointF(0, -26), 9, 9);
    p.drawPath(crescent(head + QPointF(-19, -26), 8, 5));
    p.drawPath(crescent(head + QPointF(19, -26), 8, -5));
    p.setPen(outline(ivory, 1.2));
    p.setBrush(ivory);
    p.drawRect(QRectF(-16, 26, 32, 20));
    p.setPen(QPen(deepViolet, 1.2));
    for (int i = 0; i < 2; ++i)
        p.drawLine(QPointF(-10, 32 + i * 7), QPointF(10, 32 + i * 7));
    // The crescent moon at her feet, horns up.
    QPainterPath moon;
    moon.addEllipse(QPointF(0, 112), 22, 14);
    QPainterPath bite;
    bite.addEllipse(QPointF(0, 104), 21, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPath(moon.subtracted(bite));
}

void empress(QPainter &p)
{
    // Ripe wheat at her feet.
    for (int side : {-1, 1}) {
        for (int stalk = 0; stalk < 3; ++stalk) {
            const QPointF foot(side * (62 + stalk * 12), 128);
            const QPointF head(side * (70 + stalk * 10), 60 - stalk * 10);
            p.setPen(QPen(gold.darker(120), 2));
            p.drawLine(foot, head);
            p.setPen(Qt::NoPen);
            p.setBrush(gold);
            for (int g = 0; g < 4; ++g) {
                const QPointF grain = head + QPointF(0, g * 8);
                p.drawPath(leaf(grain, 10, 3, -30));
                p.drawPath(leaf(grain, 10, 3, 30));
            }
        }
    }
    // Enthroned on soft cushions, crowned with twelve stars, the sign of Venus at her side.
    p.setPen(outline(rose, 1.2));
    p.setBrush(QColor(170, 50, 70));
    p.drawRoundedRect(QRectF(-50, -60, 100, 170), 30, 30);
    Person empress = seated(QPointF(0, 56), 180);
    empress.clothes = QColor(240, 230, 210);
    empress.hair = QColor(220, 170, 70);
    empress.gown = true;
    reach(empress, 0, {-30, 30});
    reach(empress, 1, {24, 40});
    drawPerson(p, empress);
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i)
        p.drawPolygon(star(polar(empress.head, 28, -85 + i * 170.0 / 11), 5, 2, 6));
    p.setBrush(rose.darker(110));
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(-16 + (i % 3) * 16, 64 + (i / 3) * 22), 3.5, 3.5);
    SceneParts::drawHeart(p, QPointF(50, 70), 26, QColor(110, 190, 110));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(50, 64), 6, 6);
    p.drawLine(QPointF(50, 70), QPointF(50, 82));
    p.drawLine(QPointF(44, 76), QPointF(56, 76));
    drawHand(p, {-30, 30}, empress.scale);
}

void emperor(QPainter &p)
{
    // A stone throne with ram's heads at its corners.
    QLinearGradient block(-60, 0, 60, 0);
    block.setColorAt(0, stone.darker(160));
    block.setColorAt(0.5, stone);
    block.setColorAt(1, stone.darker(180));
    p.setPen(outline(stone, 1.4));
    p.setBrush(block);
    p.drawRect(QRectF(-66, -80, 132, 206));
    p.setPen(QPen(stone.darker(200), 1));
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(-66, -80 + i * 34), QPointF(66, -80 + i * 34));
    for (int side : {-1, 1}) {
        QPainterPath horn(QPointF(side * 56, -80));
        horn.cubicTo(QPointF(side * 92, -86), QPointF(side * 98, -44), QPointF(side * 76, -42));
        horn.cubicTo(QPointF(side * 62, -42), QPointF(side * 62, -58), QPointF(side * 76, -58));
        p.setPen(QPen(ivory.darker(120), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(horn);
    }
    // The ruler sits square in red over armour: sceptre raised, orb in the other hand.
    Person ruler = seated(QPointF(0, 56), 190);
    ruler.clothes = QColor(190, 40, 40);
    ruler.hair = ivory.darker(110);
    ruler.gown = true;
    reach(ruler, 0, {-44, -6});
    reach(ruler, 1, {44, 22});
    drawPerson(p, ruler);
    QPainterPath beard(ruler.head + QPointF(-12, 2));
    beard.cubicTo(ruler.head + QPointF(-12, 20), ruler.head + QPointF(0, 28), ruler.head + QPointF(0, 28));
    beard.cubicTo(ruler.head + QPointF(0, 28), ruler.head + QPointF(12, 20), ruler.head + QPointF(12, 2));
    beard.closeSubpath();
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory.darker(110));
    p.drawPath(beard);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-44, 4), QPointF(-44, -64));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-44, -72), 6, 8);
    p.drawLine(QPointF(-52, -60), QPointF(-36, -60));
    drawHand(p, {-44, -6}, ruler.scale);
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawEllipse(QPointF(44, 12), 11, 11);
    const QPointF head = ruler.head;
    QPainterPath crown(head + QPointF(-15, -10));
    crown.lineTo(head + QPointF(-17, -30));
    crown.lineTo(head + QPointF(-8, -20));
    crown.lineTo(head + QPointF(0, -36));
    crown.lineTo(head + QPointF(8, -20));
    crown.lineTo(head + QPointF(17, -30));
    crown.lineTo(head + QPointF(15, -10));
    crown.closeSubpath();
    p.drawPath(crown);
}

void hierophant(QPainter &p)
{
    // The triple crown, tier on tier, with a cross on top.
    for (int tier = 0; tier < 3; ++tier) {
        const double y = -30 - tier * 24;
        const double half = 40 - tier * 8;
        QPainterPath band(QPointF(-half, y));
        band.lineTo(QPointF(-half + 5, y - 24));
        band.lineTo(QPointF(half - 5, y - 24));
        band.lineTo(QPointF(half, y));
        band.closeSubpath();
        p.setPen(outline(gold, 1.2));
        p.setBrush(tier % 2 ? paleGold : gold);
        p.drawPath(band);
        p.setPen(Qt::NoPen);
        p.setBrush(rose);
        for (int gem = -1; gem <= 1; ++gem)
            p.drawEllipse(QPointF(gem * (half - 14), y - 12), 3, 3);
    }
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -102), QPointF(0, -126));
    p.drawLine(QPointF(-9, -116), QPointF(9, -116));
    // Two crossed keys, gold and silver.
    for (int side : {-1, 1}) {
        const QColor metal = side < 0 ? gold : silver;
        p.save();
        p.translate(0, 58);
        p.rotate(side * 35);
        p.setPen(QPen(metal, 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -58), QPointF(0, 50));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(metal, 5));
        p.drawEllipse(QPointF(0, -68), 12, 12);
        p.setPen(QPen(metal, 5, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(0, 36), QPointF(side * 14, 36));
        p.drawLine(QPointF(0, 46), QPointF(side * 12, 46));
        p.restore();
    }
}

void lovers(QPainter &p)
{
    // The angel above, wings spread in blessing over the pair.
    for (int side : {-1, 1}) {
        for (int f = 0; f < 5; ++f) {
            p.setPen(outline(ivory, 1));
            p.setBrush(f % 2 ? ivory : QColor(220, 200, 240));
            p.drawPath(leaf(QPointF(side * 14, -92), 70 - f * 9, 8, side * (60 + f * 16)));
        }
    }
    drawGlow(p, QPointF(0, -96), 44, QColor(255, 220, 120, 140));
    Person angel = standing(QPointF(0, -40), 90);
    angel.clothes = QColor(150, 80, 170);
    angel.hair = QColor(220, 60, 60);
    angel.gown = true;
    reach(angel, 0, angel.neck + QPointF(-26, -6));
    reach(angel, 1, angel.neck + QPointF(26, -6));
    drawPerson(p, angel);
    drawCloud(p, QPointF(0, -36), 130, QColor(230, 226, 244));
    // The tree of knowledge with its serpent behind one, the tree of flames behind the other.
    drawTree(p, QPointF(72, 124), 150);
    QPainterPath serpent(QPointF(72, 110));
    serpent.cubicTo(QPointF(86, 90), QPointF(58, 70), QPointF(74, 44));
    p.setPen(QPen(QColor(120, 200, 80), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(serpent);
    SceneParts::drawFlames(p, -96, -56, 40, 44);
    p.setPen(QPen(wood, 4));
    p.drawLine(QPointF(-76, 40), QPointF(-76, 124));
    Person one = standing(QPointF(-42, 126), 140);
    one.clothes = QColor(230, 190, 160);
    reach(one, 1, {-10, 40});
    Person other = standing(QPointF(42, 126), 134);
    other.clothes = QColor(240, 200, 180);
    other.hair = QColor(220, 170, 70);
    other.gown = true;
    reach(other, 0, {10, 40});
    drawPerson(p, one);
    drawPerson(p, other);
    SceneParts::drawHeart(p, QPointF(0, 30), 14, rose);
}

void chariot(QPainter &p)
{
    // The starry canopy.
    QPainterPath canopy(QPointF(-70, -70));
    canopy.quadTo(QPointF(0, -134), QPointF(70, -70));
    canopy.lineTo(QPointF(70, -62));
    canopy.quadTo(QPointF(0, -114), QPointF(-70, -62));
    canopy.closeSubpath();
    p.setPen(outline(water, 1));
    p.setBrush(QColor(40, 60, 140));
    p.drawRect(QRectF(-66, -86, 132, 90));
    p.setBrush(gold);
    p.drawPath(canopy);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i)
        p.drawPolygon(star(QPointF(-54 + i * 18, -74 + (i % 2) * 5), 4.5, 1.8, 6));
    p.setPen(QPen(gold, 4));
    p.drawLine(QPointF(-62, -60), QPointF(-62, 10));
    p.drawLine(QPointF(62, -60), QPointF(62, 10));
    // The charioteer stands armoured in the car, holding the wand of will, no reins needed.
    Person driver = standing(QPointF(0, 70), 150);
    driver.clothes = silver.darker(110);
    reach(driver, 1, {34, -10});
    reach(driver, 0, {-24, 10});
    drawPerson(p, driver);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, -4), QPointF(42, -60));
    drawHand(p, {34, -10}, driver.scale);
    p.setPen(outline(gold, 1));
    p.setBrush(gold);
    p.drawPolygon(star(driver.head + QPointF(0, -16), 8, 3.5, 8));
    // The car with its winged disc, on two wheels.
    p.setPen(outline(stone, 1.4));
    p.setBrush(stone.darker(120));
    p.drawRect(QRectF(-68, 14, 136, 50));
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 38), 9, 9);
    for (int side : {-1, 1})
        p.drawPath(leaf(QPointF(side * 8, 36), 30, 5, side * 80));
    for (int side : {-1, 1}) {
        const QPointF hub(side * 52, 78);
        p.setPen(QPen(gold, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(hub, 20, 20);
        drawRays(p, hub, 0, 20, 8, gold, 2);
    }
    // The two sphinxes, one dark, one light.
    for (int side : {-1, 1}) {
        const QColor coat = side < 0 ? QColor(34, 30, 40) : ivory;
        const QPointF base(side * 36, 116);
        p.setPen(outline(coat.lighter(300), 1));
        p.setBrush(coat);
        p.drawRoundedRect(QRectF(base.x() - 22, base.y() - 10, 44, 16), 6, 6);
        p.drawEllipse(base + QPointF(-side * 18, -18), 10, 11);
    }
}

void lionHead(QPainter &p, QPointF face)
{
    p.setPen(outline(flame, 1.5));
    p.setBrush(QColor(216, 110, 30));
    p.drawPolygon(star(face, 74, 50, 14, 12.8));
    p.setBrush(QColor(236, 150, 50));
    p.drawPolygon(star(face, 58, 44, 14));
    p.setBrush(QColor(246, 196, 100));
    p.setPen(outline(gold, 1.2));
    p.drawEllipse(face, 38, 42);
    p.drawEllipse(face + QPointF(-30, -32), 10, 10);
    p.drawEllipse(face + QPointF(30, -32), 10, 10);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 20));
    p.drawEllipse(face + QPointF(-14, -8), 4, 5);
    p.drawEllipse(face + QPointF(14, -8), 4, 5);
    QPolygonF nose;
    nose << face + QPointF(-9, 8) << face + QPointF(9, 8) << face + QPointF(0, 18);
    p.drawPolygon(nose);
    p.setPen(QPen(QColor(60, 40, 20), 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(face.x() - 12, face.y() + 14, 12, 10), 180 * 16, 180 * 16);
    p.drawArc(QRectF(face.x(), face.y() + 14, 12, 10), 180 * 16, 180 * 16);
}

void strength(QPainter &p)
{
    // Gentle mastery: a woman calmly closes the lion's jaws with her bare hands.
    Person tamer = standing(QPointF(-52, 126), 180);
    tamer.clothes = ivory;
    tamer.hair = QColor(230, 180, 80);
    tamer.gown = true;
    drawInfinity(p, tamer.head + QPointF(0, -34), 48, gold, 4);
    reach(tamer, 1, {14, 30});
    reach(tamer, 0, {4, 62});
    drawPerson(p, tamer);
    for (int i = 0; i < 5; ++i)
        drawRose(p, polar(tamer.head, 19, -60 + i * 30), 5, rose, gold);
    p.save();
    p.translate(44, 56);
    p.scale(0.86, 0.86);
    lionHead(p, QPointF(0, 0));
    p.restore();
    drawHand(p, {14, 30}, tamer.scale);
    drawHand(p, {4, 62}, tamer.scale);
}

void hermit(QPainter &p)
{
    // The snowy peak he stands on.
    QPainterPath peak(QPointF(-100, 130));
    peak.lineTo(QPointF(-10, 80));
    peak.lineTo(QPointF(100, 130));
    peak.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 90));
    p.drawPath(peak);
    QPainterPath snow(QPointF(-34, 94));
    snow.lineTo(QPointF(-10, 80));
    snow.lineTo(QPointF(16, 96));
    snow.lineTo(QPointF(2, 92));
    snow.lineTo(QPointF(-10, 100));
    snow.lineTo(QPointF(-22, 92));
    snow.closeSubpath();
    p.setBrush(ivory);
    p.drawPath(snow);
    // The old man, hooded in grey, leans on his staff and holds up the lantern.
    const QPointF lamp(30, -34);
    drawGlow(p, lamp, 80, QColor(255, 220, 120, 150));
    Person hermit = standing(QPointF(-14, 110), 200);
    hermit.clothes = QColor(130, 130, 140);
    hermit.hooded = true;
    hermit.gown = true;
    hermit.head += QPointF(4, 4);
    reach(hermit, 0, {-56, -10});
    reach(hermit, 1, lamp + QPointF(0, -46));
    p.setPen(QPen(wood.lighter(120), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-54, -60), QPointF(-60, 112));
    drawPerson(p, hermit);
    QPainterPath beard(hermit.head + QPointF(-8, 4));
    beard.lineTo(hermit.head + QPointF(0, 26));
    beard.lineTo(hermit.head + QPointF(8, 4));
    beard.closeSubpath();
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    p.drawPath(beard);
    drawHand(p, {-56, -10}, hermit.scale);
    p.setPen(QPen(gold, 2));
    p.drawLine(lamp + QPointF(0, -44), lamp + QPointF(0, -30));
    QPolygonF body;
    body << lamp + QPointF(-12, -30) << lamp + QPointF(12, -30) << lamp + QPointF(16, 16) << lamp + QPointF(-16, 16);
    p.setPen(QPen(gold, 3));
    p.setBrush(QColor(255, 240, 190, 220));
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(star(lamp + QPointF(0, -6), 10, 5, 6));
}

void wheelOfFortune(QPainter &p)
{
    const QPointF hub(0, 0);
    drawCloud(p, QPointF(-74, -104), 50, QColor(200, 190, 230, 170));
    drawCloud(p, QPointF(74, -104), 50, QColor(200, 190, 230, 170));
    drawCloud(p, QPointF(-74, 112), 50, QColor(200, 190, 230, 120));
    drawCloud(p, QPointF(74, 112), 50, QColor(200, 190, 230, 120));
    p.setPen(QPen(gold, 5));
    p.setBrush(QColor(200, 120, 40));
    p.drawEllipse(hub, 72, 72);
    p.setBrush(QColor(120, 70, 150));
    p.setPen(QPen(gold, 3));
    p.drawEllipse(hub, 52, 52);
    p.setBrush(QColor(230, 200, 120));
    p.drawEllipse(hub, 16, 16);
    drawRays(p, hub, 16, 52, 8, gold, 3, 22.5);
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 16, 60));
    const QString letters[] = {QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("O")};
    for (int i = 0; i < 4; ++i) {
        const QPointF at = polar(hub, 62, i * 90.0);
        p.drawText(QRectF(at.x() - 10, at.y() - 10, 20, 20), Qt::AlignCenter, letters[i]);
    }
    // The sphinx keeping watch on top, the serpent sliding down one side.
    QPolygonF sphinx;
    sphinx << QPointF(-20, -70) << QPointF(20, -70) << QPointF(8, -100) << QPointF(-6, -100);
    p.setPen(outline(QColor(80, 130, 210), 1));
    p.setBrush(QColor(80, 130, 210));
    p.drawPolygon(sphinx);
    p.drawEllipse(QPointF(0, -106), 9, 10);
    p.setPen(QPen(gold, 2));
    p.drawLine(QPointF(-14, -84), QPointF(24, -120));
    QPainterPath serpent(QPointF(-84, -48));
    serpent.cubicTo(QPointF(-100, -20), QPointF(-70, 0), QPointF(-92, 28));
    serpent.cubicTo(QPointF(-104, 48), QPointF(-76, 60), QPointF(-84, 80));
    p.setPen(QPen(QColor(220, 170, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(serpent);
}

} // namespace

void drawEarlyMajorEmblem(QPainter &p, int number)
{
    switch (number) {
    case 0: fool(p); break;
    case 1: magician(p); break;
    case 2: highPriestess(p); break;
    case 3: empress(p); break;
    case 4: emperor(p); break;
    case 5: hierophant(p); break;
    case 6: lovers(p); break;
    case 7: chariot(p); break;
    case 8: strength(p); break;
    case 9: hermit(p); break;
    case 10: wheelOfFortune(p); break;
    default: break;
    }
}
