#include "KeywordReport.h"

#include <QtGlobal>

namespace {

const QString lineBreak = QStringLiteral("\r\n");
const QString title = QStringLiteral("Test Report For Vestral");
constexpr int closingRuleLength = 60;

QString spaces(int count)
{
    return QString(qMax(0, count), QLatin1Char(' '));
}

// Two-digit numbers put the name in column 10 and the result in column 46. A name too long
// for its column leaves no room for alignment.
QString questionLine(int number, const KeywordAnswer &answer)
{
    QString line = QStringLiteral("%1. ").arg(number, 2, 10, QLatin1Char('0')) + spaces(5) + answer.name;
    if (answer.reversed)
        line += QStringLiteral(" (Reversed)") + spaces(25 - static_cast<int>(answer.name.size()));
    else
        line += spaces(36 - static_cast<int>(answer.name.size()));
    return line + (answer.result != 0 ? QStringLiteral("Correct") : QStringLiteral("Wrong"));
}

} // namespace

KeywordReport keywordReport(const std::vector<KeywordAnswer> &answers, int cardSetSize, int keywordsToPick,
                            qint32 correctCountBefore)
{
    KeywordReport report{title + lineBreak + QString(title.size(), QLatin1Char('-')) + lineBreak, QString(),
                         correctCountBefore};
    for (std::size_t k = 0; k < answers.size(); ++k) {
        report.text += lineBreak + questionLine(static_cast<int>(k) + 1, answers[k]);
        report.correctCount += answers[k].result;
    }
    report.text += lineBreak + QString(closingRuleLength, QLatin1Char('_')) + lineBreak;
    report.scoreLine = QStringLiteral("%1/%2 choice(s) from %3 questions were correct")
                           .arg(report.correctCount)
                           .arg(qint64(cardSetSize) * keywordsToPick)
                           .arg(cardSetSize);
    report.text += report.scoreLine;
    return report;
}
