// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"
#include "GuideSource.h"
#include "SymbolKey.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Writes the card database: tblCards (ID, Name, [Group], normalmeaning, reversedmeaning,
// PictureData) and tblKeywords (ID, CardID, Keyword), keyword k of card c numbered
// (c - 1) * 7 + k, and tblSymbols (CardID, Position, Symbol, Meaning, X, Y, Width, Height),
// the symbol key of each card in order from position 1, its place as fractions of the
// upright picture or NULL. pictures[i] and symbols[i] belong to deck[i]. The file is written
// beside the target and moved into place only when complete, so a failed run leaves any
// earlier database untouched. With a guide, its tables are written too (see GuideDatabaseWriter.h).
// Returns an empty text on success, else the reason.
QString writeCardDatabase(const QString &path, const Deck &deck, const std::vector<QByteArray> &pictures,
                          const std::vector<std::vector<KeyedSymbol>> &symbols = {}, const Guide *guide = nullptr);

// Puts the complete file in the target's place in one step, replacing any earlier file:
// whoever looks finds the old database or the new one, never none. Empty on success,
// else the reason; the target is then as it was.
QString moveIntoPlace(const QString &complete, const QString &target);
