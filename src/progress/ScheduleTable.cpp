// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScheduleTable.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

namespace ScheduleTable {
// Declared ahead so that writeAll below can call it before its definition.
bool write(const QSqlDatabase &db, const ScheduleBook &book, const std::vector<ItemKey> &keys, QSqlError *error);
}

namespace {

// Runs one statement without bound values. Its error text goes to error when error is given.
bool run(const QSqlDatabase &db, const QString &statement, QString *error)
{
    QSqlQuery query(db);
    if (query.exec(statement))
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

QDateTime fromSeconds(const QVariant &value)
{
    // Stored times are whole seconds since 1970, read back as UTC. Any part below a second is lost
    // when written.
    return QDateTime::fromSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

bool writeRetention(const QSqlDatabase &db, double retention, QString *error)
{
    QSqlQuery query(db);
    // Updates every row of schedule_basis; create() inserts exactly one.
    query.prepare(QStringLiteral("UPDATE schedule_basis SET desired_retention = ?"));
    query.addBindValue(retention);
    if (query.exec())
        return true;
    if (error)
        *error = query.lastError().text();
    return false;
}

// Collects the key of every item the book holds, in the book's order.
std::vector<ItemKey> allKeys(const ScheduleBook &book)
{
    std::vector<ItemKey> keys;
    keys.reserve(book.items().size());
    for (const auto &item : book.items())
        keys.push_back(item.first);
    return keys;
}

// The same write, its failure told as text.
bool writeAll(const QSqlDatabase &db, const ScheduleBook &book, const std::vector<ItemKey> &keys, QString *error)
{
    QSqlError failure;
    if (ScheduleTable::write(db, book, keys, &failure))
        return true;
    if (error)
        *error = failure.text();
    return false;
}

} // namespace

namespace ScheduleTable {

// Runs the statements in order and stops at the first failure. Those already run stay in place.
bool create(QSqlDatabase &db, QString *error)
{
    const QStringList statements = {
        QStringLiteral("CREATE TABLE item_schedule ("
                       " card_id INTEGER NOT NULL,"
                       " side INTEGER NOT NULL," // 0 upright, 1 reversed, 2 keywords
                       " stability REAL NOT NULL,"
                       " difficulty REAL NOT NULL,"
                       " reps INTEGER NOT NULL,"
                       " lapses INTEGER NOT NULL,"
                       " last_review INTEGER NOT NULL," // seconds since 1970, UTC
                       " due INTEGER NOT NULL,"
                       " introduced INTEGER NOT NULL,"
                       " PRIMARY KEY (card_id, side)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE schedule_basis (desired_retention REAL NOT NULL)"),
        QStringLiteral("INSERT INTO schedule_basis VALUES (%1)").arg(DefaultRetention),
        QStringLiteral("CREATE VIEW schedule AS SELECT card_id,"
                       " CASE side WHEN 0 THEN 'upright' WHEN 1 THEN 'reversed' ELSE 'keywords' END AS meaning,"
                       " strftime('%Y-%m-%dT%H:%M:%SZ', due, 'unixepoch') AS due,"
                       " strftime('%Y-%m-%dT%H:%M:%SZ', last_review, 'unixepoch') AS last_review,"
                       " stability, difficulty, reps, lapses FROM item_schedule")};
    // The view shows each side as a word and each time as UTC text.
    for (const QString &statement : statements)
        if (!run(db, statement, error))
            return false;
    return true;
}

// A failed query gives an empty book. A row whose side lies outside 0..SideCount-1 is skipped.
ScheduleBook read(const QSqlDatabase &db)
{
    ScheduleBook book;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("SELECT card_id, side, stability, difficulty, reps, lapses, last_review, due,"
                                   " introduced FROM item_schedule")))
        return book;
    while (query.next()) {
        const int side = query.value(1).toInt();
        if (side < 0 || side >= SideCount)
            continue;
        ItemState state;
        state.memory = {query.value(2).toDouble(), query.value(3).toDouble()};
        state.reps = query.value(4).toInt();
        state.lapses = query.value(5).toInt();
        state.lastReview = fromSeconds(query.value(6));
        state.due = fromSeconds(query.value(7));
        state.introduced = fromSeconds(query.value(8));
        book.set({query.value(0).toInt(), static_cast<CardSide>(side)}, state);
    }
    return book;
}

// Reuses one prepared insert, binding nine values per row in column order.
bool write(const QSqlDatabase &db, const ScheduleBook &book, const std::vector<ItemKey> &keys, QSqlError *error)
{
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT OR REPLACE INTO item_schedule VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const ItemKey &key : keys) {
        const ItemState state = book.state(key);
        // New items are skipped, so an unanswered item never gets a row.
        if (state.isNew())
            continue;
        for (const QVariant &value :
             {QVariant(key.cardId), QVariant(static_cast<int>(key.side)), QVariant(state.memory.stability),
              QVariant(state.memory.difficulty), QVariant(state.reps), QVariant(state.lapses),
              QVariant(state.lastReview.toSecsSinceEpoch()), QVariant(state.due.toSecsSinceEpoch()),
              QVariant(state.introduced.toSecsSinceEpoch())})
            insert.addBindValue(value);
        // The first failing insert stops the loop; rows written before it are kept.
        if (!insert.exec()) {
            if (error)
                *error = insert.lastError();
            return false;
        }
    }
    return true;
}

bool replay(const QSqlDatabase &db, double retention, QString *error)
{
    ScheduleBook book;
    QSqlQuery answers(db);
    answers.setForwardOnly(true);
    // The row order of the answers table is the order they were written in.
    if (!answers.exec(QStringLiteral("SELECT a.card_id, a.side, a.grade, coalesce(a.answered, t.ended) FROM answers a"
                                     " JOIN tests t ON t.id = a.test_id WHERE a.grade BETWEEN 1 AND 4"
                                     " ORDER BY a.rowid"))) {
        if (error)
            *error = answers.lastError().text();
        return false;
    }
    while (answers.next()) {
        const int side = answers.value(1).toInt();
        if (side < 0 || side >= SideCount)
            continue;
        // Each answer advances its item's state in recorded order, worked out for the given
        // retention.
        book.answer({answers.value(0).toInt(), static_cast<CardSide>(side)},
                    static_cast<MemoryModel::Grade>(answers.value(2).toInt()), fromSeconds(answers.value(3)), retention);
    }
    // Old rows are deleted first, then every rebuilt item is written, then the retention is
    // stored. The && chain stops at the first failure, and earlier steps stay done.
    return run(db, QStringLiteral("DELETE FROM item_schedule"), error) && writeAll(db, book, allKeys(book), error)
           && writeRetention(db, retention, error);
}

double storedRetention(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    // Returns DefaultRetention when the query fails or the table has no row.
    if (query.exec(QStringLiteral("SELECT desired_retention FROM schedule_basis")) && query.next())
        return query.value(0).toDouble();
    return DefaultRetention;
}

bool changeRetention(const QSqlDatabase &db, double retention, QString *error)
{
    // Items whose side read() skipped are not touched.
    ScheduleBook book = read(db);
    const std::vector<ItemKey> keys = allKeys(book);
    for (const ItemKey &key : keys) {
        ItemState state = book.state(key);
        // reschedule re-times each item's state for the new retention. Every item is then written
        // back, and only after that is the retention stored.
        reschedule(state, retention);
        book.set(key, state);
    }
    return writeAll(db, book, keys, error) && writeRetention(db, retention, error);
}

} // namespace ScheduleTable
