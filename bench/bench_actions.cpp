// SPDX-License-Identifier: GPL-3.0-or-later
// Times single user actions and whole tests through the program's own handlers over the
// shipped card database, beside the unavoidable work of showing one card: one point query
// and decoding its picture. Prints one line per figure: name, median ms, ratio to baseline.
// Usage: bench_actions <card database>

#include "carddata/CardDatabase.h"
#include "carddata/CardPictureBox.h"
#include "carddata/CardPictures.h"
#include "common/MessageService.h"
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/TestWindow.h"
#include "keywordtest/KeywordPanel.h"
#include "memorize/MemorizePanel.h"
#include "settings/SettingsPanel.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "shell/Vestral.h"
#include "testsetup/TestOptionsPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Median of the runs, in milliseconds; prepare runs untimed before each run.
double medianMs(int runs, const std::function<void()> &action, const std::function<void()> &prepare = {})
{
    // runs must be at least 1: with no runs, times is empty and the index below has nothing to
    // read.
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        // prepare runs before the timer starts, so its cost stays out of the figure.
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        action();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    // The element at size / 2 is the median for odd counts and the upper of the two middle values
    // for even counts.
    return times[times.size() / 2];
}

void report(const char *name, double ms, double baseline)
{
    // The fields are tab-separated in the order of the header printed in main; a ratio of 2.00
    // means twice the baseline.
    std::printf("%s\t%.3f\t%.2f\n", name, ms, ms / baseline);
}

// Steps through the test-options wizard with clicks and checks, choosing every group; main passes
// type 1 for a keyword test, 0 for a description test, and level 2.
void startTest(MainWindow *main, int type, int level)
{
    main->cmd_Click(2);
    TestOptionsPanel *wizard = main->picTestOptions;
    wizard->optTestType1[type]->setChecked(true);
    wizard->cmdTestNext1->click();
    wizard->chkMinor1->setChecked(true);
    for (QCheckBox *suit : wizard->chkGroup1)
        suit->setChecked(true);
    wizard->opt11->setChecked(true);
    wizard->cmdTestNext2->click();
    wizard->optDifficulty1[level]->setChecked(true);
    wizard->cmdTestNext3->click();
}

void answerKeywordTest(Vestral &app, MainWindow *main)
{
    KeywordPanel *panel = main->picKeywords;
    // Answers every question right by ticking the slots that app.test() marks correct, repeating
    // until the keyword panel is no longer in front.
    while (main->frontPanel() == panel) {
        for (qint32 box : app.test().CorrectKeywordSlots)
            panel->chkKeywords[static_cast<std::size_t>(box)]->setChecked(true);
        panel->Command1_Click();
    }
}

void answerDescriptionTest(Vestral &app)
{
    // Clicks the option tagged "True" on each question until loadedTest returns null.
    while (TestWindow *test = app.loadedTest()) {
        for (AnswerOption *option : test->optAnswer)
            if (option->tag() == QLatin1String("True"))
                option->click();
        test->cmdNextQuestion_Click();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_actions <card database>\n");
        return 2;
    }
    const QString database = QString::fromLocal8Bit(argv[1]);
    // Settings and goals go into a temporary folder, so only the given card database comes from
    // outside.
    QTemporaryDir home;
    SilentMessages messages;
    Vestral app(Vestral::Paths{home.filePath(QStringLiteral("vestral.ini")), database,
                               home.filePath(QStringLiteral("goals"))},
                messages);
    MainWindow *main = app.frmNextToMain();

    // Baseline: one point query and its picture decoded into a card box.
    CardPictureBox box(QStringLiteral("baseline"));
    box.resize(111, 192);
    // 1 + card++ % 78 cycles the ids through 1..78, so run 78 starts over at card 1; each run also
    // opens a fresh connection, so opening it is part of the baseline.
    int card = 0;
    const double baseline = medianMs(200, [&] {
        ConnectionPtr connection;
        OpenConnection(connection, database);
        RecordsetPtr recordset;
        OpenRecordset(recordset, connection, CardQueries::withNumber(CardQueries::CardById, 1 + card++ % 78));
        LoadFieldPicture(&box, *recordset, QStringLiteral("PictureData"));
    });
    std::printf("figure\tmedian_ms\tratio\n");
    report("show one card (baseline)", baseline, baseline);

    // The settings panel starts with every group and every kind of screen chosen: 78 cards, 3 screens each.
    report("start a memorize run over 78 cards", medianMs(30, [&] { main->cmdMemorize_Click(); }), baseline);
    MemorizePanel *memorize = main->picMemorize;
    // When Next is disabled, prepare starts a new memorize run, so every timed press has a card to
    // step to.
    report("one Next press", medianMs(200, [&] { memorize->cmdNext_Click(); }, [&] {
               if (!memorize->cmdNext->isEnabled())
                   main->cmdMemorize_Click();
           }),
           baseline);

    // A keyword test at level 2, which the next figure names Advanced.
    startTest(main, 1, 2);
    KeywordPanel *keywords = main->picKeywords;
    report("build a keyword question (Advanced)", medianMs(100, [&] { keywords->BuildKeywordQuestion(); }), baseline);
    // prepare ticks the correct slots, so each timed press submits a right answer.
    report("answer a keyword question (one press)", medianMs(40, [&] { keywords->Command1_Click(); }, [&] {
               for (qint32 slot : app.test().CorrectKeywordSlots)
                   keywords->chkKeywords[static_cast<std::size_t>(slot)]->setChecked(true);
           }),
           baseline);
    // The test is finished first, so the timed report is written from a completed test.
    answerKeywordTest(app, main);
    report("write a 78-line report", medianMs(50, [&] { keywords->WriteKeywordReport(); }), baseline);

    startTest(main, 0, 2);
    TestWindow *test = app.loadedTest();
    report("build a description question (7 options)",
           medianMs(100, [&] { test->BuildDescriptionQuestion(); }), baseline);
    // prepare clicks the correct option, so each timed press moves past a right answer.
    report("answer a description question (one press)", medianMs(40, [&] { test->cmdNextQuestion_Click(); }, [&] {
               test->optAnswer[static_cast<std::size_t>(app.test().CorrectOption)]->click();
           }),
           baseline);
    answerDescriptionTest(app);
    // main is fetched again, so the whole-test runs use the window that app now returns.
    main = app.frmNextToMain();

    report("whole keyword test, 78 cards", medianMs(5, [&] {
               startTest(main, 1, 2);
               answerKeywordTest(app, main);
           }),
           baseline);
    report("whole description test, 78 cards", medianMs(5, [&] {
               startTest(app.frmNextToMain(), 0, 2);
               answerDescriptionTest(app);
               // No event loop runs here, so objects queued for deferred deletion are deleted now
               // rather than piling up across runs.
               QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
           }),
           baseline);
    return 0;
}
