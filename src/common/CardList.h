// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

// How a selection grows: the Major Arcana first, then each chosen suit in this order,
// which is not the order the panels list the suits in.
constexpr int MajorArcanaCards = 22;
constexpr int SuitCards = 14;

struct SuitInRun
{
    const char *key; // the suit's stored choice
    int group;
};

inline constexpr SuitInRun SuitsInRunOrder[] = {{"Cups", 1}, {"Pentacles", 3}, {"Swords", 4}, {"Wands", 2}};

// The identifiers of the cards of the current selection, shared by the memorize
// run and the test start. Slots 0..CardTotal exist; the last one is never shown.
struct CardList
{
    std::vector<qint32> CardIDs;
    qint16 CardTotal = 0;
    qint16 CardCount = 0;

    // Slot value, 0 for a slot that does not exist.
    qint32 idAt(int slot) const
    {
        return slot >= 0 && slot < static_cast<int>(CardIDs.size()) ? CardIDs[static_cast<std::size_t>(slot)] : 0;
    }
};
