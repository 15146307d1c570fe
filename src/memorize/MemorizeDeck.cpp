// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemorizeDeck.h"

#include "carddata/CardDatabase.h"
#include "carddata/CardRows.h"
#include "common/CardList.h"
#include "settings/StoredSections.h"
#include "settings/SettingsStore.h"

#include <optional>
#include <vector>

namespace {

std::optional<int> storedChoice(const SettingsStore &settings, const char *key)
{
    return storedNumber(settings.Get(Sections::Memorize, key));
}

// Collects groups into the shared card list. The card table is read once, on the first
// group, and every later group takes its cards from the same rows: reading the table's
// pictures again for each group would only repeat the same work.
class DeckCollector
{
public:
    DeckCollector(CardData &cards, CardList &list) : cards_(cards), list_(list) {}
    DeckCollector(const DeckCollector &) = delete;
    DeckCollector &operator=(const DeckCollector &) = delete;

    // Lengthens the run by the group's size, keeping slots 0 to CardTotal, then collects the group.
    // False when the card table cannot be read.
    bool addGroup(int group, int size)
    {
        CardList &list = list_;
        list.CardTotal = static_cast<qint16>(list.CardTotal + size);
        list.CardIDs.resize(static_cast<std::size_t>(list.CardTotal) + 1, 0);
        if (!tableRead_)
            readTable();
        if (!rows_)
            return false;
        for (const CardRow &row : rowsOfGroups(*rows_, {group})) {
            const auto slot = static_cast<std::size_t>(list.CardCount);
            // A group with more cards than the deck gives it still shows them all.
            if (slot + 1 >= list.CardIDs.size())
                list.CardIDs.resize(slot + 2, 0);
            list.CardIDs[slot] = row.id;
            ++list.CardCount;
        }
        return true;
    }

    // The run holds the cards found, however many the groups were meant to have.
    // Without any group chosen the list stays as it was.
    void fitRunToCollectedCards()
    {
        if (!tableRead_)
            return;
        CardList &list = list_;
        list.CardTotal = list.CardCount;
        list.CardIDs.resize(static_cast<std::size_t>(list.CardCount) + 1, 0);
    }

private:
    void readTable()
    {
        cards_.openConnection();
        OpenRecordset(cards_.rsCards, cards_.cnCards, CardQueries::AllCards);
        if (cards_.rsCards->isOpen())
            rows_ = readableCardRows(*cards_.rsCards);
        cards_.releaseCards();
        tableRead_ = true;
    }

    CardData &cards_;
    CardList &list_;
    bool tableRead_ = false;
    std::optional<std::vector<CardRow>> rows_;
};

} // namespace

bool collectMemorizeDeck(const SettingsStore &settings, CardData &cards, CardList &list)
{
    list.CardCount = 0;
    DeckCollector collector(cards, list);

    const auto major = storedChoice(settings, "MajorArcana");
    if (!major)
        return false;
    list.CardTotal = 0;
    if (*major == 1) {
        list.CardIDs.assign(1, 0); // a new list: every slot starts at 0
        if (!collector.addGroup(0, MajorArcanaCards))
            return false;
    }

    const auto minor = storedChoice(settings, "MinorArcana");
    if (!minor)
        return false;
    if (*minor != 1) {
        collector.fitRunToCollectedCards();
        return true;
    }
    for (const SuitInRun &suit : SuitsInRunOrder) {
        const auto chosen = storedChoice(settings, suit.key);
        if (!chosen)
            return false;
        if (*chosen == 1 && !collector.addGroup(suit.group, SuitCards))
            return false;
    }
    collector.fitRunToCollectedCards();
    return true;
}
