// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

// One answered question as the report lists it.
struct KeywordAnswer
{
    QString name;
    bool reversed = false;
    qint32 result = 0; // the card's own keywords ticked
};

struct KeywordReport
{
    QString text;         // the whole report, lines ending in CR LF, the score line last without one
    QString scoreLine;    // e.g. "40/66 choice(s) from 22 questions were correct"
    qint32 correctCount;  // the count the report started from plus every result
};

// The report of a keyword test over a card set of cardSetSize cards with keywordsToPick own
// keywords per question. The question lines show the names from column 10 and
// "Correct" (at least one own keyword ticked) or "Wrong" from column 46.
KeywordReport keywordReport(const std::vector<KeywordAnswer> &answers, int cardSetSize, int keywordsToPick,
                            qint32 correctCountBefore = 0);
