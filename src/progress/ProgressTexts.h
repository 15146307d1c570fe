// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressSummary.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

// The sentences the progress panel and the review show and a screen reader reads; one
// wording for both. Every date the learner reads carries its year when it is not this year.

using CardName = std::function<QString(int cardId)>;

// How likely an item is to be recalled now, in the four bands the deck marks.
enum class RecallBand { New = 0, Low = 1, Middle = 2, High = 3 };
RecallBand recallBand(const ItemState &state, const QDateTime &now);
// "new", "below 70 %", "70 to 90 %", "above 90 %".
QString recallBandText(RecallBand band);

// "14 Mar", or "14 Mar 2025" in another year than today's.
QString shortDateText(const QDate &day, const QDate &today);
// "Monday 14 March", or "Monday 14 March 2025" in another year than today's.
QString dayText(const QDate &day, const QDate &today);
// "today", "tomorrow", "on Monday 14 March".
QString whenDueText(const QDateTime &due, const QDateTime &now);

// "upright above 90 %, reversed new, keywords below 70 %"; "not studied yet" for a card never answered.
QString cardRecallText(const ScheduleBook &book, int cardId, const QDateTime &now);
// "due today", "due tomorrow", "due on Monday 14 March", or empty for a card never answered.
QString cardDueText(const ScheduleBook &book, int cardId, const QDateTime &now);
// What the deck shows for one card: its name, how well each meaning is held, when it is due.
QString cardStateText(const QString &name, const ScheduleBook &book, int cardId, const QDateTime &now);

// "14 Mar: reversed, right, Good", "14 Mar: keywords, 2 of 3 keywords, Hard",
// "14 Mar: upright, wrong (took The Magician), Again".
QString historyLine(const CardHistoryEntry &entry, const QDate &today, const CardName &name);

QString totalsText(const StudyTotals &totals);
// "3 meanings are due today." with the first of them named.
QString dueTodayText(const ReviewSelection &due);
// What the learner is told when nothing is due: when the next item falls due, or how to begin.
QString nothingDueText(const ReviewSelection &due, const QDateTime &now);
QString mostMissedText(const std::vector<MissedCard> &missed, const CardName &name);
QString confusionsText(const std::vector<Confusion> &confusions, const CardName &name);
// "Measured 87 % (31 due answers, last 30 days); desired 90 %".
QString retentionText(const ProgressSummary &summary);
// "The Fool upright", "The Fool reversed", "The Fool keywords".
QString itemName(const ItemKey &key, const CardName &name);
