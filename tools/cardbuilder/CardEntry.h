// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// One card as the source file describes it. Keyword k (from 1) of card c gets the
// identifier (c - 1) * 7 + k when the database is written.
struct CardEntry
{
    int id = 0;
    QString name;
    int group = 0;
    QString numeral; // Roman numeral of a Major Arcana card, shown on its picture
    QString upright;
    QString reversed;
    QStringList keywords;
};

using Deck = std::vector<CardEntry>;

// How messages name a card: card 12 "Justice", or card 12 when it has no name.
QString cardLabel(const CardEntry &card);

namespace DeckShape {
inline constexpr int cardCount = 78;
inline constexpr int keywordsPerCard = 7;
inline constexpr int groupCount = 5;
inline constexpr int majorGroup = 0;

// Cards each group must hold: 22 Major Arcana, then 14 of each suit.
inline constexpr int cardsInGroup(int group) { return group == majorGroup ? 22 : 14; }

inline constexpr int keywordId(int cardId, int keywordNumber) { return (cardId - 1) * keywordsPerCard + keywordNumber; }

// "Major Arcana", "Cups", "Wands", "Pentacles", "Swords".
QString groupName(int group);
} // namespace DeckShape
