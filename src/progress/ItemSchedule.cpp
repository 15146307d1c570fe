// SPDX-License-Identifier: GPL-3.0-or-later
#include "ItemSchedule.h"

#include <algorithm>
#include <cmath>

using MemoryModel::Grade;

namespace {

QDate localDay(const QDateTime &time)
{
    // Days are counted on the local calendar, so a review late at night and one the next morning
    // fall on different days.
    return time.toLocalTime().date();
}

// The start of the local day on which the recall of a review made on `day` reaches the retention.
QDateTime dueAfter(const QDate &day, double stability, double retention)
{
    // The interval is rounded to whole days and kept between 1 and MaxStability. So an interval of
    // 0.4 still means the next day, and 2.6 means 3 days.
    const double days = std::round(MemoryModel::intervalDays(stability, retention));
    const qint64 wholeDays = static_cast<qint64>(std::clamp(days, 1.0, MemoryModel::MaxStability));
    // The review day plus the days, at local midnight, is stored in UTC. A review on the 10th with
    // 3 days falls due at the start of the 13th.
    return day.addDays(wholeDays).startOfDay().toUTC();
}

double clampRetention(double retention)
{
    // A retention that is not finite (NaN or infinite) falls back to DefaultRetention; any other
    // value is clamped into the allowed range.
    return std::isfinite(retention) ? std::clamp(retention, LowestRetention, HighestRetention) : DefaultRetention;
}

} // namespace

std::optional<Grade> gradeOf(const StudiedCard &card)
{
    // An entry with no right or wrong, as a flash-card run records, gives no grade.
    if (!card.right)
        return std::nullopt;
    if (card.side == CardSide::Keywords && card.ticksAsked > 0)
        return card.ticks >= card.ticksAsked ? Grade::Good : card.ticks > 0 ? Grade::Hard : Grade::Again;
    return *card.right ? Grade::Good : Grade::Again;
}

QString gradeName(Grade grade)
{
    switch (grade) {
    case Grade::Again:
        return QStringLiteral("Again");
    case Grade::Hard:
        return QStringLiteral("Hard");
    case Grade::Good:
        return QStringLiteral("Good");
    case Grade::Easy:
        return QStringLiteral("Easy");
    }
    return QString();
}

bool isDue(const ItemState &state, const QDateTime &now)
{
    // An item also counts as due when its last review lies after now, for example after the clock
    // was set back.
    return !state.isNew() && (now >= state.due || state.lastReview > now);
}

double predictedRecall(const ItemState &state, const QDateTime &now)
{
    if (state.isNew())
        return 0;
    // Elapsed time is measured in fractional days, so 36 hours gives 1.5.
    const double days = static_cast<double>(state.lastReview.secsTo(now)) / 86400.0;
    return MemoryModel::recall(days, state.memory.stability);
}

bool applyAnswer(ItemState &state, Grade grade, const QDateTime &when, double retention)
{
    const QDate day = localDay(when);
    if (state.isNew()) {
        state.memory = MemoryModel::first(grade);
        state.introduced = when.toUTC();
    } else {
        const QDate lastDay = localDay(state.lastReview);
        // A repeat answer before the item is due, on the same local day or an earlier one, is
        // ignored and leaves the state untouched, unless it is Again; a lapse is always recorded.
        if (!isDue(state, when) && day <= lastDay && grade != Grade::Again)
            return false;
        // Elapsed time counts whole local days and is never negative.
        const qint64 elapsed = std::max<qint64>(0, lastDay.daysTo(day));
        state.memory = MemoryModel::next(state.memory, static_cast<double>(elapsed), grade);
    }
    ++state.reps;
    if (grade == Grade::Again)
        ++state.lapses;
    state.lastReview = when.toUTC();
    // Again makes the item due at once, with due equal to the last review. reschedule uses that
    // equality to leave such items as they are.
    state.due = grade == Grade::Again ? state.lastReview
                                      : dueAfter(day, state.memory.stability, clampRetention(retention));
    return true;
}

void reschedule(ItemState &state, double retention)
{
    // New items and items waiting after Again keep their due time. Any other item gets a due time
    // recomputed from its last review day at the new retention.
    if (state.isNew() || state.due == state.lastReview)
        return;
    state.due = dueAfter(localDay(state.lastReview), state.memory.stability, clampRetention(retention));
}

bool ScheduleBook::answer(const ItemKey &key, Grade grade, const QDateTime &when, double retention)
{
    // operator[] adds a new state for an unknown key, so the first answer introduces the item.
    return applyAnswer(items_[key], grade, when, retention);
}

ItemState ScheduleBook::state(const ItemKey &key) const
{
    const auto found = items_.find(key);
    // An unknown key reads as a default state without being added to the book.
    return found == items_.end() ? ItemState{} : found->second;
}

ReviewSelection selectDue(const ScheduleBook &book, const QDateTime &now, int limit, const KnownCard &known)
{
    struct Candidate
    {
        ItemKey key;
        double recall;
    };
    std::vector<Candidate> due;
    ReviewSelection selection;
    for (const auto &[key, state] : book.items()) {
        // New items are skipped, and so are items whose card the filter rejects. An empty filter
        // lets every card through.
        if (state.isNew() || (known && !known(key.cardId)))
            continue;
        if (isDue(state, now))
            due.push_back({key, predictedRecall(state, now)});
        else if (!selection.nextDue || state.due < *selection.nextDue)
            selection.nextDue = state.due;
    }
    // The lowest predicted recall comes first; the stable sort keeps the book's order among ties.
    std::stable_sort(due.begin(), due.end(), [](const Candidate &a, const Candidate &b) { return a.recall < b.recall; });
    // dueCount counts every due item, even those past the limit. nextDue is the earliest due time
    // among items not yet due, and stays unset when there are none.
    selection.dueCount = static_cast<int>(due.size());
    for (std::size_t i = 0; i < due.size() && static_cast<int>(i) < limit; ++i)
        selection.items.push_back(due[i].key);
    return selection;
}

std::vector<ItemKey> newItems(const ScheduleBook &book, const std::vector<int> &deck, int limit)
{
    std::vector<ItemKey> fresh;
    for (const int cardId : deck)
        for (const CardSide side : AllSides) {
            // The limit is checked before each side. With three sides per card and every item new,
            // a limit of 4 takes the whole first card and one side of the second; a limit of 0
            // returns nothing.
            if (static_cast<int>(fresh.size()) >= limit)
                return fresh;
            if (!book.contains({cardId, side}) || book.state({cardId, side}).isNew())
                fresh.push_back({cardId, side});
        }
    return fresh;
}

int introducedOn(const ScheduleBook &book, const QDate &day)
{
    return static_cast<int>(std::count_if(book.items().begin(), book.items().end(), [&](const auto &item) {
        // An item counts on the local day it was first answered.
        return !item.second.isNew() && localDay(item.second.introduced) == day;
    }));
}

std::vector<int> dueForecast(const ScheduleBook &book, const QDate &today, int days, const KnownCard &known)
{
    std::vector<int> counts(static_cast<std::size_t>(std::max(days, 0)), 0);
    if (counts.empty())
        return counts;
    // Using the end of today puts overdue items and everything due at any time today into the
    // first bucket.
    const QDateTime endOfToday = today.endOfDay();
    for (const auto &[key, state] : book.items()) {
        if (state.isNew() || (known && !known(key.cardId)))
            continue;
        // Items due later go into the bucket of local calendar days from today: due two days after
        // today counts in counts[2]. Items beyond the window are dropped.
        const qint64 offset = isDue(state, endOfToday) ? 0 : std::max<qint64>(0, today.daysTo(localDay(state.due)));
        if (offset < days)
            ++counts[static_cast<std::size_t>(offset)];
    }
    return counts;
}
