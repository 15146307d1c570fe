// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeRun.h"

#include "carddata/CardDatabase.h"

#include <QStringList>
#include <algorithm>

CardList practiceCardList(const std::vector<int> &cardIds)
{
    CardList list;
    // As every run's list, one slot more than the cards it holds.
    list.CardIDs.assign(cardIds.size() + 1, 0);
    std::transform(cardIds.begin(), cardIds.end(), list.CardIDs.begin(), [](int id) { return static_cast<qint16>(id); });
    list.CardTotal = static_cast<qint16>(cardIds.size());
    list.CardCount = list.CardTotal;
    return list;
}

QString practiceTestQuery(const std::vector<int> &cardIds)
{
    std::vector<int> sorted = cardIds;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    QStringList numbers;
    for (const int id : sorted)
        numbers << QString::number(id);
    return CardQueries::TestSetStart + QStringLiteral("ID IN (%1) ORDER BY ID").arg(numbers.join(QLatin1Char(',')));
}
