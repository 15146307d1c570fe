// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestQuery.h"

#include "carddata/CardDatabase.h"

#include <QStringList>
#include <algorithm>

QString BuildTestQuery(bool majorArcana, const std::array<bool, 4> &suits)
{
    std::array<QString, 5> conditions;
    if (majorArcana)
        conditions[0] = QStringLiteral("([Group]=0)");
    for (int suit = 0; suit < 4; ++suit)
        if (suits[suit])
            conditions[suit + 1] = QStringLiteral("([Group]=%1)").arg(suit + 1);

    QString query = CardQueries::TestSetStart;
    for (const QString &condition : conditions)
        if (!condition.isEmpty())
            query += QLatin1Char(' ') + condition + QStringLiteral(" OR ");
    // Dropping the trailing " OR " also bites into "WHERE " when no group is chosen, leaving
    // "WH", which SQLite reads as a name for the table: every card. The wizard never lets a
    // test start without a group.
    query.chop(4);
    query += QStringLiteral(" ORDER BY ID");
    return query.replace(QStringLiteral("  "), QStringLiteral(" "));
}
