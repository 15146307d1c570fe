// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

// The one pseudo-random source of the program. Draws are uniform doubles in [0, 1);
// the two integer forms take the whole part of r * n (0..n-1) or that plus one (1..n).
class RandomSource
{
public:
    static constexpr std::uint64_t kFixedSeed = 0x5EED'7A20'7C4Du;

    explicit RandomSource(std::uint64_t seed = kFixedSeed) { reseed(seed); }

    void reseed(std::uint64_t seed) { engine_.seed(seed); }
    void reseedFromClock();

    double next() { return uniform_(engine_); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() * n); }
    int oneTo(int n) { return below(n) + 1; }

private:
    std::mt19937_64 engine_;
    std::uniform_real_distribution<double> uniform_{0.0, 1.0};
};
