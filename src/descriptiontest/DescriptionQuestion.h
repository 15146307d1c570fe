// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>
#include <optional>
#include <vector>

class Recordset;
class RandomSource;

// The test window has seven option controls; a question uses those from low to high.
inline constexpr int OptionSlots = 7;

struct OptionRange
{
    int low = 0;
    int high = 2;

    int count() const { return high - low + 1; }
    bool contains(int index) const { return index >= low && index <= high; }
};

// Level 0 gives three options, 1 five, any other number seven; a level that is no number three.
OptionRange optionRangeForLevel(std::optional<int> level);

// The place of the right description; every option in use is equally likely.
int drawCorrectOption(const OptionRange &range, RandomSource &random);

// One question of the ordinary description test, read from the card set.
struct DescriptionQuestion
{
    std::optional<QString> cardName;
    OptionRange range;
    int correctOption = 0;
    // For option i (counted from range.low): the row of the card set, from 1, whose description
    // the option shows; -1 for the right option and for an option no other row was left for.
    std::vector<qint32> wrongRecords;
    // The caption of each option in use; no value where the text could not be read, so the
    // option keeps what it showed.
    std::array<std::optional<QString>, OptionSlots> captions;

    // The option that scores when chosen: the right one, as long as it shows the card's own
    // description; -1 when that could not be read, since an empty or stale text proves nothing.
    int scoringOption() const;
};

// Builds the question about the card cardId. The right option shows the card's own description;
// every other option in use shows the description of a different row of the set, never the
// asked card's own row. The set's filter is left cleared.
DescriptionQuestion composeDescriptionQuestion(Recordset &cardSet, qint32 cardId, bool reversed,
                                               const OptionRange &range, RandomSource &random);
