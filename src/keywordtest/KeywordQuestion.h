// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "carddata/Connection.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

class RandomSource;

// The panel has twenty keyword rows; every card has seven keywords.
inline constexpr int KeywordBoxCount = 20;
inline constexpr int KeywordsPerCard = 7;

// How many keyword boxes a question uses and how many of them hold the card's own keywords.
struct KeywordLevel
{
    qint32 LastKeywordBox = 6;
    qint32 LastCorrectSlot = 2;

    int boxesInUse() const { return LastKeywordBox + 1; }
    int keywordsToPick() const { return LastCorrectSlot + 1; }
};

// The level from the stored "Level" text: 0 Beginner (7 boxes, 3 to pick), 1 Intermediate
// (12, 5), any other number Advanced (20, 7); a text that is no number means Beginner.
KeywordLevel keywordLevel(const QString &storedLevel);

// Element i is the box that shows the card's keyword i + 1: distinct boxes, each chosen
// uniformly among the boxes in use.
std::vector<qint32> PlaceCardKeywords(const KeywordLevel &level, RandomSource &random);

// The card's keywords 1 to 7 by their numbering; one that cannot be read is empty.
QStringList readCardKeywords(const ConnectionPtr &connection, qint32 cardId);

// The keyword texts of every other card, one per row; a row that cannot be read is empty.
QStringList readOtherCardsKeywords(const ConnectionPtr &connection, qint32 cardId);

// Twenty wrong keywords, each drawn uniformly from the other cards' rows, never one of the
// card's own keywords, never empty, never the same text twice. When the rows run out of such
// texts, the remaining elements stay empty.
std::array<QString, KeywordBoxCount> drawWrongKeywords(const QStringList &ownKeywords,
                                                       const QStringList &otherKeywords, RandomSource &random);

// What one question shows: the text of every box, and as element i the box that holds the
// card's keyword i + 1; -1 when that keyword could not be read, so its empty box scores nothing.
struct KeywordQuestion
{
    std::array<QString, KeywordBoxCount> captions;
    std::vector<qint32> correctSlots;
};

// Places the card's first keywords in random boxes and fills every other box with a wrong one.
KeywordQuestion composeKeywordQuestion(const ConnectionPtr &connection, qint32 cardId, const KeywordLevel &level,
                                       RandomSource &random);
