// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

enum class CourtRank { Page, Knight, Queen, King };

// Draws a court card in design units (200 wide, 260 tall, centred on the origin): the
// suit's element behind a figure whose pose tells the rank (the Page standing, the Knight
// on horseback, the Queen and the King on their own kinds of throne), dressed in the suit's
// colour and holding its symbol.
void drawCourtFigure(QPainter &p, int group, CourtRank rank);
