// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <vector>

// The query of a test's card set: the Major Arcana when chosen, and each suit whose
// flag is set (Cups, Wands, Pentacles, Swords are groups 1 to 4), in identifier order.
QString BuildTestQuery(bool majorArcana, const std::array<bool, 4> &suits);

