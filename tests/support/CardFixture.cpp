// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>

namespace CardFixture {

// Builds a white 6 x 10 picture with a different colour in each corner, so any flip or turn
// changes which corner holds which colour. It is encoded in the given format at quality 100.
QByteArray pictureBytes(const char *format)
{
    QImage image(6, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    image.setPixelColor(5, 0, Qt::green);
    image.setPixelColor(0, 9, Qt::yellow);
    image.setPixelColor(5, 9, Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

std::vector<FixtureCard> standardDeck()
{
    std::vector<FixtureCard> cards;
    const QByteArray picture = pictureBytes();
    // Builds 78 cards sharing one picture. Cards 1 to 22 are group 0, and the rest fall into
    // groups of 14: id 36 gives 1 + 13/14 = 1, and id 37 gives 1 + 14/14 = 2. Each card has seven
    // keywords of the form k<id>.<n>, so no two cards share one.
    for (int id = 1; id <= 78; ++id) {
        FixtureCard card;
        card.id = id;
        card.name = QStringLiteral("Card %1").arg(id);
        card.group = id <= 22 ? 0 : 1 + (id - 23) / 14;
        card.normalMeaning = QStringLiteral("Normal meaning of card %1").arg(id);
        card.reversedMeaning = QStringLiteral("Reversed meaning of card %1").arg(id);
        card.picture = picture;
        for (int k = 1; k <= 7; ++k)
            card.keywords << QStringLiteral("k%1.%2").arg(id).arg(k);
        cards.push_back(card);
    }
    return cards;
}

std::vector<FixtureCard> deckWithSharedKeywords()
{
    std::vector<FixtureCard> cards = standardDeck();
    // The second card gets the first card's seven keywords, so those keyword texts now belong to
    // two cards.
    cards[1].keywords = cards[0].keywords;
    return cards;
}

bool write(const QString &path, const std::vector<FixtureCard> &cards)
{
    // Any earlier file is removed, so the tables are created fresh.
    QFile::remove(path);
    // A unique connection name lets repeated calls, or calls from several tests, open their own
    // connection.
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery query(db);
        // Each step is chained with &&, so after the first failure no further statement runs and
        // false is returned.
        ok = ok
             && query.exec(QStringLiteral("CREATE TABLE tblCards (ID INTEGER PRIMARY KEY, Name TEXT, [Group] INTEGER,"
                                          " normalmeaning TEXT, reversedmeaning TEXT, PictureData BLOB)"))
             && query.exec(QStringLiteral("CREATE TABLE tblKeywords (ID INTEGER PRIMARY KEY, CardID INTEGER,"
                                          " Keyword TEXT)"));
        ok = ok && db.transaction();
        for (const FixtureCard &card : cards) {
            QSqlQuery insert(db);
            insert.prepare(QStringLiteral("INSERT INTO tblCards VALUES (?, ?, ?, ?, ?, ?)"));
            insert.addBindValue(card.id);
            insert.addBindValue(card.name);
            insert.addBindValue(card.group);
            insert.addBindValue(card.normalMeaning);
            insert.addBindValue(card.reversedMeaning);
            insert.addBindValue(card.picture);
            ok = ok && insert.exec();
            for (int k = 0; k < card.keywords.size(); ++k) {
                QSqlQuery keyword(db);
                keyword.prepare(QStringLiteral("INSERT INTO tblKeywords VALUES (?, ?, ?)"));
                // Keyword IDs are (card id - 1) * 7 + position + 1: card 1 gets 1 to 7 and card 2
                // gets 8 to 14. A card with more than seven keywords would reuse the next card's
                // IDs and fail on the primary key.
                keyword.addBindValue((card.id - 1) * 7 + k + 1);
                keyword.addBindValue(card.id);
                keyword.addBindValue(card.keywords[k]);
                ok = ok && keyword.exec();
            }
        }
        ok = ok && db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

// Runs the statements in order on a connection of its own, with no transaction. Statements before
// a failure stay applied, and none after it runs.
bool execute(const QString &path, const QStringList &statements)
{
    const QString name = QStringLiteral("fixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        ok = db.open();
        for (const QString &statement : statements) {
            QSqlQuery query(db);
            ok = ok && query.exec(statement);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

QStringList untypedCardTable()
{
    // Rebuilds tblCards with no declared column types, copying every row over in ID order;
    // tblKeywords is left as it is.
    return {QStringLiteral("ALTER TABLE tblCards RENAME TO typedCards"),
            QStringLiteral("CREATE TABLE tblCards (ID, Name, [Group], normalmeaning, reversedmeaning, PictureData)"),
            QStringLiteral("INSERT INTO tblCards SELECT * FROM typedCards ORDER BY ID"),
            QStringLiteral("DROP TABLE typedCards")};
}

} // namespace CardFixture
