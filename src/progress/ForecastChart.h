// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtCharts/QChartView>
#include <vector>

QT_BEGIN_NAMESPACE
class QBarSet;
class QValueAxis;
QT_END_NAMESPACE

// How many meanings fall due on each of the coming days: one bar a day, today first.
class ForecastChart : public QChartView
{
    Q_OBJECT
public:
    explicit ForecastChart(QWidget *parent = nullptr);

    void showForecast(const std::vector<int> &dueByDay);
    const QBarSet *bars() const { return bars_; }

    // What the chart shows, in words.
    static QString describe(const std::vector<int> &dueByDay);

private:
    QBarSet *bars_ = nullptr;
    QValueAxis *days_ = nullptr;
    QValueAxis *counts_ = nullptr;
};
