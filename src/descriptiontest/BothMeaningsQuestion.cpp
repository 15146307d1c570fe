// SPDX-License-Identifier: GPL-3.0-or-later
#include "BothMeaningsQuestion.h"

#include "testsetup/BothMeaningsRun.h"
#include "testsetup/TestState.h"

#include <algorithm>

std::array<std::optional<QString>, OptionSlots> bothMeaningsCaptions(const TestState &state, int card, qint32 cardId,
                                                                     bool reversed, const OptionRange &range,
                                                                     int correctOption)
{
    const QString own = textAt(reversed ? state.CardReversedMeanings : state.CardNormalMeanings, card);
    const std::array<QString, 8> &pool = reversed ? state.OtherReversedMeanings : state.OtherNormalMeanings;
    std::vector<QString> wrong;
    // Only the first OtherMeaningCount of the eight slots are filled; clamping to 0..8 keeps a
    // negative or oversized count from reading past the pool.
    const auto filled = static_cast<std::size_t>(std::clamp(state.OtherMeaningCount, 0, int(pool.size())));
    // Slots of this same card, and texts equal to its own, are skipped, so the later wrong texts
    // move up to close the gap.
    for (std::size_t slot = 0; slot < filled; ++slot)
        if (state.OtherCardIDs[slot] != cardId && pool[slot] != own)
            wrong.push_back(pool[slot]);

    std::array<std::optional<QString>, OptionSlots> captions;
    for (int i = range.low; i <= range.high; ++i)
        captions[static_cast<std::size_t>(i)] = i == correctOption ? own : textAt(wrong, i);
    return captions;
}
