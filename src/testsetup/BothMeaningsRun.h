// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct CardData;
struct CardList;
struct TestState;
class SettingsStore;

// Fills the arrays of a run over both meanings from the stored test choices (or from the
// practice cards of the test state, when it holds some, in place of the groups): the chosen
// cards' identifiers, names and both descriptions (Major Arcana first, then the suits in
// the order Cups, Pentacles, Swords, Wands, each in table order), and the pool of wrong
// answers, taken from the cards outside the chosen groups first. Rows that cannot be read
// as a card of their own are left out, so CardTotal counts the cards the run asks about
// (none when the table cannot be read) and is the last index of the card arrays. The card
// table is read once over a connection that is released afterwards.
void prepareBothMeaningsRun(const SettingsStore &store, CardData &cards, CardList &cardList, TestState &test);

// Empties the card arrays of the run (the identifiers, names, descriptions and chosen answers).
void eraseBothMeaningsArrays(CardList &cardList, TestState &test);
