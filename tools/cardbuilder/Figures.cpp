// SPDX-License-Identifier: GPL-3.0-or-later
#include "Figures.h"

#include "ArtShapes.h"
#include "SuitSymbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

using namespace ArtPalette;
using ArtShapes::outline;

namespace Figures {

namespace {

// A zero-length vector falls back to (0, 1), which points straight down since y grows downwards. A
// person whose neck and hip coincide is then treated as upright, and there is no division by zero.
QPointF unit(QPointF v)
{
    const double length = std::hypot(v.x(), v.y());
    return length > 0 ? v / length : QPointF(0, 1);
}

// The direction across the body, pointing to the viewer's right when the figure stands.
QPointF across(const Person &person)
{
    // The down vector is turned a quarter turn. For an upright figure, down is (0, 1), which gives
    // (1, 0): the viewer's right.
    const QPointF down = unit(person.hip - person.neck);
    return {down.y(), -down.x()};
}

// The two-segment path is stroked twice: first darker and 2 units wider, then in the colour on
// top. This leaves a dark rim 1 unit wide on each side. Round caps and joins shape the joint and
// the ends, and the brush is cleared so the bent path is not filled.
void drawLimb(QPainter &p, QPointF from, QPointF joint, QPointF to, const QColor &colour, double width)
{
    QPainterPath path(from);
    path.lineTo(joint);
    path.lineTo(to);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(colour.darker(160), width + 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// With a gown, the body flares from the shoulders past the hips to a hem just above the lower
// foot. Otherwise a tunic 28 * s wide runs from the neck to 9 * s below the hip, along the body's
// axis. Both shapes are laid out along side, so they tilt with the body.
void drawTorso(QPainter &p, const Person &person)
{
    const double s = person.scale;
    const QPointF side = across(person);
    const QPointF down = unit(person.hip - person.neck);
    QPainterPath body;
    if (person.gown) {
        // The larger y is the lower foot, since y grows downwards.
        const double hemY = std::max(person.feet[0].y(), person.feet[1].y()) - 2 * s;
        // The skirt covers both feet with 14 * s to spare on each side. For a standing figure with
        // s = 1 and feet at x -9 and 9, spread is 9 + 14 = 23, so the hem runs from x -23 to x 23.
        const double spread = std::abs(person.feet[1].x() - person.feet[0].x()) / 2 + 14 * s;
        const double middle = (person.feet[0].x() + person.feet[1].x()) / 2;
        body.moveTo(person.neck - side * 14 * s);
        body.lineTo(person.neck + side * 14 * s);
        body.quadTo(person.hip + side * 16 * s, QPointF(middle + spread, hemY));
        body.lineTo(QPointF(middle - spread, hemY));
        body.quadTo(person.hip - side * 16 * s, person.neck - side * 14 * s);
    } else {
        const QPointF hem = person.hip + down * 9 * s;
        body.moveTo(person.neck - side * 14 * s);
        body.lineTo(person.neck + side * 14 * s);
        body.lineTo(hem + side * 14 * s);
        body.lineTo(hem - side * 14 * s);
    }
    body.closeSubpath();
    p.setPen(outline(person.clothes, 1.2 * s));
    p.setBrush(person.clothes);
    p.drawPath(body);
    // A belt shows where the waist is, whatever the pose.
    p.setPen(QPen(person.clothes.darker(170), 2.5 * s, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(person.hip - side * 13 * s, person.hip + side * 13 * s);
}

// Order matters here. The hood goes behind everything, then come the neck and the face disc. After
// that, exactly one of these ends the drawing: the back of the head, the blindfold, or the eyes.
// Hair is added before the blindfold or eyes when there is no hood.
void drawHead(QPainter &p, const Person &person)
{
    const double s = person.scale;
    const double r = 11 * s;
    const QPointF side = across(person);
    if (person.hooded) {
        p.setPen(outline(person.clothes, 1.2 * s));
        p.setBrush(person.clothes.darker(115));
        // The hood is larger than the head and raised 1.5 * s, so it frames the top and sides of
        // the face.
        p.drawEllipse(person.head + QPointF(0, -1.5 * s), r * 1.35, r * 1.4);
    }
    p.setPen(outline(skin, 1.0 * s));
    p.setBrush(skin);
    p.drawLine(person.neck, person.head);
    p.drawEllipse(person.head, r, r);
    // Seen from behind, the whole face is covered by a disc 2% larger than the head, so no skin
    // edge shows. That disc is hair, or darker cloth under a hood. The early return skips the
    // eyes.
    if (person.facingAway) {
        p.setPen(Qt::NoPen);
        p.setBrush(person.hooded ? person.clothes.darker(125) : person.hair);
        p.drawEllipse(person.head, r * 1.02, r * 1.02);
        return;
    }
    if (!person.hooded) {
        p.setPen(Qt::NoPen);
        p.setBrush(person.hair);
        // Chord angles are in sixteenths of a degree, so this spans 10° to 170°: the top of a box
        // slightly wider than the head, drawn as a cap of hair.
        p.drawChord(QRectF(person.head.x() - r * 1.05, person.head.y() - r * 1.1, r * 2.1, r * 1.9), 10 * 16, 160 * 16);
    }
    const QPointF eyes = person.head + QPointF(0, 1 * s);
    // The blindfold replaces the eyes. It is laid along side, so it tilts with the body.
    if (person.blindfold) {
        p.setPen(QPen(ivory, 4.5 * s, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(eyes - side * r, eyes + side * r);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 34, 40));
    p.drawEllipse(eyes - side * 4 * s, 1.5 * s, 1.8 * s);
    p.drawEllipse(eyes + side * 4 * s, 1.5 * s, 1.8 * s);
}

} // namespace

// The scale is height / 120, so a height of 120 gives scale 1. All joints are offsets from the
// point midway between the feet. For height 60, s = 0.5, and the head sits 54 units above that
// point.
Person standing(QPointF feet, double height)
{
    Person person;
    const double s = height / 120;
    person.scale = s;
    auto at = [&](double x, double y) { return feet + QPointF(x * s, y * s); };
    person.head = at(0, -108);
    person.neck = at(0, -93);
    person.hip = at(0, -56);
    person.elbows = {at(-18, -72), at(18, -72)};
    person.hands = {at(-20, -50), at(20, -50)};
    person.knees = {at(-7, -28), at(7, -28)};
    person.feet = {at(-9, 0), at(9, 0)};
    return person;
}

Person standingIn(QPointF feet, double height, const QColor &clothes)
{
    Person person = standing(feet, height);
    person.clothes = clothes;
    return person;
}

// The upper body is lowered by 30 * s. For height 120, the hip falls from 56 to 26 above the
// ground. Index 0 becomes the knee resting near the ground, and index 1 the raised knee with its
// foot forward.
Person kneeling(QPointF ground, double height)
{
    Person person = standing(ground, height);
    const double s = person.scale;
    const QPointF drop(0, 30 * s);
    // The points are looped over by pointer so each one is moved in place.
    for (QPointF *point : {&person.head, &person.neck, &person.hip})
        *point += drop;
    for (int i = 0; i < 2; ++i) {
        person.elbows[i] += drop;
        person.hands[i] += drop;
    }
    person.knees = {ground + QPointF(-6 * s, -2 * s), ground + QPointF(16 * s, -26 * s)};
    person.feet = {ground + QPointF(-28 * s, 0), ground + QPointF(18 * s, 0)};
    return person;
}

// Here the hip is the seat itself, and the feet are placed 34 * s below it. The seat point must
// therefore be about 34 * s above the ground for the feet to reach it.
Person seated(QPointF seat, double height)
{
    Person person;
    const double s = height / 120;
    person.scale = s;
    auto at = [&](double x, double y) { return seat + QPointF(x * s, y * s); };
    person.head = at(0, -52);
    person.neck = at(0, -37);
    person.hip = seat;
    person.elbows = {at(-20, -18), at(20, -18)};
    person.hands = {at(-14, 2), at(14, 2)};
    person.knees = {at(-12, 6), at(12, 6)};
    person.feet = {at(-13, 34), at(13, 34)};
    return person;
}

// The head, neck and hip of the face-on pose are kept. All four limb pairs are replaced so that
// thighs, shins and arms point to the right.
Person seatedSideways(QPointF seat, double height)
{
    Person person = seated(seat, height);
    const double s = person.scale;
    person.knees = {seat + QPointF(24 * s, 0), seat + QPointF(28 * s, 2 * s)};
    person.feet = {seat + QPointF(24 * s, 30 * s), seat + QPointF(30 * s, 32 * s)};
    person.elbows = {seat + QPointF(-6 * s, -16 * s), seat + QPointF(8 * s, -16 * s)};
    person.hands = {seat + QPointF(12 * s, -6 * s), seat + QPointF(18 * s, -4 * s)};
    return person;
}

// The person is taken by value and the changed copy is returned. Each x becomes 2 * aboutX - x;
// with aboutX 100, x 90 becomes 110. Each pair is swapped after flipping, so index 0 is still the
// limb on the viewer's left.
Person mirrored(Person person, double aboutX)
{
    auto flip = [aboutX](QPointF &point) { point.setX(2 * aboutX - point.x()); };
    for (QPointF *point : {&person.head, &person.neck, &person.hip})
        flip(*point);
    for (auto *pair : {&person.elbows, &person.hands, &person.knees, &person.feet}) {
        flip((*pair)[0]);
        flip((*pair)[1]);
        std::swap((*pair)[0], (*pair)[1]);
    }
    return person;
}

// Painting goes back to front: legs (unless a gown hides them), shoes, cloak, torso, head, then
// arms with hands on top. Saving and restoring leaves the caller's pen and brush as they were.
void drawPerson(QPainter &p, const Person &person)
{
    const double s = person.scale;
    p.save();
    const QPointF side = across(person);
    if (!person.gown) {
        for (int i = 0; i < 2; ++i) {
            // Each leg starts at a thigh 7 * s to either side of the hip, measured along side.
            const QPointF thigh = person.hip + side * (i == 0 ? -7 : 7) * s;
            drawLimb(p, thigh, person.knees[i], person.feet[i], person.legs, 8 * s);
        }
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 36, 26));
    // Shoes are drawn whether or not there is a gown, so feet show beneath a gown's hem.
    for (const QPointF &foot : person.feet)
        p.drawEllipse(foot + QPointF(0, -2 * s), 5.5 * s, 3.5 * s);
    if (person.hooded) {
        // The cloak falls from the hood behind the whole body.
        QPainterPath cloak(person.head + QPointF(-12 * s, 0));
        const double hemY = std::max(person.feet[0].y(), person.feet[1].y()) - 8 * s;
        cloak.lineTo(person.head + QPointF(12 * s, 0));
        cloak.lineTo(QPointF(person.hip.x() + 20 * s, hemY));
        cloak.lineTo(QPointF(person.hip.x() - 20 * s, hemY));
        cloak.closeSubpath();
        p.setPen(outline(person.clothes, 1.2 * s));
        p.setBrush(person.clothes.darker(115));
        p.drawPath(cloak);
    }
    drawTorso(p, person);
    drawHead(p, person);
    // Seen from behind, a cloak hides the arms.
    const bool armsHidden = person.hooded && person.facingAway;
    const QColor sleeve = person.clothes.lighter(112);
    for (int i = 0; i < (armsHidden ? 0 : 2); ++i) {
        // Each shoulder sits 12 * s out along side and 3 * s down the body's axis, so arms follow
        // a tilted body.
        const QPointF shoulder = person.neck + side * (i == 0 ? -12 : 12) * s + unit(person.hip - person.neck) * 3 * s;
        drawLimb(p, shoulder, person.elbows[i], person.hands[i], sleeve, 7 * s);
        drawHand(p, person.hands[i], s);
    }
    p.restore();
}

// The elbow sits at the midpoint of shoulder and hand, pushed 8 * s sideways to the line between
// them. The shoulder uses fixed screen axes rather than side. For arm 1 with the hand 40 * s
// straight below the shoulder, the first bend is (-8 * s, 0). Since arm is 1 and bend.x is not
// positive, it is flipped to (8 * s, 0), bending outwards to the right.
void reach(Person &person, int arm, QPointF hand)
{
    const double s = person.scale;
    const QPointF shoulder = person.neck + QPointF(arm == 0 ? -12 * s : 12 * s, 3 * s);
    const QPointF along = hand - shoulder;
    QPointF bend = unit(QPointF(-along.y(), along.x())) * 8 * s;
    if ((arm == 0) == (bend.x() > 0))
        bend = -bend;
    person.elbows[arm] = (shoulder + hand) / 2 + bend;
    person.hands[arm] = hand;
}

void crossArms(Person &person)
{
    const double s = person.scale;
    // The hands end on the opposite sides: the left hand at +9 * s, the right at -9 * s. They are
    // set at slightly different heights so one lies over the other.
    person.elbows = {person.neck + QPointF(-17 * s, 24 * s), person.neck + QPointF(17 * s, 24 * s)};
    person.hands = {person.neck + QPointF(9 * s, 18 * s), person.neck + QPointF(-9 * s, 20 * s)};
}

// The hand is a skin-coloured disc of radius 4.2 * scale. Painter state is restored afterwards.
void drawHand(QPainter &p, QPointF at, double scale)
{
    p.save();
    p.setPen(outline(skin, 1.0 * scale));
    p.setBrush(skin);
    p.drawEllipse(at, 4.2 * scale, 4.2 * scale);
    p.restore();
}

void holdSymbol(QPainter &p, int group, QPointF hand, double height, double scale, double degrees)
{
    // Only groups 2 and 4 are gripped. The others rest on the palm, and the hand is not drawn over
    // them.
    const bool gripped = group == 2 || group == 4;
    p.save();
    p.translate(hand);
    p.rotate(degrees);
    // The symbol is placed in a frame centred on the hand and turned by degrees, so the whole
    // symbol pivots about the hand. It is offset upwards by a share of its height: gripShare for a
    // gripped symbol, 0.47 otherwise.
    drawSuitSymbol(p, group, QPointF(0, gripped ? -gripShare * height : -0.47 * height), height);
    p.restore();
    // The hand is drawn after restore, so it lies over a gripped symbol's shaft, in the caller's
    // own frame.
    if (gripped)
        drawHand(p, hand, scale);
}

namespace {

// One leg in the horse's unscaled units: hip top, knee and hoof. far marks the two legs drawn
// darker, behind the body's near side.
struct Leg
{
    QPointF top, knee, hoof;
    bool far;
};

// The four legs in the horse's own units (ground at 0, facing right), far pair first.
std::array<Leg, 4> legsFor(Gait gait)
{
    // Far legs come first in each list, so they are drawn first and the near legs cover them. Any
    // value not listed is drawn as Walking.
    switch (gait) {
    case Gait::Standing:
        return {{{{-30, -52}, {-31, -26}, {-32, 0}, true}, {{28, -52}, {29, -26}, {30, 0}, true},
                 {{-24, -52}, {-23, -26}, {-22, 0}, false}, {{34, -52}, {35, -26}, {36, 0}, false}}};
    case Gait::Rearing: // front legs folded up under the chest
        return {{{{-30, -52}, {-36, -26}, {-40, 0}, true}, {{28, -52}, {48, -58}, {42, -40}, true},
                 {{-24, -52}, {-16, -26}, {-26, 0}, false}, {{34, -52}, {58, -54}, {56, -34}, false}}};
    case Gait::Charging: // stretched out front and back, no hoof on the ground
        return {{{{-30, -52}, {-52, -36}, {-72, -26}, true}, {{28, -52}, {50, -46}, {70, -42}, true},
                 {{-24, -52}, {-44, -30}, {-64, -14}, false}, {{34, -52}, {56, -36}, {78, -28}, false}}};
    case Gait::Walking:
    default:
        return {{{{-30, -52}, {-36, -26}, {-40, 0}, true}, {{28, -52}, {36, -28}, {30, 0}, true},
                 {{-24, -52}, {-22, -24}, {-26, 0}, false}, {{34, -52}, {46, -30}, {50, -6}, false}}};
    }
}

} // namespace

// The legs are drawn first. Then the tilt is applied to the painter, and the tail, body, neck,
// head, ear, mane, eye, bridle and saddle cloth are drawn in that order. The returned point is
// where a rider's hip sits: 80 * s above ground, moved by the tilt when rearing.
QPointF drawHorse(QPainter &p, QPointF ground, double scale, const QColor &coat, Gait gait)
{
    const double s = scale;
    auto at = [&](double x, double y) { return ground + QPointF(x * s, y * s); };
    p.save();
    const QColor dark = coat.darker(140);
    // A rearing horse tips its body up about the hind quarters; the hind hooves stay on the ground.
    QTransform tilt;
    // Translating, rotating, then translating back turns the body about the pivot rather than the
    // origin. With y growing downwards, -30° lifts the front, which faces right. For any other
    // gait the tilt stays the identity.
    if (gait == Gait::Rearing) {
        const QPointF pivot = at(-30, -40);
        tilt.translate(pivot.x(), pivot.y());
        tilt.rotate(-30);
        tilt.translate(-pivot.x(), -pivot.y());
    }
    // Each leg's points are mapped one by one because a planted leg mixes a tilted top with an
    // untilted knee and hoof.
    for (const Leg &leg : legsFor(gait)) {
        const QColor colour = leg.far ? dark : coat;
        // Only the hind legs of a rearing horse are planted, those with top.x below 0. Their
        // hooves stay on the ground while their tops follow the tilted body. The knee is lowered
        // by 4 * s.
        const bool planted = gait == Gait::Rearing && leg.top.x() < 0;
        const QPointF top = tilt.map(at(leg.top.x(), leg.top.y()));
        const QPointF knee = planted ? at(leg.knee.x(), leg.knee.y() + 4) : tilt.map(at(leg.knee.x(), leg.knee.y()));
        const QPointF hoof = planted ? at(leg.hoof.x(), leg.hoof.y()) : tilt.map(at(leg.hoof.x(), leg.hoof.y()));
        drawLimb(p, top, knee, hoof, colour, 8 * s);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 30, 30));
        p.drawEllipse(hoof, 5 * s, 3 * s);
    }
    // The tilt is combined with the caller's transform, not put in its place. The restore at the
    // end removes it again.
    p.setTransform(tilt, true);
    // The tail.
    QPainterPath tail(at(-42, -64));
    tail.cubicTo(at(-60, -62), at(-62, -40), at(-58, -22));
    tail.cubicTo(at(-54, -38), at(-52, -52), at(-42, -56));
    p.setPen(outline(dark, 1));
    p.setBrush(dark.darker(130));
    p.drawPath(tail);
    // Body, neck and head.
    QPainterPath body;
    body.addEllipse(QRectF(at(-46, -78), at(48, -44)));
    QPainterPath neck(at(22, -72));
    neck.lineTo(at(46, -104));
    neck.lineTo(at(60, -96));
    neck.lineTo(at(46, -56));
    neck.closeSubpath();
    QPainterPath head(at(42, -108));
    head.cubicTo(at(54, -114), at(76, -92), at(76, -86));
    head.cubicTo(at(76, -78), at(66, -78), at(56, -88));
    head.lineTo(at(44, -94));
    head.closeSubpath();
    // Body, neck and head are joined into one path so they get one outline with no seams where
    // they overlap.
    QPainterPath horse = body.united(neck).united(head);
    p.setPen(outline(coat, 1.4 * s));
    p.setBrush(coat);
    p.drawPath(horse);
    // Ear, mane, eye, bridle.
    QPolygonF ear;
    ear << at(44, -106) << at(46, -118) << at(51, -108);
    // The ear uses the coat pen and brush still set for the body.
    p.drawPolygon(ear);
    QPainterPath mane(at(42, -106));
    mane.quadTo(at(30, -90), at(20, -72));
    mane.lineTo(at(28, -72));
    mane.quadTo(at(38, -88), at(48, -102));
    mane.closeSubpath();
    p.setBrush(dark.darker(130));
    p.setPen(Qt::NoPen);
    p.drawPath(mane);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(at(56, -100), 2 * s, 2 * s);
    p.setPen(QPen(rose.darker(130), 2 * s));
    p.setBrush(Qt::NoBrush);
    p.drawLine(at(50, -96), at(70, -84));
    // A saddle cloth in gold.
    p.setPen(outline(gold, 1 * s));
    p.setBrush(gold.darker(115));
    p.drawRoundedRect(QRectF(at(-12, -80), at(16, -60)), 3 * s, 3 * s);
    p.restore();
    // The painter's transform has already been restored, so the hip point is mapped through the
    // tilt by hand to put it in the caller's coordinates.
    return tilt.map(at(0, -80));
}

void drawHound(QPainter &p, QPointF ground, double scale, const QColor &coat, bool wolf, bool howling)
{
    const double s = scale;
    auto at = [&](double x, double y) { return ground + QPointF(x * s, y * s); };
    p.save();
    // The outer legs at x -14 and 16 are the far pair and are drawn darker. All legs are drawn
    // before the body so it covers their tops.
    for (const double x : {-14.0, -8.0, 10.0, 16.0})
        drawLimb(p, at(x, -14), at(x + 1, -7), at(x, 0), x < -10 || x > 12 ? coat.darker(130) : coat, 4 * s);
    QPainterPath body;
    body.addEllipse(QRectF(at(-20, -22), at(20, -10)));
    // Howling raises the head and points the snout tip up and forward instead of straight ahead.
    const QPointF headAt = howling ? at(20, -34) : at(22, -26);
    QPainterPath head;
    head.addEllipse(headAt, 7 * s, 6 * s);
    QPainterPath snout(headAt + QPointF(3 * s, -3 * s));
    const QPointF tip = howling ? headAt + QPointF(8 * s, -14 * s) : headAt + QPointF(13 * s, 2 * s);
    snout.lineTo(tip);
    snout.lineTo(headAt + QPointF(4 * s, 4 * s));
    snout.closeSubpath();
    QPainterPath neck(at(12, -20));
    neck.lineTo(headAt + QPointF(-4 * s, -2 * s));
    neck.lineTo(headAt + QPointF(4 * s, 4 * s));
    neck.lineTo(at(18, -12));
    neck.closeSubpath();
    QPainterPath tail(at(-18, -18));
    // A wolf's tail hangs low, ending about 4 * s above the ground. A dog's tail curls up to about
    // 30 * s.
    tail.quadTo(at(-30, wolf ? -12 : -34), at(-28, wolf ? -4 : -30));
    tail.lineTo(at(-24, wolf ? -8 : -26));
    tail.quadTo(at(-26, -18), at(-18, -14));
    // All parts are joined into one path so the hound has a single outline.
    QPainterPath dog = body.united(head).united(snout).united(neck).united(tail);
    p.setPen(outline(coat, 1.2 * s));
    p.setBrush(coat);
    p.drawPath(dog);
    // Ears: a wolf's pricked and pointed, a dog's soft and hanging.
    QPolygonF ear;
    if (wolf)
        ear << headAt + QPointF(-5 * s, -3 * s) << headAt + QPointF(-3 * s, -13 * s) << headAt + QPointF(1 * s, -5 * s);
    else
        ear << headAt + QPointF(-5 * s, -4 * s) << headAt + QPointF(-9 * s, 6 * s) << headAt + QPointF(-2 * s, 2 * s);
    // The ear keeps the outline pen set for the body.
    p.setBrush(coat.darker(130));
    p.drawPolygon(ear);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 16));
    p.drawEllipse(headAt + QPointF(2 * s, -1.5 * s), 1.3 * s, 1.3 * s);
    p.restore();
}

// The figure is standing in the given clothes. Raised arms replace the hanging ones with elbows
// and hands above and out from the neck.
void drawSmallPerson(QPainter &p, QPointF feet, double height, const QColor &clothes, bool armsUp)
{
    Person person = standingIn(feet, height, clothes);
    if (armsUp) {
        const double s = person.scale;
        person.elbows = {person.neck + QPointF(-20 * s, -10 * s), person.neck + QPointF(20 * s, -10 * s)};
        person.hands = {person.neck + QPointF(-26 * s, -32 * s), person.neck + QPointF(26 * s, -32 * s)};
    }
    drawPerson(p, person);
}

} // namespace Figures
