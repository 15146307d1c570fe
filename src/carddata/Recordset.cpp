// SPDX-License-Identifier: GPL-3.0-or-later
#include "Recordset.h"

#include "Connection.h"

#include <QSqlQuery>

// A failed open or query leaves the recordset closed with no rows; forward-only reading is enough
// because every row is copied here.
Recordset::Recordset(const Connection &connection, const QString &query)
{
    if (!connection.isOpen())
        return;
    QSqlQuery sql(connection.database());
    sql.setForwardOnly(true);
    if (!sql.exec(query))
        return;
    while (sql.next())
        rows_.push_back(sql.record());
    // open_ is set only once all rows are read; showAllRows then makes every row visible with the
    // cursor on the first.
    open_ = true;
    showAllRows();
}

void Recordset::Close()
{
    open_ = false;
    rows_.clear();
    visible_.clear();
    position_ = 0;
}

void Recordset::showAllRows()
{
    // visible_ maps each visible place to an index in rows_; here it is the identity, 0..n-1.
    visible_.resize(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i)
        visible_[i] = i;
    position_ = 0;
}

std::optional<int> Recordset::RecordCount() const
{
    if (!open_)
        return std::nullopt;
    return static_cast<int>(visible_.size());
}

bool Recordset::MoveFirst()
{
    if (!open_)
        return false;
    position_ = 0;
    return true;
}

bool Recordset::MoveNext()
{
    // atEnd is also true when closed, so a closed recordset never moves.
    if (atEnd())
        return false;
    ++position_;
    return true;
}

bool Recordset::Move(int rows)
{
    if (!open_)
        return false;
    const int count = static_cast<int>(visible_.size());
    const int target = position_ + rows;
    // target equal to count is allowed: it is the place past the last row. Example: 3 rows at
    // place 1, Move(2) reaches 3, Move(3) fails.
    if (target < 0 || target > count)
        return false;
    position_ = target;
    return true;
}

bool Recordset::setFilterId(qint64 id)
{
    if (!open_)
        return false;
    visible_.clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        bool ok = false;
        // Rows whose ID is not a number are never visible; when none match, no row is current and
        // field reads fail.
        if (rows_[i].value(QStringLiteral("ID")).toLongLong(&ok) == id && ok)
            visible_.push_back(i);
    }
    position_ = 0;
    return true;
}

bool Recordset::clearFilter()
{
    if (!open_)
        return false;
    showAllRows();
    return true;
}

std::optional<QVariant> Recordset::field(const QString &name) const
{
    // Closed, past the end or filtered to nothing all give an empty result.
    if (!hasCurrentRow())
        return std::nullopt;
    const QSqlRecord &row = currentRow();
    const int index = row.indexOf(name); // QSqlRecord matches field names without regard to case
    if (index < 0)
        return std::nullopt;
    return row.value(index);
}

std::optional<QString> Recordset::text(const QString &name) const
{
    const auto value = field(name);
    if (!value || value->isNull())
        return std::nullopt;
    QString text = value->toString();
    if (text.size() > maxTextLength) {
        // Never between the two halves of one character.
        text.truncate(text.at(maxTextLength - 1).isHighSurrogate() ? maxTextLength - 1 : maxTextLength);
    }
    return text;
}

std::optional<qint64> Recordset::number(const QString &name) const
{
    const auto value = field(name);
    if (!value || value->isNull())
        return std::nullopt;
    bool ok = false;
    // A value such as "abc" fails conversion and gives an empty result, not 0.
    const qint64 result = value->toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return result;
}

std::optional<QByteArray> Recordset::bytes(const QString &name) const
{
    const auto value = field(name);
    if (!value || value->isNull())
        return std::nullopt;
    return value->toByteArray();
}
