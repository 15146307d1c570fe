// SPDX-License-Identifier: GPL-3.0-or-later
// The record read back: the summary the progress panel shows, a card's history, the
// confusions and the exported file. Each is a few aggregate queries, never one per card.
#include "StudyRecord.h"

#include "RecordExport.h"
#include "ScheduleTable.h"
#include "StoredValues.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <limits>

namespace {

// Caps both the most-missed list and the confusions list in the summary.
constexpr int MostMissedShown = 5;
using StoredValues::flashCardKind;

// When an answer was given: its own time, or for a test's answers when the test ended. No
// answer comes after its test's end, so a window of time first picks the tests by their end
// (CROSS JOIN keeps SQLite to that order rather than a pass over every answer).
const QString answerTime = QStringLiteral("coalesce(a.answered, t.ended)");

// Gives one score per day, kind and level, for tests other than flash-card runs that asked
// something. The score is a percentage: 7 right of 10 asked gives 70.0. The day is stored as a
// Julian day number.
std::vector<DailyScore> readDailyScores(const QSqlDatabase &db)
{
    std::vector<DailyScore> scores;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT day, kind, sum(right_count), sum(asked_count), count(*), level FROM tests"
                                 " WHERE kind <> ? AND asked_count > 0 GROUP BY day, kind, level ORDER BY day, kind, level"));
    query.addBindValue(flashCardKind);
    if (query.exec())
        while (query.next()) {
            const double asked = query.value(3).toDouble();
            // Repeats the asked_count > 0 guard of the SQL, and clamps the level to 0..2.
            scores.push_back({QDate::fromJulianDay(query.value(0).toLongLong()), StoredValues::kind(query.value(1)),
                              asked > 0 ? 100.0 * query.value(2).toDouble() / asked : 0.0, query.value(4).toInt(),
                              std::clamp(query.value(5).toInt(), 0, 2)});
        }
    return scores;
}

StudyTotals readTotals(const QSqlDatabase &db)
{
    StudyTotals totals;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // All three placeholders take flashCardKind. Summing a comparison counts the rows where it
    // holds, and coalesce gives 0 for an empty table. Questions are summed only for tests, while
    // distinct days count every kind, flash-card runs included.
    query.prepare(QStringLiteral("SELECT coalesce(sum(kind <> ?), 0), coalesce(sum(kind = ?), 0),"
                                 " coalesce(sum(CASE WHEN kind <> ? THEN questions END), 0), count(DISTINCT day)"
                                 " FROM tests"));
    for (int i = 0; i < 3; ++i)
        query.addBindValue(flashCardKind);
    // If the query fails, the totals keep their defaults.
    if (query.exec() && query.next()) {
        totals.tests = query.value(0).toLongLong();
        totals.flashCardRuns = query.value(1).toLongLong();
        totals.questionsAnswered = query.value(2).toLongLong();
        totals.daysStudied = query.value(3).toLongLong();
    }
    return totals;
}

std::vector<MissedCard> readMostMissed(const QSqlDatabase &db, qint64 since, const KnownCard &known, int count)
{
    std::vector<MissedCard> missed;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The same since value is bound twice. t.ended narrows the tests first, then the answer time
    // filters the answers exactly, since no answer comes after its test's end.
    query.prepare(QStringLiteral("SELECT a.card_id, count(*) AS misses FROM tests t CROSS JOIN answers a ON a.test_id = t.id"
                                 " WHERE t.ended >= ? AND a.grade = 1 AND %1 >= ? GROUP BY a.card_id"
                                 " ORDER BY misses DESC, a.card_id")
                      .arg(answerTime));
    query.addBindValue(since);
    query.addBindValue(since);
    // Stops once count rows are kept. Cards the known function rejects use up no slot, which is
    // why the SQL has no LIMIT. Ties in misses are ordered by card id.
    if (query.exec())
        while (query.next() && static_cast<int>(missed.size()) < count)
            if (const int cardId = query.value(0).toInt(); !known || known(cardId))
                missed.push_back({cardId, query.value(1).toInt()});
    return missed;
}

std::vector<Confusion> readConfusions(const QSqlDatabase &db, qint64 since, const KnownCard &known, int count)
{
    std::vector<Confusion> confusions;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // min and max put each pair in one order, so card 3 answered as 7 and card 7 answered as 3
    // both count toward the pair (3, 7).
    query.prepare(QStringLiteral("SELECT min(a.card_id, a.picked_card) AS one, max(a.card_id, a.picked_card) AS other,"
                                 " count(*) AS times FROM answers a CROSS JOIN tests t ON t.id = a.test_id"
                                 " WHERE a.picked_card IS NOT NULL AND t.ended >= ? AND a.picked_card <> a.card_id"
                                 " AND %1 >= ?"
                                 " GROUP BY one, other ORDER BY times DESC, one, other")
                      .arg(answerTime));
    query.addBindValue(since);
    query.addBindValue(since);
    if (query.exec())
        while (query.next() && static_cast<int>(confusions.size()) < count) {
            const int one = query.value(0).toInt();
            const int other = query.value(1).toInt();
            // A pair is kept only when both of its cards are known, or when no known function is
            // given.
            if (!known || (known(one) && known(other)))
                confusions.push_back({one, other, query.value(2).toInt()});
        }
    return confusions;
}

// Right (Hard or better) out of the graded answers to items that were due, since then.
std::pair<int, int> readDueAnswers(const QSqlDatabase &db, qint64 since)
{
    QSqlQuery query(db);
    // sum(a.grade >= 2) counts the right answers among the due answers since then, and count(*)
    // counts them all; the pair is returned as (right, total).
    query.prepare(QStringLiteral("SELECT coalesce(sum(a.grade >= 2), 0), count(*) FROM tests t"
                                 " CROSS JOIN answers a ON a.test_id = t.id WHERE t.ended >= ? AND a.was_due = 1 AND %1 >= ?")
                      .arg(answerTime));
    query.addBindValue(since);
    query.addBindValue(since);
    if (query.exec() && query.next())
        return {query.value(0).toInt(), query.value(1).toInt()};
    // A failed query gives {0, 0}, which summary treats as nothing measured.
    return {0, 0};
}

// Every day something was studied, newest first: the streak and the calendar are both read from it.
std::vector<QDate> readStudyDays(const QSqlDatabase &db)
{
    std::vector<QDate> days;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (query.exec(QStringLiteral("SELECT DISTINCT day FROM tests ORDER BY day DESC")))
        while (query.next())
            days.push_back(QDate::fromJulianDay(query.value(0).toLongLong()));
    return days;
}

} // namespace

ProgressSummary StudyRecord::summary(const QDateTime &now, const KnownCard &known)
{
    ProgressSummary summary;
    summary.now = now;
    summary.desiredRetention = retention_;
    RecordOutcome opened;
    // When the record cannot be opened, the summary carries only the time, the desired retention
    // and a notice naming the problem.
    if (!ensureOpen(&opened)) {
        summary.notice = QStringLiteral("Your study record cannot be opened, because %1.").arg(problem_);
        return summary;
    }
    summary.notice = keptAsideText(opened.keptAside);
    const QSqlDatabase db = database();
    const QDate today = now.toLocalTime().date();
    // Turns a window of days into epoch seconds, which the reading queries compare with the stored
    // times.
    const auto daysBack = [&](int days) { return now.addDays(-days).toSecsSinceEpoch(); };
    summary.scores = readDailyScores(db);
    summary.totals = readTotals(db);
    const std::vector<QDate> studyDays = readStudyDays(db);
    // The streak is computed from the same newest-first list that later fills the calendar.
    summary.totals.streakDays = currentStreak(studyDays, today);
    summary.schedule = ScheduleTable::read(db);
    // A limit of the largest int lets every due item into the selection.
    summary.due = selectDue(summary.schedule, now, std::numeric_limits<int>::max(), known);
    summary.forecast = dueForecast(summary.schedule, today, ForecastDays, known);
    summary.mostMissed = readMostMissed(db, daysBack(MissedDays), known, MostMissedShown);
    summary.confusions = readConfusions(db, daysBack(ConfusionDays), known, MostMissedShown);
    const auto [right, measured] = readDueAnswers(db, daysBack(RetentionDays));
    summary.dueAnswersMeasured = measured;
    // Stays empty when nothing was measured, so retentionText shows its no-answers sentence. For
    // example, 27 right of 31 gives about 0.871.
    if (measured > 0)
        summary.measuredRetention = static_cast<double>(right) / measured;
    // The calendar starts one year back plus one day, so the same date last year is left out.
    const QDate calendarStart = today.addYears(-1).addDays(1);
    // Walking the newest-first list backwards stores the calendar days oldest first.
    for (auto day = studyDays.rbegin(); day != studyDays.rend(); ++day)
        if (*day >= calendarStart)
            summary.studyDays.push_back(*day);
    return summary;
}

std::vector<int> StudyRecord::confusedWith(int cardId, int limit)
{
    std::vector<int> cards;
    if (!ensureOpen(nullptr))
        return cards;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // CASE picks the other card of each pair that involves cardId. The first three placeholders
    // are cardId and the fourth is the limit. Unlike readConfusions, there is no time window and
    // no known filter here.
    query.prepare(QStringLiteral("SELECT CASE WHEN card_id = ? THEN picked_card ELSE card_id END AS other, count(*) AS"
                                 " times FROM answers WHERE picked_card IS NOT NULL AND picked_card <> card_id"
                                 " AND (card_id = ? OR picked_card = ?) GROUP BY other ORDER BY times DESC, other LIMIT ?"));
    for (const int value : {cardId, cardId, cardId, limit})
        query.addBindValue(value);
    if (query.exec())
        while (query.next())
            cards.push_back(query.value(0).toInt());
    return cards;
}

std::vector<CardHistoryEntry> StudyRecord::history(int cardId, int limit)
{
    std::vector<CardHistoryEntry> entries;
    if (!ensureOpen(nullptr))
        return entries;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    // The newest answers come first, by rowid, up to limit rows. A null picked_card reads as 0,
    // which historyLine takes as no pick, since it requires an id above 0.
    query.prepare(QStringLiteral("SELECT %1, t.kind, a.side, a.result, a.ticks, a.ticks_asked, a.grade, a.picked_card"
                                 " FROM answers a JOIN tests t ON t.id = a.test_id WHERE a.card_id = ?"
                                 " ORDER BY a.rowid DESC LIMIT ?")
                      .arg(answerTime));
    query.addBindValue(cardId);
    query.addBindValue(limit);
    if (query.exec())
        while (query.next())
            entries.push_back({StoredValues::time(query.value(0)), StoredValues::kind(query.value(1)),
                               StudiedCard{cardId, StoredValues::side(query.value(2)), StoredValues::result(query.value(3)),
                                           query.value(4).toInt(), query.value(5).toInt(), query.value(7).toInt()},
                               StoredValues::grade(query.value(6))});
    return entries;
}

RecordOutcome StudyRecord::exportCsv(const QString &targetPath, const std::function<QString(int)> &cardName)
{
    RecordOutcome failed;
    const std::unique_ptr<ExportJob> job = exportJob(targetPath, cardName, &failed);
    // The job is built only to check that the record opens and to fill failed. It is discarded
    // without being started, and the export then runs on the calling thread with no control.
    return job ? exportRecordCsv(path_, targetPath, cardName) : failed;
}

std::unique_ptr<ExportJob> StudyRecord::exportJob(const QString &targetPath, std::function<QString(int)> cardName,
                                                  RecordOutcome *failed)
{
    RecordOutcome opened;
    if (!ensureOpen(&opened)) {
        failed->status = RecordOutcome::Status::Failed;
        // The message states that nothing was written, since the target has not been touched at
        // this point.
        failed->message = QStringLiteral("Your progress could not be exported, because %1. Nothing was written to %2.")
                              .arg(problem_, QDir::toNativeSeparators(targetPath));
        return nullptr;
    }
    // The job gets the record's path and opens its own connection when it runs.
    return std::make_unique<ExportJob>(path_, targetPath, std::move(cardName));
}
