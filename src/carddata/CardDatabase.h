// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Connection.h"
#include "Recordset.h"

#include <QString>
#include <QStringList>

// The query texts the program sends to the card database. Numbers that follow
// are integers the program holds itself.
namespace CardQueries {
inline const QString AllCards = QStringLiteral("select * from tblcards");
inline const QString CardById = QStringLiteral("select * from tblcards where id=");
inline const QString KeywordsOfCard = QStringLiteral("select * from tblkeywords where cardid=");
inline const QString TestSetStart = QStringLiteral("SELECT * FROM tblCards WHERE ");
inline const QString AllCardsForNames = QStringLiteral("SELECT * FROM tblCards");
inline const QString KeywordsOfOtherCards = QStringLiteral("SELECT DISTINCT * FROM tblKeywords WHERE Not CardID=");
inline const QString KeywordById = QStringLiteral("select * from tblkeywords where id=");

inline QString withNumber(const QString &query, qint64 number) { return query + QString::number(number); }
} // namespace CardQueries

// The card-table field that holds the description of a card upright or reversed.
inline QString meaningField(bool reversed)
{
    return reversed ? QStringLiteral("reversedmeaning") : QStringLiteral("normalmeaning");
}

// The shared database objects: the connection and the two recordsets every task uses.
struct CardData
{
    QString databasePath;
    ConnectionPtr cnCards;
    RecordsetPtr rsCards;
    RecordsetPtr rsKeywords;

    // Opens a new connection to the card database into cnCards.
    void openConnection();
    // Closes and releases rsCards and cnCards, as the deck and test builders do when done.
    void releaseCards();
};

// Replaces the connection held in the variable by a new one to the file at path.
void OpenConnection(ConnectionPtr &connection, const QString &path);
// Replaces the recordset held in the variable by the result of the query on the connection.
void OpenRecordset(RecordsetPtr &recordset, const ConnectionPtr &connection, const QString &query);

// The places the card database is looked for, in order: beside the program, then in the
// installed data folder.
QStringList cardDatabasePlaces();

// The first of those places that holds a file; the first place when none does.
QString locateCardDatabase();

// Why the card database at path cannot be read, as a short phrase; empty when both of its
// tables can be read.
QString cardDatabaseProblem(const QString &path);
