// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DescriptionQuestion.h"

#include <QString>
#include <vector>

struct TestState;

// The captions of a question of the run over both meanings about card slot card, whose ID is
// cardId: the card's own description (upright or reversed) at correctOption, and at every
// other option i in use the i-th text of the matching pool of wrong answers, leaving out the
// card's own row and any text equal to its own, so no option repeats the right one.
std::array<std::optional<QString>, OptionSlots> bothMeaningsCaptions(const TestState &state, int card, qint32 cardId,
                                                                     bool reversed, const OptionRange &range,
                                                                     int correctOption);
