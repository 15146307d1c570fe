// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"
#include "SymbolKey.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

// One run of the builder: from the source file (and optionally a folder of the user's own
// pictures) to the card database.
struct BuildRequest
{
    QString cardsPath;
    QString outputPath;
    QString pictureFolder; // empty: every picture is drawn
    QString guidePath;     // empty: the database holds no guide
};

struct BuildReport
{
    QStringList errors;           // why nothing was written; empty on success
    QList<int> cardsWithOwnPicture; // IDs whose picture came from the folder
    QStringList ignoredFiles;     // files in the folder that name no card

    bool ok() const { return errors.isEmpty(); }
};

BuildReport buildCardDatabase(const BuildRequest &request);

// Each card's place in its own group, from 0: the Major Arcana number, or Ace 0 to King 13.
std::vector<int> ranksInGroups(const Deck &deck);

// The drawn picture of every card of a valid deck, as PNG bytes.
std::vector<QByteArray> drawnPictures(const Deck &deck);

// Draws a card and joins its symbol key with what the drawing marked; a key line naming a
// symbol the picture does not draw goes to problems.
struct DrawnCard
{
    QByteArray picture; // PNG bytes
    std::vector<KeyedSymbol> symbols;
};
DrawnCard drawCardWithKey(const CardEntry &card, int rankInGroup, QStringList &problems);
