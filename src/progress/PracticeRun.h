// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CardList.h"

#include <QString>
#include <vector>

// What a practice of the due cards hands to the flash-card run; the test after it takes
// its card set from BuildCardSetQuery.

// The card list of a flash-card run over exactly these cards, in the order given (weakest first).
CardList practiceCardList(const std::vector<int> &cardIds);
