/*
 * Resets the test state reached through the application object: it zeroes the both-meanings
 * counters and the card total, and empties the card identifiers and the run's name, meaning and
 * answer lists.
 */
#include "TestStart.h"

#include "shell/Vestral.h"

void resetTestState(Vestral &app)
{
    TestState &test = app.test();
    test.ReversePending = false;
    app.cardList().CardTotal = 0;
    test.BothCardIndex = 0;
    test.BothQuestionCount = 0;
    test.BothReportIndex = 0;
    test.BothCorrectCount = 0;
    test.OtherMeaningCount = 0;
    app.cardList().CardIDs.clear();
    test.CardNames.clear();
    test.CardNormalMeanings.clear();
    test.CardReversedMeanings.clear();
    test.ChosenAnswers.clear();
}
