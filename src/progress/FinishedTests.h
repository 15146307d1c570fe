// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyTypes.h"

#include <QDateTime>
#include <QString>
#include <vector>

class SettingsStore;
struct CardList;
struct TestState;

// Turning the test state into what the study record keeps. Each function reads the state
// as its test leaves it when the report is written; the caller adds what the state does
// not hold: when the test began and ended, and the score line the report shows.
struct TestEnding
{
    QDateTime started;
    QDateTime ended;
    QString scoreLine;
};

// The ordinary description test: one question per answer, upright or reversed as asked.
FinishedTest finishedDescriptionTest(const TestState &test, const TestEnding &ending);

// The run over both meanings: every card of the list upright, then reversed, judged as
// its report judges them (bothMeaningsAnswerIsRight); a wrong answer keeps the card whose
// description was chosen, when the run knows it. Call it
// before the frame window closes: closing it empties the arrays this reads.
FinishedTest finishedBothMeaningsRun(const TestState &test, const CardList &cards, const TestEnding &ending);

// The keyword test: a question counts as right only when every one of the card's own
// keywords was ticked; the score counts every own keyword ticked out of all there were.
FinishedTest finishedKeywordTest(const TestState &test, const TestEnding &ending);

// A flash-card run that reached its end: every card of the list, each with the sides its
// screens showed (in screen order). The groups come from the run's stored choices.
FinishedTest finishedFlashCardRun(const CardList &cards, const std::vector<CardSide> &sidesShown,
                                  const SettingsStore &store, const QDateTime &started, const QDateTime &ended);

// The card groups a test's query selects.
GroupSet groupsOfTestQuery(const QString &query);
