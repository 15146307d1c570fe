// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ItemSchedule.h"
#include "StudyTypes.h"

#include <QDate>
#include <optional>
#include <vector>

// How the learner stands, as the progress panel shows it.

// The score of one kind of test at one level on one day: those tests taken together.
struct DailyScore
{
    QDate day;
    StudyKind kind = StudyKind::DescriptionTest;
    double percent = 0;
    int tests = 0;
    int level = 0; // 0 beginner, 1 intermediate, 2 advanced
};

struct MissedCard
{
    int cardId = 0;
    int misses = 0;
};

// Two cards the learner mistook for each other, and how often (either way round).
struct Confusion
{
    int firstCardId = 0;
    int secondCardId = 0;
    int count = 0;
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
    std::optional<MemoryModel::Grade> grade;
};

inline constexpr int MissedDays = 30;
inline constexpr int ConfusionDays = 90;
inline constexpr int RetentionDays = 30;
inline constexpr int ForecastDays = 30;

struct ProgressSummary
{
    QDateTime now;
    std::vector<DailyScore> scores; // by day
    ScheduleBook schedule; // every item answered so far
    ReviewSelection due; // of known cards
    std::vector<int> forecast; // items falling due on each of the next ForecastDays days
    std::vector<MissedCard> mostMissed; // in the last MissedDays days
    std::vector<Confusion> confusions; // in the last ConfusionDays days
    // The share of due items answered right in the last RetentionDays days; none without any.
    std::optional<double> measuredRetention;
    int dueAnswersMeasured = 0;
    double desiredRetention = DefaultRetention;
    std::vector<QDate> studyDays; // the days with a test, run or review, the last year, oldest first
    StudyTotals totals;
    QString notice; // what went wrong reading the record, for the learner; empty when all is well

    bool isEmpty() const { return totals.tests == 0 && totals.flashCardRuns == 0; }
};

// The run of days in a row up to today; a streak still counts while today is not yet studied.
// The days come newest first, each once.
int currentStreak(const std::vector<QDate> &daysNewestFirst, const QDate &today);
