// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreChart.h"

#include "ChartLook.h"

#include "ProgressTexts.h"
#include "common/Theme.h"

#include <QtCharts/QDateTimeAxis>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <QStringList>
#include <iterator>
#include <set>

namespace {

QColor kindColour(StudyKind kind)
{
    // FlashCardRun falls through to silver.
    switch (kind) {
    case StudyKind::KeywordTest:
        return QColor(120, 200, 255);
    case StudyKind::DescriptionTest:
        return Theme::gold;
    case StudyKind::BothMeaningsRun:
        return QColor(236, 120, 200);
    case StudyKind::Review:
        return QColor(150, 230, 140);
    case StudyKind::FlashCardRun:
        break;
    }
    return Theme::silver;
}

// A point stands at noon of its day, so that days fall between the axis's day marks. Noon
// exists on every day; midnight does not where the clocks go forward at midnight.
qreal dayPosition(const QDate &day)
{
    return static_cast<qreal>(QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch());
}

// The legend's short names: the chart is narrow.
QString legendName(StudyKind kind)
{
    // FlashCardRun gets an empty name.
    switch (kind) {
    case StudyKind::KeywordTest:
        return QStringLiteral("Keywords");
    case StudyKind::DescriptionTest:
        return QStringLiteral("Descriptions");
    case StudyKind::BothMeaningsRun:
        return QStringLiteral("Both");
    case StudyKind::Review:
        return QStringLiteral("Reviews");
    case StudyKind::FlashCardRun:
        break;
    }
    return QString();
}

// Each level its own marker shape, so the points of the levels stay apart without colour.
constexpr QScatterSeries::MarkerShape levelShapes[] = {QScatterSeries::MarkerShapeCircle,
                                                       QScatterSeries::MarkerShapeRectangle,
                                                       QScatterSeries::MarkerShapeTriangle};

} // namespace

// Builds one line series per scored kind for its trend, plus three scatter series per kind, one
// per level, for the daily points. All of them attach to the shared day and percent axes. series_
// and points_ keep them for showScores().
ScoreChart::ScoreChart(QWidget *parent) : QChartView(parent)
{
    QChart *chart = ChartLook::newChart();

    days_ = new QDateTimeAxis;
    days_->setFormat(QStringLiteral("d MMM"));
    days_->setTickCount(4);
    percent_ = new QValueAxis;
    // The percent axis stays fixed at 0..100.
    percent_->setRange(0, 100);
    percent_->setTickCount(5);
    percent_->setLabelFormat(QStringLiteral("%d%"));
    ChartLook::styleAxis(days_);
    ChartLook::styleAxis(percent_);
    chart->addAxis(days_, Qt::AlignBottom);
    chart->addAxis(percent_, Qt::AlignLeft);

    for (const StudyKind kind : ScoredKinds) {
        auto *line = new QLineSeries;
        line->setName(legendName(kind));
        line->setPen(QPen(kindColour(kind), 2));
        chart->addSeries(line);
        line->attachAxis(days_);
        line->attachAxis(percent_);
        series_[kind] = line;
        for (int level = 0; level < 3; ++level) {
            auto *points = new QScatterSeries;
            // Scatter series carry full kind and level names, though the legend hides them below.
            points->setName(QStringLiteral("%1, %2").arg(kindName(kind), levelName(level)));
            points->setMarkerShape(levelShapes[level]);
            points->setMarkerSize(6);
            points->setColor(kindColour(kind).darker(115));
            points->setBorderColor(QColor(20, 16, 30));
            chart->addSeries(points);
            points->attachAxis(days_);
            points->attachAxis(percent_);
            points_[{kind, level}] = points;
        }
    }
    QLegend *legend = chart->legend();
    legend->setAlignment(Qt::AlignTop);
    legend->setLabelColor(Theme::silver);
    legend->setFont(Theme::textFont(7));
    // Scatter series are hidden from the legend, leaving one entry per kind.
    for (const auto &[key, points] : points_)
        for (QLegendMarker *marker : legend->markers(points))
            marker->setVisible(false);

    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("background: transparent"));
    setAccessibleName(QStringLiteral("Scores over time"));
}

// Returns nullptr for a kind outside ScoredKinds.
const QLineSeries *ScoreChart::series(StudyKind kind) const
{
    const auto found = series_.find(kind);
    return found == series_.end() ? nullptr : found->second;
}

const QScatterSeries *ScoreChart::points(StudyKind kind, int level) const
{
    const auto found = points_.find({kind, level});
    return found == points_.end() ? nullptr : found->second;
}

std::vector<std::pair<QDate, double>> ScoreChart::movingAverage(const std::vector<DailyScore> &scores, StudyKind kind,
                                                               int days)
{
    // Same-day entries first merge into a test-weighted sum.
    std::map<QDate, std::pair<double, int>> byDay; // the sum of percents weighted by tests, and the tests
    for (const DailyScore &score : scores)
        if (score.kind == kind) {
            auto &[sum, tests] = byDay[score.day];
            sum += score.percent * score.tests;
            tests += score.tests;
        }
    std::vector<std::pair<QDate, double>> averages;
    // For each day with scores, averages that day and the earlier ones fewer than `days` days
    // before it, weighted by tests. E.g. days 7: day 10 at 80% over 2 tests plus day 4 at 50% over
    // 1 gives (160 + 50) / 3 = 70%; day 3 would be 7 days back and drop out.
    for (auto day = byDay.begin(); day != byDay.end(); ++day) {
        double sum = 0;
        int tests = 0;
        // Walks back starting with this day itself. The map is ordered by date, so the first day
        // too far back ends the walk.
        for (auto back = std::make_reverse_iterator(std::next(day)); back != byDay.rend(); ++back) {
            if (back->first.daysTo(day->first) >= days)
                break;
            sum += back->second.first;
            tests += back->second.second;
        }
        // A day whose tests sum to zero averages to 0.
        averages.emplace_back(day->first, tests > 0 ? sum / tests : 0.0);
    }
    return averages;
}

QString ScoreChart::axisFormat(const QDate &first, const QDate &last)
{
    // The year is shown only when the range spans two years.
    return first.year() == last.year() ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy");
}

void ScoreChart::showScores(const std::vector<DailyScore> &scores)
{
    std::map<std::pair<StudyKind, int>, QList<QPointF>> points;
    QDate first, last;
    for (const DailyScore &score : scores) {
        // A level outside 0..2 is clamped onto the nearest level's series.
        points[{score.kind, std::clamp(score.level, 0, 2)}].append(QPointF(dayPosition(score.day), score.percent));
        if (!first.isValid() || score.day < first)
            first = score.day;
        if (!last.isValid() || score.day > last)
            last = score.day;
    }
    // Every scatter series is replaced, so a kind and level without scores is emptied; points[key]
    // yields an empty list for a missing key.
    for (auto &[key, series] : points_)
        series->replace(points[key]);
    for (auto &[kind, line] : series_) {
        QList<QPointF> trend;
        for (const auto &[day, percent] : movingAverage(scores, kind, TrendDays))
            trend.append(QPointF(dayPosition(day), percent));
        line->replace(trend);
        // A kind never tested has no place in the legend.
        for (QLegendMarker *marker : chart()->legend()->markers(line))
            marker->setVisible(!trend.isEmpty());
    }
    if (!first.isValid())
        first = last = QDate::currentDate();
    // A day's point stands in the middle of its day; the axis shows at least a few days around it.
    const QDate from = first.addDays(first.daysTo(last) < 6 ? -1 : 0);
    const QDate to = std::max(last.addDays(1), from.addDays(7));
    days_->setFormat(axisFormat(from, to));
    days_->setRange(from.startOfDay(), to.startOfDay());
    setAccessibleDescription(describe(scores));
}

// Writes one sentence per scored kind that has any score: its distinct days, its latest score with
// day and level, its trend on the last day and its best percent.
QString ScoreChart::describe(const std::vector<DailyScore> &scores)
{
    QStringList parts;
    const QDate today = QDate::currentDate();
    for (const StudyKind kind : ScoredKinds) {
        std::set<QDate> days;
        const DailyScore *latest = nullptr;
        double best = 0;
        for (const DailyScore &score : scores)
            if (score.kind == kind) {
                days.insert(score.day);
                // The >= means that, of several scores on the latest day, the last one in the
                // vector is reported.
                if (!latest || score.day >= latest->day)
                    latest = &score;
                best = std::max(best, score.percent);
            }
        if (!latest)
            continue;
        // trend can't be empty here, since this kind has a score, so back() is the average on its
        // latest day.
        const auto trend = movingAverage(scores, kind, TrendDays);
        parts << QStringLiteral("%1: %2 %3, latest %4% on %5 (%6), %7-day average %8%, best %9%")
                     .arg(kindName(kind))
                     .arg(days.size())
                     .arg(days.size() == 1 ? QStringLiteral("day") : QStringLiteral("days"))
                     .arg(qRound(latest->percent))
                     .arg(dayText(latest->day, today), levelName(latest->level))
                     .arg(TrendDays)
                     .arg(qRound(trend.back().second))
                     .arg(qRound(best));
    }
    // When no kind has a score, a fixed sentence stands in place of the parts.
    return parts.isEmpty() ? QStringLiteral("No test scores yet.") : parts.join(QStringLiteral(". ")) + QLatin1Char('.');
}
