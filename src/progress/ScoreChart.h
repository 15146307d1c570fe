// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressSummary.h"

#include <QtCharts/QChartView>
#include <map>

QT_BEGIN_NAMESPACE
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;
QT_END_NAMESPACE

// The learner's scores over time: one line per kind of test, a point per day, in percent.
class ScoreChart : public QChartView
{
    Q_OBJECT
public:
    explicit ScoreChart(QWidget *parent = nullptr);

    void showScores(const std::vector<DailyScore> &scores);

    const QLineSeries *series(StudyKind kind) const;

    // What the chart shows, in words: for each kind its number of days, latest and best score.
    static QString describe(const std::vector<DailyScore> &scores);

private:
    std::map<StudyKind, QLineSeries *> series_;
    QDateTimeAxis *days_ = nullptr;
    QValueAxis *percent_ = nullptr;
};
