// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewSession.h"

#include <algorithm>

namespace {
// The number passed to confusedWith when asking which cards were taken for an item.
constexpr int confusionsUsed = 6;
} // namespace

ReviewSession::ReviewSession(StudyRecord &record, const CardCatalogue &deck, RandomSource &random,
                             const ReviewSettings &settings, Clock clock)
    : record_(record), deck_(deck), random_(random), settings_(settings), clock_(std::move(clock))
{
}

// Clears the questions, the counters and the feedback, so start() can run again on the same
// session.
bool ReviewSession::start()
{
    questions_.clear();
    right_ = asked_ = 0;
    sessionId_ = 0;
    feedback_.reset();
    const QDateTime now = clock_();
    // One snapshot of the schedule serves both the due and the new selection.
    const ScheduleBook book = record_.schedule();
    const KnownCard known = [this](int cardId) { return deck_.contains(cardId); };
    std::vector<std::pair<ItemKey, bool>> items;
    // Due items come first, flagged not new, followed by the new ones.
    for (const ItemKey &key : selectDue(book, now, settings_.sessionSize, known).items)
        items.emplace_back(key, false);
    // New items still allowed today are the daily quota less those introduced on today's local
    // date, never below zero; e.g. newPerDay 5 with 3 introduced today leaves 2.
    const int newToday = std::max(0, settings_.newPerDay - introducedOn(book, now.toLocalTime().date()));
    for (const ItemKey &key : newItems(book, deck_.ids(), newToday))
        items.emplace_back(key, true);

    // Keyword items get a keyword question; the others get a description question fed with the
    // cards confused with this one. An item that yields no question is dropped without ending the
    // session.
    for (const auto &[key, isNew] : items) {
        std::optional<ReviewQuestion> question =
            key.side == CardSide::Keywords
                ? keywordQuestion(deck_, key, settings_.optionCount(), random_)
                : descriptionQuestion(deck_, key, settings_.optionCount(), record_.confusedWith(key.cardId, confusionsUsed),
                                      random_);
        if (!question)
            continue;
        question->isNew = isNew;
        questions_.push_back(std::move(*question));
    }
    if (questions_.empty()) {
        step_ = Step::Finished;
        return false;
    }
    enter(0);
    return true;
}

// Past the last question the step becomes Finished and position_ is pulled back to the last index,
// or 0 when there are none.
void ReviewSession::enter(int position)
{
    position_ = position;
    feedback_.reset();
    if (position_ >= count()) {
        step_ = Step::Finished;
        position_ = std::max(count() - 1, 0);
        return;
    }
    // A new item shows its flash card before its question.
    step_ = question().isNew ? Step::FlashCard : Step::Question;
}

void ReviewSession::flashCardSeen()
{
    if (step_ == Step::FlashCard)
        step_ = Step::Question;
}

const ReviewSession::Feedback &ReviewSession::answer(const std::vector<int> &chosen)
{
    const ReviewQuestion &asked = question();
    Feedback result;
    // Out-of-range indices and repeats are dropped, and the first-pick order is kept.
    for (const int option : chosen)
        if (option >= 0 && option < asked.options.size()
            && std::find(result.chosen.begin(), result.chosen.end(), option) == result.chosen.end())
            result.chosen.push_back(option);
    if (asked.isKeywords()) {
        result.found = static_cast<int>(
            std::count_if(result.chosen.begin(), result.chosen.end(), [&](int option) { return asked.isRight(option); }));
        // All own keywords found gives Good, some gives Hard and none gives Again; wrong ticks
        // lower nothing. E.g. 2 of 3 found gives Hard and counts as right.
        result.grade = result.found >= asked.toFind() ? MemoryModel::Grade::Good
                       : result.found > 0             ? MemoryModel::Grade::Hard
                                                      : MemoryModel::Grade::Again;
        result.right = result.found > 0;
    } else {
        // A description answer is right only with exactly one option picked and that one right;
        // picking two fails even if one of them is right.
        result.right = result.chosen.size() == 1 && asked.isRight(result.chosen.front());
        result.grade = result.right ? MemoryModel::Grade::Good : MemoryModel::Grade::Again;
        // The first chosen option names the card mistaken for this one, passed to the record in
        // next().
        if (!result.right && !result.chosen.empty())
            result.pickedCardId = asked.optionCards[static_cast<std::size_t>(result.chosen.front())];
    }
    // Nothing is recorded yet, so undo() can still drop this answer.
    feedback_ = result;
    step_ = Step::Feedback;
    return *feedback_;
}

void ReviewSession::undo()
{
    // Undo works only from Feedback; the same question at the same position is asked again.
    if (step_ != Step::Feedback)
        return;
    feedback_.reset();
    step_ = Step::Question;
}

RecordOutcome ReviewSession::next()
{
    RecordOutcome outcome;
    // From a flash card, next() only turns to the question. From Question or Finished it does
    // nothing and returns a default outcome.
    if (step_ == Step::FlashCard) {
        flashCardSeen();
        return outcome;
    }
    if (step_ != Step::Feedback || !feedback_)
        return outcome;
    const ReviewQuestion &asked = question();
    // ticks and ticksAsked stay 0 for description answers.
    StudiedCard answered{asked.item.cardId, asked.item.side, feedback_->right, 0, 0, feedback_->pickedCardId};
    if (asked.isKeywords()) {
        answered.ticks = feedback_->found;
        answered.ticksAsked = asked.toFind();
    }
    // The counters and the position move on even when the write fails.
    outcome = record_.recordReviewAnswer(sessionId_, answered, clock_(), settings_.level);
    ++asked_;
    right_ += feedback_->right ? 1 : 0;
    enter(position_ + 1);
    return outcome;
}

std::optional<QDateTime> ReviewSession::nextDue() const
{
    const KnownCard known = [this](int cardId) { return deck_.contains(cardId); };
    // Asks selectDue for a single item at the current time. Any item due now gives now; otherwise
    // the selection's next due time is returned.
    const ReviewSelection after = selectDue(record_.schedule(), clock_(), 1, known);
    if (after.dueCount > 0)
        return clock_();
    return after.nextDue;
}
