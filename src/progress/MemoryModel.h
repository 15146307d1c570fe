// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How well a meaning is remembered, after the FSRS-6 memory model of the open
// spaced-repetition project with its published default weights:
//   - stability S: the days after which the chance of recall has fallen to 90 %;
//   - difficulty D: from 1 (easy) to 10 (hard), how slowly stability grows;
//   - recall R(t, S) = (1 + f t / S)^(-w20), f = 0.9^(-1 / w20) - 1, t in days.
// A review on the day of the previous one (t = 0) uses the model's same-day rule.
namespace MemoryModel {

enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

struct Memory
{
    double stability = 0; // days
    double difficulty = 0; // 1..10

    friend bool operator==(const Memory &, const Memory &) = default;
};

inline constexpr double MinStability = 0.01;
inline constexpr double MaxStability = 36500;

// The chance of recall `elapsedDays` after the last review (a negative time counts as none).
double recall(double elapsedDays, double stability);

// The days after the last review at which the chance of recall falls to `retention`.
double intervalDays(double stability, double retention);

// The memory after the first answer.
Memory first(Grade grade);

// The memory after an answer `elapsedDays` after the previous one; 0 means the same day.
Memory next(const Memory &memory, double elapsedDays, Grade grade);

} // namespace MemoryModel
