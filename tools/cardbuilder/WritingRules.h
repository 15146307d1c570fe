// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QStringList>

// Every place where the deck's texts give an answer away, one message each naming the card,
// the field and the word; empty when the texts can be shipped. A description must not
// contain a suit object, an element, a rank or number word, a digit or a word of its own
// card's name, since the description test shows it beside those cards; no keyword may stand
// on two cards or contain a word of another card's name, since the keyword test asks which
// card a keyword belongs to. Words are matched whole, in any case, with their plurals.
// The keywords must also keep apart from other cards' texts and keywords (see KeywordOverlap.h).
QStringList writingRuleProblems(const Deck &deck);
