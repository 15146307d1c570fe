// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordFixture.h"
#include "progress/Csv.h"
#include "progress/ProgressTexts.h"
#include "progress/RecordExport.h"
#include "progress/RecordSchema.h"
#include "progress/StudyRecord.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using RecordFixture::descriptionTest;

namespace {

// Tests the study record end to end: each test slot opens a StudyRecord over a file in its own
// temporary folder, feeds it finished tests, answers, notes, resets or exports, and checks the
// summary, history, schedule and messages it gives back. The RawDatabase helper opens the same
// file on a separate SQLite connection, so a test can build older or broken files before the
// record sees them and inspect the tables afterwards. The record is expected to create a missing
// folder, upgrade older layouts, put damaged files aside under a timestamped name, and tell each
// failure only once. All dates hang off one fixed day, so due times and streaks stay the same
// whenever the suite runs.
const QDate today(2026, 3, 20);

// Local time on the given day at the full hour, ten by default; tests pass other hours to order
// several sessions within one day.
QDateTime on(const QDate &day, int hour = 10)
{
    return QDateTime(day, QTime(hour, 0));
}

// Returns an empty array when the file cannot be opened, so an absent file compares equal to an
// empty one.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY here only leaves this helper on failure; the calling test goes on and fails later on the
// missing file.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A plain SQLite connection of the test's own, for files made or inspected behind the record's back.
class RawDatabase
{
public:
    // Each instance takes a fresh connection name from the shared counter, so several can be open
    // on one file at once, as in the lock test where one holds a transaction while another
    // inspects it.
    explicit RawDatabase(const QString &path) : name_(QStringLiteral("raw-%1").arg(++count_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.open();
    }
    // Callers must let their own QSqlDatabase copies go out of scope before this runs, or Qt warns
    // that the connection is still in use when it is removed.
    ~RawDatabase()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // Passing false looks up the open connection without reopening it.
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }
    // Gives the first column of the first row, or a null QVariant when the statement fails or
    // returns no rows, which then reads as 0 or an empty string.
    QVariant value(const QString &statement) const
    {
        QSqlQuery query(db());
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }
    bool exec(const QString &statement) const
    {
        QSqlQuery query(db());
        return query.exec(statement);
    }

private:
    // The connection name, unique per instance.
    QString name_;
    // Counts instances over the whole run; it is never decremented, so names are not reused.
    static inline int count_ = 0;
};

// What the panel would show at noon of the day, every card known.
ProgressSummary summaryOn(StudyRecord &record, const QDate &day)
{
    return record.summary(QDateTime(day, QTime(12, 0)), {});
}

// Plain files only, sorted by name, so whole lists can be compared without caring about directory
// order.
QStringList filesIn(const QTemporaryDir &folder)
{
    return QDir(folder.path()).entryList(QDir::Files, QDir::Name);
}

// A record of the first layout, as an older program left it: two tests a week apart, card 7
// right twice and then wrong, card 8 right once in the older test. Its journal is the
// classic one, so a reader elsewhere keeps a writer from finishing.
void writeFirstVersionRecord(const QString &path)
{
    // The connection is declared before db so that db is destroyed first and the destructor can
    // remove the connection cleanly.
    RawDatabase raw(path);
    QSqlDatabase db = raw.db();
    // Builds the first layout from an empty file, and the next line checks that the version stamp
    // says so.
    QVERIFY(RecordSchema::migrate(db, 0, 1));
    QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), 1);
    // Eight days and one day before the fixed day, at ten o'clock.
    const qint64 older = on(today.addDays(-8)).toSecsSinceEpoch();
    const qint64 newer = on(today.addDays(-1)).toSecsSinceEpoch();
    // Rows follow the column order of the tests and answers tables: a test's id, times, day, kind,
    // level, meaning, groups, questions, score and counts; an answer's test, position, card, side,
    // result and keywords ticked and asked.
    for (const QString &statement :
         {QStringLiteral("INSERT INTO tests VALUES (1, %1, %1, 0, 1, 0, 0, 2, 3, '2 out of 3', 2, 3)").arg(older),
          QStringLiteral("INSERT INTO tests VALUES (2, %1, %1, 0, 0, 2, 0, 1, 1, '2/3 choice(s)', 2, 3)").arg(newer),
          QStringLiteral("INSERT INTO answers VALUES (1, 1, 7, 0, 1, 0, 0)"),
          QStringLiteral("INSERT INTO answers VALUES (1, 2, 8, 0, 1, 0, 0)"),
          QStringLiteral("INSERT INTO answers VALUES (1, 3, 7, 0, 1, 0, 0)"),
          QStringLiteral("INSERT INTO answers VALUES (2, 1, 7, 0, 0, 2, 3)")})
        QVERIFY2(raw.exec(statement), qPrintable(statement));
}

// A record of many tests, with every card of the deck answered in each.
void writeLongRecord(const QString &path, int tests)
{
    // Written through the record itself, so the file has the current layout and can grow large
    // enough to span many pages.
    StudyRecord record(path);
    // Test number test is dated test - tests days from the fixed day: with 60 tests the first is
    // 60 days back and the last is yesterday.
    for (int test = 0; test < tests; ++test) {
        QList<std::pair<int, bool>> answers;
        for (int card = 1; card <= 78; ++card)
            answers.append({card, (card + test) % 3 != 0});
        QVERIFY(record.record(descriptionTest(on(today.addDays(test - tests)), answers)).ok());
    }
}

QString exportedLine(const QString &path, int index)
{
    // Skips the three bytes of the byte order mark and splits on CRLF; value() returns an empty
    // string for an index past the end.
    return QString::fromUtf8(contents(path).mid(3)).split(QStringLiteral("\r\n")).value(index);
}

} // namespace

// Each private slot is one test, and the _data slots feed rows to the slot of the same name; every
// test makes its own QTemporaryDir, which is deleted at the end, so no test sees another's files.
class StudyRecordTest : public QObject
{
    Q_OBJECT

private slots:
    void aRecordedTestIsReadBack()
    {
        QTemporaryDir folder;
        // The data subfolder does not exist yet; the record must create it on first write.
        const QString path = folder.filePath(QStringLiteral("data/progress.sqlite"));
        StudyRecord record(path);
        QSignalSpy changed(&record, &StudyRecord::changed);

        // Yesterday's description test: 2 of 3 right, shown as 67 %.
        QVERIFY(record.record(descriptionTest(on(today.addDays(-1)), {{23, true}, {24, false}, {25, true}})).ok());
        FinishedTest keywords = descriptionTest(on(today), {{23, false}, {30, true}});
        keywords.kind = StudyKind::KeywordTest;
        // The keyword answer for card 23 replaces the description answer: 2 of 3 keywords ticked,
        // counted as not right.
        keywords.cards[0] = {23, CardSide::Keywords, false, 2, 3};
        keywords.cards[1] = {30, CardSide::Keywords, true, 3, 3};
        // Ticks over both cards, 2 + 3 of 3 + 3, which gives the 83 % checked below.
        keywords.rightCount = 5;
        keywords.askedCount = 6;
        const RecordOutcome outcome = record.record(keywords);
        QVERIFY(outcome.ok());
        QVERIFY(outcome.message.isEmpty());
        // One changed signal per recorded test.
        QCOMPARE(changed.count(), 2);

        const ProgressSummary summary = summaryOn(record, today);
        QCOMPARE(summary.totals.tests, 2);
        QCOMPARE(summary.totals.flashCardRuns, 0);
        // Three questions yesterday and two today; the streak of 2 covers yesterday and today.
        QCOMPARE(summary.totals.questionsAnswered, 5);
        QCOMPARE(summary.totals.daysStudied, 2);
        QCOMPARE(summary.totals.streakDays, 2);
        QVERIFY(summary.notice.isEmpty());

        QCOMPARE(summary.scores.size(), std::size_t(2));
        QCOMPARE(summary.scores[0].day, today.addDays(-1));
        QCOMPARE(summary.scores[0].kind, StudyKind::DescriptionTest);
        QCOMPARE(qRound(summary.scores[0].percent), 67);
        QCOMPARE(summary.scores[1].kind, StudyKind::KeywordTest);
        QCOMPARE(qRound(summary.scores[1].percent), 83);

        const ScheduleBook &book = summary.schedule;
        QCOMPARE(book.state({23, CardSide::Upright}).memory, MemoryModel::first(MemoryModel::Grade::Good));
        // Two of three keywords: Hard.
        QCOMPARE(book.state({23, CardSide::Keywords}).memory, MemoryModel::first(MemoryModel::Grade::Hard));
        QVERIFY(book.state({23, CardSide::Reversed}).isNew());
        QVERIFY(!book.contains({26, CardSide::Upright}));
        // Only the meaning missed yesterday is due; the others hold for a day or two.
        QCOMPARE(summary.due.items, (std::vector<ItemKey>{{24, CardSide::Upright}}));
        // Nothing else falls due before the start of tomorrow, compared in UTC.
        QCOMPARE(summary.due.nextDue, QDateTime(today.addDays(1), QTime(0, 0)).toUTC());
        QCOMPARE(summary.mostMissed.size(), std::size_t(1));
        QCOMPARE(summary.mostMissed[0].cardId, 24);

        // History is newest first: today's keyword answer, then yesterday's description answer
        // with no keywords counted.
        const std::vector<CardHistoryEntry> history = record.history(23);
        QCOMPARE(history.size(), std::size_t(2));
        QCOMPARE(history[0].kind, StudyKind::KeywordTest);
        QCOMPARE(history[0].card, (StudiedCard{23, CardSide::Keywords, false, 2, 3}));
        QCOMPARE(history[0].when, on(today));
        QCOMPARE(history[0].grade, std::optional(MemoryModel::Grade::Hard));
        QCOMPARE(history[1].card, (StudiedCard{23, CardSide::Upright, true, 0, 0}));
    }

    void theFileKeepsItsJournalAndVersion()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        {
            StudyRecord record(path);
            // The journal mode is read while the record is still open on the file.
            QVERIFY(record.record(descriptionTest(on(today), {{1, true}})).ok());
            RawDatabase raw(path);
            QCOMPARE(raw.value(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
            // A new file is stamped with the current layout version.
            QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), RecordSchema::CurrentVersion);
        }
        // A second session finds the first one's test.
        StudyRecord again(path);
        QCOMPARE(summaryOn(again, today).totals.tests, 1);
    }

    void aFlashCardRunCountsAsStudyButNotAsAnswers()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        FinishedTest run;
        run.kind = StudyKind::FlashCardRun;
        run.ended = on(today);
        run.questionCount = 2;
        // Answers of a run have no result, so they are counted as study but give no score and no
        // grade.
        run.cards = {{1, CardSide::Upright, std::nullopt, 0, 0}, {2, CardSide::Upright, std::nullopt, 0, 0}};
        QVERIFY(record.record(run).ok());

        const ProgressSummary summary = summaryOn(record, today);
        QCOMPARE(summary.totals.flashCardRuns, 1);
        QCOMPARE(summary.totals.tests, 0);
        QCOMPARE(summary.totals.questionsAnswered, 0);
        QCOMPARE(summary.totals.daysStudied, 1);
        QVERIFY(summary.scores.empty());
        // No memory state comes from a run; yet the summary is not empty, since a day of study was
        // recorded.
        QVERIFY(summary.schedule.items().empty());
        QVERIFY(!summary.isEmpty());
        const std::vector<CardHistoryEntry> history = record.history(2);
        QCOMPARE(history.size(), std::size_t(1));
        QVERIFY(!history[0].card.right);
    }

    void aDamagedRecordIsKeptAsideAndAFreshOneStarted_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "text";
        QTest::newRow("another program's database") << "foreign";
        QTest::newRow("its tables gone") << "tables";
    }

    void aDamagedRecordIsKeptAsideAndAFreshOneStarted()
    {
        QFETCH(QString, damage);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        // The text case is a file of repeated lines; the other two are real SQLite files that do
        // not hold the record's layout.
        if (damage == QLatin1String("text")) {
            writeFile(path, QByteArray("These are my notes, not a database.\n").repeated(200));
        } else {
            RawDatabase raw(path);
            if (damage == QLatin1String("foreign"))
                QVERIFY(raw.exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
            else
                QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = %1").arg(RecordSchema::CurrentVersion)));
        }
        // Read before the record opens the file, to show below that the file was moved aside
        // unchanged.
        const QByteArray before = contents(path);

        StudyRecord record(path);
        RecordOutcome outcome;
        outcome = record.record(descriptionTest(on(today), {{5, false}}));
        QVERIFY2(outcome.ok(), qPrintable(record.problem()));
        // The aside name is the file name, .damaged- and a stamp of eight digits, a dash and six
        // digits, in the same folder.
        QVERIFY(QRegularExpression(QStringLiteral("^progress\\.sqlite\\.damaged-\\d{8}-\\d{6}$"))
                    .match(QFileInfo(outcome.keptAside).fileName())
                    .hasMatch());
        QCOMPARE(QFileInfo(outcome.keptAside).absolutePath(), QFileInfo(path).absolutePath());
        QCOMPARE(contents(outcome.keptAside), before);
        // The message of the first write names the file put aside.
        QVERIFY(outcome.message.contains(QFileInfo(outcome.keptAside).fileName()));
        QCOMPARE(summaryOn(record, today).totals.tests, 1);
        // Card 5 was answered wrong today, so the fresh record already has it due.
        QCOMPARE(summaryOn(record, today).due.items, (std::vector<ItemKey>{{5, CardSide::Upright}}));
    }

    void aDamagedRecordFoundWhenOpeningThePanelIsToldThere()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        // A file of 4096 identical bytes, which SQLite cannot read as a database.
        writeFile(path, QByteArray(4096, '\x7f'));
        StudyRecord record(path);
        // This time the damage is met while reading for the panel, not while writing.
        const ProgressSummary summary = summaryOn(record, today);
        QVERIFY(summary.isEmpty());
        QVERIFY(summary.notice.contains(QStringLiteral("progress.sqlite.damaged-")));
        // Exactly one file was put aside.
        QCOMPARE(filesIn(folder).filter(QStringLiteral(".damaged-")).size(), 1);
        // The fresh record works, and the notice is not repeated.
        QVERIFY(record.record(descriptionTest(on(today), {{5, true}})).ok());
        QVERIFY(summaryOn(record, today).notice.isEmpty());
    }

    void anUnwritableFolderFailsQuietlyAndIsToldOnce()
    {
        QTemporaryDir folder;
        // A file where the record's folder should be: nothing can be made there, not even by root.
        writeFile(folder.filePath(QStringLiteral("data")), "in the way");
        // The record's folder would be data, which is a file, so neither the folder nor the
        // database can be made.
        StudyRecord record(folder.filePath(QStringLiteral("data/progress.sqlite")));
        QSignalSpy changed(&record, &StudyRecord::changed);

        const RecordOutcome first = record.record(descriptionTest(on(today), {{1, true}}));
        QVERIFY(!first.ok());
        QVERIFY(!first.message.isEmpty());
        QVERIFY(!record.problem().isEmpty());
        // A second failure gives no message: the problem was told with the first.
        const RecordOutcome second = record.record(descriptionTest(on(today), {{2, true}}));
        QVERIFY(!second.ok());
        QVERIFY(second.message.isEmpty());
        // No signal is sent for writes that did not happen.
        QCOMPARE(changed.count(), 0);

        const ProgressSummary summary = summaryOn(record, today);
        QVERIFY(summary.isEmpty());
        QVERIFY(!summary.notice.isEmpty());
        QVERIFY(record.history(1).empty());
        // Nothing was created beside the blocking file, and that file is untouched.
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("data")});
        QCOMPARE(contents(folder.filePath(QStringLiteral("data"))), QByteArray("in the way"));
    }

    void aWriteThatFailsHalfwayLeavesNoHalfTest()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        StudyRecord record(path);
        // A first test is stored normally, giving one test row and one answer row.
        QVERIFY(record.record(descriptionTest(on(today), {{1, true}})).ok());
        {
            // The test and its answers go in before the schedule rows, which now have nowhere to go.
            RawDatabase raw(path);
            // The view is dropped before the table it reads from; afterwards the schedule rows of
            // the next test have nowhere to go.
            QVERIFY(raw.exec(QStringLiteral("DROP VIEW schedule")));
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE item_schedule")));
        }
        // The failing write must be undone as a whole, so the counts below still show only the
        // first test and its one answer.
        const RecordOutcome outcome = record.record(descriptionTest(on(today), {{2, true}, {3, false}}));
        QVERIFY(!outcome.ok());
        QVERIFY(!outcome.message.isEmpty());
        // Opened after the record's failed write, which must already have been rolled back.
        RawDatabase raw(path);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM tests")).toInt(), 1);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM answers")).toInt(), 1);
    }

    // A record as the program wrote it before each meaning had its memory state: the tests,
    // their answers and the boxes of the fixed steps.
    void anOlderRecordIsReplayedInRecordedOrder()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        // A timestamp years ahead of the fixed day, dated before the older test by its id but
        // after it in time.
        const qint64 ahead = QDateTime(QDate(2030, 6, 1), QTime(9, 0)).toSecsSinceEpoch(); // a clock set ahead
        const qint64 older = on(today.addDays(-8)).toSecsSinceEpoch();
        const qint64 newer = on(today.addDays(-1)).toSecsSinceEpoch();
        {
            RawDatabase raw(path);
            // The layout is written by hand and stamped version 2, with one row of the old box
            // table for card 7.
            for (const QString &statement : {
                     QStringLiteral("CREATE TABLE tests (id INTEGER PRIMARY KEY, started INTEGER NOT NULL,"
                                    " ended INTEGER NOT NULL, day INTEGER NOT NULL, kind INTEGER NOT NULL,"
                                    " level INTEGER NOT NULL, meaning INTEGER NOT NULL, groups INTEGER NOT NULL,"
                                    " questions INTEGER NOT NULL, score TEXT NOT NULL, right_count INTEGER NOT NULL,"
                                    " asked_count INTEGER NOT NULL)"),
                     QStringLiteral("CREATE TABLE answers (test_id INTEGER NOT NULL REFERENCES tests(id),"
                                    " position INTEGER NOT NULL, card_id INTEGER NOT NULL, side INTEGER NOT NULL,"
                                    " result INTEGER, ticks INTEGER NOT NULL DEFAULT 0,"
                                    " ticks_asked INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (test_id, position))"),
                     QStringLiteral("CREATE INDEX tests_by_day ON tests(day)"),
                     QStringLiteral("CREATE TABLE card_reviews (card_id INTEGER NOT NULL, side INTEGER NOT NULL,"
                                    " box INTEGER NOT NULL, rights INTEGER NOT NULL, misses INTEGER NOT NULL,"
                                    " last_answer INTEGER NOT NULL, PRIMARY KEY (card_id, side)) WITHOUT ROWID"),
                     QStringLiteral("CREATE INDEX answers_by_card ON answers(card_id, side)"),
                     // Test 1 (the clock ahead): card 9 right. Test 2: cards 7 and 8 right, 7 again right.
                     // Test 3, yesterday: card 7 wrong, card 9 wrong, keywords of 8 two of three.
                     QStringLiteral("INSERT INTO tests VALUES (1, %1, %1, 0, 1, 0, 0, 1, 1, '1 out of 1', 1, 1)").arg(ahead),
                     QStringLiteral("INSERT INTO tests VALUES (2, %1, %1, 0, 1, 0, 0, 2, 3, '3 out of 3', 3, 3)").arg(older),
                     QStringLiteral("INSERT INTO tests VALUES (3, %1, %1, 0, 1, 0, 0, 2, 3, '0 out of 2', 0, 2)").arg(newer),
                     QStringLiteral("INSERT INTO answers VALUES (1, 1, 9, 0, 1, 0, 0)"),
                     QStringLiteral("INSERT INTO answers VALUES (2, 1, 7, 0, 1, 0, 0)"),
                     QStringLiteral("INSERT INTO answers VALUES (2, 2, 8, 0, 1, 0, 0)"),
                     QStringLiteral("INSERT INTO answers VALUES (2, 3, 7, 0, 1, 0, 0)"),
                     QStringLiteral("INSERT INTO answers VALUES (3, 1, 7, 0, 0, 0, 0)"),
                     QStringLiteral("INSERT INTO answers VALUES (3, 2, 9, 0, 0, 0, 0)"),
                     QStringLiteral("INSERT INTO answers VALUES (3, 3, 8, 2, 0, 2, 3)"),
                     QStringLiteral("INSERT INTO card_reviews VALUES (7, 0, 1, 2, 1, %1)").arg(newer),
                     QStringLiteral("PRAGMA user_version = 2")})
                QVERIFY2(raw.exec(statement), qPrintable(statement));
        }

        StudyRecord record(path);
        const ProgressSummary summary = summaryOn(record, today);
        // An upgrade that worked leaves no notice; on failure the message shows the notice and the
        // record's problem.
        QVERIFY2(summary.notice.isEmpty(), qPrintable(summary.notice + record.problem()));
        QCOMPARE(summary.totals.tests, 3);
        QCOMPARE(record.history(7).size(), std::size_t(3));

        RawDatabase raw(path);
        // Opening and reading upgraded the file to the current version and dropped the old box
        // table, while all seven answers stayed.
        QCOMPARE(raw.value(QStringLiteral("PRAGMA user_version")).toInt(), RecordSchema::CurrentVersion);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM answers")).toInt(), 7);
        QCOMPARE(raw.value(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'card_reviews'")).toInt(), 0);
        // Grades in insertion order: right answers give 3, wrong ones 1, and two of three keywords
        // 2, matching Good, Again and Hard elsewhere in these tests.
        QCOMPARE(raw.value(QStringLiteral("SELECT group_concat(grade) FROM (SELECT grade FROM answers ORDER BY rowid)"))
                     .toString(),
                 QStringLiteral("3,3,3,3,1,1,2"));
        // Each row is printed as card, meaning, reps and lapses; the due and stability columns are
        // checked separately.
        QSqlQuery rows(raw.db());
        QVERIFY(rows.exec(QStringLiteral("SELECT card_id, meaning, due, last_review, reps, lapses, stability, difficulty"
                                         " FROM schedule ORDER BY card_id, meaning")));
        QStringList seen;
        while (rows.next())
            seen << QStringLiteral("%1 %2 %3 %4").arg(rows.value(0).toString(), rows.value(1).toString(),
                                                    rows.value(4).toString(), rows.value(5).toString());
        // Card 7: right, right the same day (not graded), wrong. Card 9: the answer dated 2030 came
        // first, the wrong one after it: it is due, not frozen until 2030.
        QCOMPARE(seen, (QStringList{QStringLiteral("7 upright 2 1"), QStringLiteral("8 keywords 1 0"),
                                    QStringLiteral("8 upright 1 0"), QStringLiteral("9 upright 2 1")}));
        // The schedule stores times as ISO text in UTC with a trailing Z.
        const QString iso = QStringLiteral("yyyy-MM-ddTHH:mm:ssZ");
        // Answers are replayed in the order of the test ids, so card 9's last answer is
        // yesterday's wrong one, not the one dated years ahead.
        QCOMPARE(raw.value(QStringLiteral("SELECT last_review FROM schedule WHERE card_id = 9")).toString(),
                 on(today.addDays(-1)).toUTC().toString(iso));
        // Card 8's single right answer eight days ago puts it due two days later, at the start of
        // that day.
        QCOMPARE(raw.value(QStringLiteral("SELECT due FROM schedule WHERE card_id = 8 AND meaning = 'upright'")).toString(),
                 today.addDays(-6).startOfDay().toUTC().toString(iso));
        // Lowest predicted recall first: 8 upright eight days after a first Good (79 %), the lapse of
        // 7 (stability 0.72, 87 %), the same-day lapse of 9 (0.78, 88 %), the keywords of 8 (1.29, 91 %).
        QCOMPARE(summary.due.items, (std::vector<ItemKey>{{8, CardSide::Upright}, {7, CardSide::Upright},
                                                          {9, CardSide::Upright}, {8, CardSide::Keywords}}));
        // The older file was upgraded in place, not mistaken for damage.
        QCOMPARE(filesIn(folder).filter(QStringLiteral("damaged")), QStringList());
    }

    void aReviewAnswerIsAddedToItsSession()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        StudyRecord record(path);
        QVERIFY(record.record(descriptionTest(on(today.addDays(-3)), {{4, true}, {5, true}})).ok());
        // Starts at 0; the first answer creates a session and writes its id back into the
        // variable.
        qint64 session = 0;
        // The sixth field is the card whose description was picked instead.
        StudiedCard wrong{4, CardSide::Upright, false, 0, 0, 5}; // took card 5's description for card 4's
        QVERIFY(record.recordReviewAnswer(session, wrong, on(today, 9), 1).ok());
        QVERIFY(session > 0);
        const qint64 first = session;
        // A second answer with the same session variable joins the same session and leaves the id
        // unchanged.
        QVERIFY(record.recordReviewAnswer(session, {5, CardSide::Upright, true, 0, 0, 0}, on(today, 10), 1).ok());
        QCOMPARE(session, first);

        const ProgressSummary summary = summaryOn(record, today);
        // The earlier test and the session of answers make two tests; two answers in each make
        // four questions.
        QCOMPARE(summary.totals.tests, 2);
        QCOMPARE(summary.totals.questionsAnswered, 4);
        // Card 4, right three days ago and wrong today, has one lapse; card 5, right twice, has
        // two reps.
        QCOMPARE(summary.schedule.state({4, CardSide::Upright}).lapses, 1);
        QCOMPARE(summary.schedule.state({5, CardSide::Upright}).reps, 2);
        QCOMPARE(summary.due.items, (std::vector<ItemKey>{{4, CardSide::Upright}}));
        // The wrong pick links card 4 with card 5, and confusedWith finds 4 from card 5's side.
        QCOMPARE(summary.confusions.size(), std::size_t(1));
        QCOMPARE(summary.confusions[0].firstCardId, 4);
        QCOMPARE(summary.confusions[0].secondCardId, 5);
        QCOMPARE(record.confusedWith(5, 3), std::vector<int>{4});
        QCOMPARE(record.history(4)[0].card.pickedCardId, 5);
        QCOMPARE(record.history(4)[0].when, on(today, 9));
        // Both due answers count towards the measured retention: one of two right.
        QCOMPARE(summary.measuredRetention, std::optional(0.5));
        RawDatabase raw(path);
        // The session's score text is made from its answers: one of the two was right.
        QCOMPARE(raw.value(QStringLiteral("SELECT score FROM tests WHERE id = %1").arg(first)).toString(),
                 QStringLiteral("1 out of 2 right"));
    }

    void aTestWithNothingInItRecordsNothing()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        // A test with no cards succeeds without storing anything, so the streak stays at zero.
        FinishedTest empty = descriptionTest(on(today), {});
        QVERIFY(record.record(empty).ok());
        QVERIFY(summaryOn(record, today).isEmpty());
        QCOMPARE(summaryOn(record, today).totals.streakDays, 0);
    }

    void theDesiredRetentionMovesTheStoredDueDays()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        StudyRecord record(path);
        QVERIFY(record.record(descriptionTest(on(today.addDays(-10)), {{1, true}})).ok());
        QVERIFY(record.record(descriptionTest(on(today.addDays(-5)), {{1, true}})).ok());
        // Two right answers five days apart give a state whose due time depends on the desired
        // retention.
        const QDateTime atNinety = record.schedule().state({1, CardSide::Upright}).due;
        // A lower retention lets the card wait longer before it is due again.
        record.setDesiredRetention(0.80);
        const QDateTime atEighty = record.schedule().state({1, CardSide::Upright}).due;
        QVERIFY(atEighty > atNinety);
        // A new session of the program with the same choice finds the same days.
        StudyRecord again(path);
        again.setDesiredRetention(0.80);
        QCOMPARE(again.schedule().state({1, CardSide::Upright}).due, atEighty);
        // A record opened without the setting goes back to the due time of the default.
        StudyRecord back(path);
        QCOMPARE(back.schedule().state({1, CardSide::Upright}).due, atNinety);
    }

    void resetKeepsTheOldRecordAside()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        StudyRecord record(path);
        QVERIFY(record.record(descriptionTest(on(today), {{1, false}, {2, true}})).ok());
        QSignalSpy changed(&record, &StudyRecord::changed);

        // reset() with no argument is checked here; the notes argument is tried further down.
        const RecordOutcome outcome = record.reset();
        QVERIFY(outcome.ok());
        QCOMPARE(changed.count(), 1);
        // The old file is renamed with before-reset- and a suffix, and stays a readable record.
        QVERIFY(QFileInfo(outcome.keptAside).fileName().startsWith(QStringLiteral("progress.sqlite.before-reset-")));
        QVERIFY(summaryOn(record, today).isEmpty());
        QVERIFY(record.history(1).empty());

        // The file put aside opens as a record of its own with the test and answers from before
        // the reset.
        StudyRecord old(outcome.keptAside);
        QCOMPARE(summaryOn(old, today).totals.tests, 1);
        QCOMPARE(old.history(1).size(), std::size_t(1));
    }

    void exportWritesOneLinePerQuestion()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        // The third argument gives the side of each answer; the export shows it in the side
        // column.
        FinishedTest test = descriptionTest(on(today), {{1, true}, {2, false}}, CardSide::Reversed);
        // Two groups, written as one field; it is quoted because the names are joined with a
        // comma.
        test.groups = groupBit(0) | groupBit(4);
        QVERIFY(record.record(test).ok());
        FinishedTest keywords = descriptionTest(on(today, 11), {{3, true}});
        keywords.kind = StudyKind::KeywordTest;
        // Level 2 is written as Advanced, and the description test's level as Intermediate.
        keywords.level = 2;
        keywords.cards[0] = {3, CardSide::Keywords, false, 6, 7};
        keywords.score = QStringLiteral("6/7 choice(s) from 1 questions were correct");
        QVERIFY(record.record(keywords).ok());

        const QString target = folder.filePath(QStringLiteral("my progress.csv"));
        // Card 2's name holds both a comma and quotes, so its field must be quoted with the inner
        // quotes doubled.
        const auto names = [](int id) {
            return id == 2 ? QStringLiteral("Queen of \"Cups\", crowned") : QStringLiteral("Card %1").arg(id);
        };
        QVERIFY(record.exportCsv(target, names).ok());

        QVERIFY(contents(target).startsWith(Csv::byteOrderMark));
        const QStringList lines = QString::fromUtf8(contents(target).mid(3)).split(QStringLiteral("\r\n"));
        // Lines end with CRLF, so splitting the text leaves one empty string after the last line
        // end.
        QCOMPARE(lines.size(), 5); // header, three questions, and the empty text after the last line end
        QCOMPARE(lines[0], QStringLiteral("test,started,ended,kind,level,meanings,groups,score,question,card id,card,"
                                          "side,result,keywords ticked,keywords to find,grade,note"));
        const QString ended = on(today).toString(Qt::ISODate);
        // The started time is five minutes before the end, as descriptionTest sets it.
        QCOMPARE(lines[2], QStringLiteral("1,%1,%2,Description test,Intermediate,upright,\"Major Arcana, Swords\","
                                          "1 out of 2 questions correct,2,2,\"Queen of \"\"Cups\"\", crowned\","
                                          "reversed,wrong,,,Again,")
                               .arg(on(today).addSecs(-300).toString(Qt::ISODate), ended));
        QVERIFY2(lines[3].endsWith(QStringLiteral(",Keyword test,Advanced,upright,Cups,6/7 choice(s) from 1 questions "
                                                  "were correct,1,3,Card 3,keywords,wrong,6,7,Hard,")),
                 qPrintable(lines[3]));
        QVERIFY(lines[4].isEmpty());
    }

    void notesAreKeptAcrossARestart()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        {
            StudyRecord record(path);
            QVERIFY(record.saveNote(30, QStringLiteral("Walks away at night, alone.")).ok());
            QVERIFY(record.saveNote(70, QStringLiteral("Boat: carried, not walking.\nCompare the Eight of Cups.")).ok());
            QVERIFY(record.saveNote(12, QStringLiteral("scales")).ok());
            // Saving whitespace removes the note saved just before for card 12.
            QVERIFY(record.saveNote(12, QStringLiteral("   ")).ok()); // a blank note is no note
        }
        StudyRecord reopened(path);
        QCOMPARE(reopened.note(70), QStringLiteral("Boat: carried, not walking.\nCompare the Eight of Cups."));
        QCOMPARE(reopened.note(12), QString());
        // Only cards 30 and 70 keep notes.
        QCOMPARE(reopened.notes().size(), std::size_t(2));
    }

    // Notes come into a record of any version: an older file gains the table when opened.
    void notesTableJoinsAnExistingRecord()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        {
            StudyRecord record(path);
            QVERIFY(record.record(descriptionTest(on(today), {{1, true}})).ok());
        }
        // The temporary connection is closed at the end of this statement, before the record opens
        // the file.
        RawDatabase(path).exec(QStringLiteral("DROP TABLE card_notes"));
        StudyRecord record(path);
        // Saving a note on the older file must create the notes table without touching the tests.
        QVERIFY(record.saveNote(1, QStringLiteral("first card")).ok());
        QCOMPARE(summaryOn(record, today).totals.tests, 1);
        QCOMPARE(record.note(1), QStringLiteral("first card"));
    }

    void resetAsksAboutNotes_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::newRow("kept") << true;
        QTest::newRow("cleared") << false;
    }

    void resetAsksAboutNotes()
    {
        QFETCH(bool, keep);
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        QVERIFY(record.record(descriptionTest(on(today), {{5, false}})).ok());
        QVERIFY(record.saveNote(5, QStringLiteral("keys at his feet")).ok());

        // Keep carries the notes into the fresh record; Clear starts it with none.
        const RecordOutcome outcome = record.reset(keep ? StudyRecord::Notes::Keep : StudyRecord::Notes::Clear);
        QVERIFY(outcome.ok());
        QVERIFY(record.history(5).empty());
        QCOMPARE(record.note(5), keep ? QStringLiteral("keys at his feet") : QString());
        // The record put aside keeps its notes either way.
        QCOMPARE(StudyRecord(outcome.keptAside).note(5), QStringLiteral("keys at his feet"));
    }

    void exportEndsWithTheNotes()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        QVERIFY(record.record(descriptionTest(on(today), {{1, true}})).ok());
        QVERIFY(record.saveNote(18, QStringLiteral("Pours water, \"hope\"")).ok());
        const QString target = folder.filePath(QStringLiteral("out.csv"));
        QVERIFY(record.exportCsv(target, [](int id) { return QStringLiteral("Card %1").arg(id); }).ok());
        // The byte order mark is left in the first line here; only the note line is compared.
        const QStringList lines = QString::fromUtf8(contents(target)).split(QStringLiteral("\r\n"));
        // Header, the one question, the note line, then the empty string after the last line end.
        QCOMPARE(lines.size(), 4);
        // Note lines leave the test and answer columns blank, set the kind column to note, and
        // quote the note because of its comma and quotes.
        QCOMPARE(lines[2], QStringLiteral(",,,note,,,,,,18,Card 18,,,,,,\"Pours water, \"\"hope\"\"\""));
    }

    // A table that refuses the write (here a view in its place, which fails as a full disk or a
    // locked file does, whoever runs the test) gives a message and changes nothing.
    void aNoteThatCannotBeSavedIsTold()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        {
            StudyRecord record(path);
            QVERIFY(record.record(descriptionTest(on(today), {{2, true}})).ok());
        }
        {
            RawDatabase raw(path);
            QVERIFY(raw.exec(QStringLiteral("DROP TABLE card_notes")));
            // SQLite refuses to insert into a plain view, while reading through it still works, so
            // the old note stays visible.
            QVERIFY(raw.exec(QStringLiteral("CREATE VIEW card_notes AS SELECT 2 AS card_id, 'before' AS note, 0 AS changed")));
        }
        StudyRecord record(path);
        const RecordOutcome outcome = record.saveNote(2, QStringLiteral("after"));
        QVERIFY(!outcome.ok());
        QVERIFY2(outcome.message.startsWith(QStringLiteral("Your note could not be saved")), qPrintable(outcome.message));
        QCOMPARE(record.note(2), QStringLiteral("before"));
    }

    void exportToAnUnwritablePlaceFailsWithAMessage()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        QVERIFY(record.record(descriptionTest(on(today), {{1, true}})).ok());
        // A file named in the way stands where the export's folder would be.
        writeFile(folder.filePath(QStringLiteral("in the way")), "x");
        // An empty name function is passed; the export has to fail anyway.
        const RecordOutcome outcome = record.exportCsv(folder.filePath(QStringLiteral("in the way/out.csv")), {});
        QVERIFY(!outcome.ok());
        QVERIFY(outcome.message.contains(QStringLiteral("out.csv")));
    }
    void aRecordOfANewerVersionIsLeftAloneAndNamed()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        {
            RawDatabase raw(path);
            QVERIFY(raw.exec(QStringLiteral("CREATE TABLE future (x)")));
            // A version above the current one marks a file from a newer program, which this one
            // must neither upgrade nor put aside.
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version = 7")));
        }
        const QByteArray before = contents(path);
        StudyRecord record(path);
        const RecordOutcome first = record.record(descriptionTest(on(today), {{5, false}}));
        QVERIFY(!first.ok());
        QVERIFY2(first.message.contains(QStringLiteral("newer version of Vestral (record format 7")),
                 qPrintable(first.message));
        // The second refusal carries no message, but the panel's notice keeps naming the format.
        QVERIFY(record.record(descriptionTest(on(today), {{6, false}})).message.isEmpty());
        QVERIFY(summaryOn(record, today).notice.contains(QStringLiteral("record format 7")));
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("progress.sqlite")});
        // The file is byte for byte as it was, and no aside copy exists.
        QCOMPARE(contents(path), before);
    }

    // Another program (a backup tool) holds the older record while it is brought up to date.
    void aRecordHeldElsewhereDuringAnUpgradeIsNotPutAside_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::newRow("read transaction") << "BEGIN";
        QTest::newRow("write lock") << "BEGIN IMMEDIATE";
        QTest::newRow("exclusive lock") << "BEGIN EXCLUSIVE";
    }

    void aRecordHeldElsewhereDuringAnUpgradeIsNotPutAside()
    {
        QFETCH(QString, hold);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        // The first layout keeps the classic journal, so a lock held by the other connection can
        // stop the upgrade from writing.
        writeFirstVersionRecord(path);
        const QByteArray before = contents(path);
        {
            RawDatabase other(path);
            // A plain BEGIN takes no lock until something is read; the count on the next line
            // takes the read lock and checks the four answers.
            QVERIFY(other.exec(hold));
            QCOMPARE(other.value(QStringLiteral("SELECT count(*) FROM answers")).toInt(), 4);

            StudyRecord record(path);
            const ProgressSummary summary = summaryOn(record, today);
            // The held file cannot be upgraded, so the panel is empty and says another program
            // holds the record.
            QVERIFY(summary.isEmpty());
            QVERIFY2(summary.notice.contains(QStringLiteral("another program")), qPrintable(summary.notice));
            const RecordOutcome outcome = record.record(descriptionTest(on(today), {{5, true}}));
            QVERIFY(!outcome.ok());
            QVERIFY2(outcome.message.contains(QStringLiteral("another program")), qPrintable(outcome.message));
            // A locked file is not damage: nothing is put aside.
            QVERIFY(outcome.keptAside.isEmpty());
            // As with other failures, the second attempt gives no message.
            QVERIFY(record.record(descriptionTest(on(today), {{6, true}})).message.isEmpty());
            // The lock is released before the other connection closes.
            QVERIFY(other.exec(QStringLiteral("ROLLBACK")));
        }
        QCOMPARE(filesIn(folder), QStringList{QStringLiteral("progress.sqlite")});
        // Nothing was renamed or written while the file was held.
        QCOMPARE(contents(path), before);
        // The next session brings it up to date with every answer.
        StudyRecord later(path);
        // A later session upgrades the file with both old tests and all three answers for card 7.
        QCOMPARE(summaryOn(later, today).totals.tests, 2);
        QCOMPARE(later.history(7).size(), std::size_t(3));
    }

    void aFullDiskRenamesNothingAndIsToldOnce()
    {
        FullDisk disk;
        QVERIFY(disk.isValid());
        qInfo("full disk: %s", qPrintable(disk.kind()));
        // The attempts below run between fill() and release().
        disk.fill();
        StudyRecord record(disk.path(QStringLiteral("progress.sqlite")));
        QStringList messages;
        for (int test = 0; test < 3; ++test) {
            // A summary is read before each write, so both reading and writing meet the full disk.
            summaryOn(record, today);
            messages << record.record(descriptionTest(on(today), {{test + 1, true}})).message;
        }
        disk.release();
        // The first message must speak of the full disk, not claim the file could not be read.
        QVERIFY2(!messages[0].isEmpty() && !messages[0].contains(QStringLiteral("could not be read")),
                 qPrintable(messages[0]));
        // Later failures add no message.
        QCOMPARE(messages[1], QString());
        QCOMPARE(messages[2], QString());
        const QStringList files = QDir(disk.folder()).entryList(QDir::Files);
        // No aside copy was made: a full disk is not damage.
        QVERIFY2(files.filter(QStringLiteral("damaged")).isEmpty(), qPrintable(files.join(QLatin1Char(' '))));
        // With room again, the record starts.
        QVERIFY(record.record(descriptionTest(on(today), {{9, true}})).ok());
    }

    void aRecordWithOverwrittenPagesIsFoundAndKeptAside()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        // Sixty tests of 78 answers give a file many pages long.
        writeLongRecord(path, 60);
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // More than twenty 4096-byte pages, so every overwritten block below lies inside the
            // file.
            QVERIFY(file.size() > 20 * 4096);
            // Five whole blocks at multiples of 4096 are overwritten with one repeated byte,
            // leaving the file header intact so it still opens.
            for (const qint64 page : {4, 7, 9, 12, 15})
                QVERIFY(file.seek(page * 4096) && file.write(QByteArray(4096, '\x5a')) == 4096);
        }
        const QByteArray damaged = contents(path);

        StudyRecord record(path);
        // Damage of this kind is found by a check that reports through damageFound; QTRY_COMPARE
        // waits for the signal.
        QSignalSpy found(&record, &StudyRecord::damageFound);
        summaryOn(record, today);
        QTRY_COMPARE(found.count(), 1);
        const QStringList aside = filesIn(folder).filter(QStringLiteral("progress.sqlite.damaged-"));
        QCOMPARE(aside.size(), 1);
        // The aside copy holds the bytes as damaged, unchanged.
        QCOMPARE(contents(folder.filePath(aside.first())), damaged);
        // The signal's text names the aside file.
        QVERIFY2(found.first().first().toString().contains(aside.first()), qPrintable(found.first().first().toString()));
        // New tests go into a sound record.
        QVERIFY(record.record(descriptionTest(on(today), {{5, true}})).ok());
        // The damaged record is gone from the live file: only the new test counts.
        QCOMPARE(summaryOn(record, today).totals.tests, 1);
    }

    void aSoundRecordIsCheckedWithoutAWord()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        // A small sound file of three tests.
        writeLongRecord(path, 3);
        StudyRecord record(path);
        QSignalSpy found(&record, &StudyRecord::damageFound);
        QSignalSpy changed(&record, &StudyRecord::changed);
        QCOMPARE(summaryOn(record, today).totals.tests, 3);
        // The check has had its time when a second record over the same file has done its own.
        {
            StudyRecord second(path);
            QSignalSpy secondFound(&second, &StudyRecord::damageFound);
            summaryOn(second, today);
        }
        // Extra time for any late signal from either check before counting.
        QTest::qWait(200);
        QCOMPARE(found.count(), 0);
        // A sound file gives no damage signal and no changed signal.
        QCOMPARE(changed.count(), 0);
        QCOMPARE(filesIn(folder).filter(QStringLiteral("damaged")), QStringList());
    }

    void aFailedResetAfterAnEarlierFailureStillSaysWhy()
    {
        QTemporaryDir folder;
        // Same blocked folder as above: data is a plain file.
        writeFile(folder.filePath(QStringLiteral("data")), "in the way");
        StudyRecord record(folder.filePath(QStringLiteral("data/progress.sqlite")));
        // This first failure has already used up the record's one-time message.
        QVERIFY(!record.record(descriptionTest(on(today), {{1, true}})).message.isEmpty());
        const RecordOutcome outcome = record.reset();
        QVERIFY(!outcome.ok());
        // The reset still names its reason, that the folder cannot be made.
        QVERIFY2(outcome.message.contains(QStringLiteral("cannot be made")), qPrintable(outcome.message));
    }

    void csvFields_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "The Fool" << "The Fool";
        // Commas and quotes call for quoting, with inner quotes doubled.
        QTest::newRow("comma") << "Queen, crowned" << "\"Queen, crowned\"";
        QTest::newRow("quotes") << "the \"Hermit\"" << "\"the \"\"Hermit\"\"\"";
        // A leading =, +, -, @, tab or carriage return gets an apostrophe in front so a
        // spreadsheet shows the text rather than reading it as a formula.
        QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "\"'=HYPERLINK(\"\"x\"\")\"";
        QTest::newRow("plus") << "+1" << "'+1";
        QTest::newRow("minus") << "-2+3" << "'-2+3";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
        QTest::newRow("tab") << "\tcmd" << "'\tcmd";
        // The carriage return gets the apostrophe and also forces quoting; the tab only gets the
        // apostrophe.
        QTest::newRow("carriage return") << "\rcmd" << "\"'\rcmd\"";
        // Signs after the first character leave the field as it is, and an empty text stays empty.
        QTest::newRow("sign inside") << "a=b-c" << "a=b-c";
        QTest::newRow("empty") << "" << "";
    }

    void csvFields()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(Csv::field(text), field);
    }

    void exportStartsWithAByteOrderMarkAndGuardsFormulas()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        FinishedTest test = descriptionTest(on(today), {{1, true}});
        // A score starting with = must come out with an apostrophe in front, and without quotes
        // since it holds no comma or quote.
        test.score = QStringLiteral("=cmd|' /C calc'!A0");
        QVERIFY(record.record(test).ok());
        const QString target = folder.filePath(QStringLiteral("out.csv"));
        QVERIFY(record.exportCsv(target, [](int) { return QStringLiteral("@Le Bateleur, ému"); }).ok());
        const QByteArray bytes = contents(target);
        // The file begins with the UTF-8 byte order mark and then the header.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFtest,started,"));
        QVERIFY2(bytes.contains(",'=cmd|' /C calc'!A0,"), bytes.constData());
        // The name gets the apostrophe for its leading @, quotes for its comma, and its accented
        // letter in UTF-8.
        QVERIFY2(bytes.contains(",\"'@Le Bateleur, \xC3\xA9mu\","), bytes.constData());
    }

    void anExportOnAFullDiskLeavesTheEarlierOneAndSaysSo()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        QVERIFY(record.record(descriptionTest(on(today), {{1, true}, {2, false}})).ok());
        FullDisk disk;
        QVERIFY(disk.isValid());
        qInfo("full disk: %s", qPrintable(disk.kind()));
        const QString target = disk.path(QStringLiteral("progress.csv"));
        // A first export succeeds while there is room, and its bytes are kept for comparison.
        QVERIFY(record.exportCsv(target, {}).ok());
        const QByteArray earlier = contents(target);
        // A further test makes the second export differ from the first.
        QVERIFY(record.record(descriptionTest(on(today, 12), {{3, true}})).ok());

        disk.fill();
        const RecordOutcome outcome = record.exportCsv(target, {});
        disk.release();
        QVERIFY(!outcome.ok());
        QVERIFY2(outcome.message.contains(target) && outcome.message.contains(QStringLiteral("free some space")),
                 qPrintable(outcome.message));
        // The failed export leaves the earlier file as it was.
        QCOMPARE(contents(target), earlier);
        // No partial or temporary file is left next to the earlier export.
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files), QStringList{QStringLiteral("progress.csv")});
    }

    void theExportRunsOffTheCallersThread()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        writeLongRecord(path, 20);
        const QString target = folder.filePath(QStringLiteral("out.csv"));
        // The job gets the record path, the target and the name function, and works from the file
        // rather than from a StudyRecord.
        ExportJob job(path, target, [](int id) { return QStringLiteral("Card %1").arg(id); });
        QList<QThread *> threads;
        QList<int> percents;
        // With a direct connection the lambda runs on the thread that emits, so the list records
        // the job's working thread.
        connect(&job, &ExportJob::progressed, &job, [&](int percent) {
            threads << QThread::currentThread();
            percents << percent;
        }, Qt::DirectConnection);
        QSignalSpy finished(&job, &ExportJob::finished);
        job.start();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(job.outcome().ok());
        // Progress is sent more than twice and ends at 100.
        QVERIFY(percents.size() > 2);
        QCOMPARE(percents.last(), 100);
        QVERIFY(!threads.contains(QThread::currentThread()));
        // Every row is there: the header, 20 tests of 78 questions, and nothing after the last line end.
        QVERIFY2(exportedLine(target, 20 * 78).endsWith(QStringLiteral(",78,78,Card 78,upright,right,,,Good,")),
                 qPrintable(exportedLine(target, 20 * 78)));
        QCOMPARE(exportedLine(target, 20 * 78 + 1), QString());
    }

    void aCancelledExportLeavesNoPartialFile_data()
    {
        QTest::addColumn<bool>("earlierExport");
        QTest::newRow("no earlier file") << false;
        QTest::newRow("over an earlier export") << true;
    }

    void aCancelledExportLeavesNoPartialFile()
    {
        QFETCH(bool, earlierExport);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        writeLongRecord(path, 20);
        const QString target = folder.filePath(QStringLiteral("out.csv"));
        // The earlier export ends in CRLF like a real one.
        if (earlierExport)
            writeFile(target, "an earlier export\r\n");
        // An empty name function is passed; the job is cancelled before names matter.
        ExportJob job(path, target, {});
        // Cancels at the first progress step, well before the 1560 questions are written.
        connect(&job, &ExportJob::progressed, &job, [&job](int) { job.cancel(); }, Qt::DirectConnection);
        QSignalSpy finished(&job, &ExportJob::finished);
        job.start();
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(job.wasCancelled());
        QVERIFY(!job.outcome().ok());
        // After cancelling, out.csv exists only if it existed before, and no other file is left
        // beside the record.
        QCOMPARE(filesIn(folder).filter(QStringLiteral("out.csv")).size(), earlierExport ? 1 : 0);
        QCOMPARE(filesIn(folder).size(), earlierExport ? 2 : 1);
        if (earlierExport)
            QCOMPARE(contents(target), QByteArray("an earlier export\r\n"));
    }
    void hugeTotalsAreCountedWhole()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("progress.sqlite"));
        writeLongRecord(path, 1);
        {
            RawDatabase raw(path);
            // Each test claims the largest 32-bit int as its question count.
            QVERIFY(raw.exec(QStringLiteral("UPDATE tests SET questions = 2147483647")));
            // A copy of the only test with the next id makes two such tests.
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO tests SELECT id + 1, started, ended, day, kind, level, meaning,"
                                            " groups, questions, score, right_count, asked_count FROM tests")));
        }
        StudyRecord record(path);
        const StudyTotals totals = summaryOn(record, today).totals;
        // Their sum, 2 × 2147483647 = 4294967294, needs 64 bits; the totals text must show it
        // whole.
        QCOMPARE(totals.questionsAnswered, Q_INT64_C(4294967294));
        QVERIFY2(totalsText(totals).contains(QStringLiteral("4294967294 questions answered")),
                 qPrintable(totalsText(totals)));
    }

    void aCardNumberBeyondSixteenBitsStaysItself()
    {
        QTemporaryDir folder;
        StudyRecord record(folder.filePath(QStringLiteral("progress.sqlite")));
        // Both answers are wrong and ten days old, so both cards are due.
        QVERIFY(record.record(descriptionTest(on(today.addDays(-10)), {{65537, false}, {3, false}})).ok());
        const std::vector<ItemKey> due = summaryOn(record, today).due.items;
        QCOMPARE(due.size(), std::size_t(2));
        QVERIFY(std::find(due.begin(), due.end(), ItemKey{65537, CardSide::Upright}) != due.end());
        QVERIFY(std::find(due.begin(), due.end(), ItemKey{3, CardSide::Upright}) != due.end());
        QCOMPARE(record.history(65537).size(), std::size_t(1));
        // 65537 cut to 16 bits would be 1, so card 1 must have no history of its own.
        QCOMPARE(record.history(1).size(), std::size_t(0));
    }
};

// A core application without widgets, which supplies the event loop that QSignalSpy, QTRY_COMPARE
// and qWait rely on.
QTEST_GUILESS_MAIN(StudyRecordTest)
#include "tst_studyrecord.moc"
