// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of test run for real through its windows, then turned into what the record
// keeps: the questions, results and counts must agree with the report the learner reads.
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/TestWindow.h"
#include "keywordtest/KeywordPanel.h"
#include "keywordtest/KeywordTicks.h"
#include "memorize/EndMessageBox.h"
#include "memorize/MemorizePanel.h"
#include "memorize/ScreenSequence.h"
#include "progress/FinishedTests.h"
#include "progress/StudyRecord.h"
#include "settings/SettingsPanel.h"
#include "settings/StoredSections.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/TestEnvironment.h"
#include "testsetup/WizardDriver.h"
#include "testsetup/TestOptionsPanel.h"
#include "shell/TestStart.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

namespace {

// The description tests start from this query, and groupsOfTestQuery reads the single `[Group]=1`
// term from it, so those tests expect the record's groups to be exactly groupBit(1).
const QString cupsQuery = QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=1) ORDER BY ID");
// Fixed times, twelve minutes apart, are handed to the finished-test builders so that the started
// and ended fields can be compared exactly instead of against the clock.
const QDateTime started(QDate(2026, 3, 20), QTime(9, 0));
const QDateTime ended(QDate(2026, 3, 20), QTime(9, 12));

// Which meanings a description test asks; startDescriptionTest turns this into the test's
// ReverseOnly and NormalAndReverse flags.
enum class Meaning { Upright, Reversed, Both };

// Writes the test settings into the store, sets the meaning flags, starts the test on cupsQuery
// and returns the window then loaded; callers QVERIFY it because it may be null.
TestWindow *startDescriptionTest(TestEnvironment &env, int level, Meaning meaning)
{
    Vestral &app = env.app();
    app.frmNextToMain();
    SettingsStore &store = app.settings();
    store.Save(Sections::Test, QStringLiteral("Type"), QStringLiteral("0"));
    store.Save(Sections::Test, QStringLiteral("Level"), QString::number(level));
    store.Save(Sections::Test, QStringLiteral("Major"), QStringLiteral("0"));
    store.Save(Sections::Test, QStringLiteral("Minor"), QStringLiteral("1"));
    store.Save(Sections::Test, QStringLiteral("Cups"), QStringLiteral("1"));
    // Both flags are assigned on every call, so Upright leaves both false and no flag from an
    // earlier start survives; Both sets only NormalAndReverse.
    app.test().ReverseOnly = meaning == Meaning::Reversed;
    app.test().NormalAndReverse = meaning == Meaning::Both;
    startTest(app, cupsQuery, false);
    TestEnvironment::flushDeletes();
    return app.loadedTest();
}

// Chooses the right description, or another one, and presses the window's Next button if given.
void answer(TestWindow *window, bool right, QPushButton *next)
{
    // The caption the correct option carries: an empty reversed label means the upright meaning is
    // asked, e.g. label "Card 23" gives "Normal meaning of card 23".
    const QString own = window->lblIsReversed->text().isEmpty() ? QStringLiteral("Normal meaning of card %1")
                                                                : QStringLiteral("Reversed meaning of card %1");
    // Takes the second space-separated word of the label, "23" from "Card 23".
    const QString card = window->lblCardName->text().section(QLatin1Char(' '), 1);
    int chosen = -1;
    // Stops at the first fitting slot and skips hidden options: for a right answer the one whose
    // caption is the card's own, for a wrong one the first visible one that is not.
    for (int i = 0; i < OptionSlots && chosen < 0; ++i) {
        const AnswerOption *option = window->optAnswer[i];
        const bool isOwn = option->caption() == own.arg(card);
        if (!option->isHidden() && isOwn == right)
            chosen = i;
    }
    // A QVERIFY failure here returns only from this helper, so no option is clicked, but the
    // calling test is still marked failed.
    QVERIFY(chosen >= 0);
    window->optAnswer[chosen]->click();
    // With a null button only the option is chosen, which lets a test build the record from the
    // state just before the last press.
    if (next)
        QTest::mouseClick(next, Qt::LeftButton);
}

// One question line parsed from the report in the result panel.
struct ReportedQuestion
{
    int cardId;
    bool reversed;
    bool correct;
};

// The question lines of the report in the result panel: "01.     Card 23 (Reversed)   Correct".
std::vector<ReportedQuestion> reportedQuestions(MainWindow *main)
{
    // Two or more digits and a dot, "Card" and its id, an optional reversed marker in either
    // spelling, then the verdict; e.g. "01.     Card 23 (Reversed)   Correct" gives {23, true,
    // true}, while headers and the score line do not match and are skipped.
    static const QRegularExpression line(QStringLiteral("^\\d\\d+\\.\\s+Card (\\d+)( \\(Reversed\\)| - Reverse)?\\s+(Correct|Wrong)$"));
    std::vector<ReportedQuestion> questions;
    for (const QString &text : main->picResult->txtResult->toPlainText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = line.match(text);
        if (match.hasMatch())
            questions.push_back({match.captured(1).toInt(), !match.captured(2).isEmpty(),
                                 match.captured(3) == QLatin1String("Correct")});
    }
    return questions;
}

// The two numbers of a score line: right, and out of how many.
std::pair<int, int> scoreNumbers(const QString &scoreLine)
{
    // The first run of digits and the next one after any non-digits: "21 questions correct out of
    // 28" gives (21, 28), "10 out of 14 questions correct" gives (10, 14); with no match both
    // captures are empty and toInt yields (0, 0).
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)\\D+(\\d+)"));
    const QRegularExpressionMatch match = numbers.match(scoreLine);
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

QString scoreLine(TestEnvironment &env)
{
    return env.app().frmNextToMain()->picResult->lblResultInfo->text();
}

// The record file takes the test and gives its score back as the report states it.
void checkRecordedScore(const TestEnvironment &env, const FinishedTest &test)
{
    // The record is opened on a file inside the environment's own path.
    StudyRecord record(env.path(QStringLiteral("progress.sqlite")));
    QVERIFY(record.record(test).ok());
    // Only this one test is recorded, so exactly one score is expected; its percent must be right
    // over out-of from the score text, e.g. 10 of 14 gives 71.43, and QCOMPARE on doubles compares
    // fuzzily.
    const ProgressSummary summary = record.summary(test.ended, {});
    QCOMPARE(summary.scores.size(), std::size_t(1));
    QCOMPARE(summary.scores[0].kind, test.kind);
    const auto [right, outOf] = scoreNumbers(test.score);
    QCOMPARE(summary.scores[0].percent, 100.0 * right / outOf);
    QCOMPARE(summary.totals.questionsAnswered, test.questionCount);
}

} // namespace

// Each slot runs a kind of study through its real windows, builds the finished test from the
// resulting state, and checks it against the report and the record file.
class FinishedTestsTest : public QObject
{
    Q_OBJECT

private slots:
    // Level 0 asked upright and level 2 asked reversed only.
    void descriptionTestAgreesWithItsReport_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("reversed");
        QTest::newRow("beginner, upright") << 0 << false;
        QTest::newRow("advanced, reversed") << 2 << true;
    }

    void descriptionTestAgreesWithItsReport()
    {
        QFETCH(int, level);
        QFETCH(bool, reversed);
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, level, reversed ? Meaning::Reversed : Meaning::Upright);
        QVERIFY(window);
        // Every third question is answered wrong, questions 3, 6, 9 and 12, so 10 of the 14 are
        // right, as checked below.
        for (int question = 1; question <= 14; ++question)
            answer(window, question % 3 != 0, window->cmdNextQuestion);
        TestEnvironment::flushDeletes();
        // No frame is loaded after the fourteenth Next, meaning the test has ended and the report
        // is written.
        QVERIFY(!env.app().loadedFrame());

        const QString score = scoreLine(env);
        // Built from the application's test state after the end, with the score line taken from
        // the report.
        const FinishedTest test = finishedDescriptionTest(env.app().test(), {started, ended, score});
        QCOMPARE(test.kind, StudyKind::DescriptionTest);
        QCOMPARE(test.started, started);
        QCOMPARE(test.ended, ended);
        QCOMPARE(test.score, score);
        QCOMPARE(test.level, level);
        QCOMPARE(test.meaning, reversed ? MeaningsAsked::Reversed : MeaningsAsked::Upright);
        QCOMPARE(test.groups, groupBit(1));
        QCOMPARE(test.questionCount, 14);
        // The record's right and asked counts must be the two numbers the score line shows.
        QCOMPARE(std::make_pair(test.rightCount, test.askedCount), scoreNumbers(score));
        QCOMPARE(test.rightCount, 10);

        const std::vector<ReportedQuestion> reported = reportedQuestions(env.app().frmNextToMain());
        // Record cards and report lines must match one to one, in the same order.
        QCOMPARE(test.cards.size(), reported.size());
        for (std::size_t k = 0; k < reported.size(); ++k) {
            QCOMPARE(test.cards[k].cardId, reported[k].cardId);
            QCOMPARE(test.cards[k].side, reported[k].reversed ? CardSide::Reversed : CardSide::Upright);
            QCOMPARE(test.cards[k].right, std::optional<bool>(reported[k].correct));
        }
        checkRecordedScore(env, test);
    }

    void runOverBothMeaningsAgreesWithItsReport()
    {
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, 1, Meaning::Both);
        QVERIFY(window);
        // Questions where question % 4 == 1 (1, 5, ..., 25) are wrong, seven of the first 27; the
        // 28th below is right, giving the expected 21 out of 28.
        for (int question = 1; question < 28; ++question)
            answer(window, question % 4 != 1, window->cmdNormalReverse);
        // The last answer chosen: the state now is the one the report is written from.
        answer(window, true, nullptr);
        // Built before the final press, with an empty score because no report exists yet; the
        // score is added to a copy before recording.
        const FinishedTest test =
            finishedBothMeaningsRun(env.app().test(), env.app().cardList(), {started, ended, QString()});
        // This last press ends the run and writes the report and score line.
        QTest::mouseClick(window->cmdNormalReverse, Qt::LeftButton);
        TestEnvironment::flushDeletes();

        const QString score = scoreLine(env);
        QCOMPARE(score, QStringLiteral("21 questions correct out of 28"));
        QCOMPARE(test.kind, StudyKind::BothMeaningsRun);
        QCOMPARE(test.meaning, MeaningsAsked::Both);
        QCOMPARE(test.level, 1);
        QCOMPARE(test.groups, groupBit(1));
        QCOMPARE(test.questionCount, 28);
        QCOMPARE(std::make_pair(test.rightCount, test.askedCount), scoreNumbers(score));

        const std::vector<ReportedQuestion> reported = reportedQuestions(env.app().frmNextToMain());
        QCOMPARE(test.cards.size(), reported.size());
        for (std::size_t k = 0; k < reported.size(); ++k) {
            QCOMPARE(test.cards[k].cardId, reported[k].cardId);
            QCOMPARE(test.cards[k].side, reported[k].reversed ? CardSide::Reversed : CardSide::Upright);
            QCOMPARE(test.cards[k].right, std::optional<bool>(reported[k].correct));
            // A wrong answer names the card whose description was taken for this one.
            QCOMPARE(test.cards[k].pickedCardId > 0, !reported[k].correct);
            QVERIFY(test.cards[k].pickedCardId != test.cards[k].cardId);
        }
        // The record needs the score text to derive its percent, so the report's line is put on a
        // copy.
        FinishedTest withScore = test;
        withScore.score = score;
        checkRecordedScore(env, withScore);
    }

    void keywordTestCountsAQuestionRightOnlyWithEveryKeyword_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("toPick");
        // toPick is how many own keywords each question asks for: 3 at level 0, 7 at level 2.
        QTest::newRow("beginner") << 0 << 3;
        QTest::newRow("advanced") << 2 << 7;
    }

    void keywordTestCountsAQuestionRightOnlyWithEveryKeyword()
    {
        QFETCH(int, level);
        QFETCH(int, toPick);
        TestEnvironment env;
        // A fixed seed before the wizard opens, so each run draws the same sequence.
        env.app().random().reseed(7);
        MainWindow *main = env.app().frmNextToMain();
        TestOptionsPanel *wizard = WizardDriver::open(env);
        // Clicks through the wizard by object name: the test type, two Nexts, the difficulty
        // option named by the level, and the last Next.
        WizardDriver::clickAll(wizard, {QStringLiteral("optTestType1_1"), QStringLiteral("cmdTestNext1"),
                                        QStringLiteral("cmdTestNext2"), QStringLiteral("optDifficulty1_%1").arg(level),
                                        QStringLiteral("cmdTestNext3")});

        KeywordPanel *panel = main->picKeywords;
        const TestState &state = env.app().test();
        std::vector<int> ownTicked;
        for (int question = 1; question <= 22; ++question) {
            // All own keywords, all but one, or none; the other ticks go to wrong keywords.
            const int own = question % 3 == 0 ? toPick : question % 3 == 1 ? toPick - 1 : 0;
            ownTicked.push_back(own);
            // Own plus wrong ticks always add up to toPick.
            KeywordTicks::tick(panel, state, own, toPick - own);
            QTest::mouseClick(panel->Command1, Qt::LeftButton);
        }
        // After the last question the result panel must be in front.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));

        const QString score = scoreLine(env);
        const FinishedTest test = finishedKeywordTest(state, {started, ended, score});
        QCOMPARE(test.kind, StudyKind::KeywordTest);
        QCOMPARE(test.level, level);
        QCOMPARE(test.groups, groupBit(0));
        QCOMPARE(test.questionCount, 22);
        QCOMPARE(std::make_pair(test.rightCount, test.askedCount), scoreNumbers(score));

        const std::vector<ReportedQuestion> reported = reportedQuestions(main);
        QCOMPARE(test.cards.size(), reported.size());
        for (std::size_t k = 0; k < reported.size(); ++k) {
            const StudiedCard &card = test.cards[k];
            QCOMPARE(card.cardId, reported[k].cardId);
            QCOMPARE(card.side, CardSide::Keywords);
            QCOMPARE(card.ticks, ownTicked[k]);
            QCOMPARE(card.ticksAsked, toPick);
            QCOMPARE(card.right, std::optional<bool>(ownTicked[k] == toPick));
            // The report calls a question correct from one keyword on; the review asks for all.
            QCOMPARE(reported[k].correct, ownTicked[k] > 0);
        }
        checkRecordedScore(env, test);
    }

    // Flash cards over checkboxes 0 and 3 with the major group off; the run's groups come out as
    // bits 1 and 4, 14 Cups and 14 Swords cards.
    void flashCardRunRecordsEveryCardSeen()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        SettingsPanel *settings = main->picSettings;
        settings->chkMeaning->setChecked(true);
        settings->chkKeyword->setChecked(false);
        settings->opt3->setChecked(true);
        settings->chkMinor->setChecked(true);
        for (int suit = 0; suit < 4; ++suit)
            settings->chkGroup[suit]->setChecked(suit == 0 || suit == 3); // Cups and Swords
        settings->chkMajor->setChecked(false);
        main->cmdMemorize_Click();
        MemorizePanel *memorize = main->picMemorize;
        // Presses Next until the end message shows; the bound of 100 stops a run that never ends,
        // and the QVERIFY then fails.
        for (int press = 0; press < 100 && memorize->picMsg->isHidden(); ++press)
            memorize->cmdNext_Click();
        QVERIFY(!memorize->picMsg->isHidden());

        std::vector<CardSide> sides;
        // The stored screen sequence becomes card sides by a plain cast, which relies on
        // ScreenKind and CardSide values lining up.
        for (const ScreenKind kind : storedScreenSequence(env.app().settings()))
            sides.push_back(static_cast<CardSide>(kind));
        const FinishedTest run = finishedFlashCardRun(env.app().cardList(), sides, env.app().settings(), started, ended);
        QCOMPARE(run.kind, StudyKind::FlashCardRun);
        QCOMPARE(run.groups, groupBit(1) | groupBit(4));
        QCOMPARE(run.meaning, MeaningsAsked::Both);
        QCOMPARE(run.questionCount, 28);
        QVERIFY(!run.isScored());
        // Each of the 28 cards is seen twice, upright then reversed, giving 56 entries.
        QCOMPARE(run.cards.size(), std::size_t(56));
        for (std::size_t k = 0; k < run.cards.size(); ++k) {
            // Entries 0 and 1 are card 23, entry 27 is card 36, and entry 28 gives slot 14, card
            // 65.
            const int slot = static_cast<int>(k / 2);
            // Cups are cards 23 to 36 and Swords 65 to 78 in the fixture's deck.
            QCOMPARE(run.cards[k].cardId, slot < 14 ? 23 + slot : 65 + slot - 14);
            QCOMPARE(run.cards[k].side, k % 2 ? CardSide::Reversed : CardSide::Upright);
            // right stays empty because a flash-card run is not scored.
            QVERIFY(!run.cards[k].right);
        }
    }

    void groupsAreReadFromTheTestQuery_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("groups");
        QTest::newRow("major only") << "SELECT * FROM tblCards WHERE ([Group]=0) ORDER BY ID" << groupBit(0);
        QTest::newRow("major and a suit") << "SELECT * FROM tblCards WHERE ([Group]=0) OR ([Group]=3) ORDER BY ID"
                                          << (groupBit(0) | groupBit(3));
        QTest::newRow("without brackets") << "SELECT * FROM tblCards WHERE (Group=2) ORDER BY ID" << groupBit(2);
        // An ID list names no group, so no bit is set.
        QTest::newRow("chosen cards") << "SELECT * FROM tblCards WHERE ID IN (3,40) ORDER BY ID" << 0;
    }

    void groupsAreReadFromTheTestQuery()
    {
        QFETCH(QString, query);
        QFETCH(int, groups);
        QCOMPARE(groupsOfTestQuery(query), groups);
    }
};

QTEST_MAIN(FinishedTestsTest)
#include "tst_finishedtests.moc"
