// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardNotes.h"
#include "ProgressSummary.h"
#include "RecordProblems.h"
#include "StudyTypes.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ExportJob;
class QSqlDatabase;
class QThread;

// What came of writing to the record. A write never throws and never waits on the
// learner: a failure is reported here, and the caller shows `message` when it is not empty.
// A failure that lasts (a folder that stays unwritable) is told once, not after every test.
struct RecordOutcome
{
    enum class Status { Written, Failed };
    Status status = Status::Written;
    QString keptAside; // where an unreadable record was put before a fresh one was started
    QString message;

    bool ok() const { return status == Status::Written; }
};

// The learner's study record: one SQLite file (WAL journal) holding every finished test
// with its questions, every review answer, and the memory state of each item (a card's
// upright, reversed or keyword meaning) worked out from them (see ItemSchedule.h).
//
// The program keeps one for the whole session. Use:
//   - record() when a report has been written (see FinishedTests.h for building the value);
//   - recordReviewAnswer() for each answer of a review, as soon as it is final;
//   - summary() and history() for the progress panel, schedule() and confusedWith() for a review;
//   - exportCsv() and reset() for the menu items of the same names.
// A file that is damaged (its pages fail SQLite's check, or it is no SQLite database at all, or
// another program's) is kept whole under a new name beside it
// (progress.sqlite.damaged-YYYYMMDD-HHMMSS) and a fresh record started; nothing is ever deleted.
// Anything else that stands in the way leaves the file exactly as it is: a full disk or an
// unwritable folder is tried again at the next use; a record another program holds past the
// wait, or one written by a newer version, is left alone for the session. Each is told once.
// The first time the record is opened in a session its pages are checked on a thread of its
// own; damage found is kept aside the same way and told through damageFound().
class StudyRecord : public QObject
{
    Q_OBJECT
public:
    explicit StudyRecord(const QString &path, QObject *parent = nullptr);
    ~StudyRecord() override;

    QString path() const { return path_; }

    // Writes the test in one transaction.
    RecordOutcome record(const FinishedTest &test);

    // Everything the progress panel shows, as of the day given. Empty when the record
    // cannot be read; `problem()` then says why.
    // Writes one answer of a review and its item's new state. The first answer of a session
    // starts its entry (sessionId 0 is set to it); later ones are added to that entry.
    RecordOutcome recordReviewAnswer(qint64 &sessionId, const StudiedCard &answer, const QDateTime &when, int level);

    // The desired chance of recall at which an item falls due (clamped to 0.80..0.97).
    void setDesiredRetention(double retention);
    double desiredRetention() const { return retention_; }

    // Everything the progress panel shows, as of `now`; items of cards not `known` are left
    // out. Empty when the record cannot be read; `problem()` then says why.
    ProgressSummary summary(const QDateTime &now, const KnownCard &known);
    // The state of every item answered so far.
    ScheduleBook schedule();
    // The cards the learner took for this one (or this one for them), most often first.
    std::vector<int> confusedWith(int cardId, int limit);
    // The card's answers, newest first (in recorded order), at most `limit`.
    std::vector<CardHistoryEntry> history(int cardId, int limit = 12);

    // One line per question (and per card looked at), with a header line. The names come
    // from the card database; a card without one is written with an empty name.
    // exportCsv() writes in the calling thread; exportJob() gives an export that runs on a
    // thread of its own once started, or nothing (with the reason in `failed`) when the record
    // cannot be opened.
    RecordOutcome exportCsv(const QString &targetPath, const std::function<QString(int cardId)> &cardName);
    std::unique_ptr<ExportJob> exportJob(const QString &targetPath, std::function<QString(int cardId)> cardName,
                                         RecordOutcome *failed);

    // The learner's note on the card, or an empty text.
    QString note(int cardId);
    // Every note, by card.
    CardNotes::Notes notes();
    // Keeps the card's note (an empty one removes it) in one transaction. On failure the
    // outcome's message says so every time: the caller keeps the text and shows the message.
    RecordOutcome saveNote(int cardId, const QString &note);

    // Puts the record aside under a new name (progress.sqlite.before-reset-YYYYMMDD-HHMMSS)
    // and starts an empty one, which takes over the learner's notes unless told otherwise.
    enum class Notes { Keep, Clear };
    RecordOutcome reset(Notes notes = Notes::Keep);

    // Opens the record when it is not open yet; false, with problem() saying why, when it
    // cannot be read now.
    bool canBeRead() { return ensureOpen(nullptr); }

    // Why the record could not be read or written the last time, or empty.
    QString problem() const { return problem_; }

signals:
    // A test was recorded or the record was reset.
    void changed();
    // The check of the pages found the record damaged; the message says where it was kept.
    void damageFound(const QString &message);

private:
    // Unavailable is tried again at the next use; LeftAlone not in this session.
    enum class OpenState { Open, Unavailable, LeftAlone, Damaged };
    enum class Telling { Once, Always };
    OpenState open();
    bool ensureOpen(RecordOutcome *outcome);
    QString keepAside(const QString &label);
    void close();
    QSqlDatabase database() const;
    bool writeTest(const FinishedTest &test, bool *damaged);
    RecordOutcome failure(const QString &what, const QString &keptAside = QString(), Telling telling = Telling::Once);
    void checkPagesOnce();
    void pagesCheckedOut(int generation, RecordTrouble trouble);
    static QString keptAsideText(const QString &keptAside);
    void applyRetention(QSqlDatabase db);

    QString path_;
    QString connectionName_;
    bool open_ = false;
    QString problem_;
    bool failureTold_ = false;
    QString leftAlone_; // why the record is not touched again this session
    bool pagesChecked_ = false;
    int fileGeneration_ = 0; // counts the files put aside, so a late check never judges a newer one
    QThread *pageCheck_ = nullptr;
    double retention_ = DefaultRetention;
};
