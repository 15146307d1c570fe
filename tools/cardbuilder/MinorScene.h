// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <vector>

class QPainter;

// Where one suit symbol of a numbered card stands, in design units (200 x 260 centred on the
// origin): its centre, its height and how far it is turned (degrees, clockwise).
struct SymbolPlace
{
    QPointF centre;
    double height = 40;
    double degrees = 0;
};

// What draws the picture of a scene around the symbols; group is the suit.
using SceneLayer = void (*)(QPainter &p, int group);

// A numbered card's picture: exactly as many suit symbols as its number, arranged into a
// small scene that carries the card's traditional meaning (the memory hook a reader learns
// it by). The layer behind is drawn first, then the symbols, then the layer in front.
struct MinorScene
{
    std::vector<SymbolPlace> symbols;
    SceneLayer behind = nullptr;
    SceneLayer front = nullptr;
};

// The scene of the numbered card (1 for the Ace to 10) of a suit (group 1 to 4); an empty
// scene for anything else.
MinorScene minorScene(int group, int number);

void drawMinorScene(QPainter &p, int group, const MinorScene &scene);

// The scenes of each suit, in their own files.
MinorScene cupsScene(int number);
MinorScene wandsScene(int number);
MinorScene pentaclesScene(int number);
MinorScene swordsScene(int number);

// Where a hand grips a wand or sword standing at the place: low on the staff or on the
// hilt, turned with it; and the place of one whose grip is at the given point.
QPointF gripOf(const SymbolPlace &place);
SymbolPlace grippedAt(QPointF grip, double height, double degrees);
// The place of a sword whose point is at the given point.
SymbolPlace pointedAt(QPointF point, double height, double degrees);

// Symbols spaced evenly on the line from first to last centre.
std::vector<SymbolPlace> symbolsAlong(int count, QPointF first, QPointF last, double height, double degrees = 0);
