// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordExport.h"

#include "CardNotes.h"
#include "ItemSchedule.h"
#include "Csv.h"
#include "OwnConnection.h"
#include "ProgressTexts.h"
#include "RecordProblems.h"
#include "StoredValues.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>

namespace {

// How often a long export looks whether it was cancelled and says how far it got.
constexpr qint64 rowsBetweenChecks = 512;

// Seventeen column titles. answerRow and noteRow must each return this many fields in this order,
// or the columns shift.
QStringList headerRow()
{
    return {QStringLiteral("test"),     QStringLiteral("started"),  QStringLiteral("ended"),
            QStringLiteral("kind"),     QStringLiteral("level"),    QStringLiteral("meanings"),
            QStringLiteral("groups"),   QStringLiteral("score"),    QStringLiteral("question"),
            QStringLiteral("card id"),  QStringLiteral("card"),     QStringLiteral("side"),
            QStringLiteral("result"),   QStringLiteral("keywords ticked"), QStringLiteral("keywords to find"),
            QStringLiteral("grade"),    QStringLiteral("note")};
}

// The value indices follow the SELECT in exportRecordCsv: 0 to 7 come from tests, then 8 position,
// 9 card_id, 10 side, 11 result, 12 ticks, 13 ticks_asked and 14 grade.
QStringList answerRow(const QSqlQuery &query, const CardNames &cardNames)
{
    const StudyKind kind = StoredValues::kind(query.value(3));
    // A keyword question of a test or of a review: how many of the card's keywords were found.
    const bool keywordQuestion = StoredValues::side(query.value(10)) == CardSide::Keywords && query.value(13).toInt() > 0;
    const std::optional<MemoryModel::Grade> grade = StoredValues::grade(query.value(14));
    const std::optional<bool> result = StoredValues::result(query.value(11));
    const qint64 cardId = query.value(9).toLongLong();
    // card_id is read as a 64-bit number and is looked up by name only when it fits an int, since
    // CardNames takes an int. The id column still shows the stored number.
    const bool cardIdFits = cardId >= std::numeric_limits<int>::min() && cardId <= std::numeric_limits<int>::max();
    // Flash-card runs leave the level empty. The meaning is clamped to 0..2 before the cast, so a
    // stored value out of range maps to the nearest end. A null result reads "seen", and the note
    // column is always empty for an answer.
    return {query.value(0).toString(), StoredValues::time(query.value(1)).toString(Qt::ISODate),
            StoredValues::time(query.value(2)).toString(Qt::ISODate), kindName(kind),
            kind == StudyKind::FlashCardRun ? QString() : levelName(query.value(4).toInt()),
            meaningName(static_cast<MeaningsAsked>(std::clamp<qint64>(query.value(5).toLongLong(), 0, 2))),
            groupNames(query.value(6).toInt()), query.value(7).toString(), query.value(8).toString(),
            QString::number(cardId), cardNames && cardIdFits ? cardNames(static_cast<int>(cardId)) : QString(),
            sideName(StoredValues::side(query.value(10))),
            result ? (*result ? QStringLiteral("right") : QStringLiteral("wrong")) : QStringLiteral("seen"),
            keywordQuestion ? query.value(12).toString() : QString(),
            keywordQuestion ? query.value(13).toString() : QString(), grade ? gradeName(*grade) : QString(), QString()};
}

// A note row fills only the kind ("note"), the card id, the card name and the last column. The
// other thirteen fields stay empty, so the row keeps the width of the header.
QStringList noteRow(int cardId, const QString &note, const CardNames &cardNames)
{
    return {QString(), QString(), QString(), QStringLiteral("note"), QString(), QString(), QString(), QString(),
            QString(), QString::number(cardId), cardNames ? cardNames(cardId) : QString(), QString(), QString(),
            QString(), QString(), QString(), note};
}

} // namespace

RecordOutcome exportRecordCsv(const QString &recordPath, const QString &targetPath, const CardNames &cardNames,
                              ExportControl *control)
{
    RecordOutcome outcome;
    // Sets the status and a message naming the target and the reason, and returns a copy of
    // outcome, so each failure path is a single return.
    const auto failed = [&](const QString &why) {
        outcome.status = RecordOutcome::Status::Failed;
        outcome.message = QStringLiteral("Your progress could not be exported to %1: %2. The file is as it was before; "
                                         "choose another place or free some space, and export again.")
                              .arg(QDir::toNativeSeparators(targetPath), why);
        return outcome;
    };
    // Only an export given a control whose cancelled flag is set counts as stopped; without a
    // control it runs to the end.
    const auto stopped = [&]() { return control && control->cancelled.load(); };

    // SQLite waits up to 5000 ms for a record that another connection holds locked before
    // reporting Busy.
    const OwnConnection connection(recordPath, QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    QSqlDatabase db = connection.db();
    if (!db.isOpen())
        return failed(plainRecordProblem(db.lastError()));
    // One read transaction: the rows counted are the rows written, whatever is recorded meanwhile.
    db.transaction();
    QSqlQuery query(db);
    query.setForwardOnly(true);
    qint64 total = 0;
    // If the count fails, total stays 0 and every progress report reads 0 until the final 100.
    if (query.exec(QStringLiteral("SELECT count(*) FROM answers")) && query.next())
        total = query.value(0).toLongLong();
    // Ordering by test end, then test id, then position keeps each test's answers together, in the
    // order they were asked.
    if (!query.exec(QStringLiteral("SELECT t.id, t.started, t.ended, t.kind, t.level, t.meaning, t.groups, t.score,"
                                   " a.position, a.card_id, a.side, a.result, a.ticks, a.ticks_asked,"
                                   " a.grade FROM answers a JOIN tests t ON t.id = a.test_id"
                                   " ORDER BY t.ended, t.id, a.position")))
        return failed(plainRecordProblem(query.lastError()));

    WholeFileWriter file(targetPath);
    // The byte order mark and the header go out before any row, and a failure here returns before
    // a single answer is read.
    if (!file.open() || !file.write(QByteArray(Csv::byteOrderMark)) || !file.write(Csv::row(headerRow())))
        return failed(file.problem());
    qint64 written = 0;
    int percentTold = -1;
    // Rows collect in chunk and are written every rowsBetweenChecks rows. A cancel or a write
    // failure is therefore noticed at most 512 rows late.
    QByteArray chunk;
    while (query.next()) {
        chunk += Csv::row(answerRow(query, cardNames));
        if (++written % rowsBetweenChecks != 0)
            continue;
        // The cancel check comes before the write, so a cancelled export drops the rows it has
        // gathered instead of writing them.
        if (stopped())
            break;
        if (!file.write(chunk))
            return failed(file.problem());
        chunk.clear();
        // For example, 1024 rows written of 4096 gives 25. The result is capped at 100, and a
        // total of 0 gives 0.
        const int percent = total > 0 ? static_cast<int>(std::min<qint64>(100, written * 100 / total)) : 0;
        // A report is sent only when the percent changes; the assignment inside the call records
        // what was last told.
        if (control && control->progressed && percent != percentTold)
            control->progressed(percentTold = percent);
    }
    // This is checked again after the loop, so a cancel arriving after the last check also
    // discards the file. The outcome is then Failed with no message.
    if (stopped()) {
        file.cancel();
        outcome.status = RecordOutcome::Status::Failed;
        return outcome;
    }
    // next() returns false both at the end and on an error; lastError tells the two apart.
    if (query.lastError().isValid())
        return failed(plainRecordProblem(query.lastError()));
    // The learner's notes follow the answers, one line per card.
    for (const auto &[cardId, note] : CardNotes::readAll(db))
        chunk += Csv::row(noteRow(cardId, note, cardNames));
    // The remaining answer rows and all the note rows go out in one write, and commit puts the
    // target in place only if that write succeeded.
    if (!file.write(chunk) || !file.commit())
        return failed(file.problem());
    // 100 is reported only after the file has been committed.
    if (control && control->progressed)
        control->progressed(100);
    return outcome;
}

QString suggestedExportPath()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder is used only when its path is not empty and names an existing
    // directory; otherwise the home folder is used.
    const QString folder = !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
    return QDir(folder).filePath(QStringLiteral("vestral-progress.csv"));
}

ExportJob::ExportJob(const QString &recordPath, const QString &targetPath, CardNames cardNames, QObject *parent)
    : QObject(parent), recordPath_(recordPath), targetPath_(targetPath), cardNames_(std::move(cardNames))
{
    // The callback runs on the exporting thread, so the signal is emitted from there.
    control_.progressed = [this](int percent) { emit progressed(percent); };
}

ExportJob::~ExportJob()
{
    // Cancels and then waits, so the thread's lambda, which uses this object's members, never
    // outlives it.
    if (thread_) {
        cancel();
        thread_->wait();
    }
}

void ExportJob::start()
{
    // A second start is ignored; each job runs once.
    if (thread_)
        return;
    // outcome_ is written on the worker thread and should be read through outcome() only after
    // finished.
    thread_ = QThread::create([this] { outcome_ = exportRecordCsv(recordPath_, targetPath_, cardNames_, &control_); });
    // With this as its parent, the thread is deleted together with the job, after the destructor
    // has already waited for it.
    thread_->setParent(this);
    // Sent in the job's own thread once the exporting thread has ended, so outcome() is settled.
    connect(thread_, &QThread::finished, this, &ExportJob::finished);
    thread_->start();
}
