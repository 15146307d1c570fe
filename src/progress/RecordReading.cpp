// SPDX-License-Identifier: GPL-3.0-or-later
// The record read back: the summary the progress panel shows, a card's history, the
// practice set and the exported file. Each is a few aggregate queries, never one per card.
#include "StudyRecord.h"

#include "RecordExport.h"
#include "StoredValues.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int MostMissedShown = 5;
using StoredValues::flashCardKind;

std::vector<DailyScore> readDailyScores(const QSqlDatabase &db)
{
    std::vector<DailyScore> scores;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT day, kind, sum(right_count), sum(asked_count), count(*) FROM tests"
                                 " WHERE kind <> ? AND asked_count > 0 GROUP BY day, kind ORDER BY day, kind"));
    query.addBindValue(flashCardKind);
    if (query.exec())
        while (query.next()) {
            const double asked = query.value(3).toDouble();
            scores.push_back({QDate::fromJulianDay(query.value(0).toLongLong()), StoredValues::kind(query.value(1)),
                              asked > 0 ? 100.0 * query.value(2).toDouble() / asked : 0.0, query.value(4).toInt()});
        }
    return scores;
}

StudyTotals readTotals(const QSqlDatabase &db, const QDate &today)
{
    StudyTotals totals;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT coalesce(sum(kind <> ?), 0), coalesce(sum(kind = ?), 0),"
                                 " coalesce(sum(CASE WHEN kind <> ? THEN questions END), 0), count(DISTINCT day)"
                                 " FROM tests"));
    for (int i = 0; i < 3; ++i)
        query.addBindValue(flashCardKind);
    if (query.exec() && query.next()) {
        totals.tests = query.value(0).toLongLong();
        totals.flashCardRuns = query.value(1).toLongLong();
        totals.questionsAnswered = query.value(2).toLongLong();
        totals.daysStudied = query.value(3).toLongLong();
    }
    std::vector<QDate> days;
    if (query.exec(QStringLiteral("SELECT DISTINCT day FROM tests ORDER BY day DESC")))
        while (query.next())
            days.push_back(QDate::fromJulianDay(query.value(0).toLongLong()));
    totals.streakDays = currentStreak(days, today);
    return totals;
}

} // namespace

ProgressSummary StudyRecord::summary(const QDate &today)
{
    ProgressSummary summary;
    RecordOutcome opened;
    if (!ensureOpen(&opened)) {
        summary.notice = QStringLiteral("Your study record cannot be opened, because %1.").arg(problem_);
        return summary;
    }
    summary.notice = keptAsideText(opened.keptAside);
    const QSqlDatabase db = database();
    summary.scores = readDailyScores(db);
    summary.totals = readTotals(db, today);
    summary.reviews = readReviews();
    summary.mostMissed = mostMissedCards(summary.reviews, MostMissedShown);
    summary.practice = selectPractice(summary.reviews, today);
    return summary;
}

PracticeSelection StudyRecord::practice(const QDate &today)
{
    if (!ensureOpen(nullptr))
        return {};
    return selectPractice(readReviews(), today);
}

std::vector<CardHistoryEntry> StudyRecord::history(int cardId, int limit)
{
    std::vector<CardHistoryEntry> entries;
    if (!ensureOpen(nullptr))
        return entries;
    QSqlQuery query(database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT t.ended, t.kind, a.side, a.result, a.ticks, a.ticks_asked"
                                 " FROM answers a JOIN tests t ON t.id = a.test_id WHERE a.card_id = ?"
                                 " ORDER BY t.ended DESC, a.test_id DESC, a.position DESC LIMIT ?"));
    query.addBindValue(cardId);
    query.addBindValue(limit);
    if (query.exec())
        while (query.next())
            entries.push_back({StoredValues::time(query.value(0)), StoredValues::kind(query.value(1)),
                               StudiedCard{cardId, StoredValues::side(query.value(2)), StoredValues::result(query.value(3)),
                                           query.value(4).toInt(), query.value(5).toInt()}});
    return entries;
}

RecordOutcome StudyRecord::exportCsv(const QString &targetPath, const std::function<QString(int)> &cardName)
{
    RecordOutcome failed;
    const std::unique_ptr<ExportJob> job = exportJob(targetPath, cardName, &failed);
    return job ? exportRecordCsv(path_, targetPath, cardName) : failed;
}

std::unique_ptr<ExportJob> StudyRecord::exportJob(const QString &targetPath, std::function<QString(int)> cardName,
                                                  RecordOutcome *failed)
{
    RecordOutcome opened;
    if (!ensureOpen(&opened)) {
        failed->status = RecordOutcome::Status::Failed;
        failed->message = QStringLiteral("Your progress could not be exported, because %1. Nothing was written to %2.")
                              .arg(problem_, QDir::toNativeSeparators(targetPath));
        return nullptr;
    }
    return std::make_unique<ExportJob>(path_, targetPath, std::move(cardName));
}
