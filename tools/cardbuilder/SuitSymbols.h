// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>

class QPainter;

// Draws the symbol of a suit (group 1 cup, 2 wand, 3 pentacle, 4 sword), upright, centred
// on the point and the given height tall. Every symbol has a plain top and bottom (the cup's
// mouth, the wand's budding tip, the pentacle's upper star point, the sword's point), so a
// turned card shows its symbols upside down.
void drawSuitSymbol(QPainter &p, int group, QPointF centre, double height);
