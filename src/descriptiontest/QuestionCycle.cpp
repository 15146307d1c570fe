// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuestionCycle.h"

#include "testsetup/TestState.h"

void recordAnswer(TestState &state, bool right)
{
    // The three arrays grow together, so one index, the new upper bound, holds the card, the
    // orientation and the result of the same answer.
    state.AskedCardIDs.grow();
    state.AnswerResults.grow();
    state.ReversedFlags.grow();
    const int last = state.AskedCardIDs.upperBound();
    state.AskedCardIDs.set(last, state.CurrentCardID);
    state.ReversedFlags.set(last, state.QuestionReversed);
    state.AnswerResults.set(last, right ? 1 : 0);
}

int countRightAnswers(const TestState &state)
{
    int count = 0;
    // Only the value 1 counts; recordAnswer writes 1 or 0.
    for (int k = 0; k < state.AnswerResults.size(); ++k)
        if (state.AnswerResults.value(k) == 1)
            ++count;
    return count;
}
