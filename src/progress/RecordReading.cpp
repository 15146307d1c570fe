// SPDX-License-Identifier: GPL-3.0-or-later
// The record read back: the summary the progress panel shows, a card's history, the
// practice set and the exported file. Each is a few aggregate queries, never one per card.
#include "StudyRecord.h"

#include "CsvWriter.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace {

constexpr int MostMissedShown = 5;
const int flashCardKind = static_cast<int>(StudyKind::FlashCardRun);

QDateTime fromStored(const QVariant &seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), Qt::UTC).toLocalTime();
}

StudyKind storedKind(const QVariant &value)
{
    const int kind = value.toInt();
    return kind >= 0 && kind <= flashCardKind ? static_cast<StudyKind>(kind) : StudyKind::DescriptionTest;
}

CardSide storedSide(const QVariant &value)
{
    const int side = value.toInt();
    return side >= 0 && side < SideCount ? static_cast<CardSide>(side) : CardSide::Upright;
}

std::optional<bool> storedResult(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toInt() == 1;
}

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
            scores.push_back({QDate::fromJulianDay(query.value(0).toLongLong()), storedKind(query.value(1)),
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
        totals.tests = query.value(0).toInt();
        totals.flashCardRuns = query.value(1).toInt();
        totals.questionsAnswered = query.value(2).toInt();
        totals.daysStudied = query.value(3).toInt();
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
        summary.notice = QStringLiteral("Your study record cannot be opened (%1).").arg(problem_);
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
            entries.push_back({fromStored(query.value(0)), storedKind(query.value(1)),
                               StudiedCard{cardId, storedSide(query.value(2)), storedResult(query.value(3)),
                                           query.value(4).toInt(), query.value(5).toInt()}});
    return entries;
}

RecordOutcome StudyRecord::exportCsv(const QString &targetPath, const std::function<QString(int)> &cardName)
{
    RecordOutcome outcome;
    const auto failed = [&](const QString &why) {
        outcome.status = RecordOutcome::Status::Failed;
        outcome.message = QStringLiteral("Your progress could not be exported to %1 (%2).")
                              .arg(QFileInfo(targetPath).fileName(), why);
        return outcome;
    };
    if (!ensureOpen(&outcome))
        return failed(problem_);

    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT t.id, t.started, t.ended, t.kind, t.level, t.meaning, t.groups, t.score,"
                                   " a.position, a.card_id, a.side, a.result, a.ticks, a.ticks_asked"
                                   " FROM answers a JOIN tests t ON t.id = a.test_id"
                                   " ORDER BY t.ended, t.id, a.position")))
        return failed(query.lastError().text());

    // Written beside the target and moved over it at the end: an interrupted export never
    // leaves half a file where a whole one was.
    QSaveFile file(targetPath);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    CsvWriter csv(file);
    csv.writeRow({QStringLiteral("test"), QStringLiteral("started"), QStringLiteral("ended"), QStringLiteral("kind"),
                  QStringLiteral("level"), QStringLiteral("meanings"), QStringLiteral("groups"), QStringLiteral("score"),
                  QStringLiteral("question"), QStringLiteral("card id"), QStringLiteral("card"), QStringLiteral("side"),
                  QStringLiteral("result"), QStringLiteral("keywords ticked"), QStringLiteral("keywords to find"),
                  QStringLiteral("note")});
    while (query.next()) {
        const StudyKind kind = storedKind(query.value(3));
        const bool keywordQuestion = kind == StudyKind::KeywordTest;
        const std::optional<bool> result = storedResult(query.value(11));
        const int cardId = query.value(9).toInt();
        csv.writeRow({query.value(0).toString(), fromStored(query.value(1)).toString(Qt::ISODate),
                      fromStored(query.value(2)).toString(Qt::ISODate), kindName(kind),
                      kind == StudyKind::FlashCardRun ? QString() : levelName(query.value(4).toInt()),
                      meaningName(static_cast<MeaningsAsked>(std::clamp(query.value(5).toInt(), 0, 2))),
                      groupNames(query.value(6).toInt()), query.value(7).toString(), query.value(8).toString(),
                      QString::number(cardId), cardName ? cardName(cardId) : QString(),
                      sideName(storedSide(query.value(10))),
                      result ? (*result ? QStringLiteral("right") : QStringLiteral("wrong")) : QStringLiteral("seen"),
                      keywordQuestion ? query.value(12).toString() : QString(),
                      keywordQuestion ? query.value(13).toString() : QString(), QString()});
    }
    // The learner's notes follow the answers, one line per card.
    for (const auto &[cardId, note] : CardNotes::readAll(database()))
        csv.writeRow({QString(), QString(), QString(), QStringLiteral("note"), QString(), QString(), QString(), QString(),
                      QString(), QString::number(cardId), cardName ? cardName(cardId) : QString(), QString(), QString(),
                      QString(), QString(), note});
    if (!csv.ok() || !file.commit())
        return failed(file.errorString());
    return outcome;
}
