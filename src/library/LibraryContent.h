// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A symbol of a card's picture and what it means; its place on the upright picture, as
// fractions of the picture's width and height, when the drawing knows it.
struct CardSymbol
{
    QString symbol;
    QString meaning;
    std::optional<QRectF> place;
};

struct ConfusableCard
{
    int cardId = 0;
    QString difference;
};

// One card as the library shows it: the deck's texts, the guide's and the picture's bytes.
struct LibraryCard
{
    int id = 0;
    QString name;
    int group = 0;
    int rank = 0; // the Major Arcana number, or Ace 0 to King 13
    QString upright;
    QString reversed;
    QStringList keywords;
    QStringList reversedKeywords;
    QString core;
    QString coreReversed;
    QString astrology;
    QString title;
    std::vector<ConfusableCard> confusables;
    std::vector<CardSymbol> symbols;
    QByteArray picture;

    bool isMajor() const { return group == 0; }
};

struct SuitEntry
{
    int group = 0;
    QString suit;
    QString element;
    QString area;
};

struct RankEntry
{
    int rank = 0;
    QString name;
    QString meaning;
    QString element; // courts only
};

struct OverviewPage
{
    QString key;
    QString title;
    QStringList paragraphs;
};

// Everything the library shows, read once from the card database. A database without the
// guide's tables or the symbol key is still shown, with what it has; an unreadable one gives
// no cards at all.
class LibraryContent
{
public:
    static LibraryContent load(const QString &databasePath);

    const std::vector<LibraryCard> &cards() const { return cards_; }
    const LibraryCard *card(int id) const;
    const std::vector<OverviewPage> &pages() const { return pages_; }
    const SuitEntry *suit(int group) const;
    const RankEntry *rank(int rank) const;
    const std::vector<RankEntry> &ranks() const { return ranks_; }

    // The card's correspondences, one line each: its suit's element and area of life, what
    // its number or rank stands for, a court's element pairing, a Major Arcana card's
    // astrology, and a numbered card's traditional title.
    QStringList correspondences(const LibraryCard &card) const;

    // The card's number as a learner may type it ("5", "five", "V"), for the search.
    static QStringList numberWords(const LibraryCard &card);

private:
    std::vector<LibraryCard> cards_;
    std::vector<SuitEntry> suits_;
    std::vector<RankEntry> ranks_;
    std::vector<OverviewPage> pages_;
};
