// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressSummary.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

// The sentences the progress panel shows and a screen reader reads; one wording for both.

// "box 2 of 5" or "new".
QString boxText(const ReviewState &state);

// "upright box 2 of 5, reversed new, keywords box 1 of 5"; "not studied yet" for a card never answered.
QString cardBoxesText(const CardReview *review);

// "due today", "due tomorrow", "due on Monday 14 March", or empty for a card never answered.
QString cardDueText(const CardReview *review, const QDate &today);

// What the deck shows for one card: its name, its boxes and when it is due.
QString cardStateText(const QString &name, const CardReview *review, const QDate &today);

// "14 Mar: reversed, right" or "14 Mar: keywords, wrong (4 of 5)".
QString historyLine(const CardHistoryEntry &entry);

QString totalsText(const StudyTotals &totals);
QString dueTodayText(const PracticeSelection &practice);
QString mostMissedText(const std::vector<MissedCard> &missed, const std::function<QString(int)> &name);

// What the learner is told when nothing is due: when the next card falls due, or how to begin.
QString nothingDueText(const PracticeSelection &selection, const QDate &today);

// A day as the panel writes it, e.g. "Monday 14 March".
QString dayText(const QDate &day);
