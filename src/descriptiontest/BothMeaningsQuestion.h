// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescriptionQuestion.h"

#include <QString>
#include <vector>

struct TestState;

// The text in a slot of a card array; empty for a slot the array does not have.
QString textAt(const std::vector<QString> &texts, int index);

// The captions of a question of the run over both meanings about card slot card: the card's
// own description (upright or reversed) at correctOption, and slot i of the matching
// distractor pool at every other option i in use.
std::array<std::optional<QString>, OptionSlots> bothMeaningsCaptions(const TestState &state, int card, bool reversed,
                                                                     const OptionRange &range, int correctOption);
