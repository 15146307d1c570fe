// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

class Recordset;

// One card row of the card table that can be told apart from every other.
struct CardRow
{
    qint32 id = 0;
    qint64 group = 0;
    int row = 0; // place in the recordset, from 0
};

// The readable card rows of the recordset, in its row order. A row is left out when its ID
// or group cannot be read, when its ID does not fit a card list (1 to 2147483647), or when an
// earlier row already has its ID: a look-up by that ID finds the earlier row. None when the
// recordset is not open.
std::vector<CardRow> readableCardRows(Recordset &table);

// The rows of the groups, group after group in the order given, each in row order.
std::vector<CardRow> rowsOfGroups(const std::vector<CardRow> &rows, const std::vector<int> &groups);
