// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QImage>

// Every drawn card of a deck on one sheet, in deck order, row by row: the quickest way to
// see the whole deck at once and to compare cards that should look unlike.
QImage contactSheet(const Deck &deck, int columns, double scale);
