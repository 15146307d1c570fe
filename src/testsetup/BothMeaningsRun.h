// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct CardData;
struct CardList;
struct TestState;
class SettingsStore;

// Fills the arrays of a run over both meanings from the stored test choices: the chosen
// cards' identifiers, names and both descriptions (Major Arcana first, then the suits in
// the order Cups, Pentacles, Swords, Wands), and the pool of wrong answers, which takes
// the first seven cards outside the group collected first. Each group is read over a
// connection of its own, released afterwards; CardTotal is the last index of the card
// arrays, one more than the cards they hold.
void prepareBothMeaningsRun(const SettingsStore &store, CardData &cards, CardList &cardList, TestState &test);

// Empties the card arrays of the run (the identifiers, names, descriptions and chosen answers).
void eraseBothMeaningsArrays(CardList &cardList, TestState &test);
