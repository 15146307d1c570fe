// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QWidget>
#include <set>
#include <vector>

// A year of days at a glance: a column per week, a row per weekday, a gold square for
// each day with a test, a flash-card run or a review.
class StudyCalendar : public QWidget
{
    Q_OBJECT
public:
    explicit StudyCalendar(QWidget *parent = nullptr);

    void showDays(const std::vector<QDate> &studied, const QDate &today);
    bool isStudied(const QDate &day) const { return studied_.count(day) > 0; }
    // The first day the calendar shows (a Monday, a year back).
    QDate firstDay() const;

    static QString describe(const std::vector<QDate> &studied, const QDate &today);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::set<QDate> studied_;
    QDate today_;
};
