// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

class StudyRecord;

// Fills a study record with a learner's made-up history, through the record's own writes:
// `tests` finished tests (of every kind, over groups of the deck, a few flash-card runs among
// them) spread over `days` days ending on `lastDay`, the learner slowly getting better and
// finding some cards harder than others. The same seed gives the same history.
// Returns the number of answers written.
int generateRecord(StudyRecord &record, int tests, int days, const QDate &lastDay, unsigned seed = 2026);

// A run over both meanings of the whole deck: 156 questions.
struct FinishedTest;
FinishedTest wholeDeckBothMeaningsRun(const QDateTime &ended);
