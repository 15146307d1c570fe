// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreChart.h"

#include "ProgressTexts.h"
#include "common/Theme.h"

#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <QGraphicsLayout>
#include <QStringList>

namespace {

QColor kindColour(StudyKind kind)
{
    switch (kind) {
    case StudyKind::KeywordTest:
        return QColor(120, 200, 255);
    case StudyKind::DescriptionTest:
        return Theme::gold;
    case StudyKind::BothMeaningsRun:
        return QColor(236, 120, 200);
    case StudyKind::FlashCardRun:
        break;
    }
    return Theme::silver;
}

// A point stands at noon of its day, so that days fall between the axis's day marks.
qreal dayPosition(const QDate &day)
{
    return static_cast<qreal>(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
}

void styleAxis(QAbstractAxis *axis)
{
    axis->setLabelsColor(Theme::silver);
    axis->setLabelsFont(Theme::textFont(7));
    axis->setLinePenColor(QColor(150, 115, 20));
    axis->setGridLineColor(QColor(255, 199, 6, 40));
    axis->setTitleBrush(Theme::silver);
}

} // namespace

ScoreChart::ScoreChart(QWidget *parent) : QChartView(parent)
{
    auto *chart = new QChart;
    chart->setBackgroundVisible(false);
    chart->setPlotAreaBackgroundVisible(true);
    chart->setPlotAreaBackgroundBrush(QColor(10, 8, 16, 170));
    chart->setMargins(QMargins(2, 2, 2, 2));
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    chart->setAnimationOptions(QChart::NoAnimation);

    days_ = new QDateTimeAxis;
    days_->setFormat(QStringLiteral("d MMM"));
    days_->setTickCount(4);
    percent_ = new QValueAxis;
    percent_->setRange(0, 100);
    percent_->setTickCount(5);
    percent_->setLabelFormat(QStringLiteral("%d%"));
    styleAxis(days_);
    styleAxis(percent_);
    chart->addAxis(days_, Qt::AlignBottom);
    chart->addAxis(percent_, Qt::AlignLeft);

    for (const StudyKind kind : ScoredKinds) {
        auto *line = new QLineSeries;
        line->setName(kindName(kind));
        QPen pen(kindColour(kind), 2);
        line->setPen(pen);
        line->setPointsVisible(true);
        chart->addSeries(line);
        line->attachAxis(days_);
        line->attachAxis(percent_);
        series_[kind] = line;
    }
    QLegend *legend = chart->legend();
    legend->setAlignment(Qt::AlignTop);
    legend->setLabelColor(Theme::silver);
    legend->setFont(Theme::textFont(7));

    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent"));
    setAccessibleName(QStringLiteral("Scores over time"));
}

const QLineSeries *ScoreChart::series(StudyKind kind) const
{
    const auto found = series_.find(kind);
    return found == series_.end() ? nullptr : found->second;
}

void ScoreChart::showScores(const std::vector<DailyScore> &scores)
{
    std::map<StudyKind, QList<QPointF>> points;
    QDate first, last;
    for (const DailyScore &score : scores) {
        points[score.kind].append(QPointF(dayPosition(score.day), score.percent));
        if (!first.isValid() || score.day < first)
            first = score.day;
        if (!last.isValid() || score.day > last)
            last = score.day;
    }
    for (auto &[kind, line] : series_) {
        line->replace(points[kind]);
        // A kind never tested has no place in the legend.
        for (QLegendMarker *marker : chart()->legend()->markers(line))
            marker->setVisible(!points[kind].isEmpty());
    }
    if (!first.isValid())
        first = last = QDate::currentDate();
    // A day's point stands in the middle of its day; the axis shows at least a few days around it.
    const QDate from = first.addDays(first.daysTo(last) < 6 ? -1 : 0);
    const QDate to = std::max(last.addDays(1), from.addDays(7));
    days_->setRange(QDateTime(from, QTime(0, 0)), QDateTime(to, QTime(0, 0)));
    setAccessibleDescription(describe(scores));
}

QString ScoreChart::describe(const std::vector<DailyScore> &scores)
{
    QStringList parts;
    for (const StudyKind kind : ScoredKinds) {
        int days = 0;
        const DailyScore *latest = nullptr;
        double best = 0;
        for (const DailyScore &score : scores)
            if (score.kind == kind) {
                ++days;
                latest = &score;
                best = std::max(best, score.percent);
            }
        if (!latest)
            continue;
        parts << QStringLiteral("%1: %2 %3, latest %4% on %5, best %6%")
                     .arg(kindName(kind))
                     .arg(days)
                     .arg(days == 1 ? QStringLiteral("day") : QStringLiteral("days"))
                     .arg(qRound(latest->percent))
                     .arg(dayText(latest->day))
                     .arg(qRound(best));
    }
    return parts.isEmpty() ? QStringLiteral("No test scores yet.") : parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}
