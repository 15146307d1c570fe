#pragma once

class SettingsStore;
struct CardData;
struct CardList;

// Collects the IDs of the cards chosen in the "Memorize" section into the shared card
// list: the Major Arcana, then the chosen suits in the order Cups, Pentacles, Swords,
// Wands, each in the order the card table returns its rows. The run's length is 22 for
// the Major Arcana plus 14 per suit, whatever the table holds. The card table is read
// once for all groups over a fresh connection. False when a step failed; the collection ends
// there and what it did so far stays.
bool collectMemorizeDeck(const SettingsStore &settings, CardData &cards, CardList &list);
