// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "carddata/Connection.h"
#include "common/GrowingArray.h"

#include <QString>
#include <QStringList>

// What the reports of both tests have in common: CR LF line breaks, a title underlined with
// "-", and numbered question lines with the card's name and the result in fixed columns.
namespace ReportLayout {

inline const QString lineBreak = QStringLiteral("\r\n");

// A run of blanks; none for a count below one.
QString spaces(qsizetype count);

// 01 to 09, then 10, 11 ...
QString questionNumber(int number);

QString resultWord(bool right);

// The title line and its underline, each followed by a line break.
QString titleBlock(const QString &titleLine);

// "01." then the name from column 10, " (Reversed)" after it where the question was
// reversed, and "Correct" or "Wrong" from column 46. A name too long for its column
// leaves no room for alignment.
QString questionLine(int number, const QString &name, bool reversed, bool right);

// The names of the asked cards, in the order they were asked, from a recordset of the
// report's own over every card; a card whose name cannot be read gets an empty one.
QStringList askedCardNames(const ConnectionPtr &connection, const LongArray &askedCardIDs);

} // namespace ReportLayout
