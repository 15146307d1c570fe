// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryModel.h"
#include "StudyTypes.h"

#include <QDate>
#include <QDateTime>
#include <compare>
#include <functional>
#include <map>
#include <optional>
#include <vector>

// The review of each meaning of each card (an item: card and side), answer by answer.
//
// An item's state comes from its graded answers in the order they were recorded. An answer
// is graded when the item is new, when it is due, or on a later day than the item's last
// graded answer; on the same day an item that is not due takes a wrong answer (a lapse) but
// not a right one, so answering again and again in one day cannot push it weeks ahead.
// A wrong answer makes the item due at once; otherwise it falls due on the day its predicted
// recall reaches the desired retention. An item whose last review lies ahead of the clock
// (the clock was set back, or was once ahead) is due, so no date can hide it for long.

inline constexpr double DefaultRetention = 0.90;
inline constexpr double LowestRetention = 0.80;
inline constexpr double HighestRetention = 0.97;

struct ItemKey
{
    int cardId = 0;
    CardSide side = CardSide::Upright;

    friend auto operator<=>(const ItemKey &, const ItemKey &) = default;
};

struct ItemState
{
    MemoryModel::Memory memory;
    int reps = 0; // graded answers
    int lapses = 0; // graded wrong answers
    QDateTime lastReview; // the last graded answer, UTC
    QDateTime due; // UTC; equal to lastReview after a wrong answer
    QDateTime introduced; // the first graded answer, UTC

    bool isNew() const { return reps == 0; }
    friend bool operator==(const ItemState &, const ItemState &) = default;
};

// The grade an answer earns: a description right is Good, wrong Again; a keyword question
// with every own keyword found is Good, with some Hard, with none Again. None for a card
// only looked at.
std::optional<MemoryModel::Grade> gradeOf(const StudiedCard &card);
QString gradeName(MemoryModel::Grade grade);

// Applies one answer; false when it was recorded but left the item as it was.
bool applyAnswer(ItemState &state, MemoryModel::Grade grade, const QDateTime &when, double retention);

bool isDue(const ItemState &state, const QDateTime &now);
// The model's chance of recall at `now` (1 right after a review); 0 for a new item.
double predictedRecall(const ItemState &state, const QDateTime &now);
// The due time again for another desired retention (an item due at once stays so).
void reschedule(ItemState &state, double retention);

// Where the learner stands with every item answered so far.
class ScheduleBook
{
public:
    bool answer(const ItemKey &key, MemoryModel::Grade grade, const QDateTime &when, double retention);
    void set(const ItemKey &key, const ItemState &state) { items_[key] = state; }
    ItemState state(const ItemKey &key) const;
    const std::map<ItemKey, ItemState> &items() const { return items_; }
    bool contains(const ItemKey &key) const { return items_.count(key) > 0; }

private:
    std::map<ItemKey, ItemState> items_;
};

// Whether a card is in the card database; items of other cards are kept but never shown.
using KnownCard = std::function<bool(int cardId)>;

// What a review asks: the due items of known cards, lowest predicted recall first, at most
// `limit`; how many are due in all; when the next item falls due once these are done.
struct ReviewSelection
{
    std::vector<ItemKey> items;
    int dueCount = 0;
    std::optional<QDateTime> nextDue; // the earliest due time of the items not due now

    bool isEmpty() const { return items.empty(); }
};

ReviewSelection selectDue(const ScheduleBook &book, const QDateTime &now, int limit, const KnownCard &known);

// Items never answered, in deck order (each card upright, reversed, keywords), at most `limit`.
std::vector<ItemKey> newItems(const ScheduleBook &book, const std::vector<int> &deck, int limit);
// How many items were first graded on the local day.
int introducedOn(const ScheduleBook &book, const QDate &day);

// The number of items of known cards falling due on each of `days` days from today; the
// first day counts everything due by its end, overdue items too.
std::vector<int> dueForecast(const ScheduleBook &book, const QDate &today, int days, const KnownCard &known);
