// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestReset.h"

#include "BothMeaningsRun.h"
#include "TestState.h"
#include "common/CardList.h"

// Zeroes the both-meanings counters and the card total before the arrays are erased; the meaning
// flags and the question cycle are left alone.
void resetTestState(CardList &cardList, TestState &test)
{
    test.ReversePending = false;
    cardList.CardTotal = 0;
    test.BothCardIndex = 0;
    test.BothQuestionCount = 0;
    test.BothReportIndex = 0;
    test.BothCorrectCount = 0;
    test.OtherMeaningCount = 0;
    eraseBothMeaningsArrays(cardList, test);
}

// QuestionNumber and the question fields are kept.
void resetQuestionCycle(TestState &test)
{
    test.CorrectCount = 0;
    test.AskedCardIDs.erase();
    test.AnswerResults.erase();
    test.CorrectKeywordSlots.clear();
    test.ReversedFlags.erase();
}
