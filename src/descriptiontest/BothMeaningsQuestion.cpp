// SPDX-License-Identifier: GPL-3.0-or-later
#include "BothMeaningsQuestion.h"

#include "testsetup/TestState.h"

QString textAt(const std::vector<QString> &texts, int index)
{
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)] : QString();
}

std::array<std::optional<QString>, OptionSlots> bothMeaningsCaptions(const TestState &state, int card, bool reversed,
                                                                     const OptionRange &range, int correctOption)
{
    const std::vector<QString> &ownMeanings = reversed ? state.CardReversedMeanings : state.CardNormalMeanings;
    const std::array<QString, 8> &distractors = reversed ? state.OtherReversedMeanings : state.OtherNormalMeanings;
    std::array<std::optional<QString>, OptionSlots> captions;
    for (int i = range.low; i <= range.high; ++i)
        captions[static_cast<std::size_t>(i)] =
            i == correctOption ? textAt(ownMeanings, card) : distractors[static_cast<std::size_t>(i)];
    return captions;
}
