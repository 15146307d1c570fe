// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyCalendar.h"

#include "ProgressTexts.h"
#include "common/Theme.h"

#include <QLocale>
#include <QPainter>

namespace {
// 53 columns hold the 52 whole weeks back plus the partial week that contains today.
constexpr int weeks = 53;
}

StudyCalendar::StudyCalendar(QWidget *parent) : QWidget(parent), today_(QDate::currentDate())
{
    setAccessibleName(QStringLiteral("Days studied in the last year"));
    setFocusPolicy(Qt::TabFocus);
}

QDate StudyCalendar::firstDay() const
{
    // Goes back 52 weeks and then to that week's Monday (dayOfWeek is 1 for Monday). Example: a
    // Wednesday gives yearAgo.addDays(1 - 3), the Monday two days earlier.
    const QDate yearAgo = today_.addDays(-(weeks - 1) * 7);
    return yearAgo.addDays(1 - yearAgo.dayOfWeek());
}

void StudyCalendar::showDays(const std::vector<QDate> &studied, const QDate &today)
{
    // The set drops repeated days, so painting marks each day once.
    studied_ = std::set<QDate>(studied.begin(), studied.end());
    today_ = today;
    setAccessibleDescription(describe(studied, today));
    update();
}

QString StudyCalendar::describe(const std::vector<QDate> &studied, const QDate &today)
{
    if (studied.empty())
        return QStringLiteral("No day studied in the last year.");
    // The latest studied day comes from max_element, since the input is not required to be sorted.
    return QStringLiteral("Studied on %1 of the last 365 days, most recently %2.")
        .arg(studied.size())
        .arg(dayText(*std::max_element(studied.begin(), studied.end()), today));
}

void StudyCalendar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int labelHeight = 12;
    // The cell fits both the width and the height, never below 2 pixels. Example: a 300×100 widget
    // gives min(296 / 53, 84 / 7) = min(5, 12) = 5.
    const int cell = std::max(2, std::min((width() - 4) / weeks, (height() - labelHeight - 4) / 7));
    // Any width left over is split on both sides, so the grid stays centred.
    const int left = (width() - cell * weeks) / 2;
    const int top = labelHeight + 2;
    painter.setFont(Theme::textFont(7));
    painter.setPen(Theme::silver);
    const QDate first = firstDay();
    int lastMonth = -1;
    for (int week = 0; week < weeks; ++week) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            const QDate day = first.addDays(week * 7 + weekday);
            // Days after today in the last column are not drawn; only the final week can reach
            // past today.
            if (day > today_)
                break;
            // Drawing one pixel short of the cell leaves a gap between squares.
            const QRect square(left + week * cell, top + weekday * cell, cell - 1, cell - 1);
            painter.fillRect(square, isStudied(day) ? Theme::gold : QColor(60, 52, 76));
            if (day == today_) {
                painter.setPen(Theme::silver);
                painter.drawRect(square.adjusted(0, 0, -1, -1));
            }
        }
        const QDate monday = first.addDays(week * 7);
        // A month is labelled over its first Monday (day 1 to 7) and only once; the last two
        // columns get no label.
        if (monday.month() != lastMonth && monday.day() <= 7 && week < weeks - 2) {
            lastMonth = monday.month();
            painter.setPen(Theme::silver);
            // The C locale gives the same month abbreviations whatever the system language is.
            painter.drawText(QPoint(left + week * cell, labelHeight - 2),
                             QLocale::c().toString(monday, QStringLiteral("MMM")));
        }
    }
}
