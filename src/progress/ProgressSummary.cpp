// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressSummary.h"

#include <algorithm>

const CardReview *ProgressSummary::review(int cardId) const
{
    const auto found = std::lower_bound(reviews.begin(), reviews.end(), cardId,
                                        [](const CardReview &card, int id) { return card.cardId < id; });
    return found != reviews.end() && found->cardId == cardId ? &*found : nullptr;
}

int currentStreak(const std::vector<QDate> &daysNewestFirst, const QDate &today)
{
    QDate expected;
    int streak = 0;
    for (const QDate &day : daysNewestFirst) {
        if (day > today)
            continue; // a clock set back leaves days ahead of today; they break nothing
        if (!expected.isValid())
            expected = day == today ? today : today.addDays(-1);
        if (day != expected)
            break;
        ++streak;
        expected = expected.addDays(-1);
    }
    return streak;
}

std::vector<MissedCard> mostMissedCards(const std::vector<CardReview> &reviews, int count)
{
    std::vector<MissedCard> missed;
    for (const CardReview &card : reviews)
        if (card.misses() > 0)
            missed.push_back({card.cardId, card.misses()});
    std::stable_sort(missed.begin(), missed.end(),
                     [](const MissedCard &a, const MissedCard &b) { return a.misses > b.misses; });
    if (static_cast<int>(missed.size()) > count)
        missed.resize(static_cast<std::size_t>(count));
    return missed;
}
