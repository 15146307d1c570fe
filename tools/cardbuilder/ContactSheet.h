// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <vector>

// Card pictures on one sheet, row by row: the quickest way to see the whole deck at once
// and to compare cards that should look unlike.
QImage contactSheet(const std::vector<QImage> &pictures, int columns, double scale);
