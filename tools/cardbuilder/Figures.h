// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArtPalette.h"

#include <QColor>
#include <QPointF>
#include <array>

class QPainter;

// People and animals for the card scenes, drawn in design units (y grows downwards). A
// person is a handful of joints: a scene starts from one of the poses below and moves the
// joints its meaning needs (an arm raised, a head bowed), so every figure in the deck shares
// one body and one way of drawing it.
namespace Figures {

struct Person
{
    double scale = 1; // 1: a standing figure about 120 units tall
    QPointF head, neck, hip;
    // Index 0 is the limb on the viewer's left.
    std::array<QPointF, 2> elbows, hands, knees, feet;
    QColor clothes = ArtPalette::violet;
    QColor legs = QColor(70, 50, 60);
    QColor hair = QColor(90, 56, 36);
    bool gown = false;       // a long garment hides the legs down to the feet
    bool facingAway = false; // seen from behind: no face
    bool hooded = false;     // a cloak with a hood over the head
    bool blindfold = false;
};

// Upright on the ground at feet, arms hanging.
Person standing(QPointF feet, double height);
// The same in the given clothes.
Person standingIn(QPointF feet, double height, const QColor &clothes);
// On one knee, the other foot forward, body upright above the kneeling point on the ground.
Person kneeling(QPointF ground, double height);
// Sitting face on, hip at seat, knees apart and feet on the ground below.
Person seated(QPointF seat, double height);
// Sitting in profile, facing right: thighs forward from the seat, shins down.
Person seatedSideways(QPointF seat, double height);

void drawPerson(QPainter &p, const Person &person);

// Moves one arm (0 on the viewer's left) so its hand reaches the point, the elbow bent outwards.
void reach(Person &person, int arm, QPointF hand);
// Folds both arms across the chest.
void crossArms(Person &person);

// A hand alone, for drawing over something the person grips.
void drawHand(QPainter &p, QPointF at, double scale);

// The suit's symbol held in the hand: a cup or pentacle resting on the palm, a wand or
// sword gripped near its foot.
void holdSymbol(QPainter &p, int group, QPointF hand, double height, double scale, double degrees = 0);

// The same person turned to face the other way (x mirrored about the given line).
Person mirrored(Person person, double aboutX);

// How a horse moves: a walking stride, standing square, rearing on its hind legs, or
// charging in a flying gallop.
enum class Gait { Walking, Standing, Rearing, Charging };

// A horse at ground level, its body centred above ground; facing right. Returns where a
// rider's hip sits.
QPointF drawHorse(QPainter &p, QPointF ground, double scale, const QColor &coat, Gait gait = Gait::Walking);

// A dog or a wolf on the ground facing right; howling raises its head to the sky.
void drawHound(QPainter &p, QPointF ground, double scale, const QColor &coat, bool wolf, bool howling);

// A standing person in the given clothes, arms hanging or raised in joy.
void drawSmallPerson(QPainter &p, QPointF feet, double height, const QColor &clothes, bool armsUp = false);

} // namespace Figures
