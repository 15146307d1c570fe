// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ItemSchedule.h"

#include <QString>
#include <vector>

class QSqlDatabase;
class QSqlError;

// The items' review state as the record file keeps it: the table item_schedule (read by the
// view `schedule`), and the desired retention its due times were worked out for.
namespace ScheduleTable {

bool create(QSqlDatabase &db, QString *error);

ScheduleBook read(const QSqlDatabase &db);

// Writes the given items' states (insert or replace).
bool write(const QSqlDatabase &db, const ScheduleBook &book, const std::vector<ItemKey> &keys, QSqlError *error);

// Builds every item's state anew from all graded answers in the order they were recorded.
bool replay(const QSqlDatabase &db, double retention, QString *error);

// The retention the stored due times were worked out for, and moving them to another one.
double storedRetention(const QSqlDatabase &db);
bool changeRetention(const QSqlDatabase &db, double retention, QString *error);

} // namespace ScheduleTable
