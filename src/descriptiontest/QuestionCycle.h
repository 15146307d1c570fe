// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct TestState;

// Appends the answer to the question on screen (CurrentCardID, QuestionReversed) to the
// three parallel answer arrays.
void recordAnswer(TestState &state, bool right);

// The number of right answers recorded in AnswerResults.
int countRightAnswers(const TestState &state);
