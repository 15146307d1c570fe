// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChartLook.h"

#include "common/Theme.h"

#include <QGraphicsLayout>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QChart>

namespace ChartLook {

QChart *newChart()
{
    auto *chart = new QChart;
    // Only the plot area is filled, in a dark colour at alpha 170 of 255, so the panel's own
    // ground shows through around it.
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setPlotAreaBackgroundBrush(QColor(10, 8, 16, 170));
    chart->setMargins(QMargins(2, 2, 2, 2));
    // Clearing the layout's margins on top of the 2-pixel chart margins lets the plot fill nearly
    // the whole view.
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);
    return chart;
}

void styleAxis(QAbstractAxis *axis)
{
    axis->setLabelsColor(Theme::silver);
    axis->setLabelsFont(Theme::textFont(7));
    axis->setTitleFont(Theme::textFont(7));
    axis->setLinePenColor(QColor(150, 115, 20));
    // The grid uses gold at alpha 40, so it stays faint behind the data.
    axis->setGridLineColor(QColor(255, 199, 6, 40));
    axis->setTitleBrush(Theme::silver);
}

} // namespace ChartLook
