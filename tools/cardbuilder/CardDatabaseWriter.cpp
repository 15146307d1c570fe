// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDatabaseWriter.h"

#include "GuideDatabaseWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <filesystem>

namespace {

// Creates tblCards and tblKeywords, then fills both inside one transaction. The first failing
// statement's error text is returned at once. The file may then be partly filled, and
// writeCardDatabase deletes it whenever the returned text is not empty.
QString insertCards(QSqlDatabase &db, const Deck &deck, const std::vector<QByteArray> &pictures)
{
    QSqlQuery query(db);
    // The || stops at the first CREATE that fails, so lastError describes exactly that statement.
    if (!query.exec(QStringLiteral("CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT, [Group] INTEGER,"
                                   " normalmeaning TEXT, reversedmeaning TEXT, PictureData BLOB)"))
        || !query.exec(QStringLiteral("CREATE TABLE tblKeywords (ID INTEGER PRIMARY KEY, CardID INTEGER, Keyword TEXT)")))
        return query.lastError().text();
    // With one transaction around every row, SQLite commits once for the whole deck instead of
    // once per insert.
    if (!db.transaction())
        return db.lastError().text();
    QSqlQuery card(db);
    // Each prepared statement is reused for every row. addBindValue fills the placeholders in
    // order, so the binds below must follow the column order of the CREATE TABLE. After each exec,
    // the next addBindValue starts again from the first placeholder.
    card.prepare(QStringLiteral("INSERT INTO tblCards VALUES (?, ?, ?, ?, ?, ?)"));
    QSqlQuery keyword(db);
    keyword.prepare(QStringLiteral("INSERT INTO tblKeywords VALUES (?, ?, ?)"));
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const CardEntry &entry = deck[i];
        card.addBindValue(entry.id);
        card.addBindValue(entry.name);
        card.addBindValue(entry.group);
        card.addBindValue(entry.upright);
        card.addBindValue(entry.reversed);
        // pictures may be shorter than the deck; a card beyond its end gets an empty blob rather
        // than an out-of-range read.
        card.addBindValue(i < pictures.size() ? pictures[i] : QByteArray());
        // ID is the primary key, so a second card with an id already written makes this exec fail,
        // and the message names that second card.
        if (!card.exec())
            return QStringLiteral("card %1: %2").arg(entry.id).arg(card.lastError().text());
        for (int k = 0; k < entry.keywords.size(); ++k) {
            // keywordId(c, k) is (c - 1) * 7 + k: card 3's second keyword gets (3 - 1) * 7 + 2 =
            // 16. IDs stay distinct only while no card has more than seven keywords. Card 1's
            // eighth keyword would get 8, the ID of card 2's first keyword, and the later of the
            // two inserts would fail.
            keyword.addBindValue(DeckShape::keywordId(entry.id, k + 1));
            keyword.addBindValue(entry.id);
            keyword.addBindValue(entry.keywords[k]);
            if (!keyword.exec())
                return QStringLiteral("card %1, keyword %2: %3").arg(entry.id).arg(k + 1).arg(keyword.lastError().text());
        }
    }
    // An empty text means the commit succeeded; any other text is the commit's error.
    return db.commit() ? QString() : db.lastError().text();
}

// Numbers each card's key lines from 1 under its card's id. The composite primary key (CardID,
// Position) therefore holds as long as the card ids are distinct.
QString insertSymbols(QSqlDatabase &db, const Deck &deck, const std::vector<std::vector<KeyedSymbol>> &symbols)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("CREATE TABLE tblSymbols (CardID INTEGER NOT NULL, Position INTEGER NOT NULL,"
                                   " Symbol TEXT NOT NULL, Meaning TEXT NOT NULL, X REAL, Y REAL, Width REAL,"
                                   " Height REAL, PRIMARY KEY (CardID, Position))")))
        return query.lastError().text();
    if (!db.transaction())
        return db.lastError().text();
    QSqlQuery line(db);
    line.prepare(QStringLiteral("INSERT INTO tblSymbols VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // A QVariant built from a QMetaType alone is Qt's way of binding SQL NULL with a type, so a
    // symbol without a place stores NULL in all four REAL columns.
    const QVariant unknown(QMetaType(QMetaType::Double));
    // Only cards that have both a deck entry and a symbol list are visited; if symbols is shorter,
    // the later cards get no rows, and an empty symbols writes just the empty table.
    for (std::size_t i = 0; i < deck.size() && i < symbols.size(); ++i) {
        int position = 0;
        for (const KeyedSymbol &entry : symbols[i]) {
            line.addBindValue(deck[i].id);
            // Pre-increment makes the first symbol position 1, and the same counter names the
            // failing line in the error text.
            line.addBindValue(++position);
            line.addBindValue(entry.symbol);
            line.addBindValue(entry.meaning);
            line.addBindValue(entry.place ? QVariant(entry.place->x()) : unknown);
            line.addBindValue(entry.place ? QVariant(entry.place->y()) : unknown);
            line.addBindValue(entry.place ? QVariant(entry.place->width()) : unknown);
            line.addBindValue(entry.place ? QVariant(entry.place->height()) : unknown);
            if (!line.exec())
                return QStringLiteral("card %1, symbol %2: %3").arg(deck[i].id).arg(position).arg(line.lastError().text());
        }
    }
    return db.commit() ? QString() : db.lastError().text();
}

} // namespace

// std::filesystem::rename replaces an existing target in one step. The error_code overload reports
// failure through failure instead of throwing. QFile::encodeName converts each path to the local
// 8-bit form the filesystem expects.
QString moveIntoPlace(const QString &complete, const QString &target)
{
    std::error_code failure;
    std::filesystem::rename(QFile::encodeName(complete).toStdString(), QFile::encodeName(target).toStdString(),
                            failure);
    if (!failure)
        return {};
    return QStringLiteral("cannot move the new database into place: %1")
        .arg(QString::fromLocal8Bit(failure.message().c_str()));
}

// Writes a fresh SQLite file at path + ".part": cards and keywords, then symbols, then the guide
// tables if a guide is given. Each step runs only while no earlier step has failed. Only a
// complete file is renamed over path, and on any failure the partial file is deleted.
QString writeCardDatabase(const QString &path, const Deck &deck, const std::vector<QByteArray> &pictures,
                          const std::vector<std::vector<KeyedSymbol>> &symbols, const Guide *guide)
{
    const QFileInfo target(path);
    // mkpath also returns true when the folder already exists, so only a folder that cannot be
    // made stops the run here.
    if (!QDir().mkpath(target.absolutePath()))
        return QStringLiteral("cannot create the folder %1").arg(target.absolutePath());
    // The partial file sits in the target's own folder, which keeps the final rename within one
    // filesystem.
    const QString partial = path + QStringLiteral(".part");
    // Removing a leftover .part from an earlier failed run is needed: SQLite would reopen it, and
    // the first CREATE TABLE would then fail because tblCards already exists.
    QFile::remove(partial);

    // A unique connection name keeps this run from colliding with Qt's default connection or with
    // another connection opened in the same process.
    const QString connection = QStringLiteral("cardbuilder-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QString error;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(partial);
        // If open fails, its error is kept and no table step runs.
        error = db.open() ? insertCards(db, deck, pictures) : db.lastError().text();
        if (error.isEmpty())
            error = insertSymbols(db, deck, symbols);
        if (error.isEmpty() && guide)
            error = writeGuideTables(db, *guide);
        // Closing before the rename means this connection no longer holds the file open while it
        // is moved.
        db.close();
    }
    // removeDatabase comes after the block so that the QSqlDatabase handle has already been
    // destroyed; Qt expects no handle to the connection to remain when it is removed.
    QSqlDatabase::removeDatabase(connection);

    if (error.isEmpty())
        error = moveIntoPlace(partial, path);
    // Any failure, including the move itself, deletes the partial file and leaves the target as it
    // was. The returned message is prefixed with the target path.
    if (!error.isEmpty()) {
        QFile::remove(partial);
        return QStringLiteral("%1: %2").arg(path, error);
    }
    return {};
}
