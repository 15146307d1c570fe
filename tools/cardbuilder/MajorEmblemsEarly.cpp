// SPDX-License-Identifier: GPL-3.0-or-later
#include "MajorEmblems.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "SuitSymbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace ArtShapes;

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
    drawSun(p, QPointF(48, -86), 18);
    // The cliff edge the traveller walks toward.
    QPainterPath cliff(QPointF(-100, 52));
    cliff.lineTo(QPointF(24, 52));
    cliff.lineTo(QPointF(36, 74));
    cliff.lineTo(QPointF(30, 130));
    cliff.lineTo(QPointF(-100, 130));
    cliff.closeSubpath();
    p.setPen(outline(stone, 1.4));
    p.setBrush(QColor(84, 64, 96));
    p.drawPath(cliff);
    drawCloud(p, QPointF(72, 104), 56, QColor(200, 190, 230, 150));
    // The bundle on its stick, slung over a shoulder that is not drawn.
    p.setPen(QPen(wood.lighter(120), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-10, 50), QPointF(30, -22));
    QPainterPath sack(QPointF(30, -22));
    sack.cubicTo(QPointF(66, -24), QPointF(64, 18), QPointF(38, 18));
    sack.cubicTo(QPointF(14, 18), QPointF(10, -10), QPointF(30, -22));
    p.setPen(outline(rose, 1.4));
    p.setBrush(QColor(176, 56, 64));
    p.drawPath(sack);
    p.setPen(QPen(gold, 2));
    p.drawArc(QRectF(22, -10, 30, 18), 20 * 16, 140 * 16);
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(30, -22), 4, 4);
    drawRose(p, QPointF(-44, -14), 22, ivory, gold);
    p.setPen(QPen(leafGreen, 2.5));
    p.drawLine(QPointF(-44, 4), QPointF(-50, 46));
    p.setBrush(leafGreen);
    p.setPen(Qt::NoPen);
    p.drawPath(leaf(QPointF(-47, 24), 16, 5, 50));
}

void magician(QPainter &p)
{
    drawInfinity(p, QPointF(0, -104), 70, gold, 4);
    drawGlow(p, QPointF(0, -40), 50, QColor(255, 230, 150, 90));
    // The wand raised to the sky, white with gold ends.
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    p.drawRoundedRect(QRectF(-4, -78, 8, 92), 3, 3);
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, -80), 6, 6);
    p.drawEllipse(QPointF(0, 16), 6, 6);
    // The table with the four tools of the suits.
    p.setPen(outline(wood, 1.4));
    p.setBrush(wood);
    p.drawRect(QRectF(-92, 66, 184, 12));
    p.drawRect(QRectF(-82, 78, 10, 50));
    p.drawRect(QRectF(72, 78, 10, 50));
    const double xs[] = {-66, -22, 22, 66};
    for (int suit = 1; suit <= 4; ++suit)
        drawSuitSymbol(p, suit, QPointF(xs[suit - 1], 40), 46);
}

void highPriestess(QPainter &p)
{
    // The veil hung with pomegranates between the pillars.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 30, 90));
    p.drawRect(QRectF(-56, -70, 112, 170));
    p.setBrush(rose.darker(120));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(-40 + col * 27 + (row % 2) * 13, -52 + row * 34), 5, 6);
    // Dark and light pillars with their letters.
    const struct { double x; QColor colour; QString letter; } pillars[] = {
        {-72, QColor(40, 34, 50), QStringLiteral("B")}, {72, ivory, QStringLiteral("J")}};
    for (const auto &pillar : pillars) {
        p.setPen(outline(pillar.colour.lighter(200), 1.2));
        p.setBrush(pillar.colour);
        p.drawRect(QRectF(pillar.x - 14, -84, 28, 206));
        p.drawRect(QRectF(pillar.x - 19, -96, 38, 14));
        p.drawRect(QRectF(pillar.x - 19, 118, 38, 10));
        p.setPen(pillar.colour.lightness() > 128 ? QColor(40, 34, 50) : ivory);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(pillar.x - 14, -70, 28, 30), Qt::AlignCenter, pillar.letter);
    }
    // Her crown of waxing, full and waning moon, and the scroll she keeps.
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawEllipse(QPointF(0, -96), 12, 12);
    p.drawPath(crescent(QPointF(-26, -96), 11, 6));
    p.drawPath(crescent(QPointF(26, -96), 11, -6));
    p.setPen(outline(ivory, 1.2));
    p.setBrush(ivory);
    p.drawRect(QRectF(-26, 0, 52, 34));
    p.drawEllipse(QRectF(-32, -4, 12, 42));
    p.drawEllipse(QRectF(20, -4, 12, 42));
    p.setPen(QPen(deepViolet, 1.2));
    for (int i = 0; i < 3; ++i)
        p.drawLine(QPointF(-16, 9 + i * 8), QPointF(16, 9 + i * 8));
    // The crescent moon at her feet, horns up.
    QPainterPath moon;
    moon.addEllipse(QPointF(0, 106), 20, 14);
    QPainterPath bite;
    bite.addEllipse(QPointF(0, 98), 19, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPath(moon.subtracted(bite));
}

void empress(QPainter &p)
{
    // Her crown of twelve stars.
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 12; ++i)
        p.drawPolygon(star(polar(QPointF(0, -40), 64, -82 + i * 164.0 / 11), 7, 3, 6));
    // The sign of Venus in green and gold.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(110, 200, 110), 9, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(0, -24), 30, 30);
    p.drawLine(QPointF(0, 6), QPointF(0, 66));
    p.drawLine(QPointF(-24, 40), QPointF(24, 40));
    p.setPen(QPen(gold, 2));
    p.drawEllipse(QPointF(0, -24), 30, 30);
    // Ripe wheat at her feet.
    for (int side : {-1, 1}) {
        for (int stalk = 0; stalk < 3; ++stalk) {
            const QPointF foot(side * (52 + stalk * 12), 128);
            const QPointF head(side * (60 + stalk * 14), 60 - stalk * 10);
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
}

void emperor(QPainter &p)
{
    // A stone throne with ram's horns at its corners.
    QLinearGradient block(-60, 0, 60, 0);
    block.setColorAt(0, stone.darker(160));
    block.setColorAt(0.5, stone);
    block.setColorAt(1, stone.darker(180));
    p.setPen(outline(stone, 1.4));
    p.setBrush(block);
    p.drawRect(QRectF(-58, -14, 116, 140));
    p.setPen(QPen(stone.darker(200), 1));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(-58, -14 + i * 35), QPointF(58, -14 + i * 35));
    for (int side : {-1, 1}) {
        QPainterPath horn(QPointF(side * 50, -14));
        horn.cubicTo(QPointF(side * 90, -20), QPointF(side * 96, 26), QPointF(side * 70, 28));
        horn.cubicTo(QPointF(side * 56, 28), QPointF(side * 56, 10), QPointF(side * 70, 10));
        p.setPen(QPen(ivory.darker(120), 7, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(horn);
    }
    // The orb of rule and the crown above.
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, 50), 22, 22);
    p.setPen(QPen(deepGold, 2));
    p.drawLine(QPointF(-22, 50), QPointF(22, 50));
    p.setPen(QPen(gold, 4));
    p.drawLine(QPointF(0, 28), QPointF(0, 12));
    p.drawLine(QPointF(-7, 19), QPointF(7, 19));
    QPainterPath crown(QPointF(-40, -40));
    crown.lineTo(QPointF(-44, -96));
    crown.lineTo(QPointF(-22, -66));
    crown.lineTo(QPointF(0, -112));
    crown.lineTo(QPointF(22, -66));
    crown.lineTo(QPointF(44, -96));
    crown.lineTo(QPointF(40, -40));
    crown.closeSubpath();
    p.setPen(outline(gold, 1.5));
    p.setBrush(gold);
    p.drawPath(crown);
    p.setBrush(rose);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -54), 6, 6);
    p.setBrush(QColor(80, 140, 230));
    p.drawEllipse(QPointF(-24, -52), 4, 4);
    p.drawEllipse(QPointF(24, -52), 4, 4);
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
    // A winged sun blessing the pair below.
    for (int side : {-1, 1}) {
        for (int f = 0; f < 5; ++f) {
            p.setPen(outline(ivory, 1));
            p.setBrush(f % 2 ? ivory : QColor(220, 200, 240));
            p.drawPath(leaf(QPointF(side * 18, -78), 70 - f * 9, 8, side * (60 + f * 16)));
        }
    }
    drawGlow(p, QPointF(0, -82), 44, QColor(255, 220, 120, 140));
    p.setPen(outline(gold, 1));
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, -82), 18, 18);
    // Two hearts joined.
    auto heart = [&](QPointF c, double s, const QColor &colour) {
        QPainterPath path(c + QPointF(0, s * 0.9));
        path.cubicTo(c + QPointF(-s * 1.3, 0), c + QPointF(-s * 0.9, -s * 1.0), c + QPointF(0, -s * 0.45));
        path.cubicTo(c + QPointF(s * 0.9, -s * 1.0), c + QPointF(s * 1.3, 0), c + QPointF(0, s * 0.9));
        p.setPen(outline(colour, 1.6));
        p.setBrush(colour);
        p.drawPath(path);
    };
    heart(QPointF(-26, 40), 42, rose);
    heart(QPointF(26, 48), 42, QColor(240, 120, 150, 225));
    p.setPen(QPen(gold, 3));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 44), 12, 12);
}

void chariot(QPainter &p)
{
    // The starry canopy.
    QPainterPath canopy(QPointF(-70, -56));
    canopy.quadTo(QPointF(0, -120), QPointF(70, -56));
    canopy.lineTo(QPointF(70, -48));
    canopy.quadTo(QPointF(0, -100), QPointF(-70, -48));
    canopy.closeSubpath();
    p.setPen(outline(water, 1));
    p.setBrush(QColor(40, 60, 140));
    p.drawRect(QRectF(-66, -72, 132, 26));
    p.setBrush(gold);
    p.drawPath(canopy);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i)
        p.drawPolygon(star(QPointF(-54 + i * 18, -60 + (i % 2) * 5), 4.5, 1.8, 6));
    p.setPen(QPen(gold, 4));
    p.drawLine(QPointF(-62, -46), QPointF(-62, 10));
    p.drawLine(QPointF(62, -46), QPointF(62, 10));
    // The car with its winged disc, on two wheels.
    p.setPen(outline(stone, 1.4));
    p.setBrush(stone.darker(120));
    p.drawRect(QRectF(-68, 6, 136, 54));
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 32), 9, 9);
    for (int side : {-1, 1})
        p.drawPath(leaf(QPointF(side * 8, 30), 30, 5, side * 80));
    for (int side : {-1, 1}) {
        const QPointF hub(side * 52, 76);
        p.setPen(QPen(gold, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(hub, 22, 22);
        drawRays(p, hub, 0, 22, 8, gold, 2);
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

void strength(QPainter &p)
{
    drawInfinity(p, QPointF(0, -104), 64, gold, 4);
    // A lion's head with its mane.
    const QPointF face(0, 16);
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
    // A garland of roses across the top of the mane.
    for (int i = 0; i < 5; ++i)
        drawRose(p, polar(face, 64, -60 + i * 30), 8, rose, gold);
}

void hermit(QPainter &p)
{
    // The snowy peak he stands on.
    QPainterPath peak(QPointF(-100, 130));
    peak.lineTo(QPointF(-10, 40));
    peak.lineTo(QPointF(100, 130));
    peak.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 60, 90));
    p.drawPath(peak);
    QPainterPath snow(QPointF(-34, 64));
    snow.lineTo(QPointF(-10, 40));
    snow.lineTo(QPointF(16, 66));
    snow.lineTo(QPointF(2, 60));
    snow.lineTo(QPointF(-10, 70));
    snow.lineTo(QPointF(-22, 60));
    snow.closeSubpath();
    p.setBrush(ivory);
    p.drawPath(snow);
    // His staff and the lantern hung from a raised hand.
    p.setPen(QPen(wood.lighter(120), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-52, -70), QPointF(-60, 126));
    const QPointF lamp(26, -36);
    drawGlow(p, lamp, 80, QColor(255, 220, 120, 150));
    p.setPen(QPen(gold, 2));
    p.drawLine(lamp + QPointF(0, -44), lamp + QPointF(0, -34));
    p.drawArc(QRectF(lamp.x() - 10, lamp.y() - 54, 20, 20), 0, 180 * 16);
    QPolygonF body;
    body << lamp + QPointF(-16, -34) << lamp + QPointF(16, -34) << lamp + QPointF(22, 26) << lamp + QPointF(-22, 26);
    p.setPen(QPen(gold, 3));
    p.setBrush(QColor(255, 240, 190, 200));
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(star(lamp, 14, 7, 6));
    p.setPen(QPen(gold, 3));
    p.drawLine(lamp + QPointF(-24, 26), lamp + QPointF(24, 26));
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
