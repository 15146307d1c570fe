// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

struct CardData;
struct CardList;
struct TestState;
class SettingsStore;

// Fills the arrays of a run over both meanings from the stored test choices: the chosen
// cards' identifiers, names and both descriptions (Major Arcana first, then the suits in
// the order Cups, Pentacles, Swords, Wands, each in table order), and the pool of wrong
// answers, taken from the cards outside the chosen groups first. Rows that cannot be read
// as a card of their own are left out, so CardTotal counts the cards the run asks about
// (none when the table cannot be read) and is the last index of the card arrays. The card
// table is read once over a connection that is released afterwards.
void prepareBothMeaningsRun(const SettingsStore &store, CardData &cards, CardList &cardList, TestState &test);

// Empties the card arrays of the run (the identifiers, names, descriptions and chosen answers).
void eraseBothMeaningsArrays(CardList &cardList, TestState &test);

// The text in a slot of a card array; empty for a slot the array does not have.
QString textAt(const std::vector<QString> &texts, int index);

// Question q of the run asks card slot q / 2, upright when q is even and reversed when odd.
// Its answer is right only when the text chosen is the card's own description and that
// description could be read: two texts that could not be read are equal, but choosing one
// proves nothing.
bool bothMeaningsAnswerIsRight(const TestState &test, int question);
