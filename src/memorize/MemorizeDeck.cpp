#include "MemorizeDeck.h"

#include "carddata/CardDatabase.h"
#include "common/CardList.h"
#include "settings/StoredSections.h"
#include "settings/SettingsStore.h"

#include <limits>

namespace {

std::optional<int> storedChoice(const SettingsStore &settings, const char *key)
{
    return storedNumber(settings.Get(Sections::Memorize, key));
}

// Collects groups into the shared card list. The card table is read once, on the first
// group, and every later group scans the same rows: reading the table's pictures again
// for each group would only repeat the same work.
class DeckCollector
{
public:
    DeckCollector(CardData &cards, CardList &list) : cards_(cards), list_(list) {}
    ~DeckCollector()
    {
        if (tableRead_)
            cards_.releaseCards();
    }
    DeckCollector(const DeckCollector &) = delete;
    DeckCollector &operator=(const DeckCollector &) = delete;

    // Lengthens the run by the group's size, keeping slots 0 to CardTotal, then collects the group.
    bool addGroup(int group, int size)
    {
        CardList &list = list_;
        list.CardTotal = static_cast<qint16>(list.CardTotal + size);
        list.CardIDs.resize(static_cast<std::size_t>(list.CardTotal) + 1, 0);
        return collectGroup(group);
    }

private:
    // Stores the IDs of the group's cards from the slot CardCount on.
    bool collectGroup(int group)
    {
        CardData &cards = cards_;
        CardList &list = list_;
        if (!tableRead_) {
            cards.openConnection();
            OpenRecordset(cards.rsCards, cards.cnCards, CardQueries::AllCards);
            tableRead_ = true;
        }
        const auto rows = cards.rsCards->RecordCount();
        bool collected = rows.has_value() && cards.rsCards->MoveFirst();
        for (int row = 0; collected && row < rows.value_or(0); ++row) {
            if (cards.rsCards->number(QStringLiteral("Group")) == group) {
                const auto id = cards.rsCards->number(QStringLiteral("ID"));
                const int slot = list.CardCount;
                collected = id && *id >= std::numeric_limits<qint16>::min()
                            && *id <= std::numeric_limits<qint16>::max()
                            && slot < static_cast<int>(list.CardIDs.size());
                if (!collected)
                    break;
                list.CardIDs[static_cast<std::size_t>(slot)] = static_cast<qint16>(*id);
                ++list.CardCount;
            }
            cards.rsCards->MoveNext();
        }
        return collected;
    }

    CardData &cards_;
    CardList &list_;
    bool tableRead_ = false;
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
    if (*minor != 1)
        return true;
    for (const SuitInRun &suit : SuitsInRunOrder) {
        const auto chosen = storedChoice(settings, suit.key);
        if (!chosen)
            return false;
        if (*chosen == 1 && !collector.addGroup(suit.group, SuitCards))
            return false;
    }
    return true;
}
