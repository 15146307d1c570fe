// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDatabase.h"

#include "common/ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>

// Passes databasePath to OpenConnection, which puts a new Connection in cnCards; the one held
// before is released when no other shared owner keeps it.
void CardData::openConnection()
{
    OpenConnection(cnCards, databasePath);
}

void CardData::releaseCards()
{
    // The recordset is closed before the connection it was read from; rsKeywords is left as it is.
    if (rsCards)
        rsCards->Close();
    rsCards.reset();
    if (cnCards)
        cnCards->Close();
    cnCards.reset();
}

void OpenConnection(ConnectionPtr &connection, const QString &path)
{
    // Resetting first means a connection held only here closes before the new one opens.
    connection.reset();
    connection = std::make_shared<Connection>(path);
}

void OpenRecordset(RecordsetPtr &recordset, const ConnectionPtr &connection, const QString &query)
{
    // With no connection the result is a closed, empty recordset, so later reads fail quietly
    // instead of going through a null pointer.
    recordset = connection ? std::make_shared<Recordset>(*connection, query) : std::make_shared<Recordset>();
}

QStringList cardDatabasePlaces()
{
    const QString fileName = QStringLiteral("learn.dll");
    return {QDir(QCoreApplication::applicationDirPath()).filePath(fileName),
            QDir(installedDataFolder()).filePath(fileName)};
}

QString locateCardDatabase()
{
    const QStringList places = cardDatabasePlaces();
    for (const QString &place : places)
        if (QFileInfo(place).isFile())
            return place;
    // When no place has the file, the place beside the program is returned.
    return places.first();
}

QString cardDatabaseProblem(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return QStringLiteral("no such file");
    // Opened read-only; the connection closes when this function returns.
    const Connection connection(path);
    if (!connection.isOpen())
        return connection.database().lastError().text();
    QSqlQuery probe(connection.database());
    // Each table must answer COUNT(*) with a row; the first failure's error text is the result.
    for (const char *table : {"tblCards", "tblKeywords"}) {
        if (!probe.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(table))) || !probe.next())
            return probe.lastError().text();
    }
    return {};
}
