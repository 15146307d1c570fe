// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// A test's report as the result panel shows it: which test wrote it, the text, the score
// line above it and where the caret stands (the end of the text unless given).
struct ReportView
{
    enum class Test { Keyword, Description, BothMeanings };
    Test test = Test::Description;
    QString text;
    QString scoreLine;
    std::optional<int> caretPosition;
};

// What panels and the test window ask of the program's windows. The shell implements it;
// a subsystem only says where the user goes next, never which window holds what.
class Navigation
{
public:
    virtual ~Navigation() = default;

    // Brings the test options wizard forward at its first page.
    virtual void showTestOptions() = 0;
    // Stores the settings panel's choices for the run and starts a flash-card run.
    virtual void startMemorizeRun() = 0;
    // Starts a test over the card set of the query (the wizard's last step).
    virtual void startTest(const QString &testQuery, bool keywordTypeSelected) = 0;
    // Shows the report in the main window's result panel, loading the main window if it is closed.
    virtual void showReport(const ReportView &report) = 0;
    // Closes the test frame if it is open; its unload step resets the test state.
    virtual void endTest() = 0;
    // A flash-card run begun at that time has shown its last screen.
    virtual void flashCardRunEnded(const QDateTime &started) = 0;

protected:
    Navigation() = default;
    Navigation(const Navigation &) = default;
    Navigation &operator=(const Navigation &) = default;
};
