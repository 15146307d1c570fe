// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardBuilder.h"
#include "SampleDeck.h"
#include "SampleGuide.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

// A card database for the library's tests: the sample deck and guide (see SampleDeck.h and
// SampleGuide.h) with a few real words to look for, rank names, the suits' elements, and a symbol key
// for card 3 (the first symbol placed on the picture, the second not).
namespace LibraryFixture {

// The builder writes the symbol key of its drawn pictures; the fixture puts its own small key
// in its place, or leaves the database without one (as one built before keys existed).
inline bool replaceSymbols(const QString &database, bool withKey)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("library-fixture"));
        db.setDatabaseName(database);
        QSqlQuery query(db);
        ok = db.open() && query.exec(QStringLiteral("DROP TABLE IF EXISTS tblSymbols"));
        if (ok && withKey)
            ok = query.exec(QStringLiteral("CREATE TABLE tblSymbols (CardID INTEGER NOT NULL, Position INTEGER NOT NULL,"
                                           " Symbol TEXT NOT NULL, Meaning TEXT NOT NULL, X REAL, Y REAL, Width REAL,"
                                           " Height REAL, PRIMARY KEY (CardID, Position))"))
                 && query.exec(QStringLiteral("INSERT INTO tblSymbols VALUES (3, 1, 'pillars', 'Opposites held apart',"
                                              " 0.1, 0.2, 0.25, 0.5), (3, 2, 'veil', 'What is hidden', NULL, NULL, NULL, NULL)"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("library-fixture"));
    return ok;
}

// Writes the database into the folder; empty when it could not.
inline QString build(const QString &folder, bool withGuide = true)
{
    Deck deck = SampleDeck::cards();
    deck[11].name = QStringLiteral("Justice");
    deck[11].keywords[0] = QStringLiteral("fairness");
    deck[29].name = QStringLiteral("Eight of Cups");
    deck[39].upright = QStringLiteral("A homecoming under garlands.");
    Guide guide = SampleGuide::guide();
    // Digits only where a number is meant: keyword "k5.3" becomes "k5x3", and the ranks have names.
    for (CardEntry &card : deck)
        card.keywords.replaceInStrings(QStringLiteral("."), QStringLiteral("x"));
    for (auto &[id, card] : guide.cards)
        card.reversedKeywords.replaceInStrings(QStringLiteral("."), QStringLiteral("x"));
    const char *ranks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
                           "Page", "Knight", "Queen", "King"};
    for (GuideRank &rank : guide.ranks) {
        rank.name = QLatin1String(ranks[rank.rank]);
        rank.meaning = QStringLiteral("What the %1 stands for.").arg(rank.name);
    }
    guide.cards[12].reversedKeywords[0] = QStringLiteral("bias");
    const char *elements[] = {"water", "fire", "earth", "air"};
    for (GuideSuit &suit : guide.suits) {
        suit.element = QLatin1String(elements[suit.group - 1]);
        suit.area = QStringLiteral("the %1 area").arg(suit.element);
    }

    const QString cards = folder + QStringLiteral("/cards.json");
    const QString guidePath = folder + QStringLiteral("/guide.json");
    const QString database = folder + (withGuide ? QStringLiteral("/learn.dll") : QStringLiteral("/bare.dll"));
    if (!SampleDeck::writeJson(cards, SampleDeck::json(deck)) || !SampleDeck::writeJson(guidePath, SampleGuide::json(guide)))
        return {};
    if (!buildCardDatabase({cards, database, QString(), withGuide ? guidePath : QString()}).ok())
        return {};
    return replaceSymbols(database, withGuide) ? database : QString();
}

} // namespace LibraryFixture
