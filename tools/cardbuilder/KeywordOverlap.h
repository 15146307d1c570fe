// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QStringList>

// Every place where one card's keyword could pass for another's, one message each naming the
// card, the field and the word. The keyword test offers a card's keywords among keywords of
// other cards, so a learner who knows a card from its descriptions must not meet there a
// keyword of another card:
// - none of a card's first three keywords may stand in the description of any other card;
// - none of its keywords in the description of another card of its own group, since the
//   group's texts are learned side by side;
// - within one group, no two cards' keywords may share a content word ("shared joy" beside
//   "shared love"). Short words and a few too general to tell cards apart are not counted.
// A keyword stands in a text when its words follow each other there, each whole and in any
// case, singular or plural.
QStringList keywordOverlapProblems(const Deck &deck);
