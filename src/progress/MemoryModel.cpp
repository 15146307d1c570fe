// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace MemoryModel {
namespace {

// The default weights w0..w20 FSRS-6 publishes (fitted on many learners' reviews).
constexpr std::array<double, 21> w = {0.212,  1.2931, 2.3065, 8.2956, 6.4133, 0.8334, 3.0194,
                                      0.001,  1.8722, 0.1666, 0.796,  1.4835, 0.0614, 0.2629,
                                      1.6483, 0.6014, 1.8729, 0.5425, 0.0912, 0.0658, 0.1542};
// The last weight is the decay exponent of the recall curve, so factor() and recall() share the
// same shape parameter.
constexpr double decay = w[20];

// Chosen so that R(S, S) = (1 + f)^(-decay) = 0.9, which makes stability the number of days until
// recall falls to 90 %. The value is computed once, on the first call.
double factor()
{
    static const double value = std::pow(0.9, -1.0 / decay) - 1.0;
    return value;
}

double clampStability(double stability)
{
    return std::clamp(stability, MinStability, MaxStability);
}

double clampDifficulty(double difficulty)
{
    return std::clamp(difficulty, 1.0, 10.0);
}

int number(Grade grade)
{
    return static_cast<int>(grade);
}

// D0(G) = w4 - e^(w5 (G - 1)) + 1, before clamping (the mean reversion needs it unclamped).
double initialDifficulty(Grade grade)
{
    return w[4] - std::exp(w[5] * (number(grade) - 1)) + 1.0;
}

// The change -w6 (G - 3) shrinks linearly as D nears 10, then D is drawn a little
// towards the difficulty of a first Easy answer.
double nextDifficulty(double difficulty, Grade grade)
{
    // Good (3) gives no step and Again (1) adds 2 w6, which raises difficulty. At D = 10 the step
    // is multiplied by 0, so this step never carries D past 10.
    const double change = -w[6] * (number(grade) - 3);
    const double damped = difficulty + change * (10.0 - difficulty) / 9.0;
    return clampDifficulty(w[7] * initialDifficulty(Grade::Easy) + (1.0 - w[7]) * damped);
}

double stabilityAfterRecall(const Memory &memory, double recalled, Grade grade)
{
    const double hardPenalty = grade == Grade::Hard ? w[15] : 1.0;
    const double easyBonus = grade == Grade::Easy ? w[16] : 1.0;
    const double s = memory.stability;
    // The growth term is 0 when recall was 1 and is never negative, because difficulty is at most
    // 10 and recalled at most 1. A right answer therefore never lowers stability, and a review at
    // lower recall gains more.
    return s * (std::exp(w[8]) * (11.0 - memory.difficulty) * std::pow(s, -w[9])
                    * (std::exp(w[10] * (1.0 - recalled)) - 1.0) * hardPenalty * easyBonus
                + 1.0);
}

double stabilityAfterLapse(const Memory &memory, double recalled)
{
    const double s = memory.stability;
    const double forgotten = w[11] * std::pow(memory.difficulty, -w[12]) * (std::pow(s + 1.0, w[13]) - 1.0)
                             * std::exp(w[14] * (1.0 - recalled));
    // Never more than the same-day rule would leave after Again.
    return std::min(forgotten, s / std::exp(w[17] * w[18]));
}

double sameDayStability(const Memory &memory, Grade grade)
{
    // Again and Hard may lower stability. For Good and Easy the factor is floored at 1, so a
    // repeat on the same day never lowers it.
    double increase = std::exp(w[17] * (number(grade) - 3 + w[18])) * std::pow(memory.stability, -w[19]);
    if (grade >= Grade::Good)
        increase = std::max(increase, 1.0);
    return memory.stability * increase;
}

} // namespace

double recall(double elapsedDays, double stability)
{
    // Clamping stability keeps a default Memory, whose stability is 0, from dividing by zero. An
    // elapsed time of 0 gives recall 1.
    return std::pow(1.0 + factor() * std::max(elapsedDays, 0.0) / clampStability(stability), -decay);
}

double intervalDays(double stability, double retention)
{
    // This is the inverse of recall(). At retention 0.9 the bracket equals f, so the interval
    // equals the clamped stability.
    return clampStability(stability) / factor() * (std::pow(retention, -1.0 / decay) - 1.0);
}

Memory first(Grade grade)
{
    // The grade picks w0..w3 as the initial stability: Again takes w0, and Good takes w2 = 2.3065
    // days.
    return {clampStability(w[static_cast<std::size_t>(number(grade) - 1)]), clampDifficulty(initialDifficulty(grade))};
}

Memory next(const Memory &memory, double elapsedDays, Grade grade)
{
    // Clamping first lets a default memory, or one read with values out of range, go through the
    // formulas.
    const Memory before{clampStability(memory.stability), clampDifficulty(memory.difficulty)};
    Memory after;
    after.difficulty = nextDifficulty(before.difficulty, grade);
    // A negative elapsed time also takes the same-day rule.
    if (elapsedDays <= 0) {
        after.stability = sameDayStability(before, grade);
    } else {
        const double recalled = recall(elapsedDays, before.stability);
        after.stability = grade == Grade::Again ? stabilityAfterLapse(before, recalled)
                                                : stabilityAfterRecall(before, recalled, grade);
    }
    after.stability = clampStability(after.stability);
    return after;
}

} // namespace MemoryModel
