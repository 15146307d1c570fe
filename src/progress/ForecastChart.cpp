// SPDX-License-Identifier: GPL-3.0-or-later
#include "ForecastChart.h"

#include "ChartLook.h"

#include "common/Theme.h"

#include <QStringList>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QValueAxis>
#include <algorithm>
#include <numeric>

ForecastChart::ForecastChart(QWidget *parent) : QChartView(parent)
{
    QChart *chart = ChartLook::newChart();
    // The chart holds a single series, so the legend would only repeat the title.
    chart->legend()->hide();

    bars_ = new QBarSet(QStringLiteral("Due"));
    bars_->setColor(Theme::gold);
    bars_->setBorderColor(Theme::gold.darker(140));
    auto *series = new QBarSeries;
    series->append(bars_);
    series->setBarWidth(0.8);
    chart->addSeries(series);

    days_ = new QValueAxis;
    days_->setLabelFormat(QStringLiteral("%d"));
    days_->setTitleText(QStringLiteral("days from today"));
    counts_ = new QValueAxis;
    counts_->setLabelFormat(QStringLiteral("%d"));
    for (QValueAxis *axis : {days_, counts_})
        ChartLook::styleAxis(axis);
    chart->addAxis(days_, Qt::AlignBottom);
    chart->addAxis(counts_, Qt::AlignLeft);
    series->attachAxis(days_);
    series->attachAxis(counts_);

    setChart(chart);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent"));
    setAccessibleName(QStringLiteral("Meanings due in the coming days"));
}

void ForecastChart::showForecast(const std::vector<int> &dueByDay)
{
    QList<qreal> values;
    for (const int count : dueByDay)
        values << count;
    // The old bars are removed first, so the set holds exactly one bar per day, with bar i at x =
    // i.
    bars_->remove(0, bars_->count());
    bars_->append(values);
    const int days = std::max(static_cast<int>(dueByDay.size()), 1);
    // The range from -0.5 to days - 0.5 centres each bar on its whole day: 14 days gives -0.5 to
    // 13.5. An empty forecast still gets a one-day range.
    days_->setRange(-0.5, days - 0.5);
    days_->setTickCount(4);
    const int highest = dueByDay.empty() ? 0 : *std::max_element(dueByDay.begin(), dueByDay.end());
    // The count axis reaches at least 4, so a forecast with one or two due is not stretched to the
    // full height. The tick count the next line sets always comes to 5.
    counts_->setRange(0, std::max(highest, 4));
    counts_->setTickCount(std::min(std::max(highest, 4), 4) + 1);
    // The spoken description is renewed with the bars, so a screen reader reads what is shown.
    setAccessibleDescription(describe(dueByDay));
}

QString ForecastChart::describe(const std::vector<int> &dueByDay)
{
    const int total = std::accumulate(dueByDay.begin(), dueByDay.end(), 0);
    if (total == 0)
        return QStringLiteral("Nothing falls due in the next %1 days.").arg(dueByDay.size());
    QStringList days;
    for (std::size_t day = 0; day < dueByDay.size(); ++day) {
        if (dueByDay[day] == 0)
            continue;
        // For example, {0, 3, 0, 2} gives "5 due in the next 4 days: 3 tomorrow, 2 in 3 days."
        const QString when = day == 0   ? QStringLiteral("today")
                             : day == 1 ? QStringLiteral("tomorrow")
                                        : QStringLiteral("in %1 days").arg(day);
        days << QStringLiteral("%1 %2").arg(dueByDay[day]).arg(when);
    }
    return QStringLiteral("%1 due in the next %2 days: %3.").arg(total).arg(dueByDay.size()).arg(days.join(QStringLiteral(", ")));
}
