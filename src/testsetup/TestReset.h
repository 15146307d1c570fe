// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct CardList;
struct TestState;

// Clears the test state as the frame window's unload step does: the run over both
// meanings and the shared card list.
void resetTestState(CardList &cardList, TestState &test);

// Empties the answers of the last run and sets the score back to 0.
void resetQuestionCycle(TestState &test);
