// SPDX-License-Identifier: GPL-3.0-or-later
#include "MajorEmblems.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SuitSymbols.h"
#include "SymbolKey.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace ArtShapes;
using namespace Figures;
using SceneParts::drawTree;

namespace {

// The glow reaches 2.4 radii and the sixteen rays run from 1.2 to 1.8 radii. For the fool's radius
// of 18 the rays end 32.4 from the centre, spanning x 19.6 to 84.4 around (52, -92), within half a
// unit of the 64-unit mark square that starts at (20, -124).
void drawSun(QPainter &p, QPointF centre, double radius)
{
    drawGlow(p, centre, radius * 2.4, QColor(255, 210, 80, 120));
    drawRays(p, centre, radius * 1.2, radius * 1.8, 16, gold, 2.2);
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    // The disc is drawn last so it covers the inner ends of the rays.
    p.drawEllipse(centre, radius, radius);
}

// Shapes are painted in call order, so a later one hides an earlier one where they overlap: cliff
// and cloud first, then stick, sack, traveller and rose, with the dog on top. Design y grows
// downward, so negative y is the upper half of the card.
void fool(QPainter &p)
{
    drawSun(p, QPointF(52, -92), 18);
    markSymbol(p, "sun", QRectF(20, -124, 64, 64));
    // The cliff edge the traveller steps toward, a dog leaping at his heels.
    QPainterPath cliff(QPointF(-100, 52));
    // The top edge lies at y 52, the height at which the traveller is placed below. The outline
    // juts out to x 42 at y 74 before falling back, which gives the overhang he faces.
    cliff.lineTo(QPointF(30, 52));
    cliff.lineTo(QPointF(42, 74));
    cliff.lineTo(QPointF(36, 130));
    cliff.lineTo(QPointF(-100, 130));
    cliff.closeSubpath();
    p.setPen(outline(stone, 1.4));
    p.setBrush(QColor(84, 64, 96));
    p.drawPath(cliff);
    markSymbol(p, "cliff edge", QRectF(10, 48, 34, 40));
    drawCloud(p, QPointF(76, 104), 56, QColor(200, 190, 230, 150));
    // Placed at (8, 52), he stands on the cliff top near its outer corner at x 30.
    Person traveller = standing(QPointF(8, 52), 140);
    traveller.clothes = QColor(230, 150, 50);
    // Only the second foot moves, 12 right and 6 up, with its knee moved 8 right and 4 up, so that
    // leg lifts into a step toward the edge.
    traveller.feet[1] += QPointF(12, -6);
    traveller.knees[1] += QPointF(8, -4);
    // The second hand goes to (20, -58), near the stick's lower end at (26, -50), so he seems to
    // hold the stick over his shoulder. The first hand, at (-28, -36), sits just below the rose
    // drawn at (-30, -46).
    reach(traveller, 1, {20, -58});
    reach(traveller, 0, {-28, -36});
    // The bundle on its stick over the shoulder, the white rose held up in the other hand.
    p.setPen(QPen(wood.lighter(120), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(26, -50), QPointF(-18, -96));
    // Two curves leave the stick's upper end at (-18, -96) and return to it, closing the sack
    // around that point.
    QPainterPath sack(QPointF(-18, -96));
    sack.cubicTo(QPointF(-46, -110), QPointF(-52, -74), QPointF(-30, -72));
    sack.cubicTo(QPointF(-14, -72), QPointF(-8, -88), QPointF(-18, -96));
    p.setPen(outline(rose, 1.4));
    p.setBrush(QColor(176, 56, 64));
    p.drawPath(sack);
    markSymbol(p, "bundle", QRectF(-50, -112, 42, 42));
    // The traveller is drawn after the stick and sack so his body passes in front of them, and
    // before the rose so the rose shows over his hand.
    drawPerson(p, traveller);
    drawRose(p, QPointF(-30, -46), 9, ivory, gold);
    markSymbol(p, "white rose", QRectF(-40, -56, 20, 20));
    // The dog is drawn last, in front of the cliff and the traveller's legs.
    drawHound(p, QPointF(-52, 48), 1.3, ivory.darker(110), false, true);
    markSymbol(p, "dog", QRectF(-92, 0, 76, 50));
}

void magician(QPainter &p)
{
    // The sign sits above the head at y -114, near the design's top edge at -130.
    drawInfinity(p, QPointF(0, -114), 56, gold, 4);
    markSymbol(p, "infinity sign", QRectF(-30, -124, 60, 20));
    // As above, so below: one arm raises the wand to the sky, the other points to the earth.
    Person mage = standing(QPointF(0, 64), 170);
    mage.clothes = QColor(200, 50, 50);
    // The first hand is raised to (-34, -84), where the wand's grip is drawn. The second is
    // lowered to (40, 30), and the pointing-hand mark, 24 wide, is centred on that point.
    reach(mage, 0, {-34, -84});
    reach(mage, 1, {40, 30});
    drawPerson(p, mage);
    // The glow is painted before the wand so it shines behind it.
    drawGlow(p, QPointF(-34, -100), 30, QColor(255, 230, 150, 140));
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    // The wand at x -34 runs from y -124 to -80, the gold knob caps it at -126, and the hand drawn
    // afterwards at (-34, -84) covers its lower end.
    p.drawRoundedRect(QRectF(-38, -124, 8, 44), 3, 3);
    p.setBrush(gold);
    p.drawEllipse(QPointF(-34, -126), 5, 5);
    drawHand(p, {-34, -84}, mage.scale);
    markSymbol(p, "raised wand", QRectF(-40, -132, 12, 52));
    markSymbol(p, "pointing hand", QRectF(28, 18, 24, 24));
    // The table with the four tools of the suits.
    p.setPen(outline(wood, 1.4));
    p.setBrush(wood);
    p.drawRect(QRectF(-92, 66, 184, 12));
    p.drawRect(QRectF(-82, 78, 10, 50));
    p.drawRect(QRectF(72, 78, 10, 50));
    // Suits 1 to 4 are spread 44 apart at x -66, -22, 22 and 66, and suit - 1 picks each one's
    // centre.
    const double xs[] = {-66, -22, 22, 66};
    for (int suit = 1; suit <= 4; ++suit)
        drawSuitSymbol(p, suit, QPointF(xs[suit - 1], 44), 42);
    markSymbol(p, "table of tools", QRectF(-92, 22, 184, 106));
}

void highPriestess(QPainter &p)
{
    // The veil hung with pomegranates between the pillars.
    p.setPen(Qt::NoPen);
    // The veil is 112 wide and 190 tall, and painting it first puts it behind the pillars and the
    // figure.
    p.setBrush(QColor(60, 30, 90));
    p.drawRect(QRectF(-56, -90, 112, 190));
    p.setBrush(rose.darker(120));
    // Six rows of four fruits sit 27 apart, and odd rows shift 13, about half a step, so the rows
    // stagger. x runs from -40 to 54, inside the veil's -56 to 56.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(-40 + col * 27 + (row % 2) * 13, -76 + row * 34), 5, 6);
    markSymbol(p, "pomegranate veil", QRectF(-56, -90, 112, 190));
    // Dark and light pillars with their letters.
    const struct { double x; QColor colour; QString letter; } pillars[] = {
        {-72, QColor(40, 34, 50), QStringLiteral("B")}, {72, ivory, QStringLiteral("J")}};
    // Each pillar is centred at x -72 or 72, just outside the veil. It has a 28-wide shaft from y
    // -104 to 122, a 38-wide capital above and a 38-wide base below.
    for (const auto &pillar : pillars) {
        p.setPen(outline(pillar.colour.lighter(200), 1.2));
        p.setBrush(pillar.colour);
        p.drawRect(QRectF(pillar.x - 14, -104, 28, 226));
        p.drawRect(QRectF(pillar.x - 19, -116, 38, 14));
        p.drawRect(QRectF(pillar.x - 19, 118, 38, 10));
        // Lightness above 128 picks the dark letter colour, so the ivory pillar gets a dark letter
        // and the dark pillar an ivory one.
        p.setPen(pillar.colour.lightness() > 128 ? QColor(40, 34, 50) : ivory);
        QFont font(QStringLiteral("DejaVu Serif"));
        font.setPixelSize(20);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(pillar.x - 14, -90, 28, 30), Qt::AlignCenter, pillar.letter);
        // Both pillars are marked under the one name "pillars", which has a single key line.
        markSymbol(p, "pillars", QRectF(pillar.x - 19, -116, 38, 244));
    }
    // She sits between them, veiled in blue, the scroll of hidden knowledge in her lap.
    Person priestess = seated(QPointF(0, 50), 180);
    priestess.clothes = QColor(70, 110, 200);
    priestess.hooded = true;
    priestess.gown = true;
    // Both hands go to her lap, at (-14, 36) and (14, 36), where the scroll, from y 26 to 46, is
    // then drawn over them.
    reach(priestess, 0, {-14, 36});
    reach(priestess, 1, {14, 36});
    drawPerson(p, priestess);
    const QPointF head = priestess.head;
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    // The crown is a full disc 26 above the head with a crescent on each side. The opposite signs
    // of the last crescent argument mirror the two.
    p.drawEllipse(head + QPointF(0, -26), 9, 9);
    p.drawPath(crescent(head + QPointF(-19, -26), 8, 5));
    p.drawPath(crescent(head + QPointF(19, -26), 8, -5));
    markSymbol(p, "moon crown", QRectF(head.x() - 28, head.y() - 36, 56, 20));
    p.setPen(outline(ivory, 1.2));
    p.setBrush(ivory);
    p.drawRect(QRectF(-16, 26, 32, 20));
    p.setPen(QPen(deepViolet, 1.2));
    for (int i = 0; i < 2; ++i)
        p.drawLine(QPointF(-10, 32 + i * 7), QPointF(10, 32 + i * 7));
    markSymbol(p, "scroll", QRectF(-16, 26, 32, 20));
    // The crescent moon at her feet, horns up.
    QPainterPath moon;
    moon.addEllipse(QPointF(0, 112), 22, 14);
    // The bite is 8 higher and a little smaller, so subtracting it leaves the lower rim with thin
    // horns rising at the sides. The moon spans y 98 to 126 and the bite 92 to 116.
    QPainterPath bite;
    bite.addEllipse(QPointF(0, 104), 21, 12);
    p.setPen(Qt::NoPen);
    p.setBrush(silver);
    p.drawPath(moon.subtracted(bite));
    markSymbol(p, "crescent at her feet", QRectF(-22, 98, 44, 28));
}

void empress(QPainter &p)
{
    // Ripe wheat at her feet.
    for (int side : {-1, 1}) {
        // On each side, stalk k runs from the bottom edge at x 62 + 12k, y 128, up to its head at
        // x 70 + 10k, y 60 - 10k. The outer stalks are taller, with heads at y 60, 50 and 40 on x
        // 70, 80 and 90, mirrored by side.
        for (int stalk = 0; stalk < 3; ++stalk) {
            const QPointF foot(side * (62 + stalk * 12), 128);
            const QPointF head(side * (70 + stalk * 10), 60 - stalk * 10);
            p.setPen(QPen(gold.darker(120), 2));
            p.drawLine(foot, head);
            p.setPen(Qt::NoPen);
            p.setBrush(gold);
            // Each head has four grains, 8 apart going down the stalk, and each grain is a pair of
            // leaves tilted -30 and 30.
            for (int g = 0; g < 4; ++g) {
                const QPointF grain = head + QPointF(0, g * 8);
                p.drawPath(leaf(grain, 10, 3, -30));
                p.drawPath(leaf(grain, 10, 3, 30));
            }
        }
    }
    markSymbol(p, "wheat", QRectF(-100, 30, 200, 98));
    // Enthroned on soft cushions, crowned with twelve stars, the sign of Venus at her side.
    p.setPen(outline(rose, 1.2));
    p.setBrush(QColor(170, 50, 70));
    p.drawRoundedRect(QRectF(-50, -60, 100, 170), 30, 30);
    markSymbol(p, "cushioned throne", QRectF(-50, -60, 100, 170));
    Person empress = seated(QPointF(0, 56), 180);
    empress.clothes = QColor(240, 230, 210);
    empress.hair = QColor(220, 170, 70);
    empress.gown = true;
    reach(empress, 0, {-30, 30});
    reach(empress, 1, {24, 40});
    drawPerson(p, empress);
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    // The twelve stars lie on an arc of radius 28 around the head, from -85 to 85 in steps of
    // 170/11. The floating-point 170.0 matters: with whole numbers 170 / 11 is 15, and the last
    // star would stop at 80.
    for (int i = 0; i < 12; ++i)
        p.drawPolygon(star(polar(empress.head, 28, -85 + i * 170.0 / 11), 5, 2, 6));
    markSymbol(p, "twelve stars", QRectF(empress.head.x() - 34, empress.head.y() - 34, 68, 36));
    p.setBrush(rose.darker(110));
    // Six dots pattern the gown, in two rows of three at x -16, 0 and 16 and y 64 and 86.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(-16 + (i % 3) * 16, 64 + (i / 3) * 22), 3.5, 3.5);
    // The heart-shaped shield is drawn before the sign so the sign lies on it.
    SceneParts::drawHeart(p, QPointF(50, 70), 26, QColor(110, 190, 110));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
    // The ring is centred at (50, 64) with radius 6. The stem runs from its bottom at y 70 down to
    // 82, and the crossbar crosses it at 76.
    p.drawEllipse(QPointF(50, 64), 6, 6);
    p.drawLine(QPointF(50, 70), QPointF(50, 82));
    p.drawLine(QPointF(44, 76), QPointF(56, 76));
    markSymbol(p, "sign of Venus", QRectF(24, 44, 52, 52));
    // The raised hand is drawn after the figure so it shows on top.
    drawHand(p, {-30, 30}, empress.scale);
}

void emperor(QPainter &p)
{
    // A stone throne with ram's heads at its corners.
    QLinearGradient block(-60, 0, 60, 0);
    // The gradient darkens toward both sides, by 160 and 180 percent, so the block looks rounded.
    block.setColorAt(0, stone.darker(160));
    block.setColorAt(0.5, stone);
    block.setColorAt(1, stone.darker(180));
    p.setPen(outline(stone, 1.4));
    p.setBrush(block);
    p.drawRect(QRectF(-66, -80, 132, 206));
    p.setPen(QPen(stone.darker(200), 1));
    // Five joints at y -46, -12, 22, 56 and 90, 34 apart, split the throne into courses of stone.
    for (int i = 1; i < 6; ++i)
        p.drawLine(QPointF(-66, -80 + i * 34), QPointF(66, -80 + i * 34));
    // side mirrors each horn by flipping the sign of x. Each horn starts at a top corner at x 56,
    // curls out to x 98 and turns back in to end at y -58.
    for (int side : {-1, 1}) {
        QPainterPath horn(QPointF(side * 56, -80));
        horn.cubicTo(QPointF(side * 92, -86), QPointF(side * 98, -44), QPointF(side * 76, -42));
        horn.cubicTo(QPointF(side * 62, -42), QPointF(side * 62, -58), QPointF(side * 76, -58));
        p.setPen(QPen(ivory.darker(120), 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(horn);
    }
    markSymbol(p, "stone throne", QRectF(-66, -80, 132, 206));
    markSymbol(p, "rams' heads", QRectF(-100, -90, 200, 52));
    // The ruler sits square in red over armour: sceptre raised, orb in the other hand.
    Person ruler = seated(QPointF(0, 56), 190);
    ruler.clothes = QColor(190, 40, 40);
    ruler.hair = ivory.darker(110);
    ruler.gown = true;
    // The first hand goes to (-44, -6), at the sceptre's foot, and the second to (44, 22), just
    // below the orb at (44, 12).
    reach(ruler, 0, {-44, -6});
    reach(ruler, 1, {44, 22});
    drawPerson(p, ruler);
    // The beard is closed from 12 left of the head centre, down to a point 28 below it, and back
    // up to 12 right.
    QPainterPath beard(ruler.head + QPointF(-12, 2));
    beard.cubicTo(ruler.head + QPointF(-12, 20), ruler.head + QPointF(0, 28), ruler.head + QPointF(0, 28));
    beard.cubicTo(ruler.head + QPointF(0, 28), ruler.head + QPointF(12, 20), ruler.head + QPointF(12, 2));
    beard.closeSubpath();
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory.darker(110));
    p.drawPath(beard);
    // The sceptre is an ankh: a shaft from y 4 up to -64, an open oval above it at -72 and a
    // crossbar at -60.
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-44, 4), QPointF(-44, -64));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(-44, -72), 6, 8);
    p.drawLine(QPointF(-52, -60), QPointF(-36, -60));
    drawHand(p, {-44, -6}, ruler.scale);
    markSymbol(p, "sceptre", QRectF(-54, -82, 20, 90));
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawEllipse(QPointF(44, 12), 11, 11);
    markSymbol(p, "orb", QRectF(32, 0, 24, 24));
    // The crown is filled and outlined with the gold pen and brush set for the orb just above, so
    // it depends on being drawn after it.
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
    // The beard mark is placed last and spans the beard's extent, from the head centre to 28 below
    // it.
    markSymbol(p, "beard", QRectF(head.x() - 12, head.y(), 24, 28));
}

// The papal crown, three tiers with a cross on top, standing on base.
void drawTripleCrown(QPainter &p, QPointF base, double s)
{
    // Each tier is 10·s tall, stacked upward from base. Half-widths shrink from 16 to 13 to 10
    // times s, and each band narrows by 2·s at its top, so the crown tapers.
    for (int tier = 0; tier < 3; ++tier) {
        const double y = base.y() - tier * 10 * s;
        const double half = (16 - tier * 3) * s;
        QPainterPath band(QPointF(base.x() - half, y));
        band.lineTo(QPointF(base.x() - half + 2 * s, y - 10 * s));
        band.lineTo(QPointF(base.x() + half - 2 * s, y - 10 * s));
        band.lineTo(QPointF(base.x() + half, y));
        band.closeSubpath();
        p.setPen(outline(gold, 1));
        // Tiers alternate gold and pale gold, and each has a rose jewel at its mid-height.
        p.setBrush(tier % 2 ? paleGold : gold);
        p.drawPath(band);
        p.setPen(Qt::NoPen);
        p.setBrush(rose);
        p.drawEllipse(QPointF(base.x(), y - 5 * s), 1.8 * s, 1.8 * s);
    }
    // The tiers reach 30·s above base, and the cross stands from there to 40·s, with its bar at
    // 36·s.
    p.setPen(QPen(gold, 2 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base + QPointF(0, -30 * s), base + QPointF(0, -40 * s));
    p.drawLine(base + QPointF(-4 * s, -36 * s), base + QPointF(4 * s, -36 * s));
}

// Two crossed keys, gold and silver, their bits at the bottom.
void drawCrossedKeys(QPainter &p, QPointF centre, double s)
{
    // Each key gets its own frame: moved to centre, turned 35 degrees one way or the other, then
    // scaled. save and restore keep that frame, and the pens set inside, from reaching the next
    // key or the caller.
    for (int side : {-1, 1}) {
        const QColor metal = side < 0 ? gold : silver;
        p.save();
        p.translate(centre);
        p.rotate(side * 35);
        p.scale(s, s);
        p.setPen(QPen(metal, 6, Qt::SolidLine, Qt::RoundCap));
        // In the key's frame the shaft runs from -40 to 40, with the bow ring at -50. The two
        // teeth at 28 and 38 stick out toward side, so the two keys' bits mirror each other.
        p.drawLine(QPointF(0, -40), QPointF(0, 40));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(metal, 5));
        p.drawEllipse(QPointF(0, -50), 11, 11);
        p.setPen(QPen(metal, 5, Qt::SolidLine, Qt::SquareCap));
        p.drawLine(QPointF(0, 28), QPointF(side * 13, 28));
        p.drawLine(QPointF(0, 38), QPointF(side * 11, 38));
        p.restore();
    }
}

// The teacher of tradition enthroned between two grey pillars, one hand raised in blessing
// and the triple cross in the other; two followers kneel before him, the keys at his feet.
void hierophant(QPainter &p)
{
    // The pillars stand at x -74 and 74, with shafts 24 wide from y -100 to 130 and capitals 32
    // wide.
    for (int side : {-1, 1}) {
        p.setPen(outline(stone, 1.2));
        p.setBrush(stone.darker(115));
        p.drawRect(QRectF(side * 74 - 12, -100, 24, 230));
        p.drawRect(QRectF(side * 74 - 16, -110, 32, 12));
    }
    markSymbol(p, "pillars", QRectF(-90, -110, 180, 240));
    p.setPen(outline(stone, 1.2));
    p.setBrush(QColor(90, 70, 80));
    p.drawRoundedRect(QRectF(-44, -78, 88, 150), 10, 10);
    Person teacher = seated(QPointF(0, 22), 170);
    teacher.clothes = QColor(190, 36, 40);
    teacher.hair = ivory.darker(120);
    teacher.gown = true;
    // The arm targets are offsets from the neck in multiples of s, so the pose keeps its
    // proportions at any figure size.
    const double s = teacher.scale;
    reach(teacher, 0, teacher.neck + QPointF(-30 * s, -22 * s));
    reach(teacher, 1, teacher.neck + QPointF(28 * s, 20 * s));
    // A pale stole falls over the red robe.
    drawPerson(p, teacher);
    // Two pale strips run 60·s down from the neck, and drawing them after the figure lays them
    // over the robe.
    p.setPen(QPen(ivory, 5 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(teacher.neck + QPointF(-6 * s, 2 * s), teacher.neck + QPointF(-8 * s, 60 * s));
    p.drawLine(teacher.neck + QPointF(6 * s, 2 * s), teacher.neck + QPointF(8 * s, 60 * s));
    markSymbol(p, "teacher", QRectF(-44, teacher.head.y() - 12 * s, 88, 70 - teacher.head.y()));
    // Two fingers raised in blessing.
    const QPointF blessing = teacher.hands[0];
    p.setPen(QPen(skin.darker(110), 2.6, Qt::SolidLine, Qt::RoundCap));
    // The fingers start from the first hand's position, read after reach and drawPerson, so they
    // follow wherever that hand ended up; the staff below uses the second hand the same way.
    p.drawLine(blessing, blessing + QPointF(-2, -12));
    p.drawLine(blessing + QPointF(3, 0), blessing + QPointF(3, -12));
    markSymbol(p, "blessing hand", QRectF(blessing.x() - 8, blessing.y() - 14, 16, 20));
    // The staff of the triple cross.
    const QPointF grip = teacher.hands[1];
    p.setPen(QPen(gold, 3.5, Qt::SolidLine, Qt::RoundCap));
    // The staff runs from 24 below the grip up to y -104. Its bars at y -96, -87 and -78 widen
    // downward, with half-widths 6, 9 and 12.
    p.drawLine(grip + QPointF(0, 24), QPointF(grip.x(), -104));
    for (int bar = 0; bar < 3; ++bar) {
        const double half = 6 + bar * 3;
        p.drawLine(QPointF(grip.x() - half, -96 + bar * 9), QPointF(grip.x() + half, -96 + bar * 9));
    }
    drawHand(p, grip, s);
    // A height of grip.y + 130 makes the rect span y -106 to grip.y + 24, the staff's whole
    // length.
    markSymbol(p, "triple cross", QRectF(grip.x() - 14, -106, 28, grip.y() + 130));
    // The base is 8·s above the head and the crown's scale is 1.1·s, so the cross's top sits 8·s +
    // 44·s = 52·s above the head, inside the mark's top at 54·s.
    drawTripleCrown(p, teacher.head + QPointF(0, -8 * s), 1.1 * s);
    markSymbol(p, "triple crown", QRectF(teacher.head.x() - 18 * s, teacher.head.y() - 54 * s, 36 * s, 46 * s));
    // The keys are drawn at half size, centred at (0, 96) between the two kneeling followers.
    drawCrossedKeys(p, QPointF(0, 96), 0.5);
    markSymbol(p, "crossed keys", QRectF(-24, 66, 48, 54));
    // The two followers kneel with their backs to us, tonsured, one robe strewn with roses,
    // the other with lilies.
    for (int side : {-1, 1}) {
        // The followers kneel at x -56 and 44, shifted 6 to the left of a symmetric placing.
        Person follower = kneeling(QPointF(side * 50 - 6, 128), 118);
        follower.facingAway = true;
        follower.clothes = side < 0 ? QColor(170, 60, 70) : QColor(80, 110, 150);
        follower.hair = QColor(110, 80, 60);
        // The arms are set directly rather than by reach: elbows 14 to each side, and hands 4
        // either side of centre and 22 below the neck, as if clasped.
        follower.elbows = {follower.neck + QPointF(-14, 18), follower.neck + QPointF(14, 18)};
        follower.hands = {follower.neck + QPointF(-4, 22), follower.neck + QPointF(4, 22)};
        drawPerson(p, follower);
        p.setPen(Qt::NoPen);
        p.setBrush(skin.darker(105));
        // The skin-coloured patch just above the head centre, drawn over the hair, is the tonsure.
        p.drawEllipse(follower.head + QPointF(0, -3), 5, 4);
        // Four ornaments in a two-by-two grid, at x -8 and 8 from the neck and 12 and 28 below it:
        // roses on the left follower, and on the right one lilies of three leaves fanned at -40, 0
        // and 40.
        for (int i = 0; i < 4; ++i) {
            const QPointF at = follower.neck + QPointF(-8 + (i % 2) * 16, 12 + (i / 2) * 16);
            if (side < 0) {
                drawRose(p, at, 4, ivory, gold);
                continue;
            }
            p.setPen(Qt::NoPen);
            p.setBrush(ivory);
            for (const double angle : {-40.0, 0.0, 40.0})
                p.drawPath(leaf(at + QPointF(0, 5), 10, 3, angle));
        }
    }
    markSymbol(p, "two followers", QRectF(-96, 40, 192, 90));
}

void lovers(QPainter &p)
{
    // The angel above, wings spread in blessing over the pair.
    for (int side : {-1, 1}) {
        // Five feathers per side, with lengths 70, 61, 52, 43 and 34 and angles of 60, 76, 92, 108
        // and 124 times side, so the shorter ones fan further round. Colours alternate.
        for (int f = 0; f < 5; ++f) {
            p.setPen(outline(ivory, 1));
            p.setBrush(f % 2 ? ivory : QColor(220, 200, 240));
            p.drawPath(leaf(QPointF(side * 14, -92), 70 - f * 9, 8, side * (60 + f * 16)));
        }
    }
    drawGlow(p, QPointF(0, -96), 44, QColor(255, 220, 120, 140));
    // The angel is drawn after the wings, which then spread from behind it, and the cloud drawn
    // next at (0, -36) covers its lower body.
    Person angel = standing(QPointF(0, -40), 90);
    angel.clothes = QColor(150, 80, 170);
    angel.hair = QColor(220, 60, 60);
    angel.gown = true;
    reach(angel, 0, angel.neck + QPointF(-26, -6));
    reach(angel, 1, angel.neck + QPointF(26, -6));
    drawPerson(p, angel);
    drawCloud(p, QPointF(0, -36), 130, QColor(230, 226, 244));
    markSymbol(p, "angel", QRectF(-90, -130, 180, 110));
    // The tree of knowledge with its serpent behind one, the tree of flames behind the other.
    drawTree(p, QPointF(72, 124), 150);
    QPainterPath serpent(QPointF(72, 110));
    serpent.cubicTo(QPointF(86, 90), QPointF(58, 70), QPointF(74, 44));
    p.setPen(QPen(QColor(120, 200, 80), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(serpent);
    markSymbol(p, "tree with the serpent", QRectF(26, -30, 74, 154));
    SceneParts::drawFlames(p, -96, -56, 40, 44);
    markSymbol(p, "tree of flames", QRectF(-96, -4, 40, 128));
    // The trunk below the flames is drawn after them, from y 40 down to the ground at 124.
    p.setPen(QPen(wood, 4));
    p.drawLine(QPointF(-76, 40), QPointF(-76, 124));
    // The two figures stand at x -42 and 42 with heights 140 and 134, and each reaches one hand
    // toward the middle, at x -10 and 10.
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
    markSymbol(p, "the pair", QRectF(-64, 0, 128, 128));
    // The heart between them is drawn last, over both.
    SceneParts::drawHeart(p, QPointF(0, 30), 14, rose);
}

// A sphinx lying in profile, facing right (facing -1 turns it left): a lion's body with
// its forepaws stretched out, a human face under a striped head-cloth.
void drawSphinx(QPainter &p, QPointF ground, int facing, const QColor &coat, const QColor &stripes)
{
    // The ground point becomes the origin and y still grows downward, so body parts sit at
    // negative y. Scaling x by facing * 1.35 mirrors the whole figure when facing is -1 and
    // enlarges it by 1.35 either way.
    p.save();
    p.translate(ground);
    p.scale(facing * 1.35, 1.35);
    // A coat with lightness under 80 gets a three times lighter outline, and below that a dark
    // face in place of skin, so the dark sphinx still shows its edges.
    p.setPen(outline(coat.lightness() < 80 ? coat.lighter(300) : coat, 1.2));
    p.setBrush(coat);
    QPainterPath tail(QPointF(-34, -8));
    tail.cubicTo(QPointF(-48, -6), QPointF(-50, -24), QPointF(-42, -28));
    tail.cubicTo(QPointF(-46, -20), QPointF(-44, -12), QPointF(-32, -12));
    // The tail is drawn first so the body covers its root.
    p.drawPath(tail);
    QPainterPath body;
    body.addRoundedRect(QRectF(-36, -24, 48, 22), 10, 10); // the crouching body and haunch
    body.addRoundedRect(QRectF(-2, -8, 34, 8), 4, 4);      // the forepaws stretched out
    QPainterPath chest(QPointF(0, -6));
    chest.lineTo(QPointF(4, -34));
    chest.lineTo(QPointF(20, -34));
    chest.lineTo(QPointF(18, -6));
    chest.closeSubpath();
    // Uniting body, paws and chest into one path lets them be stroked as a single outline with no
    // seams inside.
    body = body.united(chest);
    p.drawPath(body);
    // The head-cloth: a cap over the head with flaps falling to the chest.
    QPainterPath cloth(QPointF(2, -22));
    cloth.lineTo(QPointF(4, -46));
    cloth.quadTo(QPointF(13, -56), QPointF(22, -46));
    cloth.lineTo(QPointF(24, -22));
    cloth.lineTo(QPointF(17, -24));
    cloth.lineTo(QPointF(16, -34));
    cloth.lineTo(QPointF(10, -34));
    cloth.lineTo(QPointF(8, -22));
    cloth.closeSubpath();
    p.setBrush(stripes);
    p.drawPath(cloth);
    p.setPen(QPen(coat, 1.4));
    // Four stripes in the coat colour cross the head-cloth, 5 apart from y -42 to -27.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(3, -42 + i * 5), QPointF(23, -42 + i * 5));
    // The face in profile, with an eye and a nose.
    p.setPen(outline(skin, 1));
    p.setBrush(coat.lightness() < 80 ? QColor(90, 76, 70) : skin);
    QPainterPath face(QPointF(12, -46));
    face.lineTo(QPointF(22, -44));
    face.lineTo(QPointF(25, -38));
    face.lineTo(QPointF(22, -36));
    face.lineTo(QPointF(22, -30));
    face.lineTo(QPointF(12, -30));
    face.closeSubpath();
    p.drawPath(face);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 24));
    p.drawEllipse(QPointF(19, -41), 1.4, 1.2);
    // restore undoes the translate and the mirroring scale, along with the pens and brushes set
    // inside.
    p.restore();
}

void chariot(QPainter &p)
{
    // The starry canopy.
    QPainterPath canopy(QPointF(-70, -70));
    // The canopy is a band between two curves. The upper curve bulges to y -102 at its middle (a
    // quarter of -70, half of -134 and a quarter of -70), the lower one to -88, and the two close
    // at y -70 and -62 at each end.
    canopy.quadTo(QPointF(0, -134), QPointF(70, -70));
    canopy.lineTo(QPointF(70, -62));
    canopy.quadTo(QPointF(0, -114), QPointF(-70, -62));
    canopy.closeSubpath();
    p.setPen(outline(water, 1));
    p.setBrush(QColor(40, 60, 140));
    // The dark blue back panel is painted before the canopy so the canopy's edge lies over its
    // top.
    p.drawRect(QRectF(-66, -86, 132, 90));
    p.setBrush(gold);
    p.drawPath(canopy);
    p.setPen(Qt::NoPen);
    // Seven stars sit 18 apart from x -54 to 54, every other one 5 lower.
    for (int i = 0; i < 7; ++i)
        p.drawPolygon(star(QPointF(-54 + i * 18, -74 + (i % 2) * 5), 4.5, 1.8, 6));
    markSymbol(p, "starry canopy", QRectF(-70, -104, 140, 42));
    p.setPen(QPen(gold, 4));
    p.drawLine(QPointF(-62, -60), QPointF(-62, 10));
    p.drawLine(QPointF(62, -60), QPointF(62, 10));
    // The charioteer stands armoured in the car, holding the wand of will, no reins needed;
    // the car's side hides the legs.
    Person driver = standing(QPointF(0, 52), 130);
    driver.clothes = silver.darker(110);
    // The second hand goes to (34, -10), by the wand's lower end at (36, -4), and drawing the hand
    // after the wand puts it over the wand.
    reach(driver, 1, {34, -10});
    reach(driver, 0, {-24, 10});
    drawPerson(p, driver);
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(36, -4), QPointF(42, -60));
    drawHand(p, {34, -10}, driver.scale);
    markSymbol(p, "wand", QRectF(30, -62, 16, 60));
    p.setPen(outline(gold, 1));
    p.setBrush(gold);
    p.drawPolygon(star(driver.head + QPointF(0, -16), 8, 3.5, 8));
    markSymbol(p, "charioteer", QRectF(-30, driver.head.y() - 26, 60, 40 - driver.head.y()));
    // The car with its winged disc, on two wheels.
    p.setPen(outline(stone, 1.4));
    // The car's body runs from y 14 to 64, and being drawn after the driver it covers him from
    // there down.
    p.setBrush(stone.darker(120));
    p.drawRect(QRectF(-68, 14, 136, 50));
    p.setBrush(gold);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, 38), 9, 9);
    // The wings are two leaves starting just either side of the disc, tilted 80 one way and the
    // other.
    for (int side : {-1, 1})
        p.drawPath(leaf(QPointF(side * 8, 36), 30, 5, side * 80));
    markSymbol(p, "winged disc", QRectF(-40, 28, 80, 20));
    // The wheels sit at x -52 and 52, centre y 78, radius 20, each with 8 spokes from the hub to
    // the rim. They are drawn after the car's body, so they overlap its lower edge at 64.
    for (int side : {-1, 1}) {
        const QPointF hub(side * 52, 78);
        p.setPen(QPen(gold, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(hub, 20, 20);
        drawRays(p, hub, 0, 20, 8, gold, 2);
    }
    // The two sphinxes, one dark and one light, lying before the car and facing apart.
    drawSphinx(p, QPointF(-40, 128), -1, QColor(58, 52, 68), gold.darker(120));
    // Both sphinxes are placed at y 128 near the bottom edge and drawn last, so they lie in front
    // of the wheels; facings -1 and 1 turn them apart.
    drawSphinx(p, QPointF(40, 128), 1, ivory, water);
    markSymbol(p, "sphinxes", QRectF(-100, 62, 200, 68));
}

// The layers, back to front: two 14-point star rings for the mane, the face oval, ears, then eyes,
// nose and mouth.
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
    // The ears are drawn after the face with the same fill, so they overlap its upper edge.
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
    // Qt arc angles are in sixteenths of a degree, so a start of 180·16 and a span of 180·16 trace
    // the lower half of each 12-wide ellipse. The two arcs meet at the face centre to form the
    // muzzle.
    p.drawArc(QRectF(face.x() - 12, face.y() + 14, 12, 10), 180 * 16, 180 * 16);
    p.drawArc(QRectF(face.x(), face.y() + 14, 12, 10), 180 * 16, 180 * 16);
}

void strength(QPainter &p)
{
    // Gentle mastery: a woman calmly closes the lion's jaws with her bare hands.
    Person tamer = standing(QPointF(-52, 126), 180);
    // The figure is placed at x -52, leaving the right side for the lion head at (44, 56).
    tamer.clothes = ivory;
    tamer.hair = QColor(230, 180, 80);
    tamer.gown = true;
    // The infinity sign is drawn before the figure, 34 above the head.
    drawInfinity(p, tamer.head + QPointF(0, -34), 48, gold, 4);
    // The hands go to (14, 30) and (4, 62), on the left part of the lion's mane, which extends to
    // about x -20 at this scale.
    reach(tamer, 1, {14, 30});
    reach(tamer, 0, {4, 62});
    drawPerson(p, tamer);
    // Five roses ring the head at radius 19, at angles from -60 to 60 in steps of 30.
    for (int i = 0; i < 5; ++i)
        drawRose(p, polar(tamer.head, 19, -60 + i * 30), 5, rose, gold);
    markSymbol(p, "infinity sign", QRectF(tamer.head.x() - 26, tamer.head.y() - 46, 52, 24));
    markSymbol(p, "woman", QRectF(-84, tamer.head.y() - 24, 72, 150 - tamer.head.y()));
    markSymbol(p, "garland of roses", QRectF(tamer.head.x() - 24, tamer.head.y() - 26, 48, 26));
    // The lion is drawn after the figure and covers her forearms, and the drawHand calls after
    // restore put the hands back on top.
    p.save();
    p.translate(44, 56);
    p.scale(0.86, 0.86);
    lionHead(p, QPointF(0, 0));
    // The mark is made before restore, while the translate to (44, 56) and the 0.86 scale are
    // still set on the painter, so its rect is given in the lion's own units.
    markSymbol(p, "lion", QRectF(-74, -74, 148, 148));
    p.restore();
    drawHand(p, {14, 30}, tamer.scale);
    drawHand(p, {4, 62}, tamer.scale);
}

void hermit(QPainter &p)
{
    // The snowy peak he stands on.
    QPainterPath peak(QPointF(-100, 130));
    // The peak's apex is at (-10, 80), and the snow cap follows it down to between y 92 and 100
    // with a jagged lower edge.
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
    markSymbol(p, "mountain peak", QRectF(-100, 80, 200, 50));
    // The old man, hooded in grey, leans on his staff and holds up the lantern.
    const QPointF lamp(30, -34);
    // The glow, of radius 80 around the lamp, is painted first so everything else lies over it.
    drawGlow(p, lamp, 80, QColor(255, 220, 120, 150));
    Person hermit = standing(QPointF(-14, 110), 200);
    hermit.clothes = QColor(130, 130, 140);
    hermit.hooded = true;
    hermit.gown = true;
    // Moving the head 4 right and 4 down gives the figure a stoop toward the lantern.
    hermit.head += QPointF(4, 4);
    reach(hermit, 0, {-56, -10});
    // The raised hand goes 46 above the lamp, to (30, -80), just over the top of the hanger at
    // -78.
    reach(hermit, 1, lamp + QPointF(0, -46));
    // The staff is drawn before the figure so he stands in front of it, and the hand drawn
    // afterwards at (-56, -10) grips it.
    p.setPen(QPen(wood.lighter(120), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-54, -60), QPointF(-60, 112));
    markSymbol(p, "staff", QRectF(-64, -62, 12, 176));
    drawPerson(p, hermit);
    markSymbol(p, "grey cloak", QRectF(-40, hermit.head.y() - 16, 56, 126 - hermit.head.y()));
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
    // The lantern body widens downward, from 24 wide at y -64 to 32 wide at -18, and the star
    // inside is centred at -40.
    body << lamp + QPointF(-12, -30) << lamp + QPointF(12, -30) << lamp + QPointF(16, 16) << lamp + QPointF(-16, 16);
    p.setPen(QPen(gold, 3));
    p.setBrush(QColor(255, 240, 190, 220));
    p.drawPolygon(body);
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(star(lamp + QPointF(0, -6), 10, 5, 6));
    // The lantern mark spans y -78 to -18, from the hanger's top to the lantern's base.
    markSymbol(p, "lantern", QRectF(lamp.x() - 16, lamp.y() - 44, 32, 60));
    markSymbol(p, "star in the lantern", QRectF(lamp.x() - 10, lamp.y() - 16, 20, 20));
}

void wheelOfFortune(QPainter &p)
{
    const QPointF hub(0, 0);
    // The lower two clouds use alpha 120 against 170 for the upper two, so they are fainter.
    drawCloud(p, QPointF(-74, -104), 50, QColor(200, 190, 230, 170));
    drawCloud(p, QPointF(74, -104), 50, QColor(200, 190, 230, 170));
    drawCloud(p, QPointF(-74, 112), 50, QColor(200, 190, 230, 120));
    drawCloud(p, QPointF(74, 112), 50, QColor(200, 190, 230, 120));
    markSymbol(p, "clouds at the corners", QRectF(-100, -118, 200, 236));
    // Three discs are drawn in turn: the rim of radius 72, the inner field of 52 and the hub of
    // 16. The eight spokes then run from the hub to the edge of the inner field.
    p.setPen(QPen(gold, 5));
    p.setBrush(QColor(200, 120, 40));
    p.drawEllipse(hub, 72, 72);
    p.setBrush(QColor(120, 70, 150));
    p.setPen(QPen(gold, 3));
    p.drawEllipse(hub, 52, 52);
    p.setBrush(QColor(230, 200, 120));
    p.drawEllipse(hub, 16, 16);
    drawRays(p, hub, 16, 52, 8, gold, 3, 22.5);
    markSymbol(p, "wheel", QRectF(-72, -72, 144, 144));
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(40, 16, 60));
    const QString letters[] = {QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("R"), QStringLiteral("O")};
    // The letters sit at radius 62, midway in the band between the rings of 52 and 72, a quarter
    // turn apart.
    for (int i = 0; i < 4; ++i) {
        const QPointF at = polar(hub, 62, i * 90.0);
        p.drawText(QRectF(at.x() - 10, at.y() - 10, 20, 20), Qt::AlignCenter, letters[i]);
    }
    markSymbol(p, "letters", QRectF(-72, -72, 144, 144));
    // The sphinx keeping watch on top, the serpent sliding down one side.
    QPolygonF sphinx;
    // The sphinx's base at y -70 rests on the rim's top at -72 and rises to a head at -106, and
    // the gold line across it is its sword.
    sphinx << QPointF(-20, -70) << QPointF(20, -70) << QPointF(8, -100) << QPointF(-6, -100);
    p.setPen(outline(QColor(80, 130, 210), 1));
    p.setBrush(QColor(80, 130, 210));
    p.drawPolygon(sphinx);
    p.drawEllipse(QPointF(0, -106), 9, 10);
    p.setPen(QPen(gold, 2));
    p.drawLine(QPointF(-14, -84), QPointF(24, -120));
    markSymbol(p, "sphinx", QRectF(-20, -120, 44, 50));
    // The serpent winds down the left of the rim in two curves, from y -48 to 80.
    QPainterPath serpent(QPointF(-84, -48));
    serpent.cubicTo(QPointF(-100, -20), QPointF(-70, 0), QPointF(-92, 28));
    serpent.cubicTo(QPointF(-104, 48), QPointF(-76, 60), QPointF(-84, 80));
    p.setPen(QPen(QColor(220, 170, 40), 5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(serpent);
    markSymbol(p, "serpent", QRectF(-104, -50, 36, 132));
}

// In each table the first text of a line is a name that the matching drawing passes to markSymbol,
// one line per marked name; the fool's drawing marks exactly these five.
const KeyLine foolKey[] = {
    {"cliff edge", "The edge of the cliff: a leap into the unknown, taken in trust rather than caution."},
    {"white rose", "A white rose: innocence and pure intent."},
    {"bundle", "A small bundle on a stick: little baggage; all that is needed is carried lightly."},
    {"dog", "The dog at his heels: instinct, a loyal companion, or a warning bark."},
    {"sun", "The sun behind him: the bright, open start of a journey."},
};
const KeyLine magicianKey[] = {
    {"infinity sign", "The figure-eight lying on its side over his head: endless potential and mastery."},
    {"raised wand", "A wand raised to the sky: drawing power down from above."},
    {"pointing hand", "The other hand pointing to the earth: as above, so below; will made real."},
    {"table of tools", "A cup, a wand, a coin and a sword on the table: every resource at hand to act with."},
};
const KeyLine highPriestessKey[] = {
    {"pillars", "Two pillars, dark and light, marked B and J: the opposites she sits between, in balance."},
    {"pomegranate veil", "The veil hung with pomegranates: what is hidden behind it, and fertile mystery."},
    {"moon crown", "A crown of the waxing, full and waning moon: cycles, intuition and the inner tide."},
    {"scroll", "A half-hidden scroll in her lap: secret knowledge, learned from within."},
    {"crescent at her feet", "A crescent at her feet: the moon's quiet rule over feeling and instinct."},
};
const KeyLine empressKey[] = {
    {"twelve stars", "A crown of twelve stars: the months and the turning seasons of nature."},
    {"wheat", "Ripe wheat: abundance, harvest and the body's plenty."},
    {"sign of Venus", "The sign of Venus on the heart-shaped shield: love, beauty and fertility."},
    {"cushioned throne", "A soft, cushioned throne: comfort, nurture and ease."},
};
const KeyLine emperorKey[] = {
    {"stone throne", "A square stone throne: structure, stability and rule that lasts."},
    {"rams' heads", "The rams' horns on the throne: drive, leadership and the sign of Aries."},
    {"sceptre", "The ankh-topped sceptre: authority over life and the realm."},
    {"orb", "The orb in his hand: the world he governs."},
    {"beard", "A long white beard: the experience and wisdom of the father figure."},
};
// This table has seven lines, one for each name the hierophant drawing marks, and "pillars" names
// both pillars at once.
const KeyLine hierophantKey[] = {
    {"teacher", "The seated teacher in red and white: tradition, doctrine and the knowledge passed on."},
    {"triple crown", "The triple crown: authority over the three worlds of body, mind and spirit."},
    {"blessing hand", "A hand raised with two fingers up: the blessing given, the bridge between heaven and earth."},
    {"triple cross", "The staff of the triple cross: spiritual authority and religious office."},
    {"crossed keys", "Two crossed keys: the keys to hidden knowledge, held in trust for others."},
    {"two followers", "Two followers kneeling before him: the learners who receive the teaching."},
    {"pillars", "Two grey pillars: the institution, the temple of shared belief."},
};
const KeyLine loversKey[] = {
    {"angel", "The angel above in blessing: a higher love, and a choice made in the light."},
    {"the pair", "The pair facing each other: union, partnership and a choice of the heart."},
    {"tree with the serpent", "The tree with the serpent behind her: temptation and the test of a choice."},
    {"tree of flames", "The tree of flames behind him: passion and desire."},
};
const KeyLine chariotKey[] = {
    {"charioteer", "The armoured driver standing tall: will, self-command and the drive to win."},
    {"sphinxes", "A dark and a light sphinx facing apart: opposing forces steered by will alone."},
    {"wand", "The wand instead of reins: the car is driven by mind, not by force."},
    {"starry canopy", "The starry canopy overhead: a heavenly mandate behind the earthly victory."},
    {"winged disc", "The winged disc on the car: spirit lifting the effort, and the promise of progress."},
};
const KeyLine strengthKey[] = {
    {"woman", "A woman calmly closing the lion's jaws: inner strength, patience and gentle courage."},
    {"lion", "The lion: raw passion and instinct, mastered by kindness rather than force."},
    {"infinity sign", "The figure-eight lying on its side above her head: boundless spirit."},
    {"garland of roses", "The roses in her hair: gentleness, and passion turned into love."},
};
const KeyLine hermitKey[] = {
    {"lantern", "The raised lantern: the light of wisdom, shown to those who seek."},
    {"star in the lantern", "A six-pointed star inside the lantern: inner truth that guides the way."},
    {"staff", "The staff he leans on: patience and support on a long search."},
    {"grey cloak", "A grey hooded cloak: solitude, withdrawing from the world to look within."},
    {"mountain peak", "The snowy peak: the height reached by the solitary seeker."},
};
const KeyLine wheelKey[] = {
    {"wheel", "The great wheel: cycles, turning points and fortune that rises and falls."},
    {"letters", "The letters T, A, R, O round the rim: read one way they spell TARO, the other way ROTA, Latin for wheel."},
    {"sphinx", "The sphinx on top with a sword: wisdom and balance that hold steady as the wheel turns."},
    {"serpent", "The serpent sliding down one side: descent, the downward turn of fortune."},
    {"clouds at the corners", "Clouds in the four corners: the four fixed signs watching over change."},
};

} // namespace

// Numbers 0 to 10 return the tables above, and any other number gives an empty KeyLines.
KeyLines earlyMajorKey(int number)
{
    switch (number) {
    case 0: return foolKey;
    case 1: return magicianKey;
    case 2: return highPriestessKey;
    case 3: return empressKey;
    case 4: return emperorKey;
    case 5: return hierophantKey;
    case 6: return loversKey;
    case 7: return chariotKey;
    case 8: return strengthKey;
    case 9: return hermitKey;
    case 10: return wheelKey;
    default: return {};
    }
}

// Numbers outside 0 to 10 draw nothing here.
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
