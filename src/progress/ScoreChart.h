// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressSummary.h"

#include <QtCharts/QChartView>
#include <map>

QT_BEGIN_NAMESPACE
class QDateTimeAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;
QT_END_NAMESPACE

// The learner's scores over time, in percent: a point per day, kind and level (each level its
// own marker shape) and, per kind, a line of the average over the last seven days.
class ScoreChart : public QChartView
{
    Q_OBJECT
public:
    explicit ScoreChart(QWidget *parent = nullptr);

    void showScores(const std::vector<DailyScore> &scores);

    const QLineSeries *series(StudyKind kind) const;
    const QScatterSeries *points(StudyKind kind, int level) const;
    const QDateTimeAxis *dayAxis() const { return days_; }

    static constexpr int TrendDays = 7;
    // Each day of the kind with its average score over the `days` days ending there (the
    // days' scores weighted by their tests).
    static std::vector<std::pair<QDate, double>> movingAverage(const std::vector<DailyScore> &scores, StudyKind kind,
                                                               int days);
    // The day axis's label format: with the year once the range reaches into another year.
    static QString axisFormat(const QDate &first, const QDate &last);

    // What the chart shows, in words: for each kind its number of days, latest and best score.
    static QString describe(const std::vector<DailyScore> &scores);

private:
    std::map<StudyKind, QLineSeries *> series_;
    std::map<std::pair<StudyKind, int>, QScatterSeries *> points_;
    QDateTimeAxis *days_ = nullptr;
    QValueAxis *percent_ = nullptr;
};
