// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <atomic>

// A connection to the record of its own, opened and closed on the thread that makes it: a
// Qt SQL connection belongs to one thread, and work done on another thread needs its own.
class OwnConnection
{
public:
    OwnConnection(const QString &path, const QString &options)
        : name_(QStringLiteral("vestral-own-%1").arg(++count_))
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        db.open();
    }
    ~OwnConnection()
    {
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    OwnConnection(const OwnConnection &) = delete;
    OwnConnection &operator=(const OwnConnection &) = delete;

    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    static inline std::atomic<int> count_{0};
};
