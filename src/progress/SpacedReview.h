// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyTypes.h"

#include <QDate>
#include <QDateTime>
#include <array>
#include <map>
#include <optional>
#include <vector>

// Spaced review in five boxes, one place per card and side. A right answer moves the side
// up one box (at most the fifth), a wrong one back to the first; a side's first answer
// starts from the first box. The first box is due at once, boxes 2 to 5 fall due 1, 3, 7
// and 21 days after the day of the last answer. A side never answered is new and not due.

inline constexpr int TopBox = 5;
inline constexpr int PracticeLimit = 15;

struct ReviewState
{
    int box = 0; // 0 while new
    int rights = 0;
    int misses = 0;
    QDateTime lastAnswer;

    bool isNew() const { return box == 0; }
    friend bool operator==(const ReviewState &, const ReviewState &) = default;
};

ReviewState afterAnswer(ReviewState state, bool right, const QDateTime &when);

// The local day the side falls due; none while it is new.
std::optional<QDate> dueDay(const ReviewState &state);
bool isDue(const ReviewState &state, const QDate &today);

// The three sides of one card.
struct CardReview
{
    int cardId = 0;
    std::array<ReviewState, SideCount> sides{};

    const ReviewState &side(CardSide which) const { return sides[static_cast<std::size_t>(which)]; }
    bool isDue(const QDate &today) const;
    int misses() const;
};

// The review of every card answered so far, built answer by answer in time order.
class ReviewBook
{
public:
    void answer(int cardId, CardSide side, bool right, const QDateTime &when);
    void set(int cardId, CardSide side, const ReviewState &state);
    ReviewState state(int cardId, CardSide side) const;
    // In card order.
    std::vector<CardReview> cards() const;

private:
    std::map<int, CardReview> cards_;
};

// What to practise today: the due cards, weakest first (the lowest box among their due
// sides, then the most misses, then the longest since a due side was answered), at most
// the limit. When nothing is due, the day the next card falls due (none when no card was
// ever answered).
struct PracticeSelection
{
    std::vector<int> cardIds;
    int dueCount = 0; // every due card, also those beyond the limit
    std::optional<QDate> nextDueDay;

    bool isEmpty() const { return cardIds.empty(); }
};

PracticeSelection selectPractice(const std::vector<CardReview> &cards, const QDate &today, int limit = PracticeLimit);
