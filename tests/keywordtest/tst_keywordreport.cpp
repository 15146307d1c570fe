// SPDX-License-Identifier: GPL-3.0-or-later
#include "keywordtest/KeywordReport.h"

#include <QtTest>

namespace {

// Builds a run of blank characters so the expected reports below can spell out their padding as
// counts rather than literal spaces.
QString spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The title "Test Report For Vestral" is 23 characters, and the dashed rule under it matches that
// length (checked again in numbersAndColumnsPastNine). Every report line ends in CRLF.
const QString head = QStringLiteral("Test Report For Vestral\r\n-----------------------\r\n");
// A rule of 60 underscores separates the answer lines from the score line.
const QString closingRule = QString(60, QLatin1Char('_'));

} // namespace

class KeywordReportTest : public QObject
{
    Q_OBJECT

private slots:
    // Each answer line has a two-digit number, a dot and 6 spaces, so the name starts at column 9.
    // The name is padded to 36 characters, so "King of Swords" (14) gets 22 spaces and "knight of
    // pentacles" (19) gets 17. A nonzero third field gives Correct and 0 gives Wrong. The score is
    // 2 out of 22 × 3 = 66.
    void twoQuestionsAsLaidOut()
    {
        // The arguments are the answers, the size of the card set (22) and the keywords picked per
        // question (3).
        const KeywordReport report = keywordReport({{"King of Swords", false, 2}, {"knight of pentacles", false, 0}}, 22, 3);
        const QString expected = head + "\r\n"
                                 "01." + spaces(6) + "King of Swords" + spaces(22) + "Correct\r\n"
                                 "02." + spaces(6) + "knight of pentacles" + spaces(17) + "Wrong\r\n"
                                 + closingRule + "\r\n"
                                 "2/66 choice(s) from 22 questions were correct";
        QCOMPARE(report.text, expected);
        QCOMPARE(report.scoreLine, QStringLiteral("2/66 choice(s) from 22 questions were correct"));
        QCOMPARE(report.correctCount, 2);
    }

    // Names run from "Card 7" to "Card 84". k % 3 cycles 1, 2, 0, so the correct choices sum to 4
    // × (1 + 2 + 0) = 12, out of 12 × 5 = 60.
    void numbersAndColumnsPastNine()
    {
        std::vector<KeywordAnswer> answers;
        for (int k = 1; k <= 12; ++k)
            answers.push_back({QStringLiteral("Card %1").arg(k * 7), false, k % 3});
        const QStringList lines = keywordReport(answers, 12, 5).text.split(QStringLiteral("\r\n"));
        // The 17 lines are the title, the dashes, a blank line, 12 answers, the closing rule and
        // the score. No CRLF follows the score, so split leaves no empty last item.
        QCOMPARE(lines.size(), 12 + 5);
        QCOMPARE(lines[0].size(), 23);
        QCOMPARE(lines[1], QString(23, QLatin1Char('-')));
        QCOMPARE(lines[2], QString());
        for (int k = 1; k <= 12; ++k) {
            const QString &line = lines[2 + k];
            // Numbers are zero-padded to two digits, so 1 becomes "01" and 12 stays "12".
            QCOMPARE(line.left(3), QStringLiteral("%1.").arg(k, 2, 10, QLatin1Char('0')));
            QCOMPARE(line.mid(9, answers[k - 1].name.size()), answers[k - 1].name);
            // The verdict starts at column 45, which is 9 + 36. Every name here is shorter than 36
            // characters, so each verdict lines up.
            QCOMPARE(line.mid(45), k % 3 ? QStringLiteral("Correct") : QStringLiteral("Wrong"));
        }
        QCOMPARE(lines[15], closingRule);
        QCOMPARE(lines[16], QStringLiteral("12/60 choice(s) from 12 questions were correct"));
    }

    // The score's numerator is the sum of the per-answer results plus "before", and its
    // denominator is cardSetSize × toPick, not the number of answers. So {2, 3, 1} gives 6 / (2 ×
    // 3), and {3} with 4 carried in gives 7 / (1 × 7).
    void scoreLine_data()
    {
        QTest::addColumn<QList<int>>("results");
        QTest::addColumn<int>("cardSetSize");
        QTest::addColumn<int>("toPick");
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one own keyword is correct") << QList<int>{1, 0} << 2 << 3 << 0
                                                    << "1/6 choice(s) from 2 questions were correct";
        QTest::newRow("all right at intermediate")
            << QList<int>(14, 5) << 14 << 5 << 0 << "70/70 choice(s) from 14 questions were correct";
        QTest::newRow("a card asked twice") << QList<int>{2, 3, 1} << 2 << 3 << 0
                                            << "6/6 choice(s) from 2 questions were correct";
        QTest::newRow("count carried in") << QList<int>{3} << 1 << 7 << 4 << "7/7 choice(s) from 1 questions were correct";
        QTest::newRow("nothing answered") << QList<int>{} << 0 << 3 << 0 << "0/0 choice(s) from 0 questions were correct";
    }

    void scoreLine()
    {
        QFETCH(QList<int>, results);
        QFETCH(int, cardSetSize);
        QFETCH(int, toPick);
        QFETCH(int, before);
        QFETCH(QString, expected);
        std::vector<KeywordAnswer> answers;
        for (const int result : results)
            answers.push_back({QStringLiteral("Card"), false, result});
        // The fourth argument is the count carried in, added to the numerator.
        const KeywordReport report = keywordReport(answers, cardSetSize, toPick, before);
        QCOMPARE(report.scoreLine, expected);
        // The rule and the score line always close the text, with CRLF before each of them.
        QVERIFY(report.text.endsWith(QStringLiteral("\r\n") + closingRule + QStringLiteral("\r\n") + expected));
    }

    // With no answers, the blank line after the header is followed directly by the rule, and the
    // score is 0/0.
    void reportWithoutQuestions()
    {
        QCOMPARE(keywordReport({}, 0, 3).text,
                 head + "\r\n" + closingRule + "\r\n0/0 choice(s) from 0 questions were correct");
    }

    // The name column is padded to 36 characters and never cut. A 36-character name runs straight
    // into "Wrong", and a 40-character name pushes it 4 columns right. " (Reversed)" counts toward
    // the width: "Ace of Cups (Reversed)" is 22 characters, so 14 spaces follow. An empty name
    // becomes 36 spaces.
    void lineLayoutOfUnusualNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name of 36 characters") << QString(36, 'n') << false << "01." + spaces(6) + QString(36, 'n') + "Wrong";
        QTest::newRow("longer name, no alignment")
            << QString(40, 'n') << false << "01." + spaces(6) + QString(40, 'n') + "Wrong";
        QTest::newRow("reversed") << "Ace of Cups" << true
                                  << "01." + spaces(6) + "Ace of Cups (Reversed)" + spaces(14) + "Wrong";
        QTest::newRow("empty name") << "" << false << "01." + spaces(6) + spaces(36) + "Wrong";
    }

    void lineLayoutOfUnusualNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reversed);
        QFETCH(QString, expected);
        const QStringList lines = keywordReport({{name, reversed, 0}}, 1, 3).text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines[3], expected);
    }
};

QTEST_GUILESS_MAIN(KeywordReportTest)
#include "tst_keywordreport.moc"
