// SPDX-License-Identifier: GPL-3.0-or-later
#include "descriptiontest/DescriptionReports.h"
#include "testsetup/TestState.h"

#include <QtTest>

namespace {

// A run of spaces, used to build the exact column gaps of the expected reports.
QString pad(int count)
{
    return QString(count, QLatin1Char(' '));
}

// The reports end their lines with CR LF, so splitting on that pair gives exactly one entry per
// line.
QStringList linesOf(const QString &text)
{
    return text.split(QStringLiteral("\r\n"));
}

} // namespace

class DescriptionReportsTest : public QObject
{
    Q_OBJECT

private slots:
    void ordinaryReportHasItsExactText()
    {
        // Each entry is card name, reversed flag and whether the answer was right, in that order.
        const std::vector<AnsweredQuestion> answers{{QStringLiteral("King of Swords"), false, true},
                                                    {QStringLiteral("knight of pentacles"), true, false}};
        // Column trace: "01." plus six spaces puts the name at column 9. Name and padding then
        // reach column 45 for the verdict: 9 + 14 + 22 and 9 + 30 + 6. The dashes are as long as
        // the 23-character title, and the closing rule is 64 underscores.
        const QString expected =
            QStringLiteral("Test Report For Vestral\r\n") + QString(23, QLatin1Char('-')) + QStringLiteral("\r\n")
            + QStringLiteral("\r\n01.") + pad(6) + QStringLiteral("King of Swords") + pad(22) + QStringLiteral("Correct")
            + QStringLiteral("\r\n02.") + pad(6) + QStringLiteral("knight of pentacles (Reversed)") + pad(6)
            + QStringLiteral("Wrong") + QStringLiteral("\r\n") + QString(64, QLatin1Char('_'))
            + QStringLiteral("\r\n1 out of 22 questions correct");
        // The score line is built from the two numbers passed in, not from the answers: two
        // answers still report 1 out of 22.
        QCOMPARE(descriptionTestReport(QStringLiteral("Vestral"), answers, 1, 22), expected);
        QCOMPARE(descriptionScoreLine(15, 22), QStringLiteral("15 out of 22 questions correct"));
    }

    void ordinaryReportLinesAreNumberedAndAligned_data()
    {
        QTest::addColumn<int>("questions");
        QTest::newRow("one") << 1;
        QTest::newRow("past nine") << 12;
        QTest::newRow("whole deck") << 78;
    }

    void ordinaryReportLinesAreNumberedAndAligned()
    {
        QFETCH(int, questions);
        std::vector<AnsweredQuestion> answers;
        // k * 7 % 78 + 1 spreads the card numbers over the deck. Every third answer is reversed
        // and every second one is right.
        for (int k = 0; k < questions; ++k)
            answers.push_back({QStringLiteral("Card %1").arg(k * 7 % 78 + 1), k % 3 == 0, k % 2 == 0});
        const QStringList lines = linesOf(descriptionTestReport(QStringLiteral("Vestral"), answers, 4, 78));

        // Lines are: the title, the dashes, a blank line, one line per question, the rule and the
        // score.
        QCOMPARE(lines.size(), questions + 5);
        QCOMPARE(lines[1].size(), lines[0].size());
        QVERIFY(lines[2].isEmpty());
        for (int k = 0; k < questions; ++k) {
            const QString &line = lines[k + 3];
            QVERIFY2(line.startsWith(QStringLiteral("%1.").arg(k + 1, 2, 10, QLatin1Char('0'))), qPrintable(line));
            // The name must start at column 9 and the verdict at column 45, whether the number has
            // one digit or two.
            QCOMPARE(line.indexOf(answers[static_cast<std::size_t>(k)].cardName), 9);
            QCOMPARE(line.contains(QStringLiteral(" (Reversed)")), answers[static_cast<std::size_t>(k)].reversed);
            QCOMPARE(line.mid(45), answers[static_cast<std::size_t>(k)].right ? QStringLiteral("Correct")
                                                                               : QStringLiteral("Wrong"));
        }
        QCOMPARE(lines[questions + 3], QString(64, QLatin1Char('_')));
        QCOMPARE(lines.last(), QStringLiteral("4 out of 78 questions correct"));
    }

    void ordinaryReportWithoutQuestions()
    {
        // With no questions, the blank line is followed directly by the rule.
        QCOMPARE(descriptionTestReport(QStringLiteral("Vestral"), {}, 0, 0),
                 QStringLiteral("Test Report For Vestral\r\n") + QString(23, QLatin1Char('-'))
                     + QStringLiteral("\r\n\r\n") + QString(64, QLatin1Char('_'))
                     + QStringLiteral("\r\n0 out of 0 questions correct"));
    }

    void bothMeaningsReportHasItsExactText()
    {
        TestState state;
        state.CardNames = {QStringLiteral("King of Swords"), QStringLiteral("The Sun"), QString()};
        state.CardNormalMeanings = {QStringLiteral("rules"), QStringLiteral("joy"), QString()};
        state.CardReversedMeanings = {QStringLiteral("tyrant"), QStringLiteral("gloom"), QString()};
        // Right, wrong (letter case counts), right, wrong.
        state.ChosenAnswers = {QStringLiteral("rules"), QStringLiteral("Tyrant"), QStringLiteral("joy"),
                               QStringLiteral("joy"), QString()};

        // Each of the 2 cards gives two questions, upright first and then reversed. ChosenAnswers
        // entries 2c and 2c + 1 are compared exactly, letter case included, with the card's normal
        // and reversed meanings.
        const BothMeaningsReport report = bothMeaningsReport(QStringLiteral("Vestral"), 2, state);
        const QString rule(60, QLatin1Char('_'));
        // Here "01." is followed by five spaces, so names start at column 8 and verdicts at column
        // 43: 8 + 14 + 21 and 8 + 24 + 11. The title is followed by a 60-underscore rule.
        const QString inserted = QStringLiteral("Test Report For Vestral\r\n") + rule + QStringLiteral("\r\n")
                                 + QStringLiteral("01.") + pad(5) + QStringLiteral("King of Swords") + pad(21)
                                 + QStringLiteral("Correct\r\n") + QStringLiteral("02.") + pad(5)
                                 + QStringLiteral("King of Swords - Reverse") + pad(11) + QStringLiteral("Wrong\r\n")
                                 + QStringLiteral("03.") + pad(5) + QStringLiteral("The Sun") + pad(28)
                                 + QStringLiteral("Correct\r\n") + QStringLiteral("04.") + pad(5)
                                 + QStringLiteral("The Sun - Reverse") + pad(18) + QStringLiteral("Wrong\r\n");
        QCOMPARE(report.inserted, inserted);
        // inserted holds the title and question lines. appended holds the blank line, the rule and
        // the score, whose total is twice the card count.
        QCOMPARE(report.appended, QStringLiteral("\r\n") + rule + QStringLiteral("\r\n2 questions correct out of 4"));
        QCOMPARE(report.scoreLine, QStringLiteral("2 questions correct out of 4"));
        QCOMPARE(report.correctCount, 2);
    }

    void bothMeaningsReportNumbersPastNinetyNine()
    {
        TestState state;
        const int cardTotal = 78;
        // Fills one extra empty entry past the last card, as the test above does.
        for (int c = 0; c <= cardTotal; ++c) {
            state.CardNames.push_back(c < cardTotal ? QStringLiteral("Card %1").arg(c + 1) : QString());
            state.CardNormalMeanings.push_back(QStringLiteral("up %1").arg(c));
            state.CardReversedMeanings.push_back(QStringLiteral("down %1").arg(c));
        }
        // Only even indexes, the upright questions, get the right text. Every reversed one stays
        // empty, so exactly 78 of 156 are right.
        state.ChosenAnswers.resize(2 * cardTotal + 1);
        for (int c = 0; c < cardTotal; ++c)
            state.ChosenAnswers[static_cast<std::size_t>(2 * c)] = QStringLiteral("up %1").arg(c);

        const BothMeaningsReport report = bothMeaningsReport(QStringLiteral("Vestral"), cardTotal, state);
        const QStringList lines = linesOf(report.text());
        // Two header lines, 156 question lines, then the blank line, the rule and the score.
        QCOMPARE(lines.size(), 2 + 156 + 3);
        QCOMPARE(lines[2].left(4), QStringLiteral("01. "));
        // Line index = question number + 1, so lines[100] is question 99. Three-digit numbers keep
        // the five spaces, so from question 100 the text moves one column right.
        QCOMPARE(lines[100].left(12), QStringLiteral("99.     Card"));
        QCOMPARE(lines[101].left(13), QStringLiteral("100.     Card"));
        QCOMPARE(lines[157].left(4), QStringLiteral("156."));
        // Lines from 100 on are shifted one column to the right.
        QCOMPARE(lines[100].indexOf(QStringLiteral("Correct")), 43);
        // Question 100 is a reversed one left unanswered, hence Wrong, found at 44 instead of 43.
        QCOMPARE(lines[101].indexOf(QStringLiteral("Wrong")), 44);
        QVERIFY(lines[158].isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("78 questions correct out of 156"));
        QCOMPARE(report.correctCount, 78);
    }
};

QTEST_MAIN(DescriptionReportsTest)
#include "tst_descriptionreports.moc"
