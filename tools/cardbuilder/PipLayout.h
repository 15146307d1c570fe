// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPointF>
#include <vector>

// Where the suit symbols of a numbered card stand, for 1 to 10 symbols: points in the unit
// square (0,0 top-left to 1,1 bottom-right) in the familiar two- and three-column layouts.
// Other counts give no points.
std::vector<QPointF> pipPositions(int count);

// How tall each symbol is drawn, as a share of the scene's height, so that more symbols
// still fit without touching.
double pipHeightShare(int count);
