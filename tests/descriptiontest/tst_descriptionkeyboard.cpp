// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardPictureBox.h"
#include "common/AboutPanel.h"
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/OptionFrame.h"
#include "descriptiontest/DescriptionTestStart.h"
#include "descriptiontest/TestWindow.h"
#include "settings/StoredSections.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "shell/TestStart.h"
#include "support/KeyboardUser.h"
#include "support/TestEnvironment.h"
#include "testsetup/TestOptionsPanel.h"

#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

using namespace DescriptionTestStart;
using namespace KeyboardUser;

namespace {

// Starts a description test over the Cups at the level, as the wizard's last "Next >>" does,
// and makes the frame the active window.
TestWindow *startOverTheCups(TestEnvironment &env, const QString &level, bool bothMeanings = false)
{
    // The flag picks between the ordinary run and the run over both meanings.
    TestWindow *window = startDescriptionTest(env, cupsQuery, level, bothMeanings ? Meaning::Both : Meaning::Upright);
    // nullptr when there is no frame or it cannot be made active, so the callers' QVERIFY(window)
    // fails early.
    if (!env.app().loadedFrame() || !activate(env.app().loadedFrame()))
        return nullptr;
    return window;
}

// The place from the top (1 to 7) of the option showing the question's right description.
int rightPlace(const TestWindow *window)
{
    const QString name = window->lblCardName->text();
    const QString kind = window->lblIsReversed->text().isEmpty() ? QStringLiteral("Normal") : QStringLiteral("Reversed");
    // The caption is built from the label's text after its first space, with Normal or Reversed
    // chosen by whether lblIsReversed is empty.
    const QString text = QStringLiteral("%1 meaning of card %2").arg(kind, name.section(QLatin1Char(' '), 1));
    // shownOption returns null past the last shown option, which ends the loop; an option matches
    // by its "True" tag or by that caption.
    for (int n = 1; AnswerOption *option = window->shownOption(n); ++n)
        if (option->tag() == QStringLiteral("True") || option->caption() == text)
            return n;
    // -1 means no shown option matched; the callers check for a place above 0.
    return -1;
}

Qt::Key digit(int n)
{
    // Qt's digit keys are consecutive, so 3 gives Qt::Key_3.
    return static_cast<Qt::Key>(Qt::Key_0 + n);
}

// The widget lies wholly inside what the scroll area shows.
bool inView(const QAbstractScrollArea *area, const QWidget *widget)
{
    // The widget's top-left is mapped into viewport coordinates, and contains needs the whole
    // rectangle inside, so a partly clipped widget does not count.
    const QRect place(widget->mapTo(area->viewport(), QPoint(0, 0)), widget->size());
    return area->viewport()->rect().contains(place);
}

QString stopNames(const QList<QWidget *> &stops)
{
    QStringList names;
    for (const QWidget *stop : stops)
        names << stop->objectName() + QLatin1Char('=') + accessibleName(const_cast<QWidget *>(stop));
    return names.join(QLatin1Char(' '));
}

QStringList reportLines(const Vestral &app)
{
    return app.loadedMain()->picResult->txtResult->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class DescriptionKeyboardTest : public QObject
{
    Q_OBJECT

private slots:
    void keyboardOnlyTestFromTheWizardToTheReport_data()
    {
        QTest::addColumn<bool>("bothMeanings");
        QTest::newRow("ordinary test") << false;
        QTest::newRow("run over both meanings") << true;
    }

    void keyboardOnlyTestFromTheWizardToTheReport()
    {
        QFETCH(bool, bothMeanings);
        TestEnvironment env;
        Vestral &app = env.app();
        QVERIFY(activate(app.frmNextToMain()));

        // Alt+T opens the wizard; Enter goes on from each page; arrows choose the meaning.
        QVERIFY(pressAccessKey(Qt::Key_T));
        QVERIFY(press(Qt::Key_Return));
        if (bothMeanings) {
            // In this run the wizard's page opens with focus on chkMeaning1; Tab moves to opt11
            // and two Down presses leave opt33 checked.
            QCOMPARE(focused()->objectName(), QStringLiteral("chkMeaning1"));
            QVERIFY(press(Qt::Key_Tab));
            QCOMPARE(focused()->objectName(), QStringLiteral("opt11"));
            QVERIFY(press(Qt::Key_Down));
            QVERIFY(press(Qt::Key_Down));
            QVERIFY(app.frmNextToMain()->picTestOptions->opt33->isChecked());
        }
        // Two more Returns go through the remaining pages and start the test.
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(press(Qt::Key_Return));
        TestEnvironment::flushDeletes();

        TestWindow *window = app.loadedTest();
        QVERIFY(window);
        QVERIFY(activate(app.loadedFrame()));
        // In the run over both meanings cmdNormalReverse moves on and cmdNextQuestion stays
        // hidden, so focus is expected on the former.
        QPushButton *next = bothMeanings ? window->cmdNormalReverse : window->cmdNextQuestion;
        // The run over both meanings asks each card twice, so 22 becomes 44.
        const int questions = bothMeanings ? 44 : 22;
        QStringList asked;
        QList<bool> right;
        for (int question = 1; question <= questions; ++question) {
            QCOMPARE(window->lblQCount->text(), QStringLiteral("%1 of %2").arg(question).arg(questions));
            QCOMPARE(focused(), static_cast<QWidget *>(window->shownOption(1)));
            asked << window->lblCardName->text();
            // Every fourth question is answered wrong: with 22 questions that is 4, 8, 12, 16 and
            // 20, so 17 are right; with 44, 11 are wrong.
            right << (question % 4 != 0);
            const int place = rightPlace(window);
            QVERIFY(place > 0);
            // A wrong answer presses 2 when the right option is first, otherwise 1.
            QVERIFY(press(digit(right.last() ? place : (place == 1 ? 2 : 1))));
            QCOMPARE(focused(), static_cast<QWidget *>(next));
            QVERIFY(press(Qt::Key_Return));
        }
        TestEnvironment::flushDeletes();

        QVERIFY(!app.loadedFrame());
        const QStringList lines = reportLines(app);
        // Besides one line per question the report has five other lines, the first its title and
        // the last the summary.
        QCOMPARE(lines.size(), questions + 5);
        QCOMPARE(lines[0], QStringLiteral("Test Report For Vestral"));
        const int correct = static_cast<int>(right.count(true));
        for (int k = 0; k < questions; ++k) {
            // In the run over both meanings each card comes back reversed at every second question
            // (odd k), which the report marks with " - Reverse".
            const QString name = bothMeanings && k % 2 ? asked[k] + QStringLiteral(" - Reverse") : asked[k];
            const QString verdict = right[k] ? QStringLiteral("Correct") : QStringLiteral("Wrong");
            // The number is padded to two digits, so k = 0 gives "01."; the runs differ in
            // spacing, padded width (43 or 45) and the line where the list starts.
            const QString line = bothMeanings
                                     ? QStringLiteral("%1.     ").arg(k + 1, 2, 10, QLatin1Char('0')) + name
                                     : QStringLiteral("%1.      ").arg(k + 1, 2, 10, QLatin1Char('0')) + name;
            QCOMPARE(lines[k + 2 + (bothMeanings ? 0 : 1)].trimmed(), (line.leftJustified(bothMeanings ? 43 : 45) + verdict));
        }
        QCOMPARE(lines.last(), bothMeanings ? QStringLiteral("%1 questions correct out of %2").arg(correct).arg(questions)
                                            : QStringLiteral("%1 out of %2 questions correct").arg(correct).arg(questions));
        // The whole run must pass with no message box shown.
        QVERIFY(env.messages.shown.isEmpty());
    }

    void tabNeverReachesTheHiddenTwin_data()
    {
        QTest::addColumn<bool>("bothMeanings");
        QTest::newRow("ordinary test") << false;
        QTest::newRow("run over both meanings") << true;
    }

    void tabNeverReachesTheHiddenTwin()
    {
        QFETCH(bool, bothMeanings);
        TestEnvironment env;
        // Any quit question is answered No, so pressing toolbar buttons cannot end the test.
        env.messages.answerYes = false;
        TestWindow *window = startOverTheCups(env, QStringLiteral("1"), bothMeanings);
        QVERIFY(window);
        QPushButton *front = bothMeanings ? window->cmdNormalReverse : window->cmdNextQuestion;
        QPushButton *twin = bothMeanings ? window->cmdNextQuestion : window->cmdNormalReverse;
        // Choosing an option moves focus to the button that moves on, the front one of the pair.
        QVERIFY(press(Qt::Key_1));
        QCOMPARE(focused(), static_cast<QWidget *>(front));

        const QList<QWidget *> round = tabRound();
        QVERIFY(round.contains(window->optAnswer[0]));
        QVERIFY(!round.contains(twin));
        // Every stop Tab can reach must be visible, and the hidden twin must not be reported as
        // shown either.
        for (QWidget *stop : round)
            QVERIFY2(stop->isVisible(), qPrintable(stop->objectName()));
        QVERIFY(front->isVisible() && announcedAsShown(front));
        QVERIFY(!twin->isVisible() && !announcedAsShown(twin));
        // Every stop pressed with Space leaves the test where it was (the quit question is answered No).
        for (QWidget *stop : round) {
            stop->setFocus();
            // The front button is only focused, never pressed, since Space on it would go to the
            // next question.
            if (stop != front)
                QVERIFY(press(Qt::Key_Space));
        }
        // Level 1 over the Cups gives 14 questions, 28 over both meanings; the count shows no step
        // was taken.
        QCOMPARE(window->lblQCount->text(), bothMeanings ? QStringLiteral("1 of 28") : QStringLiteral("1 of 14"));
        QVERIFY(env.app().loadedFrame());
    }

    void tabGoesThroughTheQuestionThenTheToolbar_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("new question") << false;
        QTest::newRow("answered") << true;
    }

    void tabGoesThroughTheQuestionThenTheToolbar()
    {
        QFETCH(bool, answered);
        TestEnvironment env;
        TestWindow *window = startOverTheCups(env, QStringLiteral("3"));
        QVERIFY(window);
        if (answered)
            QVERIFY(press(Qt::Key_2));
        QWidget *start = focused();
        QVERIFY(start);
        // The focused widget is put first so every stop is checked once.
        const QList<QWidget *> stops = QList<QWidget *>{start} + tabRound();
        FrameWindow *frame = env.app().loadedFrame();
        QSet<QString> heard;
        for (QWidget *stop : stops) {
            // Each stop appears exactly once, and its accessible name must be non-blank and
            // different from every other, so each can be told apart.
            QCOMPARE(stops.count(stop), 1);
            const QString name = accessibleName(stop);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(stop->objectName() + QStringLiteral(" in ") + stopNames(stops)));
            QVERIFY2(!heard.contains(name), qPrintable(name));
            heard << name;
        }
        for (QPushButton *button : frame->cmd)
            QVERIFY2(stops.contains(button), qPrintable(stopNames(stops)));
        QVERIFY(stops.contains(window->shownOption(1)));
        // Next joins the Tab round only once the question is answered.
        QCOMPARE(stops.contains(window->cmdNextQuestion), answered);
        // Back round: Shift+Tab walks the same stops the other way.
        QWidget *before = focused();
        // Shift+Tab from the current focus must land on the last stop and Tab must come back, so
        // the round closes both ways.
        QVERIFY(press(Qt::Key_Tab, Qt::ShiftModifier));
        QCOMPARE(focused(), stops.last());
        QVERIFY(press(Qt::Key_Tab));
        QCOMPARE(focused(), before);
    }

    void questionIsToldToTheScreenReader_data()
    {
        QTest::addColumn<bool>("bothMeanings");
        QTest::newRow("ordinary test") << false;
        QTest::newRow("run over both meanings") << true;
    }

    void questionIsToldToTheScreenReader()
    {
        QFETCH(bool, bothMeanings);
        TestEnvironment env;
        TestWindow *window = startOverTheCups(env, QStringLiteral("1"), bothMeanings);
        QVERIFY(window);
        for (int question = 1; question <= 2; ++question) {
            const QString card = window->lblCardName->text();
            const bool reversed = !window->lblIsReversed->text().isEmpty();
            QCOMPARE(focused(), static_cast<QWidget *>(window->shownOption(1)));
            const QString told = window->shownOption(1)->accessibleDescription();
            // Card name, reversed mark, count and simplified Label1 text; parts with no visible
            // character are dropped before joining, so an upright card has no empty field between
            // commas.
            const QString expected = QStringList{card, window->lblIsReversed->text(),
                                                 window->lblQCount->text(), window->Label1->text().simplified()}
                                         .filter(QRegularExpression(QStringLiteral("\\S")))
                                         .join(QStringLiteral(", "));
            QCOMPARE(told, expected);
            QVERIFY(told.contains(QStringLiteral("%1 of ").arg(question)));
            // The picture carries the card name, with ", reversed" added when lblIsReversed has
            // text.
            QCOMPARE(window->picResult->accessibleName(), reversed ? card + QStringLiteral(", reversed") : card);
            // Answers with the first option and moves on to the next question.
            QVERIFY(press(Qt::Key_1));
            QVERIFY(press(Qt::Key_Return));
        }
        // The option told before no longer speaks of the card gone by.
        int telling = 0;
        for (AnswerOption *option : window->optAnswer)
            telling += option->accessibleDescription().isEmpty() ? 0 : 1;
        // Only one option may still carry a description after moving on, so the last card is not
        // read out again.
        QCOMPARE(telling, 1);
    }

    void digitChoosesTheOptionShownAtThatPlace_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("digit");
        QTest::addColumn<int>("chosen");
        QTest::newRow("beginner, first") << "0" << 1 << 0;
        QTest::newRow("beginner, third") << "0" << 3 << 2;
        // Beginner level shows three options, so digit 4 must choose nothing; 8 past the advanced
        // level's seven and 0 likewise.
        QTest::newRow("beginner, no fourth") << "0" << 4 << -1;
        QTest::newRow("intermediate, fifth") << "1" << 5 << 4;
        QTest::newRow("advanced, seventh") << "2" << 7 << 6;
        QTest::newRow("advanced, no eighth") << "2" << 8 << -1;
        QTest::newRow("zero") << "2" << 0 << -1;
    }

    void digitChoosesTheOptionShownAtThatPlace()
    {
        QFETCH(QString, level);
        QFETCH(int, digit);
        QFETCH(int, chosen);
        TestEnvironment env;
        TestWindow *window = startOverTheCups(env, level);
        QVERIFY(window);
        QVERIFY(press(::digit(digit)));
        for (int i = 0; i < OptionSlots; ++i)
            QCOMPARE(window->optAnswer[i]->isChecked(), i == chosen);
        // Next is enabled only once a digit has chosen an option.
        QCOMPARE(window->cmdNextQuestion->isEnabled(), chosen >= 0);
        // A chosen option is scrolled into the options' view, even one low in the list.
        if (chosen >= 0)
            QVERIFY(inView(window->descriptionScroll, window->optAnswer[chosen]));
    }

    void optionsBehindAboutCannotBeChosen()
    {
        TestEnvironment env;
        TestWindow *window = startOverTheCups(env, QStringLiteral("0"));
        QVERIFY(window);
        env.app().loadedFrame()->mnuAbout->trigger();
        // Opening About sends focus to its OK button and hides the options, also from assistive
        // tools.
        QCOMPARE(focused(), static_cast<QWidget *>(window->picAbout->cmdOK));
        QVERIFY(!window->optAnswer[0]->isVisible() && !announcedAsShown(window->optAnswer[0]));
        // The key goes straight to the test window, not through the press helper, so even a window
        // that receives a digit must not choose a hidden option.
        QTest::keyClick(window, Qt::Key_1);
        QVERIFY(!window->optAnswer[0]->isChecked());

        // Return presses OK; About closes, focus comes back to the first option and the question
        // is unchanged.
        QVERIFY(press(Qt::Key_Return));
        QVERIFY(!window->picAbout->isVisible());
        QVERIFY(window->optAnswer[0]->isVisible());
        QCOMPARE(focused(), static_cast<QWidget *>(window->optAnswer[0]));
        QCOMPARE(window->lblQCount->text(), QStringLiteral("1 of 14"));
    }

    void functionKeysDuringATest_data()
    {
        QTest::addColumn<bool>("quit");
        QTest::newRow("No to the quit question") << false;
        QTest::newRow("Yes to the quit question") << true;
    }

    void functionKeysDuringATest()
    {
        QFETCH(bool, quit);
        TestEnvironment env;
        TestWindow *window = startOverTheCups(env, QStringLiteral("0"));
        QVERIFY(window);
        FrameWindow *frame = env.app().loadedFrame();
        // The spy counts triggers of the online help action, which F1 must fire exactly once.
        QSignalSpy help(frame->mnuOnline, &QAction::triggered);
        QVERIFY(press(Qt::Key_F1));
        QCOMPARE(help.count(), 1);

        frame->mnuAbout->trigger();
        QVERIFY(window->picAbout->isVisible());
        // Escape closes About and hands focus back to the first option.
        QVERIFY(press(Qt::Key_Escape));
        QVERIFY(!window->picAbout->isVisible());
        QCOMPARE(focused(), static_cast<QWidget *>(window->optAnswer[0]));

        // Ctrl+Q asks before it leaves the test, and then ends the program.
        env.messages.answerYes = quit;
        QVERIFY(press(Qt::Key_Q, Qt::ControlModifier));
        // Ctrl+Q asks exactly one question, with this text, before anything is closed.
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Do you want to Quit Test?")});
        if (!quit) {
            QCOMPARE(env.app().loadedFrame(), frame);
            QCOMPARE(window->lblQCount->text(), QStringLiteral("1 of 14"));
            return;
        }
        QVERIFY(!frame->isVisible());
        // After Yes the frame is hidden, and the main window is either not loaded or not visible.
        QVERIFY(!env.app().loadedMain() || !env.app().loadedMain()->isVisible());
    }

    void onlyTheOptionsScroll_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("optionsScroll");
        QTest::newRow("beginner") << "0" << false;
        QTest::newRow("intermediate") << "1" << true;
        QTest::newRow("advanced") << "2" << true;
    }

    void onlyTheOptionsScroll()
    {
        QFETCH(QString, level);
        QFETCH(bool, optionsScroll);
        TestEnvironment env;
        TestWindow *window = startOverTheCups(env, level);
        QVERIFY(window);
        QMdiArea *frame = env.app().loadedFrame()->mdiArea();
        // The MDI area itself never scrolls at any level.
        QCOMPARE(frame->verticalScrollBar()->maximum(), 0);
        QCOMPARE(frame->horizontalScrollBar()->maximum(), 0);
        QScrollBar *options = window->descriptionScroll->verticalScrollBar();
        // Only the intermediate and advanced levels have more options than fit, so only they
        // scroll.
        QCOMPARE(options->maximum() > 0, optionsScroll);

        // Choosing the lowest option brings it into view and leaves the card and Next in view.
        int lowest = 1;
        // Walks down until shownOption returns null, leaving the place of the lowest shown option.
        while (window->shownOption(lowest + 1))
            ++lowest;
        QVERIFY(press(digit(lowest)));
        AnswerOption *option = window->shownOption(lowest);
        QVERIFY(option->isChecked());
        QVERIFY(inView(window->descriptionScroll, option));
        // Choosing the lowest option must not push the picture, card name, count or Next out of
        // the MDI area's view.
        for (QWidget *fixed : std::initializer_list<QWidget *>{window->picResult, window->lblCardName, window->lblQCount,
                                                               window->cmdNextQuestion})
            QVERIFY2(inView(frame, fixed), qPrintable(fixed->objectName()));

        // Scrolled to its end, the last frame in use closes the view: no scroll leads into empty space.
        options->setValue(options->maximum());
        // Shape1 is indexed from 0, so the frame of option place n is Shape1[n - 1].
        const QWidget *lastFrame = window->Shape1[lowest - 1];
        const int frameBottom = lastFrame->mapTo(window->descriptionScroll->viewport(), QPoint(0, lastFrame->height())).y();
        // At full scroll the last frame's bottom must lie inside the viewport, and when the
        // options scroll, within 2 pixels of its bottom edge.
        QVERIFY(frameBottom <= window->descriptionScroll->viewport()->height());
        if (optionsScroll)
            QVERIFY2(frameBottom >= window->descriptionScroll->viewport()->height() - 2, qPrintable(QString::number(frameBottom)));

        env.app().loadedFrame()->mnuAbout->trigger();
        // The About panel must fit wholly inside the MDI area's view.
        QVERIFY(inView(frame, window->picAbout));
    }
};

QTEST_MAIN(DescriptionKeyboardTest)
#include "tst_descriptionkeyboard.moc"
