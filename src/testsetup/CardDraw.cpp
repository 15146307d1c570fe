// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDraw.h"

#include "carddata/Recordset.h"
#include "common/RandomSource.h"

#include <vector>

namespace {

const QString idField = QStringLiteral("ID");

// Walks the first count rows from the top and keeps each readable ID not yet asked; rows whose ID
// cannot be read are skipped.
std::vector<qint32> unaskedCards(Recordset &cards, int count, const LongArray &asked)
{
    std::vector<qint32> unasked;
    cards.MoveFirst();
    for (int row = 0; row < count; ++row) {
        const auto id = cards.number(idField);
        if (id && !LongArrayContains(static_cast<qint32>(*id), asked))
            unasked.push_back(static_cast<qint32>(*id));
        cards.MoveNext();
    }
    return unasked;
}

} // namespace

qint32 drawNextCard(Recordset &cards, qint32 current, const LongArray &asked, RandomSource &random,
                    const std::function<void()> &letEventsRun)
{
    // An unknown row count is taken as zero. The do-while still makes one draw, and then draws <
    // count ends the loop at once.
    const int count = cards.RecordCount().value_or(0);
    qint32 drawn = current;
    int draws = 0;
    do {
        cards.MoveFirst();
        cards.Move(random.below(count));
        if (const auto id = cards.number(idField))
            drawn = static_cast<qint32>(*id);
        if (letEventsRun)
            letEventsRun();
        cards.clearFilter();
        ++draws;
    } while (LongArrayContains(drawn, asked) && draws < count);

    // Only when random draws never hit an unasked card is the full scan paid for; with every card
    // asked, unasked is empty and the last draw stands.
    if (LongArrayContains(drawn, asked)) {
        const std::vector<qint32> unasked = unaskedCards(cards, count, asked);
        if (!unasked.empty())
            drawn = unasked[static_cast<std::size_t>(random.below(static_cast<int>(unasked.size())))];
    }
    return drawn;
}
