// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SettingsStore;
struct CardData;
struct CardList;

// Collects the IDs of the cards chosen in the "Memorize" section into the shared card
// list: the Major Arcana, then the chosen suits in the order Cups, Pentacles, Swords,
// Wands, each in the order the card table returns its rows. A row that cannot be read as
// a card of its own is skipped, and the run holds exactly the cards collected. The card
// table is read once for all groups over a fresh connection. False when a stored choice or
// the table cannot be read; the collection ends there, with the run's length counting the
// groups begun (22 for the Major Arcana, 14 per suit), and what it did so far stays.
bool collectMemorizeDeck(const SettingsStore &settings, CardData &cards, CardList &list);
