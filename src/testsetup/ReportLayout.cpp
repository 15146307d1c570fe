// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReportLayout.h"

#include "carddata/CardDatabase.h"

#include <algorithm>

namespace ReportLayout {

QString spaces(qsizetype count)
{
    // A negative count, as left by a name longer than its column, gives an empty string rather
    // than failing.
    return QString(std::max<qsizetype>(count, 0), QLatin1Char(' '));
}

QString questionNumber(int number)
{
    // Zero-padded to two digits: 7 gives "07", while 123 stays "123".
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString resultWord(bool right)
{
    return right ? QStringLiteral("Correct") : QStringLiteral("Wrong");
}

QString titleBlock(const QString &titleLine)
{
    // The underline is as long as the title: "Test" is underlined with "----".
    return titleLine + lineBreak + QString(titleLine.size(), QLatin1Char('-')) + lineBreak;
}

QString questionLine(int number, const QString &name, bool reversed, bool right)
{
    // Two digits, ". " and five blanks make nine characters before the name. The reversed case
    // adds 11 characters plus 25 - n blanks, and the plain case 36 - n blanks, so both put the
    // result 36 characters after the name's start.
    QString line = questionNumber(number) + QStringLiteral(". ") + spaces(5) + name;
    if (reversed)
        line += QStringLiteral(" (Reversed)") + spaces(25 - name.size());
    else
        line += spaces(36 - name.size());
    return line + resultWord(right);
}

QStringList askedCardNames(const ConnectionPtr &connection, const LongArray &askedCardIDs)
{
    RecordsetPtr allCards;
    OpenRecordset(allCards, connection, CardQueries::AllCardsForNames);
    QStringList names;
    // The same recordset is rewound and filtered to each ID in turn, so the names follow the asked
    // order.
    for (int k = 0; k < askedCardIDs.size(); ++k) {
        allCards->MoveFirst();
        allCards->setFilterId(askedCardIDs.value(k));
        names << allCards->text(QStringLiteral("Name")).value_or(QString());
    }
    return names;
}

} // namespace ReportLayout
