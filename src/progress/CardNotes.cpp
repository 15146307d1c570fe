// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardNotes.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace CardNotes {

namespace {

bool writeOne(const QSqlDatabase &db, int cardId, const QString &note, QSqlError *error)
{
    // A note that is empty or only whitespace deletes the card's row instead of being stored, so a
    // blank note is never kept. Otherwise the card's row is written whole, with the current time
    // in seconds since the epoch. On failure the query's error goes into error, which must not be
    // null.
    QSqlQuery query(db);
    if (note.trimmed().isEmpty()) {
        query.prepare(QStringLiteral("DELETE FROM card_notes WHERE card_id = ?"));
        query.addBindValue(cardId);
    } else {
        // INSERT OR REPLACE works because card_id is the primary key: a second note for the same
        // card replaces the first rather than adding a row.
        query.prepare(QStringLiteral("INSERT OR REPLACE INTO card_notes (card_id, note, changed) VALUES (?, ?, ?)"));
        query.addBindValue(cardId);
        query.addBindValue(note);
        query.addBindValue(QDateTime::currentSecsSinceEpoch());
    }
    if (query.exec())
        return true;
    *error = query.lastError();
    return false;
}

} // namespace

bool ensureTable(QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS card_notes ("
                                     " card_id INTEGER PRIMARY KEY,"
                                     " note TEXT NOT NULL,"
                                     " changed INTEGER NOT NULL)")); // seconds since 1970, UTC
}

Notes readAll(const QSqlDatabase &db)
{
    Notes notes;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed query, for example when there is no table, leaves the map empty. Callers cannot
    // tell that apart from a record with no notes.
    if (query.exec(QStringLiteral("SELECT card_id, note FROM card_notes ORDER BY card_id")))
        while (query.next())
            notes[query.value(0).toInt()] = query.value(1).toString();
    return notes;
}

bool write(const QSqlDatabase &db, int cardId, const QString &note, QSqlError *error)
{
    // One statement is one transaction: the note is written whole or not at all.
    return writeOne(db, cardId, note, error);
}

bool writeAll(QSqlDatabase &db, const Notes &notes, QSqlError *error)
{
    // An empty map succeeds at once without opening a transaction.
    if (notes.empty())
        return true;
    if (!db.transaction()) {
        *error = db.lastError();
        return false;
    }
    for (const auto &[cardId, note] : notes)
        if (!writeOne(db, cardId, note, error)) {
            // Rolling back drops the notes this loop already wrote. error already holds the
            // failing statement's error.
            db.rollback();
            return false;
        }
    if (db.commit())
        return true;
    *error = db.lastError();
    // A failed commit is rolled back as well, so the record is left as it was before the call.
    db.rollback();
    return false;
}

} // namespace CardNotes
