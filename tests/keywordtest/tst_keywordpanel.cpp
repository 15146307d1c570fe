// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardPictureBox.h"
#include "common/ClickableLabel.h"
#include "keywordtest/KeywordPanel.h"
#include "keywordtest/KeywordTicks.h"
#include "settings/StoredSections.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>
#include <algorithm>

namespace {

// Group 0 cards in ID order; the tests expect 22 cards with IDs 1 to 22.
const QString majorArcana = QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=0) ORDER BY ID");
// Result line when no question was asked.
const QString noScore = QStringLiteral("0/0 choice(s) from 0 questions were correct");

// Sets up what the test start leaves behind, then makes its first press.
KeywordPanel *startKeywordTest(TestEnvironment &env, const QString &level, const QString &query = majorArcana)
{
    // Stores the test type and level in the settings, resets every TestState field a run uses,
    // opens the card set with `query`, shows the keyword panel and calls Command1_Click directly,
    // so the panel need not be on screen.
    Vestral &app = env.app();
    MainWindow *main = app.frmNextToMain();
    app.settings().Save(Sections::Test, QStringLiteral("Type"), QStringLiteral("1"));
    app.settings().Save(Sections::Test, QStringLiteral("Level"), level);
    TestState &test = app.test();
    // FirstQuestion true with QuestionNumber 0 makes the press below bring up question 1 ("1 of
    // 22").
    test.TestQuery = query;
    test.CorrectCount = 0;
    test.AskedCardIDs.erase();
    test.AnswerResults.erase();
    test.ReversedFlags.erase();
    test.CorrectKeywordSlots.clear();
    test.FirstQuestion = true;
    test.QuestionNumber = 0;
    // The database is opened before the recordset is run on its connection; when the database is
    // missing or the query fails, the press below ends the test at once.
    app.openCardDatabase();
    OpenRecordset(app.cards().rsCards, app.cards().cnCards, query);
    KeywordPanel *panel = main->picKeywords;
    // The tests expect this button text to be unchanged after the first question.
    panel->Command1->setText(QStringLiteral("Next Question"));
    main->showPanel(panel);
    panel->Command1_Click();
    return panel;
}

using KeywordTicks::isOwnSlot;
using KeywordTicks::tick;

} // namespace

// Tests the keyword panel through its widgets and the TestState it fills, from the first question
// to the report.
class KeywordPanelTest : public QObject
{
    Q_OBJECT

private slots:
    // Stored level, boxes shown at that level and keywords to pick; wholeRunOverTheMajorArcana
    // reuses these rows.
    void firstQuestionFollowsTheLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("toPick");
        QTest::newRow("beginner") << "0" << 7 << 3;
        QTest::newRow("intermediate") << "1" << 12 << 5;
        QTest::newRow("advanced") << "2" << 20 << 7;
    }

    void firstQuestionFollowsTheLevel()
    {
        QFETCH(QString, level);
        QFETCH(int, boxes);
        QFETCH(int, toPick);
        TestEnvironment env;
        env.app().random().reseed(5);
        KeywordPanel *panel = startKeywordTest(env, level);
        const TestState &test = env.app().test();

        QCOMPARE(panel->lblMaxKeyword->text(), QStringLiteral("You must choose %1 keywords").arg(toPick));
        QCOMPARE(panel->lblCountQuestions->text(), QString::number(toPick));
        QCOMPARE(panel->lblQCount->text(), QStringLiteral("1 of 22"));
        QCOMPARE(panel->Command1->text(), QStringLiteral("Next Question"));
        QVERIFY(!panel->Command1->isEnabled());
        // The major arcana query only yields IDs 1 to 22.
        QVERIFY(test.CurrentCardID >= 1 && test.CurrentCardID <= 22);
        QCOMPARE(panel->lblNameOfCard->text(), QStringLiteral("Card %1").arg(test.CurrentCardID));
        QVERIFY(panel->picShow->hasPicture());
        // One slot for each keyword the level asks for.
        QCOMPARE(int(test.CorrectKeywordSlots.size()), toPick);
        // Boxes past the level's count are hidden and disabled, and no box starts ticked. Each
        // box's accessible name is its label's text.
        for (int box = 0; box < KeywordBoxCount; ++box) {
            const bool inUse = box < boxes;
            QCOMPARE(panel->chkKeywords[box]->isVisibleTo(panel), inUse);
            QCOMPARE(panel->lblKeywords[box]->isVisibleTo(panel), inUse);
            QCOMPARE(panel->chkKeywords[box]->isEnabled(), inUse);
            QVERIFY(!panel->chkKeywords[box]->isChecked());
            QCOMPARE(panel->chkKeywords[box]->accessibleName(), panel->lblKeywords[box]->text());
        }
        // The own keyword at position i of CorrectKeywordSlots is shown as "k<card>.<i+1>", so the
        // slot order follows the card's keyword order.
        for (int i = 0; i < toPick; ++i)
            QCOMPARE(panel->lblKeywords[test.CorrectKeywordSlots[i]]->text(),
                     QStringLiteral("k%1.%2").arg(test.CurrentCardID).arg(i + 1));
        QVERIFY(env.messages.shown.isEmpty());
    }

    // The limit must hold both when the box is clicked and when its label is clicked.
    void tickLimit_data()
    {
        QTest::addColumn<bool>("onTheText");
        QTest::newRow("click on the box") << false;
        QTest::newRow("click on the text") << true;
    }

    void tickLimit()
    {
        QFETCH(bool, onTheText);
        TestEnvironment env;
        KeywordPanel *panel = startKeywordTest(env, QStringLiteral("0"));
        // The window is shown so that mouse clicks reach the widgets.
        env.app().frmNextToMain()->show();
        auto click = [&](int box) {
            QWidget *target = onTheText ? static_cast<QWidget *>(panel->lblKeywords[box]) : panel->chkKeywords[box];
            // Clicks 3 pixels in from the left edge, halfway down, so the point lies inside the
            // widget.
            QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(3, target->height() / 2));
        };

        click(0);
        click(1);
        // Two ticks of three leave Command1 disabled; it enables only when the count is reached.
        QVERIFY(!panel->Command1->isEnabled());
        click(2);
        QVERIFY(panel->Command1->isEnabled());
        QVERIFY(env.messages.shown.isEmpty());

        // The refused fourth tick leaves Command1 enabled and shows one Exclamation message with
        // an Ok button.
        click(3);
        QVERIFY(!panel->chkKeywords[3]->isChecked());
        QVERIFY(panel->Command1->isEnabled());
        QCOMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].text,
                 QStringLiteral("You can select only 3 keywords.\r\nPlease unselect one before selecting another keyword"));
        QCOMPARE(env.messages.shown[0].icon, MessageIcon::Exclamation);
        QCOMPARE(env.messages.shown[0].buttons, MessageButtons::Ok);

        // Unticking drops the count to two and disables Command1. Box 3 can then be ticked without
        // a further message, so the count stays at one.
        click(1);
        QVERIFY(!panel->chkKeywords[1]->isChecked());
        QVERIFY(!panel->Command1->isEnabled());
        click(3);
        QVERIFY(panel->chkKeywords[3]->isChecked());
        QVERIFY(panel->Command1->isEnabled());
        QCOMPARE(env.messages.shown.size(), 1);
    }

    // Own plus wrong always equals the level's count (3, 3, 7, 5), so Command1 is enabled.
    void answerRecordsTheOwnKeywordsTicked_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("own");
        QTest::addColumn<int>("wrong");
        QTest::newRow("wrong keywords only") << "0" << 0 << 3;
        QTest::newRow("two own and one wrong") << "0" << 2 << 1;
        QTest::newRow("all own at advanced") << "2" << 7 << 0;
        QTest::newRow("one own at intermediate") << "1" << 1 << 4;
    }

    void answerRecordsTheOwnKeywordsTicked()
    {
        QFETCH(QString, level);
        QFETCH(int, own);
        QFETCH(int, wrong);
        TestEnvironment env;
        KeywordPanel *panel = startKeywordTest(env, level);
        const TestState &test = env.app().test();
        const qint32 asked = test.CurrentCardID;
        // Ticks the own boxes first, then the first other boxes in box order.
        tick(panel, test, own, wrong);
        QVERIFY(panel->Command1->isEnabled());
        QTest::mouseClick(panel->Command1, Qt::LeftButton);

        QCOMPARE(test.AskedCardIDs.size(), 1);
        QCOMPARE(test.AskedCardIDs.value(0), asked);
        // AnswerResults holds how many own keywords were ticked, not a pass or fail.
        QCOMPARE(test.AnswerResults.value(0), own);
        QCOMPARE(test.ReversedFlags.size(), 1);
        QCOMPARE(test.ReversedFlags.value(0), false);
        // The next question shows another card with every box cleared and Command1 disabled again.
        QVERIFY(test.CurrentCardID != asked);
        QCOMPARE(panel->lblQCount->text(), QStringLiteral("2 of 22"));
        QVERIFY(!panel->Command1->isEnabled());
        for (QCheckBox *box : panel->chkKeywords)
            QVERIFY(!box->isChecked());
    }

    // Only the level and toPick columns are fetched; the boxes column is left unused.
    void wholeRunOverTheMajorArcana_data() { firstQuestionFollowsTheLevel_data(); }

    void wholeRunOverTheMajorArcana()
    {
        QFETCH(QString, level);
        QFETCH(int, toPick);
        TestEnvironment env;
        env.app().random().reseed(2024);
        KeywordPanel *panel = startKeywordTest(env, level);
        MainWindow *main = env.app().frmNextToMain();
        const TestState &test = env.app().test();

        std::vector<qint32> askedInOrder;
        int expectedScore = 0;
        for (int question = 1; question <= 22; ++question) {
            QCOMPARE(panel->lblQCount->text(), QStringLiteral("%1 of 22").arg(question));
            QCOMPARE(panel->Command1->text(),
                     question == 22 ? QStringLiteral("Display Result") : QStringLiteral("Next Question"));
            QCOMPARE(main->frontPanel(), static_cast<Panel *>(panel));
            askedInOrder.push_back(test.CurrentCardID);
            // `own` cycles from 0 to toPick, so every score from none to all occurs. Beginner:
            // questions 1 to 5 give 1, 2, 3, 0, 1.
            const int own = question % (toPick + 1);
            expectedScore += own;
            // The remaining ticks go to other boxes, so exactly toPick boxes are ticked each time.
            tick(panel, test, own, toPick - own);
            QVERIFY(panel->Command1->isEnabled());
            QTest::mouseClick(panel->Command1, Qt::LeftButton);
        }

        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        QCOMPARE(test.AskedCardIDs.size(), 22);
        // Sorted, the asked IDs must be exactly 1 to 22, so each card was asked once.
        std::vector<qint32> sorted = askedInOrder;
        std::sort(sorted.begin(), sorted.end());
        for (int id = 1; id <= 22; ++id)
            QCOMPARE(sorted[std::size_t(id - 1)], id);
        for (int k = 0; k < 22; ++k) {
            QCOMPARE(test.AskedCardIDs.value(k), askedInOrder[std::size_t(k)]);
            // Entry k holds the own count ticked for question k + 1.
            QCOMPARE(test.AnswerResults.value(k), (k + 1) % (toPick + 1));
        }
        QCOMPARE(test.CorrectCount, expectedScore);

        const QString score =
            QStringLiteral("%1/%2 choice(s) from 22 questions were correct").arg(expectedScore).arg(22 * toPick);
        QCOMPARE(main->picResult->lblResultInfo->text(), score);
        const QStringList lines = main->picResult->txtResult->toPlainText().split(QLatin1Char('\n'));
        // Three header lines, one line per question, then a separator and the score: 3 + 22 + 2
        // lines.
        QCOMPARE(lines.size(), 22 + 5);
        QCOMPARE(lines[0], QStringLiteral("Test Report For Vestral"));
        for (int k = 0; k < 22; ++k) {
            const QString name = QStringLiteral("Card %1").arg(askedInOrder[std::size_t(k)]);
            // The card name starts at column 9 and the verdict at column 45. A question is
            // "Correct" whenever at least one own keyword was ticked, and "Wrong" only when none
            // was.
            QCOMPARE(lines[3 + k].mid(9).left(name.size()), name);
            QCOMPARE(lines[3 + k].mid(45), (k + 1) % (toPick + 1) ? QStringLiteral("Correct") : QStringLiteral("Wrong"));
        }
        QCOMPARE(lines.last(), score);
        // characterCount includes the closing paragraph separator, so one less is the position at
        // the very end of the text.
        QCOMPARE(main->picResult->txtResult->textCursor().position(),
                 main->picResult->txtResult->document()->characterCount() - 1);
        QVERIFY(!panel->Command1->isEnabled());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void reverseOnlyTurnsThePicture_data()
    {
        QTest::addColumn<bool>("reverseOnly");
        QTest::newRow("upright") << false;
        QTest::newRow("reverse meaning only") << true;
    }

    // With ReverseOnly set, the picture is shown turned so that its red top-left corner lands at
    // the bottom right. In both rows QuestionReversed stays false.
    void reverseOnlyTurnsThePicture()
    {
        QFETCH(bool, reverseOnly);
        TestEnvironment env;
        env.app().test().ReverseOnly = reverseOnly;
        KeywordPanel *panel = startKeywordTest(env, QStringLiteral("0"));
        const QImage picture = panel->picShow->picture();
        // The fixture's pictures have a red top-left corner.
        const QPoint redCorner = reverseOnly ? QPoint(picture.width() - 1, picture.height() - 1) : QPoint(0, 0);
        QCOMPARE(picture.pixelColor(redCorner), QColor(Qt::red));
        QCOMPARE(env.app().test().QuestionReversed, false);
    }

    // Three ways the card set can fail: no database file, a query on a table that does not exist,
    // and a query matching no card.
    void unreadableCardSetEndsTheTestAtOnce_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QString>("query");
        QTest::newRow("database missing") << false << majorArcana;
        QTest::newRow("query rejected") << true << QStringLiteral("SELECT * FROM tblNoCards ORDER BY ID");
        QTest::newRow("no card chosen") << true << QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=9) ORDER BY ID");
    }

    void unreadableCardSetEndsTheTestAtOnce()
    {
        QFETCH(bool, withDatabase);
        QFETCH(QString, query);
        // The boolean says whether the environment provides the card database.
        TestEnvironment env(withDatabase);
        startKeywordTest(env, QStringLiteral("0"), query);
        MainWindow *main = env.app().frmNextToMain();
        // The first press goes straight to the result panel.
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        QCOMPARE(main->picResult->lblResultInfo->text(), noScore);
        const QStringList lines = main->picResult->txtResult->toPlainText().split(QLatin1Char('\n'));
        // Only the header, a 60-underscore separator and the 0/0 score line.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[3], QString(60, QLatin1Char('_')));
        QCOMPARE(lines[4], noScore);
        // The asked-card list is never dimensioned, which is not the same as having zero entries.
        QVERIFY(!env.app().test().AskedCardIDs.isDimensioned());
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Pending events run while a card is drawn; a press arriving then must not start a second one.
    void aSecondPressCannotOverlapTheFirst()
    {
        TestEnvironment env;
        KeywordPanel *panel = startKeywordTest(env, QStringLiteral("0"));
        const TestState &test = env.app().test();
        // Three own ticks enable Command1 at level 0.
        tick(panel, test, 3, 0);
        // Queues a second press, then makes the first one directly. The queued press can only run
        // inside the first one's event processing, and processEvents then runs it if it has not
        // run yet.
        QMetaObject::invokeMethod(panel, [panel] { panel->Command1_Click(); }, Qt::QueuedConnection);
        panel->Command1_Click();
        QCoreApplication::processEvents();
        // Only one answer may be taken: question 2, one asked card and its score of 3.
        QCOMPARE(test.QuestionNumber, 2);
        QCOMPARE(test.AskedCardIDs.size(), 1);
        QCOMPARE(test.AnswerResults.value(0), 3);
        QCOMPARE(panel->lblQCount->text(), QStringLiteral("2 of 22"));
    }
};

// QTEST_MAIN gives the suite a full application object, which the panel's widgets need.
QTEST_MAIN(KeywordPanelTest)
#include "tst_keywordpanel.moc"
