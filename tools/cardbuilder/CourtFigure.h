// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QPainter;

enum class CourtRank { Page, Knight, Queen, King };

// Draws a court card in design units (200 wide, 260 tall, centred on the origin): the
// suit's element behind a figure whose pose tells the rank (the Page standing, the Knight
// on horseback, the Queen and the King on their own kinds of throne) and, within the rank,
// the suit (each its own posture, gait, throne and traditional details), dressed in the
// suit's colour and holding its symbol.
void drawCourtFigure(QPainter &p, int group, CourtRank rank);

// Each rank's four figures, in their own files: the Pages and Knights, the Queens and Kings.
void drawPage(QPainter &p, int group, const QColor &robe);
void drawKnight(QPainter &p, int group, const QColor &robe);
void drawQueen(QPainter &p, int group, const QColor &robe);
void drawKing(QPainter &p, int group, const QColor &robe);
