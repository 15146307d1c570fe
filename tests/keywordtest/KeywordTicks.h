// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "keywordtest/KeywordPanel.h"
#include "testsetup/TestState.h"

#include <QCheckBox>
#include <algorithm>

// Answering a keyword question as the tests do: which boxes hold the card's own keywords,
// and ticking some of them and some of the others.
namespace KeywordTicks {

inline bool isOwnSlot(const TestState &test, int box)
{
    return std::find(test.CorrectKeywordSlots.begin(), test.CorrectKeywordSlots.end(), box)
           != test.CorrectKeywordSlots.end();
}

// Ticks `own` of the card's own keywords first, then `wrong` boxes holding other keywords.
inline void tick(KeywordPanel *panel, const TestState &test, int own, int wrong)
{
    for (int i = 0; i < own; ++i)
        panel->chkKeywords[test.CorrectKeywordSlots[i]]->setChecked(true);
    for (int box = 0; wrong > 0 && box <= test.LastKeywordBox; ++box)
        if (!isOwnSlot(test, box)) {
            panel->chkKeywords[box]->setChecked(true);
            --wrong;
        }
}

} // namespace KeywordTicks
