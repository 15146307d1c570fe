// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescriptionReports.h"

#include "BothMeaningsQuestion.h"
#include "testsetup/BothMeaningsRun.h"
#include "testsetup/ReportLayout.h"
#include "testsetup/TestState.h"

using namespace ReportLayout;

// The ordinary test's report ends with this line, and the report view is also given it on its own
// as the score.
QString descriptionScoreLine(int correctCount, int questionCount)
{
    return QStringLiteral("%1 out of %2 questions correct").arg(correctCount).arg(questionCount);
}

QString descriptionTestReport(const QString &title, const std::vector<AnsweredQuestion> &answers,
                              int correctCount, int questionCount)
{
    // The score line at the end comes from correctCount and questionCount as passed in, not from
    // counting the answer lines.
    QString text = titleBlock(QStringLiteral("Test Report For ") + title);
    int number = 0;
    for (const AnsweredQuestion &answer : answers)
        text += lineBreak + questionLine(++number, answer.cardName, answer.reversed, answer.right);
    text += lineBreak + QString(64, QLatin1Char('_')) + lineBreak;
    return text + descriptionScoreLine(correctCount, questionCount);
}

BothMeaningsReport bothMeaningsReport(const QString &title, int cardTotal, const TestState &state)
{
    BothMeaningsReport report;
    const QString rule(60, QLatin1Char('_'));
    report.inserted = QStringLiteral("Test Report For ") + title + lineBreak + rule + lineBreak;
    // Each card takes two questions: i = 5 gives card 2, reversed, printed as question 6.
    for (int i = 0; i < 2 * cardTotal; ++i) {
        const int card = i / 2;
        const bool reversed = i % 2 == 1;
        const QString name = textAt(state.CardNames, card);
        const bool right = bothMeaningsAnswerIsRight(state, i);
        if (right)
            ++report.correctCount;
        // A reversed line adds " - Reverse", 10 characters, plus 25 - name.size() spaces, so both
        // kinds reach the same column. For a 12-letter name, the upright line gets 23 spaces and
        // the reversed line gets 10 + 13.
        report.inserted += questionNumber(i + 1) + QLatin1Char('.') + spaces(5) + name
                           + (reversed ? QStringLiteral(" - Reverse") + spaces(25 - name.size()) : spaces(35 - name.size()))
                           + resultWord(right) + lineBreak;
    }
    report.scoreLine = QStringLiteral("%1 questions correct out of %2").arg(report.correctCount).arg(2 * cardTotal);
    // inserted already ends in a line break, so this leading break leaves one empty line before
    // the closing rule.
    report.appended = lineBreak + rule + lineBreak + report.scoreLine;
    return report;
}
