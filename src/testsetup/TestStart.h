#pragma once

#include <QString>

class Vestral;
struct TestState;

// Clears the test state as the frame window's unload step does: the run over both
// meanings and the shared card list.
void resetTestState(Vestral &app);

// Empties the answers of the last run and sets the score back to 0.
void resetQuestionCycle(TestState &test);

// Starts a test over the card set of the query: loads the test window (which opens the
// card set), prepares the run and builds its first question, then hands over to the
// keyword panel or shows the test window in the frame and closes the main window.
// keywordTypeSelected is the wizard's choice of test type.
void startTest(Vestral &app, const QString &testQuery, bool keywordTypeSelected);
