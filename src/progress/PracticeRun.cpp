// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeRun.h"

#include "carddata/CardDatabase.h"

#include <algorithm>

CardList practiceCardList(const std::vector<int> &cardIds)
{
    CardList list;
    // As every run's list, one slot more than the cards it holds.
    list.CardIDs.assign(cardIds.size() + 1, 0);
    std::copy(cardIds.begin(), cardIds.end(), list.CardIDs.begin());
    list.CardTotal = static_cast<qint16>(cardIds.size());
    list.CardCount = list.CardTotal;
    return list;
}
