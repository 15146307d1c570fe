// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QByteArray>
#include <QString>

// The cards read from the JSON source file, or why they could not be read.
struct CardSource
{
    Deck cards;
    QString error; // empty when the file was read

    bool ok() const { return error.isEmpty(); }
};

// Reads an array of card objects {id, name, group, numeral, upright, reversed, keywords}.
CardSource readCardSource(const QString &path);
CardSource parseCardSource(const QByteArray &json, const QString &sourceName);
