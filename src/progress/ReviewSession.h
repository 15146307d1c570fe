// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ReviewQuestion.h"
#include "ReviewSettings.h"
#include "StudyRecord.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

class RandomSource;

// One review, without its widgets: the items asked (the due ones, lowest predicted recall
// first, then a few new ones), the question in front, the answer given and its feedback.
// An answer stays open to Undo until the learner goes on; only then is it recorded.
class ReviewSession
{
public:
    enum class Step { FlashCard, Question, Feedback, Finished };

    struct Feedback
    {
        bool right = false;
        MemoryModel::Grade grade = MemoryModel::Grade::Again;
        std::vector<int> chosen; // the options picked
        int found = 0; // keyword questions: own keywords ticked
        int pickedCardId = 0; // a wrong description: the card whose description was picked
    };

    using Clock = std::function<QDateTime()>;

    ReviewSession(StudyRecord &record, const CardCatalogue &deck, RandomSource &random, const ReviewSettings &settings,
                  Clock clock = [] { return QDateTime::currentDateTime(); });

    // Chooses the items and builds the first question; false when there is nothing to ask.
    bool start();

    Step step() const { return step_; }
    int count() const { return static_cast<int>(questions_.size()); }
    int position() const { return position_; } // from 0
    const ReviewQuestion &question() const { return questions_[static_cast<std::size_t>(position_)]; }
    const std::optional<Feedback> &feedback() const { return feedback_; }

    // The flash card of a new item has been read: its question follows.
    void flashCardSeen();
    // Answers the question: one option for a description, the ticked options for keywords.
    const Feedback &answer(const std::vector<int> &chosen);
    // Takes the answer back; the question is asked again.
    void undo();
    // Records the answer and moves to the next question (or the end). The outcome tells a
    // failed write; the review goes on regardless.
    RecordOutcome next();

    int rightCount() const { return right_; }
    int askedCount() const { return asked_; }
    // When the next item falls due, once the review is over; none when nothing is scheduled.
    std::optional<QDateTime> nextDue() const;

private:
    void enter(int position);

    StudyRecord &record_;
    const CardCatalogue &deck_;
    RandomSource &random_;
    ReviewSettings settings_;
    Clock clock_;
    std::vector<ReviewQuestion> questions_;
    int position_ = 0;
    Step step_ = Step::Finished;
    std::optional<Feedback> feedback_;
    qint64 sessionId_ = 0;
    int right_ = 0;
    int asked_ = 0;
};
