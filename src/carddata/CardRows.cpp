// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardRows.h"

#include "Recordset.h"

#include <QSet>
#include <limits>

std::vector<CardRow> readableCardRows(Recordset &table)
{
    std::vector<CardRow> rows;
    QSet<qint64> seen;
    // A closed recordset counts as 0 rows, so the loop never runs and the result is empty.
    const int count = table.RecordCount().value_or(0);
    table.MoveFirst();
    // MoveNext sits in the loop step, so row always equals the cursor's place, even after a
    // skipped row.
    for (int row = 0; row < count; ++row, table.MoveNext()) {
        const auto id = table.number(QStringLiteral("ID"));
        const auto group = table.number(QStringLiteral("Group"));
        if (!id || !group)
            continue;
        const bool fits = *id > 0 && *id <= std::numeric_limits<qint32>::max();
        const bool first = !seen.contains(*id);
        // An ID is marked seen even when out of range, so only its first row can ever be kept.
        seen.insert(*id);
        if (fits && first)
            rows.push_back({static_cast<qint32>(*id), *group, row});
    }
    return rows;
}

std::vector<CardRow> rowsOfGroups(const std::vector<CardRow> &rows, const std::vector<int> &groups)
{
    std::vector<CardRow> chosen;
    // Groups form the outer loop: for groups {3, 1} every group 3 row comes before any group 1
    // row, and a group listed twice adds its rows twice.
    for (const qint64 group : groups)
        for (const CardRow &row : rows)
            if (row.group == group)
                chosen.push_back(row);
    return chosen;
}
