// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressSummary.h"

#include <algorithm>

int currentStreak(const std::vector<QDate> &daysNewestFirst, const QDate &today)
{
    QDate expected;
    int streak = 0;
    for (const QDate &day : daysNewestFirst) {
        if (day > today)
            continue; // a clock set back leaves days ahead of today; they break nothing
        if (!expected.isValid())
            expected = day == today ? today : today.addDays(-1);
        if (day != expected)
            break;
        ++streak;
        expected = expected.addDays(-1);
    }
    return streak;
}
