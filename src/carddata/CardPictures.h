// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CardPictureBox;
class Recordset;

// Loads the picture stored in the field of the recordset's current row into the box.
// On any failure the box shows no picture and the result is false.
bool LoadFieldPicture(CardPictureBox *target, const Recordset &recordset, const QString &fieldName);

// Turns the box's whole inner area by 180 degrees; turning twice gives the first picture back.
void TurnPicture180(CardPictureBox *box);
