// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyRecord.h"

#include "OwnConnection.h"
#include "RecordExport.h"
#include "RecordProblems.h"
#include "RecordSchema.h"
#include "ScheduleTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <atomic>
#include <limits>

namespace {

// Qt registers connections by name for the whole process, so each StudyRecord needs its own name.
std::atomic<int> connectionCounter{0};

// Stands for NULL among the numbers of a row.
constexpr qint64 noValue = std::numeric_limits<qint64>::min();

// How long a write waits for another program that holds the record (a backup being taken)
// before it gives up.
constexpr int busyTimeoutMs = 2000;

// One statement inserts all the rows: written out as numbers, which are all the program's own,
// they cost one parse instead of one statement (or one bound value) each.
bool insertRows(const QSqlDatabase &db, const QString &insert, const std::vector<std::vector<qint64>> &rows,
                QSqlError *error)
{
    // An INSERT with VALUES and no rows would not parse, so an empty list succeeds without
    // touching the file.
    if (rows.empty())
        return true;
    QString statement = insert;
    statement.reserve(insert.size() + static_cast<qsizetype>(rows.size()) * 40);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // The first row follows a space and each later one a comma, giving " (1,2),(3,4)".
        statement += r ? QStringLiteral(",(") : QStringLiteral(" (");
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (c)
                statement += QLatin1Char(',');
            // Because noValue is written as NULL, the smallest qint64 itself can never be stored.
            statement += rows[r][c] == noValue ? QStringLiteral("NULL") : QString::number(rows[r][c]);
        }
        statement += QLatin1Char(')');
    }
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    *error = query.lastError();
    return false;
}

} // namespace

StudyRecord::StudyRecord(const QString &path, QObject *parent)
    : QObject(parent), path_(path), connectionName_(QStringLiteral("vestral-progress-%1").arg(++connectionCounter))
{
}

StudyRecord::~StudyRecord()
{
    // The checking thread captures this, so it must finish before the connection and members go
    // away.
    if (pageCheck_)
        pageCheck_->wait();
    close();
}

void StudyRecord::checkPagesOnce()
{
    // The check runs once per object, even across reopens and files put aside; pagesChecked_ is
    // never reset.
    if (pagesChecked_)
        return;
    pagesChecked_ = true;
    // Reading every page of a large record takes a while: it is done on a thread of its own, over
    // a connection of its own, and the answer comes back to this object's thread.
    const int generation = fileGeneration_;
    // The generation and path are copied at the start, so the finding can be matched to the file
    // that was actually checked.
    const QString path = path_;
    pageCheck_ = QThread::create([this, generation, path] {
        RecordTrouble trouble = RecordTrouble::None;
        {
            // The inner scope closes the thread's own connection before the result is posted.
            const OwnConnection connection(
                path, QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
            if (connection.db().isOpen())
                trouble = checkRecordPages(connection.db());
        }
        // The queued call carries the result back to this object's thread, where the connection
        // and signals live.
        QMetaObject::invokeMethod(this, [this, generation, trouble] { pagesCheckedOut(generation, trouble); },
                                  Qt::QueuedConnection);
    });
    // Parented to this object, the thread object is deleted with it.
    pageCheck_->setParent(this);
    pageCheck_->start(QThread::LowPriority);
}

void StudyRecord::pagesCheckedOut(int generation, RecordTrouble trouble)
{
    // Only damage found in the file still in use counts; busy or the like is no finding.
    if (trouble != RecordTrouble::Damaged || generation != fileGeneration_)
        return;
    // The connection is closed before the file is renamed, so nothing stays open on the damaged
    // file.
    close();
    const QString aside = keepAside(QStringLiteral("damaged"));
    if (aside.isEmpty()) {
        emit damageFound(QStringLiteral("Your study record is damaged, and %1. Close Vestral and move %2 "
                                        "elsewhere; Vestral then starts a new record.")
                             .arg(problem_, QDir::toNativeSeparators(path_)));
        return;
    }
    // With the damaged file moved away, this opens a new record at the same path.
    ensureOpen(nullptr);
    emit damageFound(keptAsideText(aside));
    emit changed();
}

QSqlDatabase StudyRecord::database() const
{
    // Passing false returns the registered connection without opening it.
    return QSqlDatabase::database(connectionName_, false);
}

void StudyRecord::close()
{
    // The handle lives in its own scope so that no copy is still alive when removeDatabase drops
    // the connection.
    if (QSqlDatabase::contains(connectionName_)) {
        {
            QSqlDatabase db = database();
            db.close();
        }
        QSqlDatabase::removeDatabase(connectionName_);
    }
    open_ = false;
}

StudyRecord::OpenState StudyRecord::open()
{
    close();
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QDir().mkpath(folder)) {
        problem_ = QStringLiteral("the folder %1 cannot be made").arg(QDir::toNativeSeparators(folder));
        return OpenState::Unavailable;
    }
    // A file there that is not a database is reported as damaged without being opened, so
    // ensureOpen puts it aside as it is.
    if (isNoDatabaseFile(path_)) {
        problem_ = plainRecordProblem(RecordTrouble::Damaged);
        return OpenState::Damaged;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(path_);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    if (!db.open()) {
        problem_ = plainRecordProblem(db.lastError());
        return OpenState::Unavailable;
    }
    // A step that failed tells what happened to it, but only a check of the pages tells a
    // damaged file from a busy, full or read-only one; only a damaged one is put aside.
    const auto failed = [this, &db](RecordTrouble trouble) {
        // Busy, full and read-only files are not damaged, so the slow page check is skipped for
        // them.
        if (trouble != RecordTrouble::Busy && trouble != RecordTrouble::DiskFull && trouble != RecordTrouble::ReadOnly) {
            const RecordTrouble pages = checkRecordPages(db);
            if (pages != RecordTrouble::None)
                trouble = pages;
        }
        // A step that failed with nothing found in the pages is still reported, as Other.
        problem_ = plainRecordProblem(trouble == RecordTrouble::None ? RecordTrouble::Other : trouble);
        switch (trouble) {
        case RecordTrouble::Damaged:
            return OpenState::Damaged;
        case RecordTrouble::Busy:
            // Busy becomes LeftAlone, which ensureOpen remembers, so the rest of the session makes
            // no further attempts.
            problem_ += QStringLiteral(" and did not let go of it; close that program and start Vestral again");
            return OpenState::LeftAlone;
        default:
            return OpenState::Unavailable;
        }
    };

    QSqlQuery query(db);
    // The first read of the file; it fails on a locked file or on one that cannot be read.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        return failed(troubleOf(query.lastError()));
    const int version = query.value(0).toInt();
    // A newer format is left alone rather than treated as damaged, so it is never moved.
    if (version > RecordSchema::CurrentVersion) {
        problem_ = QStringLiteral("it was written by a newer version of Vestral (record format %1; this version "
                                  "reads up to format %2). It is left as it is; use the newer version to go on with it")
                       .arg(version)
                       .arg(RecordSchema::CurrentVersion);
        return OpenState::LeftAlone;
    }
    if (version == 0) {
        // A file without a version is ours only while it is still empty.
        if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !query.next())
            return failed(troubleOf(query.lastError()));
        // Any table in an unversioned file means another program owns it; Damaged lets ensureOpen
        // move it aside and start a new record.
        if (query.value(0).toInt() != 0) {
            problem_ = QStringLiteral("the file is another program's database, not a study record");
            return OpenState::Damaged;
        }
    }
    // A statement left open would lock the tables a step drops.
    query.finish();
    QString migrationError;
    // A version already at the current one is passed through the same call as an older one.
    if (!RecordSchema::migrate(db, version, RecordSchema::CurrentVersion, &migrationError))
        // A commit that failed leaves its reason with the connection, not with a query.
        return failed(troubleOfMessage(migrationError.isEmpty() ? db.lastError().text() : migrationError));
    // Checked after migration, so a file whose version claims the current format but whose tables
    // differ is put aside.
    if (!RecordSchema::hasCurrentLayout(db)) {
        problem_ = QStringLiteral("the record's tables are not as this program writes them");
        return OpenState::Damaged;
    }
    // A record that cannot take the notes table (a read-only file) is still read; saving a
    // note then fails and says so.
    CardNotes::ensureTable(db);
    // Only a file found to be a record is switched to the write-ahead journal: one kept aside
    // stays exactly as it was found. WAL with normal syncing keeps the file whole if the
    // machine stops, without waiting for the disk at every test.
    query.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    // These results are not checked; a file that refuses either setting still opens.
    query.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // A retention that changed while the record was closed reschedules its due times here; 1e-9
    // absorbs rounding in the stored value.
    if (std::abs(ScheduleTable::storedRetention(db) - retention_) > 1e-9)
        applyRetention(db);
    open_ = true;
    problem_.clear();
    // Only a file found to be a record is page-checked, and only the first time one opens.
    checkPagesOnce();
    return OpenState::Open;
}

bool StudyRecord::ensureOpen(RecordOutcome *outcome)
{
    if (open_)
        return true;
    // Once a file is left alone, every later call fails with the same reason until reset clears
    // it.
    if (!leftAlone_.isEmpty()) {
        problem_ = leftAlone_;
        return false;
    }
    const OpenState state = open();
    if (state == OpenState::Open)
        return true;
    close();
    if (state == OpenState::LeftAlone)
        leftAlone_ = problem_;
    if (state != OpenState::Damaged)
        return false;
    // A damaged file is put aside and a new record opened once; the outcome carries the path to
    // tell the learner.
    const QString aside = keepAside(QStringLiteral("damaged"));
    if (aside.isEmpty())
        return false;
    if (outcome)
        outcome->keptAside = aside;
    if (open() == OpenState::Open)
        return true;
    close();
    return false;
}

QString StudyRecord::keepAside(const QString &label)
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString target = QStringLiteral("%1.%2-%3").arg(path_, label, stamp);
    // A name already taken gets -2, -3 and so on until it is free.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = QStringLiteral("%1.%2-%3-%4").arg(path_, label, stamp).arg(n);
    // An empty return means the file stayed in place; every caller treats that as failure.
    if (!QFile::rename(path_, target)) {
        problem_ = QStringLiteral("%1 could not be renamed to keep it aside, so it was left as it is")
                       .arg(QFileInfo(path_).fileName());
        return QString();
    }
    // The journal belongs to the file it was written for and goes with it; a fresh record
    // must never find it. The shared-memory index is only a cache of the journal.
    for (const QString &journal : {QStringLiteral("-wal"), QStringLiteral("-journal")})
        if (QFileInfo::exists(path_ + journal))
            QFile::rename(path_ + journal, target + journal);
    QFile::remove(path_ + QStringLiteral("-shm"));
    // The new generation makes a page check started on the moved file report nothing.
    ++fileGeneration_;
    return target;
}

QString StudyRecord::keptAsideText(const QString &keptAside)
{
    // Empty when nothing was put aside, so messages gain no extra sentence.
    return keptAside.isEmpty()
               ? QString()
               : QStringLiteral("Your study record was damaged. It was kept whole as %1, and a new record "
                                "was started beside it.")
                     .arg(QDir::toNativeSeparators(keptAside));
}

RecordOutcome StudyRecord::failure(const QString &what, const QString &keptAside, Telling telling)
{
    RecordOutcome outcome;
    outcome.status = RecordOutcome::Status::Failed;
    outcome.keptAside = keptAside;
    problem_ = what;
    // Repeated failures are told only once until a save succeeds, unless the caller insists or a
    // file was just put aside; otherwise the message stays empty.
    if (telling == Telling::Always || !failureTold_ || !keptAside.isEmpty()) {
        // When the file was left alone no retry happens this session, so the text says so instead.
        const QString next = leftAlone_.isEmpty()
                                 ? QStringLiteral("Vestral tries again after your next test;")
                                 : QStringLiteral("The tests of this session are not recorded;");
        // simplified() removes the double space left when keptAsideText is empty.
        outcome.message = QStringLiteral("Your progress could not be saved, because %1. %2 %3 nothing recorded "
                                         "earlier is lost.")
                              .arg(what, keptAsideText(keptAside), next)
                              .simplified();
        failureTold_ = true;
    }
    return outcome;
}

RecordOutcome StudyRecord::record(const FinishedTest &test)
{
    RecordOutcome outcome;
    // Returns before ensureOpen, so an empty test never creates or opens the file.
    if (test.cards.empty())
        return outcome; // a test or run with nothing in it leaves nothing to keep
    if (!ensureOpen(&outcome))
        return failure(problem_, outcome.keptAside);
    bool damaged = false;
    // A write that hits damage puts the file aside, opens a new record and writes the test once
    // more; any second failure is reported.
    if (!writeTest(test, &damaged)) {
        if (!damaged)
            return failure(problem_, outcome.keptAside);
        close();
        outcome.keptAside = keepAside(QStringLiteral("damaged"));
        if (outcome.keptAside.isEmpty() || open() != OpenState::Open || !writeTest(test, &damaged))
            return failure(problem_, outcome.keptAside);
    }
    // After a success the next failure is told again.
    failureTold_ = false;
    outcome.message = keptAsideText(outcome.keptAside);
    emit changed();
    return outcome;
}

bool StudyRecord::writeTest(const FinishedTest &test, bool *damaged)
{
    QSqlDatabase db = database();
    // Any failed step rolls back the whole transaction, so a test is stored entirely or not at
    // all.
    const auto fail = [&](const QSqlError &error) {
        problem_ = plainRecordProblem(error);
        *damaged = troubleOf(error) == RecordTrouble::Damaged;
        db.rollback();
        return false;
    };
    if (!db.transaction())
        return fail(db.lastError());

    // A missing end time becomes now, and a missing start becomes the end.
    const QDateTime ended = test.ended.isValid() ? test.ended : QDateTime::currentDateTime();
    const QDateTime started = test.started.isValid() ? test.started : ended;
    QSqlQuery insertTest(db);
    insertTest.prepare(QStringLiteral("INSERT INTO tests (started, ended, day, kind, level, meaning, groups,"
                                      " questions, score, right_count, asked_count)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &value :
         {QVariant(started.toSecsSinceEpoch()), QVariant(ended.toSecsSinceEpoch()),
          QVariant(ended.toLocalTime().date().toJulianDay()), QVariant(static_cast<int>(test.kind)),
          QVariant(test.level), QVariant(static_cast<int>(test.meaning)), QVariant(test.groups),
          QVariant(test.questionCount), QVariant(test.score.isNull() ? QStringLiteral("") : test.score),
          QVariant(test.rightCount), QVariant(test.askedCount)})
        insertTest.addBindValue(value);
    if (!insertTest.exec())
        return fail(insertTest.lastError());
    // The answers below refer to the test through this id.
    const qint64 testId = insertTest.lastInsertId().toLongLong();

    // The schedule is read and written inside the same transaction as the answers, so both commit
    // together.
    ScheduleBook book = ScheduleTable::read(db);
    std::vector<ItemKey> answered;
    std::vector<std::vector<qint64>> answerRows;
    answerRows.reserve(test.cards.size());
    for (std::size_t position = 0; position < test.cards.size(); ++position) {
        const StudiedCard &card = test.cards[position];
        const std::optional<MemoryModel::Grade> grade = gradeOf(card);
        // Whether the card was due is taken from the book before this answer updates it, so a
        // second answer to the same side within one test sees the updated state.
        const bool wasDue = isDue(book.state({card.cardId, card.side}), ended);
        // Positions count from 1; result is 1, 0 or NULL; the answered column stays NULL for test
        // answers; was_due is NULL when there is no grade.
        answerRows.push_back({testId, static_cast<qint64>(position) + 1, card.cardId, static_cast<int>(card.side),
                              card.right ? (*card.right ? 1 : 0) : noValue, card.ticks, card.ticksAsked,
                              grade ? static_cast<int>(*grade) : noValue, noValue,
                              card.pickedCardId > 0 ? card.pickedCardId : noValue, grade ? wasDue : noValue});
        // Only items for which the book reports a change are written back.
        if (grade && book.answer({card.cardId, card.side}, *grade, ended, retention_))
            answered.push_back({card.cardId, card.side});
    }
    QSqlError error;
    if (!insertRows(db, QStringLiteral("INSERT INTO answers (test_id, position, card_id, side, result, ticks,"
                                       " ticks_asked, grade, answered, picked_card, was_due) VALUES"),
                    answerRows, &error))
        return fail(error);
    if (!ScheduleTable::write(db, book, answered, &error))
        return fail(error);
    // A failed commit leaves its reason on the connection, which is why fail reads db.lastError().
    if (!db.commit())
        return fail(db.lastError());
    return true;
}

QString StudyRecord::note(int cardId)
{
    if (!ensureOpen(nullptr))
        return QString();
    // All notes are read to find a single one; an unknown card gives an empty text.
    const CardNotes::Notes all = CardNotes::readAll(database());
    const auto found = all.find(cardId);
    return found == all.end() ? QString() : found->second;
}

CardNotes::Notes StudyRecord::notes()
{
    return ensureOpen(nullptr) ? CardNotes::readAll(database()) : CardNotes::Notes();
}

RecordOutcome StudyRecord::saveNote(int cardId, const QString &note)
{
    RecordOutcome outcome;
    QSqlError error;
    if (ensureOpen(&outcome) && CardNotes::write(database(), cardId, note, &error))
        return outcome;
    // The error stays invalid when ensureOpen failed, so the reason given by opening is kept.
    problem_ = error.isValid() ? plainRecordProblem(error) : problem_;
    outcome.status = RecordOutcome::Status::Failed;
    outcome.message = QStringLiteral("Your note could not be saved, because %1. It stays in the box; "
                                     "it is saved as soon as you type again and the record can be written.")
                          .arg(problem_);
    return outcome;
}

RecordOutcome StudyRecord::reset(Notes notes)
{
    // Notes are read before the file is moved, so they come from the old record.
    const CardNotes::Notes kept = notes == Notes::Keep ? this->notes() : CardNotes::Notes();
    close();
    RecordOutcome outcome;
    // Without a file there is nothing to put aside, and the new record is simply created.
    if (QFileInfo::exists(path_)) {
        outcome.keptAside = keepAside(QStringLiteral("before-reset"));
        if (outcome.keptAside.isEmpty())
            return failure(problem_, QString(), Telling::Always);
    }
    // The only place in this code that clears leftAlone_, so a reset always tries the new file.
    leftAlone_.clear();
    if (open() != OpenState::Open) {
        close();
        return failure(problem_, QString(), Telling::Always);
    }
    QSqlDatabase db = database();
    QSqlError error;
    // Failing to copy the notes does not fail the reset; the message points to the file that still
    // holds them.
    if (!CardNotes::writeAll(db, kept, &error))
        outcome.message = QStringLiteral("Your notes could not be carried over, because %1; they are still in %2.")
                              .arg(plainRecordProblem(error), QDir::toNativeSeparators(outcome.keptAside));
    emit changed();
    return outcome;
}

void StudyRecord::setDesiredRetention(double retention)
{
    // A non-finite value falls back to the default, and any other is clamped into the allowed
    // range.
    retention = std::isfinite(retention) ? std::clamp(retention, LowestRetention, HighestRetention) : DefaultRetention;
    if (std::abs(retention - retention_) < 1e-9)
        return;
    retention_ = retention;
    // A closed record gets the new retention when it next opens, through the comparison in open().
    if (open_) {
        applyRetention(database());
        emit changed();
    }
}

void StudyRecord::applyRetention(QSqlDatabase db)
{
    // A file that cannot take the change keeps its due times; it is tried again next time.
    QString error;
    // A failed transaction or change leaves the stored retention unchanged, so open() tries again
    // next time.
    if (!db.transaction())
        return;
    if (ScheduleTable::changeRetention(db, retention_, &error))
        db.commit();
    else
        db.rollback();
}

// sessionId is read and written: zero or below starts a new review row, and later calls append to
// that one.
RecordOutcome StudyRecord::recordReviewAnswer(qint64 &sessionId, const StudiedCard &answer, const QDateTime &when,
                                              int level)
{
    RecordOutcome outcome;
    if (!ensureOpen(&outcome))
        return failure(problem_, outcome.keptAside);
    QSqlDatabase db = database();
    QSqlError error;
    const auto failed = [&](const QSqlError &why) {
        db.rollback();
        return failure(why.text(), outcome.keptAside);
    };
    if (!db.transaction())
        return failed(db.lastError());
    const qint64 seconds = when.toSecsSinceEpoch();
    const qint64 day = when.toLocalTime().date().toJulianDay();
    QSqlQuery query(db);
    if (sessionId <= 0) {
        // A review row starts with no groups, questions or score; the UPDATE below counts each
        // answer in.
        query.prepare(QStringLiteral("INSERT INTO tests (started, ended, day, kind, level, meaning, groups, questions,"
                                     " score, right_count, asked_count) VALUES (?, ?, ?, ?, ?, ?, 0, 0, '', 0, 0)"));
        for (const QVariant &value : {QVariant(seconds), QVariant(seconds), QVariant(day),
                                      QVariant(static_cast<int>(StudyKind::Review)), QVariant(level),
                                      QVariant(static_cast<int>(MeaningsAsked::Both))})
            query.addBindValue(value);
        if (!query.exec())
            return failed(query.lastError());
        sessionId = query.lastInsertId().toLongLong();
    }

    ScheduleBook book = ScheduleTable::read(db);
    const ItemKey key{answer.cardId, answer.side};
    const std::optional<MemoryModel::Grade> grade = gradeOf(answer);
    const bool wasDue = isDue(book.state(key), when);
    const bool right = answer.right.value_or(false);
    // The position is worked out in SQL: coalesce gives 1 for a session's first answer, otherwise
    // the highest position plus 1.
    query.prepare(QStringLiteral("INSERT INTO answers (test_id, position, card_id, side, result, ticks, ticks_asked,"
                                 " grade, answered, picked_card, was_due) SELECT ?, coalesce(max(position), 0) + 1,"
                                 " ?, ?, ?, ?, ?, ?, ?, ?, ? FROM answers WHERE test_id = ?"));
    for (const QVariant &value :
         {QVariant(sessionId), QVariant(answer.cardId), QVariant(static_cast<int>(answer.side)),
          answer.right ? QVariant(right ? 1 : 0) : QVariant(), QVariant(answer.ticks), QVariant(answer.ticksAsked),
          grade ? QVariant(static_cast<int>(*grade)) : QVariant(), QVariant(seconds),
          answer.pickedCardId > 0 ? QVariant(answer.pickedCardId) : QVariant(), QVariant(wasDue ? 1 : 0),
          QVariant(sessionId)})
        query.addBindValue(value);
    if (!query.exec())
        return failed(query.lastError());
    // The right-hand side sees the counts from before this answer: 3 right of 4 plus a right
    // answer gives "4 out of 5 right".
    query.prepare(QStringLiteral("UPDATE tests SET ended = ?, day = ?, questions = questions + 1,"
                                 " asked_count = asked_count + 1, right_count = right_count + ?,"
                                 " score = (right_count + ?) || ' out of ' || (asked_count + 1) || ' right' WHERE id = ?"));
    for (const QVariant &value :
         {QVariant(seconds), QVariant(day), QVariant(right ? 1 : 0), QVariant(right ? 1 : 0), QVariant(sessionId)})
        query.addBindValue(value);
    if (!query.exec())
        return failed(query.lastError());
    // The schedule is written only for a graded answer that the book reports as a change.
    if (grade && book.answer(key, *grade, when, retention_) && !ScheduleTable::write(db, book, {key}, &error))
        return failed(error);
    if (!db.commit())
        return failed(db.lastError());
    failureTold_ = false;
    outcome.message = keptAsideText(outcome.keptAside);
    emit changed();
    return outcome;
}

ScheduleBook StudyRecord::schedule()
{
    // A record that cannot be opened reads as an empty schedule.
    if (!ensureOpen(nullptr))
        return {};
    return ScheduleTable::read(database());
}
