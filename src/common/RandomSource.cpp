// SPDX-License-Identifier: GPL-3.0-or-later
#include "RandomSource.h"

#include <chrono>

// The clock's tick count replaces the fixed seed, so each run draws differently.
void RandomSource::reseedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    reseed(static_cast<std::uint64_t>(ticks));
}
