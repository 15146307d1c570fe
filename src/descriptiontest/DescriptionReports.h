// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

struct TestState;

// Both reports break their lines with carriage return and line feed and end with the
// score line, with no line break after it.

// One answered question of the ordinary description test.
struct AnsweredQuestion
{
    QString cardName;
    bool reversed = false;
    bool right = false;
};

// "15 out of 22 questions correct".
QString descriptionScoreLine(int correctCount, int questionCount);

// The ordinary test's report: the title line, its underline of "-", an empty line, one
// numbered line per answered question ("Correct" or "Wrong" from column 46), 64 "_" and
// the score line.
QString descriptionTestReport(const QString &title, const std::vector<AnsweredQuestion> &answers,
                              int correctCount, int questionCount);

// The report of the run over both meanings. The text is written in two parts: the first is
// put at the caret, which stays behind it; the second is added at the end.
struct BothMeaningsReport
{
    QString inserted;
    QString appended;
    QString scoreLine;
    int correctCount = 0;

    QString text() const { return inserted + appended; }
};

// Judges ChosenAnswers against the card arrays of the state: question 2c + 1 asks card c
// upright, 2c + 2 the same card reversed; an answer is right when its text equals the
// card's description exactly and that description is not empty.
BothMeaningsReport bothMeaningsReport(const QString &title, int cardTotal, const TestState &state);
