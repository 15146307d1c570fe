// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// A small card database with the program's schema, written into a test's temporary folder.
struct FixtureCard
{
    int id = 0;
    QString name;
    int group = 0;
    QString normalMeaning;
    QString reversedMeaning;
    QByteArray picture;
    QStringList keywords; // numbered (id - 1) * 7 + k in the keyword table
};

namespace CardFixture {

// The full 78-card deck in table order: 22 Major Arcana, then Cups, Wands, Pentacles,
// Swords, 14 each. Names are "Card <id>", descriptions "Normal meaning of card <id>" and
// "Reversed meaning of card <id>", keywords "k<id>.<k>", pictures tiny PNGs whose top-left
// pixel is red and bottom-right pixel is blue.
std::vector<FixtureCard> standardDeck();

// The standard deck, except that card 2 has the same seven keyword texts as card 1: a keyword
// text is not unique to one card.
std::vector<FixtureCard> deckWithSharedKeywords();

// A 6 x 10 picture in the format ("PNG", "JPG", "BMP", "GIF") with four coloured corners.
QByteArray pictureBytes(const char *format = "PNG");

// Writes the cards (and their keywords) as a new database file; true on success.
bool write(const QString &path, const std::vector<FixtureCard> &cards);

// Runs the statements on the database file in turn; true when all of them succeed.
bool execute(const QString &path, const QStringList &statements);

// Statements that give tblCards columns without types, so a damaging statement can put any
// value (a text ID, a duplicate ID, no ID) into any field; the rows keep their order.
QStringList untypedCardTable();

} // namespace CardFixture
