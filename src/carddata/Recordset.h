// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

class Connection;

// A client-side recordset: every row of its query is read when it opens, and all
// moves, counts, filters and field reads work on those rows. A recordset whose query
// failed stays closed; every read on it fails (an empty optional or false), and the
// caller skips the step that needed it.
class Recordset
{
public:
    static constexpr qsizetype maxTextLength = 20000;

    Recordset() = default;
    Recordset(const Connection &connection, const QString &query);

    bool isOpen() const { return open_; }
    void Close();

    std::optional<int> RecordCount() const;
    bool MoveFirst();
    bool MoveNext();
    bool Move(int rows);
    bool atEnd() const { return !open_ || position_ >= static_cast<int>(visible_.size()); }
    bool hasCurrentRow() const { return open_ && position_ >= 0 && position_ < static_cast<int>(visible_.size()); }

    // Only rows whose ID equals the number stay visible; the cursor goes to the first of them.
    bool setFilterId(qint64 id);
    bool clearFilter();

    std::optional<QVariant> field(const QString &name) const;
    // A text longer than maxTextLength is cut there: no card text is that long, and laying out
    // a longer one in a label would keep the window waiting.
    std::optional<QString> text(const QString &name) const;
    std::optional<qint64> number(const QString &name) const;
    std::optional<QByteArray> bytes(const QString &name) const;

private:
    const QSqlRecord &currentRow() const { return rows_[visible_[static_cast<std::size_t>(position_)]]; }
    void showAllRows();

    bool open_ = false;
    std::vector<QSqlRecord> rows_;
    std::vector<std::size_t> visible_;
    int position_ = 0;
};

using RecordsetPtr = std::shared_ptr<Recordset>;
