// SPDX-License-Identifier: GPL-3.0-or-later
#include "Csv.h"

#include <algorithm>

namespace Csv {

QString field(const QString &text)
{
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    static const QString needsQuotes = QStringLiteral(",\"\r\n");
    // The apostrophe is added before quoting is decided. So "=1,2" becomes "'=1,2" and then,
    // because it holds a comma, it is written as "'=1,2" in double quotes.
    QString guarded = !text.isEmpty() && formulaStarts.contains(text.front()) ? QLatin1Char('\'') + text : text;
    const bool quoted =
        std::any_of(guarded.begin(), guarded.end(), [](QChar c) { return needsQuotes.contains(c); })
        || guarded.startsWith(QLatin1Char(' ')) || guarded.endsWith(QLatin1Char(' '));
    if (!quoted)
        return guarded;
    guarded.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + guarded + QLatin1Char('"');
}

QByteArray row(const QStringList &fields)
{
    QStringList line;
    line.reserve(fields.size());
    for (const QString &text : fields)
        line << field(text);
    // Each row ends in CR LF and is encoded as UTF-8. The byte-order mark is not part of any row.
    return (line.join(QLatin1Char(',')) + QStringLiteral("\r\n")).toUtf8();
}

} // namespace Csv
