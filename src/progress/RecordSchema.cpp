// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSchema.h"

#include "ScheduleTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <functional>

namespace {

// Runs each statement; the first that fails stops the rest.
bool runAll(QSqlDatabase &db, const QStringList &statements, QString *error)
{
    for (const QString &statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            if (error)
                *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

bool createFirstLayout(QSqlDatabase &db, QString *error)
{
    return runAll(db,
                  {QStringLiteral("CREATE TABLE tests ("
                                  " id INTEGER PRIMARY KEY,"
                                  " started INTEGER NOT NULL," // seconds since 1970, UTC
                                  " ended INTEGER NOT NULL,"
                                  " day INTEGER NOT NULL," // the local day it ended, as a Julian day number
                                  " kind INTEGER NOT NULL,"
                                  " level INTEGER NOT NULL,"
                                  " meaning INTEGER NOT NULL,"
                                  " groups INTEGER NOT NULL,"
                                  " questions INTEGER NOT NULL,"
                                  " score TEXT NOT NULL,"
                                  " right_count INTEGER NOT NULL,"
                                  " asked_count INTEGER NOT NULL)"),
                   QStringLiteral("CREATE TABLE answers ("
                                  " test_id INTEGER NOT NULL REFERENCES tests(id),"
                                  " position INTEGER NOT NULL,"
                                  " card_id INTEGER NOT NULL,"
                                  " side INTEGER NOT NULL,"
                                  " result INTEGER," // 1 right, 0 wrong, empty for a card only looked at
                                  " ticks INTEGER NOT NULL DEFAULT 0,"
                                  " ticks_asked INTEGER NOT NULL DEFAULT 0,"
                                  " PRIMARY KEY (test_id, position))"),
                   QStringLiteral("CREATE INDEX tests_by_day ON tests(day)")},
                  error);
}

// Once kept the learner's place in a scheme of fixed boxes; the next step replaces it, so a
// file brought up to date from version 1 now only gains the index.
bool findAnswersByCard(QSqlDatabase &db, QString *error)
{
    return runAll(db, {QStringLiteral("CREATE INDEX answers_by_card ON answers(card_id, side)")}, error);
}

// Each answer keeps its grade, its own time (answers of a review come one by one) and, for a
// wrong description, the card whose description was picked. The boxes give way to the memory
// model's state of each item, built by replaying every graded answer in recorded order.
bool scheduleEachMeaning(QSqlDatabase &db, QString *error)
{
    const int keywords = static_cast<int>(CardSide::Keywords);
    return runAll(db,
                  {QStringLiteral("ALTER TABLE answers ADD COLUMN grade INTEGER"), // 1 Again .. 4 Easy; empty: looked at
                   QStringLiteral("ALTER TABLE answers ADD COLUMN answered INTEGER"), // empty: when its test ended
                   QStringLiteral("ALTER TABLE answers ADD COLUMN picked_card INTEGER"),
                   // 1 when the item was due as it was answered (its result then measures the
                   // retention); empty for answers recorded before.
                   QStringLiteral("ALTER TABLE answers ADD COLUMN was_due INTEGER"),
                   QStringLiteral("UPDATE answers SET grade = CASE"
                                  " WHEN result IS NULL THEN NULL"
                                  " WHEN side = %1 AND ticks_asked > 0 THEN"
                                  "  CASE WHEN ticks >= ticks_asked THEN 3 WHEN ticks > 0 THEN 2 ELSE 1 END"
                                  " WHEN result = 1 THEN 3 ELSE 1 END")
                       .arg(keywords),
                   QStringLiteral("DROP TABLE IF EXISTS card_reviews"),
                   QStringLiteral("CREATE INDEX tests_by_end ON tests(ended)"),
                   // The few answers that took one card for another, found without a pass over the rest.
                   QStringLiteral("CREATE INDEX answers_confused ON answers(picked_card) WHERE picked_card IS NOT NULL")},
                  error)
           && ScheduleTable::create(db, error) && ScheduleTable::replay(db, DefaultRetention, error);
}

using Step = std::function<bool(QSqlDatabase &, QString *)>;

// Step i brings a file from version i to version i + 1.
const Step steps[] = {createFirstLayout, findAnswersByCard, scheduleEachMeaning};
static_assert(std::size(steps) == RecordSchema::CurrentVersion);

} // namespace

namespace RecordSchema {

bool migrate(QSqlDatabase &db, int from, int to, QString *error)
{
    if (from < 0 || to > CurrentVersion || from > to) {
        if (error)
            *error = QStringLiteral("no way from version %1 to %2").arg(from).arg(to);
        return false;
    }
    if (from == to)
        return true;
    if (!db.transaction()) {
        if (error)
            *error = db.lastError().text();
        return false;
    }
    for (int version = from; version < to; ++version)
        if (!steps[version](db, error)) {
            db.rollback();
            return false;
        }
    if (!runAll(db, {QStringLiteral("PRAGMA user_version = %1").arg(to)}, error) || !db.commit()) {
        db.rollback();
        return false;
    }
    return true;
}

bool hasCurrentLayout(QSqlDatabase &db)
{
    QSqlQuery probe(db);
    return probe.exec(QStringLiteral("SELECT id, started, ended, day, kind, level, meaning, groups, questions,"
                                     " score, right_count, asked_count FROM tests LIMIT 0"))
           && probe.exec(QStringLiteral("SELECT test_id, position, card_id, side, result, ticks, ticks_asked, grade,"
                                        " answered, picked_card, was_due FROM answers LIMIT 0"))
           && probe.exec(QStringLiteral("SELECT card_id, side, stability, difficulty, reps, lapses, last_review, due,"
                                        " introduced FROM item_schedule LIMIT 0"))
           && probe.exec(QStringLiteral("SELECT card_id, meaning, due, last_review, stability, difficulty, reps, lapses"
                                        " FROM schedule LIMIT 0"))
           && probe.exec(QStringLiteral("SELECT desired_retention FROM schedule_basis LIMIT 0"));
}

} // namespace RecordSchema
