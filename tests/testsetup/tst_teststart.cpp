// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardDriver.h"
#include "descriptiontest/TestWindow.h"
#include "keywordtest/KeywordPanel.h"
#include "shell/FrameWindow.h"
#include "testsetup/BothMeaningsRun.h"
#include "testsetup/TestQuery.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QtTest>

using namespace WizardDriver;

namespace {

// Wraps the conditions in the fixed SELECT over tblCards and ORDER BY ID, so expected query texts
// match BuildTestQuery character for character and rows come back in ID order.
QString query(const char *conditions)
{
    return QStringLiteral("SELECT * FROM tblCards WHERE %1 ORDER BY ID").arg(QLatin1String(conditions));
}

// Inclusive at both ends; first greater than last gives an empty list. For example, idRange(23,
// 36) gives 14 ids, one suit of the test deck.
QList<int> idRange(int first, int last)
{
    QList<int> ids;
    for (int id = first; id <= last; ++id)
        ids << id;
    return ids;
}

// Each choice is "Key=Value", split at the first '=' only. The keys are saved under Sections::Test
// before the code under test reads them.
void storeChoices(TestEnvironment &env, const QStringList &choices)
{
    for (const QString &choice : choices)
        env.app().settings().Save(Sections::Test, choice.section('=', 0, 0), choice.section('=', 1));
}

// Rows of the card set, whatever filter a question left on it.
std::optional<int> cardSetRows(TestEnvironment &env)
{
    // Gives nullopt when there is no card set or its filter cannot be cleared, so a comparison
    // with a row count fails instead of reading a missing set.
    const RecordsetPtr &cardSet = env.app().cards().rsCards;
    if (!cardSet || !cardSet->clearFilter())
        return std::nullopt;
    return cardSet->RecordCount();
}

} // namespace

// Drives the test-start path end to end: the query built from the chosen groups, the wizard's
// boxes, the card arrays gathered for a run over both meanings, and which window each kind of test
// opens.
class TestStartTest : public QObject
{
    Q_OBJECT

private slots:
    // The four suit flags stand for groups 1 to 4 in order; "cups and swords" sets the first and
    // last. Row counts are 22 for the Major Arcana and 14 per suit: 22 + 14 = 36, 14 + 14 = 28, 22
    // + 4 × 14 = 78.
    void queryOfTheChosenGroups_data()
    {
        QTest::addColumn<bool>("major");
        QTest::addColumn<QList<bool>>("suits");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");

        QTest::newRow("major arcana only") << true << QList<bool>{false, false, false, false}
                                           << query("([Group]=0)") << 22;
        QTest::newRow("major arcana and cups") << true << QList<bool>{true, false, false, false}
                                               << query("([Group]=0) OR ([Group]=1)") << 36;
        QTest::newRow("cups and swords") << false << QList<bool>{true, false, false, true}
                                         << query("([Group]=1) OR ([Group]=4)") << 28;
        QTest::newRow("whole deck") << true << QList<bool>{true, true, true, true}
                                    << query("([Group]=0) OR ([Group]=1) OR ([Group]=2) OR ([Group]=3) OR ([Group]=4)")
                                    << 78;
        // The clipped WHERE reads as a table alias: the card set is the whole deck.
        QTest::newRow("nothing chosen") << false << QList<bool>{false, false, false, false}
                                        << QStringLiteral("SELECT * FROM tblCards WH ORDER BY ID") << 78;
    }

    // The built text must match exactly, and must also run against the environment's card database
    // with the expected number of rows.
    void queryOfTheChosenGroups()
    {
        QFETCH(bool, major);
        QFETCH(QList<bool>, suits);
        QFETCH(QString, text);
        QFETCH(int, rows);

        // Suit flag n becomes the condition for group n + 1.
        const QString built = BuildTestQuery(major, {suits[0], suits[1], suits[2], suits[3]});
        QCOMPARE(built, text);

        TestEnvironment env;
        ConnectionPtr connection;
        OpenConnection(connection, env.path(QStringLiteral("learn.dll")));
        RecordsetPtr cardSet;
        OpenRecordset(cardSet, connection, built);
        // A missing count becomes -1, which matches no expected row count.
        QCOMPARE(cardSet->RecordCount().value_or(-1), rows);
    }

    // Each click names a wizard widget by its object name, and the widgets are clicked in the
    // listed order.
    void wizardQueryTakesTheSuitsFromTheirBoxes_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("text");

        QTest::newRow("as opened") << QStringList{} << query("([Group]=0)");
        // chkGroup1_3 adds Swords (group 4), and chkGroup1_0 takes out the Cups that ticking the
        // Minor Arcana brought in.
        QTest::newRow("suits with the minor arcana") << QStringList{"chkMinor1", "chkGroup1_3", "chkGroup1_0"}
                                                     << query("([Group]=0) OR ([Group]=4)");
        // Only the Cups stored by the Minor Arcana box remain once the Major Arcana box is
        // unticked.
        QTest::newRow("major arcana unticked") << QStringList{"chkMinor1", "chkMajor1"} << query("([Group]=1)");
        // Wands are ticked, but unticking the Minor Arcana leaves every suit box out of the query.
        QTest::newRow("greyed suit left out") << QStringList{"chkMinor1", "chkGroup1_1", "chkMinor1"}
                                              << query("([Group]=0)");
        // Ticking the Minor Arcana stores the Cups, but the unticked Cups box keeps them out.
        QTest::newRow("cups stored, box unticked")
            << QStringList{"chkMinor1", "chkGroup1_1", "chkGroup1_0", "chkMinor1", "chkMinor1"}
            << query("([Group]=0) OR ([Group]=2)");
    }

    void wizardQueryTakesTheSuitsFromTheirBoxes()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, text);

        TestEnvironment env;
        TestOptionsPanel *wizard = open(env);
        clickAll(wizard, clicks);
        QCOMPARE(wizard->testQuery(), text);
        // Building the query must not show any message.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The ids are the expected card IDs slot by slot, in the order the run collects them.
    void bothMeaningsRunCollectsTheChosenCards_data()
    {
        QTest::addColumn<QStringList>("choices");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<int>>("pool");

        // The pool of wrong answers: eight cards outside the chosen groups in table order, or,
        // with every group chosen, the first eight chosen ones.
        QTest::newRow("major arcana and cups") << QStringList{"Major=1", "Minor=1", "Cups=1"} << idRange(1, 36)
                                               << idRange(37, 44);
        // The Cups are 23–36 and the Swords 65–78, so the first eight cards outside them in table
        // order are the Major Arcana 1–8.
        QTest::newRow("cups and swords") << QStringList{"Major=0", "Minor=1", "Cups=1", "Swords=1"}
                                         << idRange(23, 36) + idRange(65, 78) << idRange(1, 8);
        // The collected order puts the Pentacles (51–64) ahead of the Wands (37–50), as the
        // every-group row does too.
        QTest::newRow("pentacles before wands") << QStringList{"Major=0", "Minor=1", "Wands=1", "Pentacles=1"}
                                                << idRange(51, 64) + idRange(37, 50) << idRange(1, 8);
        // With Minor=0 the suit choices are ignored, so only the 22 major cards are used, and the
        // pool starts right after them at 23.
        QTest::newRow("suits need the minor arcana") << QStringList{"Major=1", "Minor=0", "Cups=1", "Swords=1"}
                                                     << idRange(1, 22) << idRange(23, 30);
        // All 78 cards are chosen, and nothing lies outside them, so the pool is the first eight
        // chosen cards.
        QTest::newRow("every group") << QStringList{"Major=1", "Minor=1", "Cups=1", "Wands=1", "Pentacles=1", "Swords=1"}
                                     << idRange(1, 22) + idRange(23, 36) + idRange(51, 64) + idRange(65, 78)
                                            + idRange(37, 50)
                                     << idRange(1, 8);
    }

    // prepareBothMeaningsRun reads the stored choices and fills the card list and test state from
    // the database.
    void bothMeaningsRunCollectsTheChosenCards()
    {
        QFETCH(QStringList, choices);
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, pool);

        TestEnvironment env;
        storeChoices(env, choices);
        Vestral &app = env.app();
        prepareBothMeaningsRun(app.settings(), app.cards(), app.cardList(), app.test());

        const CardList &list = app.cardList();
        const TestState &test = app.test();
        const int total = static_cast<int>(ids.size());
        QCOMPARE(int(list.CardTotal), total);
        QCOMPARE(int(list.CardCount), total);
        // Each per-card array holds one slot more than the card count. That trailing slot stays
        // zero or empty.
        QCOMPARE(int(list.CardIDs.size()), total + 1);
        QCOMPARE(int(test.CardNames.size()), total + 1);
        QCOMPARE(int(test.CardNormalMeanings.size()), total + 1);
        QCOMPARE(int(test.CardReversedMeanings.size()), total + 1);
        // There are two answer slots per card plus the trailing one, for example 73 for the 36
        // cards of the first row.
        QCOMPARE(int(test.ChosenAnswers.size()), 2 * total + 1);
        for (int slot = 0; slot < total; ++slot) {
            const int id = ids[slot];
            QCOMPARE(int(list.CardIDs[slot]), id);
            QCOMPARE(test.CardNames[slot], QStringLiteral("Card %1").arg(id));
            QCOMPARE(test.CardNormalMeanings[slot], QStringLiteral("Normal meaning of card %1").arg(id));
            QCOMPARE(test.CardReversedMeanings[slot], QStringLiteral("Reversed meaning of card %1").arg(id));
        }
        QCOMPARE(list.CardIDs[total], qint16(0));
        QVERIFY(test.CardNames[total].isEmpty());

        // Exactly eight wrong-answer meanings are taken, each with both its upright and reversed
        // text.
        QCOMPARE(test.OtherMeaningCount, 8);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(test.OtherCardIDs[i], pool[i]);
            QCOMPARE(test.OtherNormalMeanings[i], QStringLiteral("Normal meaning of card %1").arg(pool[i]));
            QCOMPARE(test.OtherReversedMeanings[i], QStringLiteral("Reversed meaning of card %1").arg(pool[i]));
        }
        // The run releases both the recordset and the connection once the arrays are filled.
        QVERIFY(!app.cards().rsCards);
        QVERIFY(!app.cards().cnCards);
    }

    // Row 7 gets a text ID and row 30 becomes a second ID 24. The run must skip both and keep the
    // 34 readable cards: 1–6, 8–29 and 31–36, with 24 only once.
    void bothMeaningsRunSkipsDamagedRows()
    {
        TestEnvironment env;
        QVERIFY(CardFixture::execute(env.path(QStringLiteral("learn.dll")),
                                     CardFixture::untypedCardTable()
                                         << QStringLiteral("UPDATE tblCards SET ID='seven' WHERE ID=7")
                                         << QStringLiteral("UPDATE tblCards SET ID=24 WHERE ID=30")));
        storeChoices(env, {"Major=1", "Minor=1", "Cups=1"});
        Vestral &app = env.app();
        prepareBothMeaningsRun(app.settings(), app.cards(), app.cardList(), app.test());

        const QList<int> ids = idRange(1, 6) + idRange(8, 29) + idRange(31, 36);
        QCOMPARE(int(app.cardList().CardTotal), int(ids.size()));
        for (int slot = 0; slot < ids.size(); ++slot) {
            QCOMPARE(int(app.cardList().CardIDs[slot]), ids[slot]);
            QCOMPARE(app.test().CardNames[slot], QStringLiteral("Card %1").arg(ids[slot]));
        }
    }

    void bothMeaningsRunWithoutDatabase()
    {
        // Without a database the run still leaves a consistent empty state: no cards, only the
        // trailing slot, no wrong-answer pool, and no open recordset.
        TestEnvironment env(false);
        storeChoices(env, {"Major=1", "Minor=1", "Cups=1"});
        Vestral &app = env.app();
        prepareBothMeaningsRun(app.settings(), app.cards(), app.cardList(), app.test());
        // A run over no cards: its first press ends it with its empty report.
        QCOMPARE(app.cardList().CardTotal, qint16(0));
        QCOMPARE(app.cardList().CardCount, qint16(0));
        QCOMPARE(int(app.cardList().CardIDs.size()), 1);
        QCOMPARE(app.test().OtherMeaningCount, 0);
        QVERIFY(!app.cards().rsCards);
    }

    // keywordTest and bothMeanings say which test the final Next must start.
    void startHandsOverToTheChosenTest_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keywordTest");
        QTest::addColumn<bool>("bothMeanings");

        // lblTestType_1 picks the keyword test. opt33 picks the run over both meanings, and
        // cmdTestBack2 steps back a page.
        QTest::newRow("keywords over the major arcana")
            << QStringList{"lblTestType_1", "cmdTestNext1", "cmdTestNext2"} << query("([Group]=0)") << true << false;
        QTest::newRow("descriptions over cups and swords")
            << QStringList{"cmdTestNext1", "chkMinor1", "chkGroup1_3", "chkMajor1", "cmdTestNext2"}
            << query("([Group]=1) OR ([Group]=4)") << false << false;
        QTest::newRow("both meanings over major arcana and cups")
            << QStringList{"cmdTestNext1", "opt33", "chkMinor1", "cmdTestNext2"}
            << query("([Group]=0) OR ([Group]=1)") << false << true;
        // Both meanings stay selected from an earlier visit; the keyword test still runs over all its cards.
        QTest::newRow("keywords with both meanings left selected")
            << QStringList{"cmdTestNext1", "opt33", "cmdTestBack2", "lblTestType_1", "cmdTestNext1", "cmdTestNext2"}
            << query("([Group]=0)") << true << false;
    }

    void startHandsOverToTheChosenTest()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, text);
        QFETCH(bool, keywordTest);
        QFETCH(bool, bothMeanings);

        TestEnvironment env;
        Vestral &app = env.app();
        TestOptionsPanel *wizard = open(env);
        clickAll(wizard, clicks);
        // Stale results from an earlier run, which starting must clear.
        app.test().CorrectCount = 9;
        app.test().AnswerResults.grow();
        app.test().ReversedFlags.grow();
        click(wizard, QStringLiteral("cmdTestNext3"));
        // Runs the deferred deletes, so windows closed by starting are really gone before the
        // checks.
        TestEnvironment::flushDeletes();

        QCOMPARE(app.test().TestQuery, text);
        QCOMPARE(app.test().CorrectCount, 0);
        QVERIFY(!app.test().AnswerResults.isDimensioned());
        QVERIFY(!app.test().ReversedFlags.isDimensioned());
        QVERIFY(env.messages.shown.isEmpty());

        if (keywordTest) {
            QVERIFY(!app.loadedFrame());
            QVERIFY(!app.loadedTest());
            MainWindow *main = app.loadedMain();
            QVERIFY(main);
            // The keyword test runs inside the main window, with its keywords panel in front and
            // no frame or test window.
            QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picKeywords));
            QCOMPARE(main->picKeywords->Command1->text(), QStringLiteral("Next Question"));
            QCOMPARE(app.test().QuestionNumber, 1);
            QCOMPARE(cardSetRows(env), std::optional<int>(22));
            QCOMPARE(app.cardList().CardTotal, qint16(0)); // reset as the frame closed
            return;
        }

        QVERIFY(!app.loadedMain());
        FrameWindow *frame = app.loadedFrame();
        TestWindow *test = app.loadedTest();
        QVERIFY(frame && frame->isVisible());
        QVERIFY(test && test->isVisible());
        // The test window lives in an MDI subwindow placed at the top-left corner.
        auto *subWindow = qobject_cast<QMdiSubWindow *>(test->parentWidget());
        QVERIFY(subWindow);
        QCOMPARE(subWindow->pos(), QPoint(0, 0));
        QPushButton *front = bothMeanings ? test->cmdNormalReverse : test->cmdNextQuestion;
        QPushButton *behind = bothMeanings ? test->cmdNextQuestion : test->cmdNormalReverse;
        QCOMPARE(front->parentWidget(), behind->parentWidget());
        const QObjectList &siblings = front->parentWidget()->children();
        // A later index in the parent's children list means the widget was raised above the other.
        // The button the chosen test needs must be the one on top.
        QVERIFY(siblings.indexOf(front) > siblings.indexOf(behind));
        if (bothMeanings) {
            QCOMPARE(test->cmdNormalReverse->text(), test->cmdNextQuestion->text());
            QCOMPARE(app.cardList().CardTotal, qint16(36));
            // Slot 22 follows the 22 major cards, so it holds the first Cups card, ID 23.
            QCOMPARE(app.cardList().idAt(22), qint16(23));
        } else {
            QCOMPARE(app.test().QuestionNumber, 1);
            // Cups plus Swords give 2 × 14 rows.
            QCOMPARE(cardSetRows(env), std::optional<int>(28));
        }
    }

    // With no database the description test does not start: no frame or test window appears, the
    // main window stays visible, and no message is shown.
    void descriptionStartWithoutDatabaseKeepsTheMainWindow()
    {
        TestEnvironment env(false);
        Vestral &app = env.app();
        clickAll(open(env), {"cmdTestNext1", "cmdTestNext2", "cmdTestNext3"});
        TestEnvironment::flushDeletes();

        QVERIFY(!app.loadedFrame());
        QVERIFY(!app.loadedTest());
        QVERIFY(app.loadedMain() && app.loadedMain()->isVisible());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void closingTheFrameEndsTheRunOverBothMeanings()
    {
        TestEnvironment env;
        Vestral &app = env.app();
        // These clicks start a run over both meanings of the Major Arcana and Cups (36 cards), as
        // in startHandsOverToTheChosenTest.
        clickAll(open(env), {"cmdTestNext1", "opt33", "chkMinor1", "cmdTestNext2", "cmdTestNext3"});
        TestEnvironment::flushDeletes();
        QCOMPARE(app.cardList().CardTotal, qint16(36));
        QCOMPARE(app.test().OtherMeaningCount, 8);
        // Mid-run values that closing the frame must clear, except the asked cards.
        app.test().AskedCardIDs.grow();
        app.test().AskedCardIDs.set(0, 5);
        app.test().ReversePending = true;
        app.test().BothCardIndex = 4;
        app.test().BothQuestionCount = 9;
        app.test().BothReportIndex = 2;
        app.test().BothCorrectCount = 3;

        app.loadedFrame()->close();
        TestEnvironment::flushDeletes();

        QVERIFY(!app.loadedFrame());
        QVERIFY(app.loadedMain() && app.loadedMain()->isVisible());
        const TestState &test = app.test();
        QCOMPARE(app.cardList().CardTotal, qint16(0));
        QVERIFY(app.cardList().CardIDs.empty());
        QVERIFY(test.CardNames.empty() && test.CardNormalMeanings.empty() && test.CardReversedMeanings.empty());
        QVERIFY(test.ChosenAnswers.empty());
        QCOMPARE(test.OtherMeaningCount, 0);
        QVERIFY(!test.ReversePending);
        // After the values 4, 9, 2 and 3 set above, the sum must fall back to 0.
        QCOMPARE(test.BothCardIndex + test.BothQuestionCount + test.BothReportIndex + test.BothCorrectCount, 0);
        // The answers of the last run stay for its report until the next start.
        QCOMPARE(test.AskedCardIDs.value(0), 5);
        // The choice of both meanings stays set after the frame closes.
        QVERIFY(test.NormalAndReverse);
    }
};

// Expands to a main function that creates the application and runs every private slot above as a
// test.
QTEST_MAIN(TestStartTest)
#include "tst_teststart.moc"
