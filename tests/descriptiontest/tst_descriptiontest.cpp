// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardPictureBox.h"
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/OptionFrame.h"
#include "descriptiontest/DescriptionTestStart.h"
#include "descriptiontest/TestWindow.h"
#include "settings/StoredSections.h"
#include "common/AboutPanel.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"
#include "shell/TestStart.h"

#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <set>

using namespace DescriptionTestStart;

namespace {

// The name label reads "Card N"; the part after the first space is N.
int cardIdShown(const TestWindow *window)
{
    return window->lblCardName->text().section(QLatin1Char(' '), 1).toInt();
}

// The right option is the one whose tag reads "True"; the function returns -1 if none does.
int taggedOption(const TestWindow *window)
{
    for (int i = 0; i < OptionSlots; ++i)
        if (window->optAnswer[i]->tag() == QStringLiteral("True"))
            return i;
    return -1;
}

// The option in use that shows the text, or -1.
int optionShowing(const TestWindow *window, const QString &text)
{
    for (int i = 0; i < OptionSlots; ++i)
        if (!window->optAnswer[i]->isHidden() && window->optAnswer[i]->caption() == text)
            return i;
    return -1;
}

// Options 0 and 1 are in use at every level, since even the beginner has three, so this always
// names a visible option other than the given one.
int otherOptionThan(int option)
{
    return option == 0 ? 1 : 0;
}

// A click on the text of the option, not on its small round button.
void clickOption(TestWindow *window, int option)
{
    AnswerOption *answer = window->optAnswer[option];
    // 40 pixels in from the right edge, at half height, lands on the caption.
    QTest::mouseClick(answer, Qt::LeftButton, {}, QPoint(answer->width() - 40, answer->height() / 2));
}

// True when the red corner has moved to the bottom right, meaning the picture is drawn turned. A
// picture with neither corner red warns and counts as upright.
bool pictureIsTurned(const TestWindow *window)
{
    const QImage &picture = window->picResult->picture();
    // The fixture's pictures are red in the top-left corner.
    if (picture.pixelColor(0, 0) == QColor(Qt::red))
        return false;
    if (picture.pixelColor(picture.width() - 1, picture.height() - 1) == QColor(Qt::red))
        return true;
    qWarning("no red corner in the picture");
    return false;
}

QStringList reportLines(const Vestral &app)
{
    // The report text in the edit has plain '\n' line breaks, as the expected texts below show.
    return app.loadedMain()->picResult->txtResult->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class DescriptionTestWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // Level text and the number of options that must be visible. Text that is not a number falls
    // back to the beginner's three.
    void firstQuestionShowsTheOptionsOfTheLevel_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("options");
        QTest::newRow("beginner") << "0" << 3;
        QTest::newRow("intermediate") << "1" << 5;
        QTest::newRow("expert") << "2" << 7;
        QTest::newRow("level not a number") << "x" << 3;
    }

    void firstQuestionShowsTheOptionsOfTheLevel()
    {
        QFETCH(QString, level);
        QFETCH(int, options);
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, level);
        QVERIFY(window);
        // While the test runs, the main window is not loaded.
        QVERIFY(!env.app().loadedMain());

        QCOMPARE(window->lblQCount->text(), QStringLiteral("1 of 14"));
        QVERIFY(!window->cmdNextQuestion->isEnabled());
        QCOMPARE(window->cmdNextQuestion->text(), QStringLiteral("Next Question"));
        QCOMPARE(window->lblIsReversed->text(), QString());
        const int card = cardIdShown(window);
        QVERIFY(card >= 23 && card <= 36);
        QVERIFY(window->picResult->hasPicture());
        QVERIFY(!pictureIsTurned(window));

        for (int i = 0; i < OptionSlots; ++i) {
            const bool used = i < options;
            QCOMPARE(!window->optAnswer[i]->isHidden(), used);
            QCOMPARE(window->optAnswer[i]->isEnabled(), used);
            QCOMPARE(!window->Shape1[i]->isHidden(), used);
            QVERIFY(!window->optAnswer[i]->isChecked());
        }
        const int right = taggedOption(window);
        QVERIFY(right >= 0 && right < options);
        QCOMPARE(window->optAnswer[right]->caption(), QStringLiteral("Normal meaning of card %1").arg(card));

        // Choosing any option, right or wrong, enables the Next Question button, and no message
        // box appears.
        clickOption(window, otherOptionThan(right));
        QVERIFY(window->cmdNextQuestion->isEnabled());
        QVERIFY(env.messages.shown.isEmpty());
    }

    void reverseMeaningOnlyAsksReversed_data()
    {
        QTest::addColumn<bool>("reversed");
        QTest::newRow("upright") << false;
        QTest::newRow("reversed") << true;
    }

    // With reversed meanings only, every question has its label, its picture turned and reversed
    // options. Three right answers must leave three reversed flags and three 1s.
    void reverseMeaningOnlyAsksReversed()
    {
        QFETCH(bool, reversed);
        TestEnvironment env;
        TestWindow *window =
            startDescriptionTest(env, cupsQuery, QStringLiteral("2"), reversed ? Meaning::Reversed : Meaning::Upright);
        for (int question = 1; question <= 3; ++question) {
            QCOMPARE(window->lblIsReversed->text(), reversed ? QStringLiteral("Reversed") : QString());
            QCOMPARE(pictureIsTurned(window), reversed);
            const QString kind = reversed ? QStringLiteral("Reversed meaning of card ") : QStringLiteral("Normal meaning of card ");
            for (const AnswerOption *option : window->optAnswer)
                QVERIFY2(option->caption().startsWith(kind), qPrintable(option->caption()));
            QCOMPARE(window->optAnswer[taggedOption(window)]->caption(), kind + QString::number(cardIdShown(window)));
            clickOption(window, taggedOption(window));
            QTest::mouseClick(window->cmdNextQuestion, Qt::LeftButton);
        }
        const TestState &test = env.app().test();
        QCOMPARE(test.ReversedFlags.size(), 3);
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(test.ReversedFlags.value(k), reversed);
            QCOMPARE(test.AnswerResults.value(k), 1);
        }
    }

    // At intermediate level, runs all fourteen Cups questions. Questions 3, 6, 9 and 12 are
    // answered wrong, so 10 of 14 are right.
    void wholeRunAsksEveryCardOnceAndReports()
    {
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("1"));
        QStringList asked;
        QList<bool> right;
        for (int question = 1; question <= 14; ++question) {
            QCOMPARE(window->lblQCount->text(), QStringLiteral("%1 of 14").arg(question));
            QCOMPARE(window->cmdNextQuestion->text(),
                     question == 14 ? QStringLiteral("Display Result") : QStringLiteral("Next Question"));
            QVERIFY(!window->cmdNextQuestion->isEnabled());
            asked << window->lblCardName->text();
            const bool answerRight = question % 3 != 0;
            right << answerRight;
            const int tagged = taggedOption(window);
            clickOption(window, answerRight ? tagged : otherOptionThan(tagged));
            QVERIFY(window->cmdNextQuestion->isEnabled());
            QTest::mouseClick(window->cmdNextQuestion, Qt::LeftButton);
        }
        // Runs the deferred deletions, so the closed frame and test window are really gone before
        // the loaded* checks.
        TestEnvironment::flushDeletes();

        // Fourteen distinct card names: each card was asked exactly once.
        QCOMPARE(int(std::set<QString>(asked.begin(), asked.end()).size()), 14);
        QVERIFY(!env.app().loadedFrame());
        QVERIFY(!env.app().loadedTest());
        MainWindow *main = env.app().loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));

        const QStringList lines = reportLines(env.app());
        QCOMPARE(lines.size(), 14 + 5);
        QCOMPARE(lines[0], QStringLiteral("Test Report For Vestral"));
        for (int k = 0; k < 14; ++k) {
            const QString &line = lines[k + 3];
            // "NN." plus six spaces, then the first letter of the card name at column 9.
            QCOMPARE(line.left(10), QStringLiteral("%1.      ").arg(k + 1, 2, 10, QLatin1Char('0')) + asked[k].left(1));
            QCOMPARE(line.mid(9).section(QStringLiteral("  "), 0, 0), asked[k]);
            QCOMPARE(line.mid(45), right[k] ? QStringLiteral("Correct") : QStringLiteral("Wrong"));
        }
        QCOMPARE(lines.last(), QStringLiteral("10 out of 14 questions correct"));
        QCOMPARE(main->picResult->lblResultInfo->text(), lines.last());
        // After the report is shown, the caret sits at its end.
        QCOMPARE(main->picResult->txtResult->textCursor().position(),
                 main->picResult->txtResult->toPlainText().size());
        QCOMPARE(env.app().test().CorrectCount, 10);
        QVERIFY(env.messages.shown.isEmpty());
    }

    // With a single card, the first question is also the last, so the button reads Display Result
    // at once.
    void singleCardRunEndsAfterOnePress()
    {
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, QStringLiteral("SELECT * FROM tblCards WHERE ID=5 ORDER BY ID"),
                                                  QStringLiteral("0"));
        QCOMPARE(window->lblQCount->text(), QStringLiteral("1 of 1"));
        QCOMPARE(window->cmdNextQuestion->text(), QStringLiteral("Display Result"));
        QCOMPARE(window->lblCardName->text(), QStringLiteral("Card 5"));
        clickOption(window, taggedOption(window));
        QTest::mouseClick(window->cmdNextQuestion, Qt::LeftButton);
        TestEnvironment::flushDeletes();

        QVERIFY(!env.app().loadedFrame());
        const QStringList lines = reportLines(env.app());
        QCOMPARE(lines.size(), 6);
        // "01.      Card 5" is 15 characters; 30 spaces bring the verdict to column 45.
        QCOMPARE(lines[3], QStringLiteral("01.      Card 5") + QString(30, QLatin1Char(' ')) + QStringLiteral("Correct"));
        QCOMPARE(lines.last(), QStringLiteral("1 out of 1 questions correct"));
    }

    void unreadableCardSetEndsTheTestAtOnce_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("query");
        QTest::newRow("missing database") << "" << cupsQuery;
        QTest::newRow("damaged database") << "not a database" << cupsQuery;
        QTest::newRow("query the database refuses") << "cards" << "SELECT * FROM tblCardz ORDER BY ID";
    }

    void unreadableCardSetEndsTheTestAtOnce()
    {
        QFETCH(QString, database);
        QFETCH(QString, query);
        // The flag is true only for the refused-query row, the one that needs a readable database.
        // The damaged row writes filler bytes over the file instead.
        TestEnvironment env(database == QStringLiteral("cards"));
        if (database == QStringLiteral("not a database")) {
            QFile file(env.path(QStringLiteral("learn.dll")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(4096, '\x5a'));
        }
        // A null window means the test ended before any question. The main window then shows an
        // empty ordinary report with a 0 out of 0 score, and no message box.
        QVERIFY(!startDescriptionTest(env, query, QStringLiteral("1")));

        Vestral &app = env.app();
        QVERIFY(!app.loadedFrame());
        MainWindow *main = app.loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        QCOMPARE(main->picResult->txtResult->toPlainText(),
                 QStringLiteral("Test Report For Vestral\n") + QString(23, QLatin1Char('-')) + QStringLiteral("\n\n")
                     + QString(64, QLatin1Char('_')) + QStringLiteral("\n0 out of 0 questions correct"));
        QCOMPARE(main->picResult->lblResultInfo->text(), QStringLiteral("0 out of 0 questions correct"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void lastOptionClickedBeforeThePressCounts_data()
    {
        QTest::addColumn<bool>("bothMeanings");
        QTest::addColumn<bool>("rightLast");
        QTest::newRow("ordinary, right then wrong") << false << false;
        QTest::newRow("ordinary, wrong then right") << false << true;
        QTest::newRow("both meanings, right then wrong") << true << false;
        QTest::newRow("both meanings, wrong then right") << true << true;
    }

    // Two options are clicked in turn. Only the second stays checked, and the press scores the
    // second one: a 0 or 1 result in the ordinary test, and the chosen caption stored in
    // ChosenAnswers in the both-meanings test.
    void lastOptionClickedBeforeThePressCounts()
    {
        QFETCH(bool, bothMeanings);
        QFETCH(bool, rightLast);
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("1"),
                                                  bothMeanings ? Meaning::Both : Meaning::Upright);
        // In the both-meanings test, the right option is found by the card's own normal text
        // rather than by a tag.
        const int right = bothMeanings
                              ? optionShowing(window, QStringLiteral("Normal meaning of card %1").arg(cardIdShown(window)))
                              : taggedOption(window);
        QVERIFY(right >= 0);
        const int wrong = otherOptionThan(right);
        clickOption(window, rightLast ? wrong : right);
        clickOption(window, rightLast ? right : wrong);
        QVERIFY(window->optAnswer[rightLast ? right : wrong]->isChecked());
        QVERIFY(!window->optAnswer[rightLast ? wrong : right]->isChecked());
        const QString lastCaption = window->optAnswer[rightLast ? right : wrong]->caption();
        QTest::mouseClick(bothMeanings ? window->cmdNormalReverse : window->cmdNextQuestion, Qt::LeftButton);

        const TestState &test = env.app().test();
        if (bothMeanings) {
            QCOMPARE(test.ChosenAnswers.at(0), lastCaption);
        } else {
            QCOMPARE(test.AnswerResults.size(), 1);
            QCOMPARE(test.AnswerResults.value(0), rightLast ? 1 : 0);
        }
    }

    // At intermediate level, each Cups card is asked twice in ID order: upright on odd questions,
    // reversed on even ones, 28 in all. Questions 1, 5, ... 25 are answered wrong, seven of them,
    // which leaves 21 right.
    void runOverBothMeaningsAsksEveryCardTwiceInOrder()
    {
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("1"), Meaning::Both);
        QVERIFY(window);
        QList<bool> right;
        for (int question = 1; question <= 28; ++question) {
            const int card = 23 + (question - 1) / 2;
            const bool reversed = question % 2 == 0;
            QCOMPARE(window->lblCardName->text(), QStringLiteral("Card %1").arg(card));
            QCOMPARE(window->lblIsReversed->text(), reversed ? QStringLiteral("Reverse") : QString());
            QCOMPARE(pictureIsTurned(window), reversed);
            QCOMPARE(window->lblQCount->text(), QStringLiteral("%1 of 28").arg(question));
            QCOMPARE(window->cmdNormalReverse->text(),
                     question == 28 ? QStringLiteral("Display Result") : QStringLiteral("Next Question"));
            QVERIFY(!window->cmdNormalReverse->isEnabled());

            // The wrong options always show the pool: the first seven cards outside the Cups.
            const QString kind = reversed ? QStringLiteral("Reversed meaning of card %1") : QStringLiteral("Normal meaning of card %1");
            const int own = optionShowing(window, kind.arg(card));
            QVERIFY(own >= 0 && own < 5);
            for (int i = 0; i < OptionSlots; ++i) {
                QCOMPARE(!window->optAnswer[i]->isHidden(), i < 5);
                if (i != own && i < 5)
                    QCOMPARE(window->optAnswer[i]->caption(), kind.arg(i + 1));
            }
            const bool answerRight = question % 4 != 1;
            right << answerRight;
            clickOption(window, answerRight ? own : otherOptionThan(own));
            QVERIFY(window->cmdNormalReverse->isEnabled());
            QTest::mouseClick(window->cmdNormalReverse, Qt::LeftButton);
        }
        TestEnvironment::flushDeletes();

        QVERIFY(!env.app().loadedFrame());
        // After the run, the card list's total is back at 0.
        QCOMPARE(env.app().cardList().CardTotal, qint16(0));
        MainWindow *main = env.app().loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        const QStringList lines = reportLines(env.app());
        QCOMPARE(lines.size(), 2 + 28 + 3);
        QCOMPARE(lines[0], QStringLiteral("Test Report For Vestral"));
        QCOMPARE(lines[1], QString(60, QLatin1Char('_')));
        // Question 1 was answered wrong. "01.     Card 23" is 15 characters, and 28 spaces bring
        // the verdict to column 43.
        QCOMPARE(lines[2], QStringLiteral("01.     Card 23") + QString(28, QLatin1Char(' ')) + QStringLiteral("Wrong"));
        QCOMPARE(lines[3], QStringLiteral("02.     Card 23 - Reverse") + QString(18, QLatin1Char(' ')) + QStringLiteral("Correct"));
        for (int q = 0; q < 28; ++q) {
            const QString &line = lines[q + 2];
            QCOMPARE(line.left(15), QStringLiteral("%1.     Card %2").arg(q + 1, 2, 10, QLatin1Char('0')).arg(23 + q / 2));
            QCOMPARE(line.contains(QStringLiteral(" - Reverse")), q % 2 == 1);
            QCOMPARE(line.mid(43), right[q] ? QStringLiteral("Correct") : QStringLiteral("Wrong"));
        }
        QVERIFY(lines[30].isEmpty());
        QCOMPARE(lines[31], QString(60, QLatin1Char('_')));
        QCOMPARE(lines[32], QStringLiteral("21 questions correct out of 28"));
        QCOMPARE(main->picResult->lblResultInfo->text(), lines[32]);
        // The caret stays behind the question lines.
        const QString text = main->picResult->txtResult->toPlainText();
        // indexOf finds the end of the last question line; one past it is the start of the blank
        // line.
        QCOMPARE(main->picResult->txtResult->textCursor().position(), text.indexOf(QStringLiteral("\n\n")) + 1);
        QVERIFY(env.messages.shown.isEmpty());
    }

    // Major Arcana and Cups: the wrong answers come from outside both groups, so no question
    // shows the asked card's own description twice, and choosing it is right every time.
    void runOverBothMeaningsNeverShowsTheRightTextTwice()
    {
        TestEnvironment env;
        Vestral &app = env.app();
        // Loads the main window first, so the saved choices go to the settings it uses.
        app.frmNextToMain();
        for (const char *choice : {"Major=1", "Minor=1", "Cups=1", "Wands=0", "Pentacles=0", "Swords=0", "Level=2"}) {
            const QStringList keyValue = QString::fromLatin1(choice).split(QLatin1Char('='));
            app.settings().Save(Sections::Test, keyValue[0], keyValue[1]);
        }
        app.test().NormalAndReverse = true;
        // Groups 0 and 1 are the IDs 1 to 36 in order, 36 cards asked twice each, which makes 72
        // questions.
        startTest(app, QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=0) OR ([Group]=1) ORDER BY ID"), false);
        TestEnvironment::flushDeletes();
        TestWindow *window = app.loadedTest();
        QVERIFY(window);

        for (int question = 1; question <= 72; ++question) {
            const int card = 1 + (question - 1) / 2;
            const QString kind = question % 2 == 0 ? QStringLiteral("Reversed meaning of card %1")
                                                   : QStringLiteral("Normal meaning of card %1");
            int shown = 0;
            for (const AnswerOption *option : window->optAnswer)
                if (!option->isHidden() && option->caption() == kind.arg(card))
                    ++shown;
            QVERIFY2(shown == 1, qPrintable(QStringLiteral("question %1 shows its text %2 times").arg(question).arg(shown)));
            clickOption(window, optionShowing(window, kind.arg(card)));
            QTest::mouseClick(window->cmdNormalReverse, Qt::LeftButton);
        }
        TestEnvironment::flushDeletes();
        QCOMPARE(reportLines(app).last(), QStringLiteral("72 questions correct out of 72"));
    }

    // Cards whose texts cannot be read: whatever the user chooses, no question is scored right,
    // in either kind of description test.
    void blankDescriptionsAreNeverRight_data()
    {
        QTest::addColumn<bool>("bothMeanings");
        QTest::addColumn<QString>("score");
        QTest::newRow("ordinary test") << false << "0 out of 14 questions correct";
        QTest::newRow("both meanings") << true << "0 questions correct out of 28";
    }

    // Every meaning in the deck is blanked, and each press chooses CorrectOption. The loop stops
    // once the test window is unloaded, and caps at 100 presses in case the run never ends.
    void blankDescriptionsAreNeverRight()
    {
        QFETCH(bool, bothMeanings);
        QFETCH(QString, score);
        std::vector<FixtureCard> cards = CardFixture::standardDeck();
        for (FixtureCard &card : cards)
            card.normalMeaning = card.reversedMeaning = QString();
        TestEnvironment env(cards);
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("0"),
                                                  bothMeanings ? Meaning::Both : Meaning::Upright);
        QVERIFY(window);
        QPushButton *next = bothMeanings ? window->cmdNormalReverse : window->cmdNextQuestion;
        for (int press = 0; press < 100 && env.app().loadedTest() == window; ++press) {
            // The option that shows the card's own (blank) text.
            clickOption(window, env.app().test().CorrectOption);
            QTest::mouseClick(next, Qt::LeftButton);
        }
        TestEnvironment::flushDeletes();
        QCOMPARE(reportLines(env.app()).last(), score);
    }

    void unreadableCardsEndTheRunOverBothMeaningsAtOnce_data()
    {
        QTest::addColumn<QByteArray>("database"); // empty: no database file
        QTest::newRow("missing database") << QByteArray();
        QTest::newRow("damaged database") << QByteArray(4096, '\x5a');
        QTest::newRow("empty file") << QByteArray("");
    }

    // A null array writes no file. A 4096-byte array writes filler. QByteArray("") is empty but
    // not null, so it creates a zero-length file.
    void unreadableCardsEndTheRunOverBothMeaningsAtOnce()
    {
        QFETCH(QByteArray, database);
        TestEnvironment env(false);
        if (!database.isNull()) {
            QFile file(env.path(QStringLiteral("learn.dll")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(database);
        }
        // Each case must end before any question and show an empty both-meanings report, with its
        // 60-underscore rules and a 0 of 0 score.
        QVERIFY(!startDescriptionTest(env, cupsQuery, QStringLiteral("1"), Meaning::Both));

        Vestral &app = env.app();
        QVERIFY(!app.loadedFrame());
        MainWindow *main = app.loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        const QString rule(60, QLatin1Char('_'));
        QCOMPARE(main->picResult->txtResult->toPlainText(), QStringLiteral("Test Report For Vestral\n") + rule
                                                                 + QStringLiteral("\n\n") + rule
                                                                 + QStringLiteral("\n0 questions correct out of 0"));
        QCOMPARE(main->picResult->lblResultInfo->text(), QStringLiteral("0 questions correct out of 0"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    void leavingTheTestEarlyDiscardsTheRun_data()
    {
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("panel");
        QTest::newRow("toolbar settings") << "cmd_0" << "picSettings";
        QTest::newRow("file goal") << "mnuGoal" << "picGoal";
        QTest::newRow("file exit") << "mnuExit" << "picSettings";
        QTest::newRow("close box") << "close" << "picSettings";
    }

    // Two questions are answered, then the test is left by a toolbar button, a menu action or the
    // close box. The run must be discarded: empty report, CorrectCount 0, and the named panel in
    // front.
    void leavingTheTestEarlyDiscardsTheRun()
    {
        QFETCH(QString, way);
        QFETCH(QString, panel);
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("0"));
        for (int question = 0; question < 2; ++question) {
            clickOption(window, taggedOption(window));
            QTest::mouseClick(window->cmdNextQuestion, Qt::LeftButton);
        }
        FrameWindow *frame = env.app().loadedFrame();
        // A way is looked up first as a push button with that object name, then as an action.
        if (way == QStringLiteral("close"))
            frame->close();
        else if (auto *button = frame->findChild<QPushButton *>(way))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            frame->findChild<QAction *>(way)->trigger();
        TestEnvironment::flushDeletes();

        QVERIFY(!env.app().loadedFrame());
        QVERIFY(!env.app().loadedTest());
        MainWindow *main = env.app().loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel()->objectName(), panel);
        QVERIFY(main->picResult->txtResult->toPlainText().isEmpty());
        QVERIFY(main->picResult->lblResultInfo->text().isEmpty());
        QCOMPARE(env.app().test().CorrectCount, 0);
    }

    // The About panel is opened over a question where a wrong option is already checked. After OK,
    // the question must be as it was, and nothing may be recorded yet.
    void aboutOverAQuestionLeavesItAsItWas()
    {
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("2"));
        QVERIFY(window->picAbout->isHidden());
        const QString card = window->lblCardName->text();
        const int chosen = otherOptionThan(taggedOption(window));
        clickOption(window, chosen);

        env.app().loadedFrame()->mnuAbout->trigger();
        QVERIFY(!window->picAbout->isHidden());
        const QPoint middle = window->picAbout->geometry().center();
        // The centre of the panel must hit the panel or one of its children, so it lies on top of
        // the question.
        QVERIFY(window->picAbout->isAncestorOf(window->childAt(middle)) || window->childAt(middle) == window->picAbout);

        QTest::mouseClick(window->picAbout->cmdOK, Qt::LeftButton);
        QVERIFY(window->picAbout->isHidden());
        QCOMPARE(window->lblCardName->text(), card);
        QCOMPARE(window->lblQCount->text(), QStringLiteral("1 of 14"));
        QVERIFY(window->optAnswer[chosen]->isChecked());
        QVERIFY(window->cmdNextQuestion->isEnabled());
        // The asked-card list is still undimensioned, since only the press that moves on records
        // an answer.
        QVERIFY(!env.app().test().AskedCardIDs.isDimensioned());
    }

    void wizardStartsAReversedTestThatEndsInTheReport()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        main->show();
        // Button 2 brings up the test options wizard.
        main->cmd_Click(2);
        TestOptionsPanel *wizard = main->picTestOptions;
        // Description test, the stored Major Arcana, reversed meanings only, intermediate level.
        QTest::mouseClick(wizard->optTestType1[0], Qt::LeftButton);
        QTest::mouseClick(wizard->cmdTestNext1, Qt::LeftButton);
        QTest::mouseClick(wizard->opt22, Qt::LeftButton);
        QTest::mouseClick(wizard->cmdTestNext2, Qt::LeftButton);
        QTest::mouseClick(wizard->optDifficulty1[1], Qt::LeftButton);
        QTest::mouseClick(wizard->cmdTestNext3, Qt::LeftButton);
        TestEnvironment::flushDeletes();

        TestWindow *window = env.app().loadedTest();
        QVERIFY(window && window->isVisible());
        QVERIFY(!env.app().loadedMain());
        for (int question = 1; question <= 22; ++question) {
            QCOMPARE(window->lblQCount->text(), QStringLiteral("%1 of 22").arg(question));
            QCOMPARE(window->lblIsReversed->text(), QStringLiteral("Reversed"));
            // Intermediate level gives five options, 0 to 4, so slot 4 is visible and slot 5
            // hidden.
            QVERIFY(!window->optAnswer[4]->isHidden());
            QVERIFY(window->optAnswer[5]->isHidden());
            clickOption(window, taggedOption(window));
            QTest::mouseClick(window->cmdNextQuestion, Qt::LeftButton);
        }
        TestEnvironment::flushDeletes();

        QVERIFY(!env.app().loadedFrame());
        main = env.app().loadedMain();
        QVERIFY(main && main->isVisible());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        const QStringList lines = reportLines(env.app());
        QCOMPARE(lines.size(), 22 + 5);
        for (int k = 0; k < 22; ++k) {
            // Every line is marked reversed, and every verdict at column 45 reads Correct.
            QVERIFY2(lines[k + 3].contains(QStringLiteral(" (Reversed)")), qPrintable(lines[k + 3]));
            QCOMPARE(lines[k + 3].mid(45), QStringLiteral("Correct"));
        }
        QCOMPARE(lines.last(), QStringLiteral("22 out of 22 questions correct"));
        QVERIFY(env.messages.shown.isEmpty());
    }

    // At expert level, the seven options are taller than the scroll area's viewport.
    void lowestOptionCanBeScrolledIntoView()
    {
        TestEnvironment env;
        TestWindow *window = startDescriptionTest(env, cupsQuery, QStringLiteral("2"));
        // Only the options scroll; the frame around the test window does not.
        QScrollArea *area = window->descriptionScroll;
        QScrollBar *vertical = area->verticalScrollBar();
        QScrollBar *horizontal = area->horizontalScrollBar();
        QVERIFY(vertical->maximum() > 0);
        vertical->setValue(vertical->maximum());
        horizontal->setValue(horizontal->maximum());
        // After both bars are scrolled to their maximum, the bottom right of option 6, mapped into
        // the viewport, must fall inside it.
        const QRect lowest(window->optAnswer[6]->mapTo(area->viewport(), QPoint(0, 0)), window->optAnswer[6]->size());
        QVERIFY2(area->viewport()->rect().contains(lowest.bottomRight()), qPrintable(QStringLiteral("%1,%2").arg(lowest.bottom()).arg(area->viewport()->height())));
    }
};

QTEST_MAIN(DescriptionTestWindowTest)
#include "tst_descriptiontest.moc"
