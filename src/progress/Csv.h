// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QStringList>

// Rows of comma-separated values as spreadsheets read them: UTF-8 after a byte-order mark (so
// accents come out right), CR LF line ends, and a field holding a comma, a quote or a line
// break put in quotes with its quotes doubled. A field a spreadsheet would take for a formula
// (beginning with =, +, -, @, a tab or a carriage return) gets an apostrophe in front, so
// opening the file never runs what a card text or a score happens to hold.
namespace Csv {

inline constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

QString field(const QString &text);
QByteArray row(const QStringList &fields);

} // namespace Csv
