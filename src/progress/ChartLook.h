// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractAxis;
class QChart;

// The one look of the progress panel's charts: a dark plot area on the panel's starry
// ground, small silver labels and faint gold grid lines.
namespace ChartLook {

// A chart with no background of its own, tight margins and no animation.
QChart *newChart();
void styleAxis(QAbstractAxis *axis);

} // namespace ChartLook
