// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

enum class CourtRank { Page, Knight, Queen, King };

// Draws a court card's figure in design units (200 wide, 260 tall, centred on the origin):
// a robed bust in the suit's colours, crowned, capped or helmeted by rank, holding the
// suit's symbol to one side.
void drawCourtFigure(QPainter &p, int group, CourtRank rank);
