// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideDatabaseWriter.h"

#include "CardEntry.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <initializer_list>

namespace {

// An empty text becomes a null QVariant, which binds as SQL NULL. The optional Astrology, Title
// and rank Element columns then hold NULL rather than an empty string.
QVariant orNull(const QString &text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

// Prepares one insert and runs it for each row; remembers the first failure.
class RowWriter
{
public:
    // The statement is prepared once here and reused for every row. Whether preparing worked is
    // kept, so each later write fails at once if it did not.
    RowWriter(QSqlDatabase &db, const QString &statement) : query_(db) { prepared_ = query_.prepare(statement); }

    // Values are bound by position in the order given, so each list must follow the table's column
    // order.
    bool write(std::initializer_list<QVariant> values)
    {
        if (!prepared_)
            return false;
        for (const QVariant &value : values)
            query_.addBindValue(value);
        return query_.exec();
    }

    // This reports the query's last error, which also covers a failed prepare.
    QString error() const { return query_.lastError().text(); }

private:
    QSqlQuery query_;
    bool prepared_ = false;
};

// The CREATE statements run one at a time and stop at the first failure, returning its text; for
// example, when a table already exists. Group is bracketed in tblSuits because GROUP is an SQL
// keyword.
QString createTables(QSqlDatabase &db)
{
    const char *statements[] = {
        "CREATE TABLE tblGuideCards (CardID INTEGER PRIMARY KEY, CoreUpright TEXT NOT NULL,"
        " CoreReversed TEXT NOT NULL, Astrology TEXT, Title TEXT)",
        "CREATE TABLE tblReversedKeywords (ID INTEGER PRIMARY KEY, CardID INTEGER NOT NULL, Keyword TEXT NOT NULL)",
        "CREATE TABLE tblConfusions (CardID INTEGER NOT NULL, OtherCardID INTEGER NOT NULL,"
        " Difference TEXT NOT NULL, PRIMARY KEY (CardID, OtherCardID))",
        "CREATE TABLE tblSuits ([Group] INTEGER PRIMARY KEY, Suit TEXT NOT NULL, Element TEXT NOT NULL,"
        " Area TEXT NOT NULL)",
        "CREATE TABLE tblRanks (Rank INTEGER PRIMARY KEY, Name TEXT NOT NULL, Meaning TEXT NOT NULL, Element TEXT)",
        "CREATE TABLE tblGuidePages (ID INTEGER PRIMARY KEY, PageKey TEXT NOT NULL, Title TEXT NOT NULL,"
        " Body TEXT NOT NULL)"};
    QSqlQuery query(db);
    for (const char *statement : statements)
        if (!query.exec(QLatin1String(statement)))
            return query.lastError().text();
    return {};
}

QString insertRows(QSqlDatabase &db, const Guide &guide)
{
    RowWriter cards(db, QStringLiteral("INSERT INTO tblGuideCards VALUES (?, ?, ?, ?, ?)"));
    RowWriter keywords(db, QStringLiteral("INSERT INTO tblReversedKeywords VALUES (?, ?, ?)"));
    for (const auto &[id, card] : guide.cards) {
        if (!cards.write({id, card.core, card.coreReversed, orNull(card.astrology), orNull(card.title)}))
            return QStringLiteral("card %1: %2").arg(id).arg(cards.error());
        for (int k = 0; k < card.reversedKeywords.size(); ++k)
            if (!keywords.write({DeckShape::keywordId(id, k + 1), id, card.reversedKeywords[k]}))
                return QStringLiteral("card %1, reversed keyword %2: %3").arg(id).arg(k + 1).arg(keywords.error());
    }
    RowWriter confusions(db, QStringLiteral("INSERT INTO tblConfusions VALUES (?, ?, ?)"));
    // Each pair is stored in both directions, so a lookup by either card finds it. A pair listed
    // twice breaks the (CardID, OtherCardID) primary key and stops the write.
    for (const GuideConfusion &pair : guide.confusions)
        if (!confusions.write({pair.first, pair.second, pair.difference})
            || !confusions.write({pair.second, pair.first, pair.difference}))
            return QStringLiteral("the pair %1 and %2: %3").arg(pair.first).arg(pair.second).arg(confusions.error());
    RowWriter suits(db, QStringLiteral("INSERT INTO tblSuits VALUES (?, ?, ?, ?)"));
    for (const GuideSuit &suit : guide.suits)
        if (!suits.write({suit.group, suit.suit, suit.element, suit.area}))
            return suits.error();
    RowWriter ranks(db, QStringLiteral("INSERT INTO tblRanks VALUES (?, ?, ?, ?)"));
    for (const GuideRank &rank : guide.ranks)
        if (!ranks.write({rank.rank, rank.name, rank.meaning, orNull(rank.element)}))
            return ranks.error();
    RowWriter pages(db, QStringLiteral("INSERT INTO tblGuidePages VALUES (?, ?, ?, ?)"));
    // Pages are numbered 1, 2, 3 and so on in guide order, by pre-increment.
    int pageId = 0;
    for (const GuidePage &page : guide.pages)
        if (!pages.write({++pageId, page.key, page.title, page.paragraphs.join(QStringLiteral("\n\n"))}))
            return pages.error();
    return {};
}

} // namespace

QString writeGuideTables(QSqlDatabase &db, const Guide &guide)
{
    // The tables are created before the transaction starts. A later rollback therefore removes
    // only the inserted rows.
    QString error = createTables(db);
    if (!error.isEmpty())
        return error;
    if (!db.transaction())
        return db.lastError().text();
    error = insertRows(db, guide);
    if (!error.isEmpty()) {
        // Rolling back keeps any rows already inserted from staying in the database once a later
        // row has failed.
        db.rollback();
        return error;
    }
    // A failed commit returns the database's error; success returns an empty text.
    return db.commit() ? QString() : db.lastError().text();
}
