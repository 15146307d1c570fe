#include "DescriptionReports.h"

#include "BothMeaningsQuestion.h"
#include "testsetup/TestState.h"

#include <algorithm>

namespace {

const QString lineBreak = QStringLiteral("\r\n");

QString spaces(qsizetype count)
{
    return QString(std::max<qsizetype>(count, 0), QLatin1Char(' '));
}

// 01 to 09, then 10, 11 ...
QString questionNumber(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

QString resultWord(bool right)
{
    return right ? QStringLiteral("Correct") : QStringLiteral("Wrong");
}

} // namespace

QString descriptionScoreLine(int correctCount, int questionCount)
{
    return QStringLiteral("%1 out of %2 questions correct").arg(correctCount).arg(questionCount);
}

QString descriptionTestReport(const QString &title, const std::vector<AnsweredQuestion> &answers,
                              int correctCount, int questionCount)
{
    const QString titleLine = QStringLiteral("Test Report For ") + title;
    QString text = titleLine + lineBreak + QString(titleLine.size(), QLatin1Char('-')) + lineBreak;
    int number = 0;
    for (const AnsweredQuestion &answer : answers) {
        text += lineBreak + questionNumber(++number) + QStringLiteral(". ") + spaces(5) + answer.cardName;
        if (answer.reversed)
            text += QStringLiteral(" (Reversed)") + spaces(25 - answer.cardName.size());
        else
            text += spaces(36 - answer.cardName.size());
        text += resultWord(answer.right);
    }
    text += lineBreak + QString(64, QLatin1Char('_')) + lineBreak;
    return text + descriptionScoreLine(correctCount, questionCount);
}

BothMeaningsReport bothMeaningsReport(const QString &title, int cardTotal, const TestState &state)
{
    BothMeaningsReport report;
    const QString rule(60, QLatin1Char('_'));
    report.inserted = QStringLiteral("Test Report For ") + title + lineBreak + rule + lineBreak;
    for (int i = 0; i < 2 * cardTotal; ++i) {
        const int card = i / 2;
        const bool reversed = i % 2 == 1;
        const QString name = textAt(state.CardNames, card);
        const QString meaning = textAt(reversed ? state.CardReversedMeanings : state.CardNormalMeanings, card);
        const bool right = textAt(state.ChosenAnswers, i) == meaning;
        if (right)
            ++report.correctCount;
        report.inserted += questionNumber(i + 1) + QLatin1Char('.') + spaces(5) + name
                           + (reversed ? QStringLiteral(" - Reverse") + spaces(25 - name.size()) : spaces(35 - name.size()))
                           + resultWord(right) + lineBreak;
    }
    report.scoreLine = QStringLiteral("%1 questions correct out of %2").arg(report.correctCount).arg(2 * cardTotal);
    report.appended = lineBreak + rule + lineBreak + report.scoreLine;
    return report;
}
