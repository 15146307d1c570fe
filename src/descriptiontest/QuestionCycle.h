#pragma once

#include "common/GrowingArray.h"

#include <optional>
#include <vector>

class Recordset;
class RandomSource;
struct TestState;

// The identifiers of the card set's rows, in the set's order; empty when the set cannot be read.
// The set's filter is left cleared.
std::vector<qint32> cardSetIds(Recordset &cardSet);

// A card of ids that is not in asked, every such card equally likely; no value when all were asked.
std::optional<qint32> drawUnaskedCard(const std::vector<qint32> &ids, const LongArray &asked, RandomSource &random);

// Appends the answer to the question on screen (CurrentCardID, QuestionReversed) to the
// three parallel answer arrays.
void recordAnswer(TestState &state, bool right);

// The number of right answers recorded in AnswerResults.
int countRightAnswers(const TestState &state);
