// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the drawn deck: night black, violet and the program's gold, with one
// colour family per suit, each its own hue and its own brightness so that the suits stay
// apart even without colour: deep water blue, fire red, earth green, pale air yellow.
namespace ArtPalette {

inline const QColor gold{255, 199, 6};
inline const QColor paleGold{255, 230, 150};
inline const QColor deepGold{176, 124, 0};
inline const QColor night{10, 8, 16};
inline const QColor violet{104, 52, 160};
inline const QColor deepViolet{38, 16, 62};
inline const QColor ivory{246, 238, 220};
inline const QColor silver{214, 220, 232};
inline const QColor steel{120, 136, 160};
inline const QColor skin{240, 214, 186};
inline const QColor wood{140, 88, 44};
inline const QColor leafGreen{96, 176, 84};
inline const QColor rose{214, 64, 86};
inline const QColor water{84, 156, 236};
inline const QColor flame{246, 120, 36};
inline const QColor stone{128, 120, 140};

// The colours a group's cards are painted in.
struct GroupColours
{
    QColor glow;   // the light behind the emblem
    QColor deep;   // the darkness it fades into
    QColor accent; // the suit's own colour
    QColor robe;   // what its court figures wear
};

inline GroupColours groupColours(int group)
{
    switch (group) {
    case 1: return {QColor(40, 92, 170), QColor(8, 14, 38), water, QColor(26, 54, 150)};
    case 2: return {QColor(170, 64, 24), QColor(32, 8, 6), flame, QColor(196, 48, 28)};
    case 3: return {QColor(46, 120, 58), QColor(8, 24, 12), QColor(110, 190, 90), QColor(104, 190, 84)};
    case 4: return {QColor(150, 146, 120), QColor(24, 22, 18), silver, QColor(240, 216, 120)};
    default: return {violet, deepViolet, gold, violet};
    }
}

} // namespace ArtPalette
