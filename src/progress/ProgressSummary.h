// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpacedReview.h"
#include "StudyTypes.h"

#include <QDate>
#include <optional>
#include <vector>

// How the learner stands, as the progress panel shows it.

// The score of one kind of test on one day: that day's tests of the kind taken together.
struct DailyScore
{
    QDate day;
    StudyKind kind = StudyKind::DescriptionTest;
    double percent = 0;
    int tests = 0;
};

struct MissedCard
{
    int cardId = 0;
    int misses = 0;
};

struct StudyTotals
{
    // Counted in 64 bits: a record edited by hand or built by another program may hold more
    // than a 32-bit count.
    qint64 tests = 0;
    qint64 flashCardRuns = 0;
    qint64 questionsAnswered = 0;
    qint64 daysStudied = 0;
    int streakDays = 0;
};

// One answer (or card looked at) in a card's history.
struct CardHistoryEntry
{
    QDateTime when;
    StudyKind kind = StudyKind::DescriptionTest;
    StudiedCard card;
};

struct ProgressSummary
{
    std::vector<DailyScore> scores; // by day
    std::vector<CardReview> reviews; // the cards answered so far, in card order
    std::vector<MissedCard> mostMissed;
    PracticeSelection practice;
    StudyTotals totals;
    QString notice; // what went wrong reading the record, for the learner; empty when all is well

    bool isEmpty() const { return totals.tests == 0 && totals.flashCardRuns == 0; }
    const CardReview *review(int cardId) const;
};

// The run of days in a row up to today; a streak still counts while today is not yet studied.
// The days come newest first, each once.
int currentStreak(const std::vector<QDate> &daysNewestFirst, const QDate &today);

// The cards missed at least once, the most missed first (ties in card order), at most `count`.
std::vector<MissedCard> mostMissedCards(const std::vector<CardReview> &reviews, int count);
