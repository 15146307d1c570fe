// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QStringList>

// Every broken rule of the deck, one message each naming the card and the rule; empty
// when the deck can be written. The rules keep what the program relies on: 78 cards with
// IDs 1 to 78 in order (which makes the keyword numbering (c - 1) * 7 + k hold), 22 Major
// Arcana and 14 cards of each suit, seven distinct keywords per card, and no empty name,
// description or keyword.
QStringList validateDeck(const Deck &deck);
