// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardEntry.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

// The drawn picture of a card: twice the size of the program's card boxes, so it stays
// sharp when the box scales it.
namespace CardArt {

inline constexpr QSize pictureSize{222, 384};

// Draws the card's picture: its numeral or rank in the arched header, an emblem (Major
// Arcana), suit symbols in a pip layout (Ace to Ten) or a figure (Page to King), and its
// name on the plate below. rankInGroup is the card's place in its group from 0: the Major
// Arcana number, or Ace 0 to King 13 in a suit. The same card always gives the same picture.
QImage drawCard(const CardEntry &card, int rankInGroup);

// The picture as PNG bytes.
QByteArray pngBytes(const QImage &image);

} // namespace CardArt
