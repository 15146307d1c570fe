// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class SettingsStore;

// The review's own choices, kept in a section of their own ("Review") of the settings
// store. A value missing, foreign or out of range reads as its default.
struct ReviewSettings
{
    double desiredRetention = 0.90; // 0.80..0.97
    int sessionSize = 20;           // 1..200 due items a session
    int newPerDay = 5;              // 0..50 new items a day
    int level = 0;                  // 0 beginner (3 options), 1 intermediate (5), 2 advanced (7)

    static ReviewSettings read(const SettingsStore &store);
    void write(SettingsStore &store) const;

    // The options a question shows (or the keywords to find) at the level.
    int optionCount() const { return 3 + 2 * level; }
};

inline constexpr const char *ReviewSection = "Review";
