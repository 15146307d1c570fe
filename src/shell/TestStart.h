// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Vestral;

// Starts a test over the card set of the query: loads the test window (which opens the
// card set), prepares the run and builds its first question, then hands over to the
// keyword panel or shows the test window in the frame and closes the main window.
// keywordTypeSelected is the wizard's choice of test type.
void startTest(Vestral &app, const QString &testQuery, bool keywordTypeSelected);
