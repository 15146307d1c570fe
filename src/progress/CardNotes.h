// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <map>

class QSqlDatabase;
class QSqlError;

// The learner's own notes on the cards, one per card, kept in the study record beside the
// answers. The table is made whenever a record is opened, whatever the record's version, so
// it comes and goes with no step of its own in the record's layout.
namespace CardNotes {

using Notes = std::map<int, QString>; // card ID to its note

// Makes the table if the record has none yet. False when the file cannot take it (read-only).
bool ensureTable(QSqlDatabase &db);

// Every note; empty when there are none or the table cannot be read.
Notes readAll(const QSqlDatabase &db);

// Writes the card's note in one transaction; an empty (or blank) note removes it.
bool write(const QSqlDatabase &db, int cardId, const QString &note, QSqlError *error);

// Writes every note in one transaction; on failure none is written.
bool writeAll(QSqlDatabase &db, const Notes &notes, QSqlError *error);

} // namespace CardNotes
