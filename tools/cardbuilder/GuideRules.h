// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"
#include "GuideSource.h"

#include <QStringList>

namespace GuideShape {
inline constexpr int coreWordLimit = 12;
inline constexpr int suitCount = 4;
inline constexpr int rankCount = 14; // Ace to Ten, then Page, Knight, Queen, King
inline constexpr int firstCourtRank = 10;
} // namespace GuideShape

// Every place where the guide does not fit the deck, one message each; empty when it can be
// written. Each card has both core lines (at most twelve words) and seven reversed keywords;
// the reversed keywords keep the upright keywords' rules (distinct across the whole deck,
// upright ones included, and free of other cards' names); each Major Arcana card has its
// astrological attribution; every suit and rank is described, each court rank with its element;
// each pair of confusable cards names two different cards and says how they differ, and every
// card is in at least one pair; each page has a key, a title and text.
QStringList guideProblems(const Deck &deck, const Guide &guide);
