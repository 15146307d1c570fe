// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipLayout.h"

std::vector<QPointF> pipPositions(int count)
{
    constexpr double left = 0.25, middle = 0.5, right = 0.75;
    constexpr double top = 0.14, bottom = 0.86;
    // With top 0.14 and bottom 0.86, third is 0.38 and twoThirds is 0.62, so the nine and ten
    // layouts get four evenly spaced rows.
    const double third = top + (bottom - top) / 3, twoThirds = top + 2 * (bottom - top) / 3;
    std::vector<QPointF> pips;
    // Appends one point in the left column and one in the right at height y, left first, so each
    // layout lists its points row by row from the top.
    auto pair = [&](double y) { pips.insert(pips.end(), {QPointF(left, y), QPointF(right, y)}); };
    switch (count) {
    case 1: pips = {{middle, 0.5}}; break;
    case 2: pips = {{middle, top}, {middle, bottom}}; break;
    case 3: pips = {{middle, top}, {middle, 0.5}, {middle, bottom}}; break;
    case 4: pair(top); pair(bottom); break;
    case 5: pair(top); pips.push_back({middle, 0.5}); pair(bottom); break;
    case 6: pair(top); pair(0.5); pair(bottom); break;
    case 7: pair(top); pips.push_back({middle, 0.32}); pair(0.5); pair(bottom); break;
    case 8: pair(top); pips.push_back({middle, 0.32}); pair(0.5); pips.push_back({middle, 0.68}); pair(bottom); break;
    case 9: pair(top); pair(third); pips.push_back({middle, 0.5}); pair(twoThirds); pair(bottom); break;
    case 10:
        pair(top); pips.push_back({middle, 0.26}); pair(third); pair(twoThirds); pips.push_back({middle, 0.74}); pair(bottom);
        break;
    // Any count outside 1 to 10, including zero and negatives, leaves the vector empty.
    default: break;
    }
    return pips;
}

double pipHeightShare(int count)
{
    // Zero and negative counts also land here and get the single symbol's large size; a count of 7
    // falls through to 0.21.
    if (count <= 1)
        return 0.62;
    if (count <= 3)
        return 0.27;
    if (count <= 6)
        return 0.25;
    if (count <= 8)
        return 0.21;
    return 0.19;
}
