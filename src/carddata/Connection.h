// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <memory>

// One read-only connection to a card database file. Each connection has its own
// Qt SQL connection name and closes it when the object goes away.
class Connection
{
public:
    explicit Connection(const QString &path);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isOpen() const { return open_; }
    QSqlDatabase database() const;
    void Close();

private:
    QString name_;
    bool open_ = false;
};

using ConnectionPtr = std::shared_ptr<Connection>;
