// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;
class QSqlError;

// What stands in the way of using the study record, told apart by SQLite's result code: only
// Damaged means the file itself is at fault; the others lie with the disk, the folder or
// another program, and the file must then be left exactly as it is.
enum class RecordTrouble { None, Busy, DiskFull, ReadOnly, Damaged, Other };

RecordTrouble troubleOf(const QSqlError &error);
// The same, for a step that hands on only SQLite's message.
RecordTrouble troubleOfMessage(const QString &message);

// The problem in plain words, as the end of a sentence ("... because <problem>").
QString plainRecordProblem(const QSqlError &error);
QString plainRecordProblem(RecordTrouble trouble);

// Reads every page of the open record (PRAGMA quick_check): None when it is sound, Damaged when
// pages are broken, or what kept the check from running.
RecordTrouble checkRecordPages(const QSqlDatabase &db);

// True when the file is there, holds bytes, and does not begin as an SQLite database does.
// An empty file is a record not yet begun.
bool isNoDatabaseFile(const QString &path);
