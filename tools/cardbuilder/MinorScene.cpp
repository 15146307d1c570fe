// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinorScene.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "Figures.h"
#include "SceneParts.h"
#include "SuitSymbols.h"
#include "SymbolKey.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>

using namespace ArtPalette;

namespace {

// Every Ace is the same gift: a hand reaching out of a cloud, offering the suit's symbol
// above the land of its element.
void aceBehind(QPainter &p, int group)
{
    switch (group) {
    case 1: SceneParts::drawWaves(p, QRectF(-100, 96, 200, 34), water); break;
    case 2: SceneParts::drawFlames(p, -100, 100, 130, 30); break;
    case 3: SceneParts::drawMeadow(p, 96, leafGreen, true); break;
    default: {
        QPainterPath peaks(QPointF(-100, 130));
        peaks.lineTo(QPointF(-60, 84));
        peaks.lineTo(QPointF(-30, 108));
        peaks.lineTo(QPointF(20, 70));
        peaks.lineTo(QPointF(70, 110));
        peaks.lineTo(QPointF(100, 96));
        peaks.lineTo(QPointF(100, 130));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 96));
        p.drawPath(peaks);
        break;
    }
    }
    const QPointF centre(0, -14);
    ArtShapes::drawGlow(p, centre, 100, QColor(255, 236, 170, 140));
    ArtShapes::drawRays(p, centre, 62, 90, 24, QColor(255, 220, 120, 150), 1.6);
}

void aceFront(QPainter &p, int group)
{
    // The arm comes out of a cloud at the left and the palm rises under the symbol.
    const bool gripped = group == 2 || group == 4;
    const QPointF palm = gripped ? QPointF(0, 26) : QPointF(0, 48);
    p.save();
    p.setPen(ArtShapes::outline(skin, 1.4));
    p.setBrush(skin);
    QPainterPath arm(QPointF(-84, 62));
    arm.cubicTo(QPointF(-50, 58), QPointF(-30, palm.y() + 16), palm + QPointF(-8, 12));
    arm.lineTo(palm + QPointF(10, 10));
    arm.cubicTo(QPointF(-26, palm.y() + 30), QPointF(-50, 76), QPointF(-84, 80));
    arm.closeSubpath();
    p.drawPath(arm);
    p.drawEllipse(palm + QPointF(0, 4), 14, 10);
    // Fingers curled round a staff or hilt, spread flat under a cup or coin.
    for (int i = 0; i < 4; ++i) {
        const QPointF tip = gripped ? palm + QPointF(10, -6 + i * 6) : palm + QPointF(-12 + i * 8, -6);
        p.drawEllipse(tip, 4.5, 4.5);
    }
    p.restore();
    ArtShapes::drawCloud(p, QPointF(-78, 70), 60, QColor(236, 236, 248));
    markSymbol(p, "hand from a cloud", QRectF(-100, palm.y() - 12, 116, 80 - palm.y() + 24));
    if (group == 4) {
        // A crown ringing the sword's point: the clear mind that wins.
        p.setPen(QPen(gold, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(0, -92), 16, 6);
        p.setPen(QPen(leafGreen, 2.5));
        p.drawArc(QRectF(-26, -104, 22, 30), 90 * 16, 120 * 16);
        p.drawArc(QRectF(4, -104, 22, 30), -30 * 16, 120 * 16);
        markSymbol(p, "crown", QRectF(-26, -104, 52, 30));
    }
}

const KeyLine cupsAce[] = {
    {"hand from a cloud", "A hand offered out of a cloud: a gift of feeling that comes unasked, yours to accept."},
    {"cups", "One brimming cup over the water: love, compassion and new emotional beginnings pouring out."},
};
const KeyLine wandsAce[] = {
    {"hand from a cloud", "A hand offered out of a cloud: a spark handed to you; the chance is real if you take it."},
    {"wands", "A living staff in leaf: raw energy, inspiration and the first spark of a venture."},
};
const KeyLine pentaclesAce[] = {
    {"hand from a cloud", "A hand holding the coin out of a cloud: a solid opportunity placed in your palm."},
    {"pentacles", "One golden coin over a flowering garden: a seed of prosperity, health or a practical start."},
};
const KeyLine swordsAce[] = {
    {"hand from a cloud", "A hand gripping the hilt out of a cloud: clarity given, a truth you can wield."},
    {"swords", "One upright blade: a breakthrough of the mind, cutting through confusion."},
    {"crown", "The crown and branches round the point: the victory that clear thought wins."},
};

} // namespace

KeyLines aceKey(int group)
{
    switch (group) {
    case 1: return cupsAce;
    case 2: return wandsAce;
    case 3: return pentaclesAce;
    case 4: return swordsAce;
    default: return {};
    }
}

namespace {

// Where a point a share of the height below the centre of an upright symbol lies once the
// symbol is turned (negative shares are above the centre).
QPointF offsetAlong(double share, double height, double degrees)
{
    return QTransform().rotate(degrees).map(QPointF(0, height * share));
}

// The sword's point, as a share of its height above the centre.
constexpr double swordPointShare = -0.5;

} // namespace

QPointF gripOf(const SymbolPlace &place)
{
    return place.centre + offsetAlong(gripShare, place.height, place.degrees);
}

SymbolPlace grippedAt(QPointF grip, double height, double degrees)
{
    return {grip - offsetAlong(gripShare, height, degrees), height, degrees};
}

SymbolPlace pointedAt(QPointF point, double height, double degrees)
{
    return {point - offsetAlong(swordPointShare, height, degrees), height, degrees};
}

std::vector<SymbolPlace> symbolsAlong(int count, QPointF first, QPointF last, double height, double degrees)
{
    std::vector<SymbolPlace> places;
    for (int i = 0; i < count; ++i) {
        const double t = count > 1 ? double(i) / (count - 1) : 0.5;
        places.push_back({first + (last - first) * t, height, degrees});
    }
    return places;
}

MinorScene minorScene(int group, int number)
{
    if (number == 1) {
        // A staff or hilt stands in the fist; a cup's foot and a coin's rim rest on the fingers.
        const bool gripped = group == 2 || group == 4;
        const QPointF centre = gripped ? QPointF(0, -32) : group == 3 ? QPointF(0, 8) : QPointF(0, -12);
        return {{{centre, gripped ? 170.0 : 110.0}}, aceBehind, aceFront};
    }
    switch (group) {
    case 1: return cupsScene(number);
    case 2: return wandsScene(number);
    case 3: return pentaclesScene(number);
    case 4: return swordsScene(number);
    default: return {};
    }
}

void drawMinorScene(QPainter &p, int group, const MinorScene &scene)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (scene.behind)
        scene.behind(p, group);
    static const char *const pips[] = {"", "cups", "wands", "pentacles", "swords"};
    for (const SymbolPlace &place : scene.symbols) {
        p.save();
        p.translate(place.centre);
        p.rotate(place.degrees);
        drawSuitSymbol(p, group, QPointF(0, 0), place.height);
        const double width = place.height * (group == 1 || group == 3 ? 0.66 : 0.3);
        markSymbol(p, pips[std::clamp(group, 0, 4)], QRectF(-width / 2, -place.height / 2, width, place.height));
        p.restore();
    }
    if (scene.front)
        scene.front(p, group);
    p.restore();
}
