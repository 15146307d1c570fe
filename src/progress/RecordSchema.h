// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QSqlDatabase;

// The layout of the study record file and the steps that bring an older file up to date.
// The file's PRAGMA user_version is the number of steps applied; a new file gets all of
// them. A step is never changed once released: a new layout is a new step.
namespace RecordSchema {

// 1: the tests and one row per question.
// 2: answers found by card.
// 3: each answer's grade, time and picked card; each item's memory state kept beside the
//    answers (replayed from them for an older file) and shown by the view `schedule`.
inline constexpr int CurrentVersion = 3;

// Applies the steps after version `from` up to `to` and stores `to` as the file's version,
// all in one transaction. False, with the reason, when a step fails; the file is then as before.
bool migrate(QSqlDatabase &db, int from, int to, QString *error = nullptr);

// True when the tables and columns of the current version are all there.
bool hasCurrentLayout(QSqlDatabase &db);

} // namespace RecordSchema
