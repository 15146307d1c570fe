// SPDX-License-Identifier: GPL-3.0-or-later
#include "Connection.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <atomic>

namespace {
// Atomic, so connections made on different threads still get distinct names; the first is
// vestral-cards-1.
std::atomic<int> connectionCounter{0};
}

// The name is made even when the file is missing; Close then finds no registered connection and
// does nothing.
Connection::Connection(const QString &path)
    : name_(QStringLiteral("vestral-cards-%1").arg(++connectionCounter))
{
    // A missing file must not be created, so the driver opens it read-only.
    if (!QFileInfo(path).isFile())
        return;
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    db.setDatabaseName(path);
    // A locked file is retried for up to 200 ms before a query fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=200"));
    open_ = db.open();
}

Connection::~Connection()
{
    Close();
}

QSqlDatabase Connection::database() const
{
    return QSqlDatabase::database(name_, false);
}

void Connection::Close()
{
    if (!QSqlDatabase::contains(name_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(name_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name_);
    open_ = false;
}
