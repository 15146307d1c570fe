// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QStringList>

// Rows of comma-separated values as spreadsheets read them: UTF-8, CR LF line ends, and a
// field holding a comma, a quote or a line break put in quotes with its quotes doubled.
class CsvWriter
{
public:
    explicit CsvWriter(QIODevice &device) : device_(device) {}

    void writeRow(const QStringList &fields);
    bool ok() const { return ok_; }

    static QString field(const QString &text);

private:
    QIODevice &device_;
    bool ok_ = true;
};
