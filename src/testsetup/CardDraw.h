// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/GrowingArray.h"

#include <functional>

class RandomSource;
class Recordset;

// Draws the card of the next question from the test's card set: up to N rows (N its row
// count) are drawn at random until one whose ID is not among the asked cards comes up;
// when none does, a card is chosen at random among those not asked yet. Pending window
// events run once per random draw. Returns the ID drawn, or current when no row could be
// read. When every card has been asked, the last card drawn is returned.
qint32 drawNextCard(Recordset &cards, qint32 current, const LongArray &asked, RandomSource &random,
                    const std::function<void()> &letEventsRun);
