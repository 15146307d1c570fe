// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CardList.h"

#include <QString>
#include <vector>

// What a practice of the due cards hands to the flash-card run and to the test after it.

// The card list of a flash-card run over exactly these cards, in the order given (weakest first).
CardList practiceCardList(const std::vector<int> &cardIds);

// The query of a test's card set over exactly these cards, in identifier order. The numbers
// are the program's own identifiers, never text from outside.
QString practiceTestQuery(const std::vector<int> &cardIds);
