// SPDX-License-Identifier: GPL-3.0-or-later
#include "CsvWriter.h"

#include <algorithm>

QString CsvWriter::field(const QString &text)
{
    // The quoting rules match Csv::field, but there is no apostrophe guard: a field starting with
    // =, +, - or @ is written as it stands.
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    const bool quoted = std::any_of(text.begin(), text.end(), [](QChar c) { return needsQuotes.contains(c); })
                        || text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' '));
    if (!quoted)
        return text;
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

void CsvWriter::writeRow(const QStringList &fields)
{
    QStringList line;
    line.reserve(fields.size());
    for (const QString &text : fields)
        line << field(text);
    const QByteArray bytes = (line.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
    // A short write clears ok_ for good. Later rows are still written, so ok() tells whether every
    // write so far went through whole.
    if (device_.write(bytes) != bytes.size())
        ok_ = false;
}
