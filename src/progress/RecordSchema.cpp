// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordSchema.h"

#include "SpacedReview.h"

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

bool keepReviewBesideAnswers(QSqlDatabase &db, QString *error)
{
    if (!runAll(db,
                {QStringLiteral("CREATE TABLE card_reviews ("
                                " card_id INTEGER NOT NULL,"
                                " side INTEGER NOT NULL,"
                                " box INTEGER NOT NULL,"
                                " rights INTEGER NOT NULL,"
                                " misses INTEGER NOT NULL,"
                                " last_answer INTEGER NOT NULL,"
                                " PRIMARY KEY (card_id, side)) WITHOUT ROWID"),
                 QStringLiteral("CREATE INDEX answers_by_card ON answers(card_id, side)")},
                error))
        return false;

    ReviewBook book;
    QSqlQuery answers(db);
    answers.setForwardOnly(true);
    if (!answers.exec(QStringLiteral("SELECT a.card_id, a.side, a.result, t.ended FROM answers a"
                                     " JOIN tests t ON t.id = a.test_id WHERE a.result IS NOT NULL"
                                     " ORDER BY t.ended, t.id, a.position"))) {
        if (error)
            *error = answers.lastError().text();
        return false;
    }
    while (answers.next()) {
        const int side = answers.value(1).toInt();
        if (side < 0 || side >= SideCount)
            continue;
        book.answer(answers.value(0).toInt(), static_cast<CardSide>(side), answers.value(2).toInt() == 1,
                    QDateTime::fromSecsSinceEpoch(answers.value(3).toLongLong(), Qt::UTC));
    }

    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO card_reviews VALUES (?, ?, ?, ?, ?, ?)"));
    for (const CardReview &card : book.cards())
        for (const CardSide side : AllSides) {
            const ReviewState &state = card.side(side);
            if (state.isNew())
                continue;
            insert.addBindValue(card.cardId);
            insert.addBindValue(static_cast<int>(side));
            insert.addBindValue(state.box);
            insert.addBindValue(state.rights);
            insert.addBindValue(state.misses);
            insert.addBindValue(state.lastAnswer.toSecsSinceEpoch());
            if (!insert.exec()) {
                if (error)
                    *error = insert.lastError().text();
                return false;
            }
        }
    return true;
}

using Step = std::function<bool(QSqlDatabase &, QString *)>;

// Step i brings a file from version i to version i + 1.
const Step steps[] = {createFirstLayout, keepReviewBesideAnswers};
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
           && probe.exec(QStringLiteral("SELECT test_id, position, card_id, side, result, ticks, ticks_asked"
                                        " FROM answers LIMIT 0"))
           && probe.exec(QStringLiteral("SELECT card_id, side, box, rights, misses, last_answer"
                                        " FROM card_reviews LIMIT 0"));
}

} // namespace RecordSchema
