// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GuideSource.h"

#include <QString>

class QSqlDatabase;

// Writes the guide into its own tables of the card database, in one transaction, leaving the
// deck's tables as they are:
//   tblGuideCards (CardID, CoreUpright, CoreReversed, Astrology, Title)
//   tblReversedKeywords (ID, CardID, Keyword): keyword k of card c numbered (c - 1) * 7 + k
//   tblConfusions (CardID, OtherCardID, Difference): each pair in both directions
//   tblSuits ([Group], Suit, Element, Area), tblRanks (Rank, Name, Meaning, Element)
//   tblGuidePages (ID, PageKey, Title, Body): paragraphs separated by a blank line
// Returns an empty text on success, else the reason.
QString writeGuideTables(QSqlDatabase &db, const Guide &guide);
