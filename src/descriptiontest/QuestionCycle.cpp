#include "QuestionCycle.h"

#include "carddata/Recordset.h"
#include "common/RandomSource.h"
#include "testsetup/TestState.h"

std::vector<qint32> cardSetIds(Recordset &cardSet)
{
    std::vector<qint32> ids;
    cardSet.clearFilter();
    cardSet.MoveFirst();
    while (cardSet.hasCurrentRow()) {
        if (const auto id = cardSet.number(QStringLiteral("ID")))
            ids.push_back(static_cast<qint32>(*id));
        cardSet.MoveNext();
    }
    return ids;
}

std::optional<qint32> drawUnaskedCard(const std::vector<qint32> &ids, const LongArray &asked, RandomSource &random)
{
    std::vector<qint32> unasked;
    for (const qint32 id : ids)
        if (!LongArrayContains(id, asked))
            unasked.push_back(id);
    if (unasked.empty())
        return std::nullopt;
    return unasked[static_cast<std::size_t>(random.below(static_cast<int>(unasked.size())))];
}

void recordAnswer(TestState &state, bool right)
{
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
    for (int k = 0; k < state.AnswerResults.size(); ++k)
        if (state.AnswerResults.value(k) == 1)
            ++count;
    return count;
}
