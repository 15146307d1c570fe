// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordReport.h"

#include "testsetup/ReportLayout.h"

using namespace ReportLayout;

namespace {
const QString title = QStringLiteral("Test Report For Vestral");
constexpr int closingRuleLength = 60;
} // namespace

KeywordReport keywordReport(const std::vector<KeywordAnswer> &answers, int cardSetSize, int keywordsToPick,
                            qint32 correctCountBefore)
{
    // The report begins with the title block and an empty score line, and it counts on from
    // correctCountBefore.
    KeywordReport report{titleBlock(title), QString(), correctCountBefore};
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const KeywordAnswer &answer = answers[k];
        // Any nonzero result marks the question Correct. The result itself, the number of own
        // keywords ticked, is added to the count.
        report.text += lineBreak + questionLine(static_cast<int>(k) + 1, answer.name, answer.reversed, answer.result != 0);
        report.correctCount += answer.result;
    }
    report.text += lineBreak + QString(closingRuleLength, QLatin1Char('_')) + lineBreak;
    // The total is every card times the keywords to pick, not the answers given: 22 cards with 3
    // to pick give 66.
    report.scoreLine = QStringLiteral("%1/%2 choice(s) from %3 questions were correct")
                           .arg(report.correctCount)
                           .arg(qint64(cardSetSize) * keywordsToPick)
                           .arg(cardSetSize);
    report.text += report.scoreLine;
    return report;
}
