// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpacedReview.h"

#include <algorithm>
#include <tuple>

namespace {
// Indexed by box, so box 1 falls due on the day of its last answer and box 4 seven days after it;
// index 0 is never read, because dueDay returns none for a new side and clamps every other box to
// 1..5.
constexpr int daysUntilDue[TopBox + 1] = {0, 0, 1, 3, 7, 21};

// The lowest box among the due sides and the oldest of their answers.
struct Weakness
{
    // Starts above the top box so that any due side lowers it; a card with no due side keeps
    // TopBox + 1 and an invalid oldest time.
    int box = TopBox + 1;
    QDateTime oldest;
};

Weakness weaknessOf(const CardReview &card, const QDate &today)
{
    Weakness weakness;
    for (const ReviewState &side : card.sides) {
        // Sides that are not due add nothing, so a card's weakness reflects only what is due
        // today.
        if (!isDue(side, today))
            continue;
        weakness.box = std::min(weakness.box, side.box);
        // An invalid oldest means no due side has been seen yet, so the first due side always sets
        // it.
        if (!weakness.oldest.isValid() || side.lastAnswer < weakness.oldest)
            weakness.oldest = side.lastAnswer;
    }
    return weakness;
}
} // namespace

ReviewState afterAnswer(ReviewState state, bool right, const QDateTime &when)
{
    // A new side (box 0) counts as box 1: a right first answer lands in box 2 and a wrong one in
    // box 1.
    const int from = std::max(state.box, 1);
    state.box = right ? std::min(from + 1, TopBox) : 1;
    (right ? state.rights : state.misses) += 1;
    // An answer earlier than the stored one still moves the box and the counts, but lastAnswer
    // keeps the later time.
    if (!state.lastAnswer.isValid() || when > state.lastAnswer)
        state.lastAnswer = when;
    return state;
}

std::optional<QDate> dueDay(const ReviewState &state)
{
    if (state.isNew() || !state.lastAnswer.isValid())
        return std::nullopt;
    // The day is taken in local time before the interval is added: a side in box 3 answered on the
    // 10th falls due on the 13th. The clamp keeps an out-of-range box from indexing past the
    // table.
    return state.lastAnswer.toLocalTime().date().addDays(daysUntilDue[std::clamp(state.box, 1, TopBox)]);
}

bool isDue(const ReviewState &state, const QDate &today)
{
    const std::optional<QDate> day = dueDay(state);
    return day && *day <= today;
}

bool CardReview::isDue(const QDate &today) const
{
    return std::any_of(sides.begin(), sides.end(), [&](const ReviewState &side) { return ::isDue(side, today); });
}

int CardReview::misses() const
{
    int total = 0;
    for (const ReviewState &side : sides)
        total += side.misses;
    return total;
}

void ReviewBook::answer(int cardId, CardSide side, bool right, const QDateTime &when)
{
    // operator[] creates the card on its first answer, which is why the id is written on every
    // call.
    CardReview &card = cards_[cardId];
    card.cardId = cardId;
    ReviewState &state = card.sides[static_cast<std::size_t>(side)];
    state = afterAnswer(state, right, when);
}

void ReviewBook::set(int cardId, CardSide side, const ReviewState &state)
{
    CardReview &card = cards_[cardId];
    card.cardId = cardId;
    card.sides[static_cast<std::size_t>(side)] = state;
}

ReviewState ReviewBook::state(int cardId, CardSide side) const
{
    const auto found = cards_.find(cardId);
    // A card never answered reads as a new, default state.
    return found == cards_.end() ? ReviewState{} : found->second.side(side);
}

std::vector<CardReview> ReviewBook::cards() const
{
    std::vector<CardReview> all;
    all.reserve(cards_.size());
    for (const auto &[id, card] : cards_)
        all.push_back(card);
    return all;
}

PracticeSelection selectPractice(const std::vector<CardReview> &cards, const QDate &today, int limit)
{
    struct Candidate
    {
        const CardReview *card;
        Weakness weakness;
    };
    std::vector<Candidate> due;
    PracticeSelection selection;
    for (const CardReview &card : cards) {
        if (card.isDue(today)) {
            due.push_back({&card, weaknessOf(card, today)});
            continue;
        }
        // Only cards that are not due feed the next due day; when any card is due it is replaced
        // by today further down.
        for (const ReviewState &side : card.sides)
            if (const std::optional<QDate> day = dueDay(side); day && (!selection.nextDueDay || *day < *selection.nextDueDay))
                selection.nextDueDay = day;
    }
    // Lowest box first, then most misses (negated so more sorts first), then the oldest answer,
    // then the id for a fixed order. Example: box 1 with 2 misses, then box 1 with 0 misses, then
    // box 2.
    std::sort(due.begin(), due.end(), [](const Candidate &a, const Candidate &b) {
        return std::make_tuple(a.weakness.box, -a.card->misses(), a.weakness.oldest, a.card->cardId)
               < std::make_tuple(b.weakness.box, -b.card->misses(), b.weakness.oldest, b.card->cardId);
    });
    selection.dueCount = static_cast<int>(due.size());
    // A limit of zero or below gives no ids, while dueCount still counts every due card.
    for (std::size_t i = 0; i < due.size() && static_cast<int>(i) < limit; ++i)
        selection.cardIds.push_back(due[i].card->cardId);
    if (!due.empty())
        selection.nextDueDay = today;
    return selection;
}
