// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the program's real windows through a study session and saves a picture of each
// step: the panels, a flash card upright and reversed, a keyword question, a description
// question and both reports. Run it under a real X server (scripts/screenshots.sh).
// Usage: vestral-screenshots <output folder> <card database>

#include "common/MessageService.h"
#include "common/Theme.h"
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/TestWindow.h"
#include "goals/GoalPanel.h"
#include "keywordtest/KeywordPanel.h"
#include "library/CardPageView.h"
#include "library/LibraryPanel.h"
#include "memorize/MemorizePanel.h"
#include "progress/DeckModel.h"
#include "progress/ProgressPanel.h"
#include "progress/ReviewPanel.h"
#include "progress/StudyRecord.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "shell/Vestral.h"
#include "testsetup/TestOptionsPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QListView>
#include <QListWidget>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

namespace {

// Saves grabs of widgets as PNG files in one folder, each named by the caller.
class Camera
{
public:
    // mkpath creates any missing parent folders. Its result is not checked, so a folder that
    // cannot be made shows up later as failed saves.
    explicit Camera(const QString &folder) : folder_(folder) { QDir().mkpath(folder); }

    void shoot(QWidget *window, const QString &name)
    {
        // Five rounds of event processing with 20 ms pauses, about 100 ms in all, let layouts,
        // repaints and queued work finish before the grab.
        for (int i = 0; i < 5; ++i) {
            QApplication::processEvents();
            QThread::msleep(20);
        }
        const QString path = QDir(folder_).filePath(name + QStringLiteral(".png"));
        // A failed save is printed but does not stop the run.
        if (!window->grab().save(path))
            std::fprintf(stderr, "could not save %s\n", qPrintable(path));
    }

private:
    QString folder_;
};

void answerKeywordTest(Vestral &app, MainWindow *main)
{
    KeywordPanel *panel = main->picKeywords;
    int question = 0;
    // The loop runs while the keyword panel stays in front, capped at 200 questions.
    while (main->frontPanel() == panel && question < 200) {
        ++question;
        // Mostly right answers, with one wrong tick now and then, as a learner might give.
        std::vector<int> ticks(app.test().CorrectKeywordSlots.begin(), app.test().CorrectKeywordSlots.end());
        // On every third question, the last correct tick is replaced by the first box that is not
        // correct. This gives one wrong tick and one missed answer. Example: correct slots {0, 2}
        // with LastKeywordBox 3 become {0, 1}.
        if (question % 3 == 0 && !ticks.empty()) {
            for (int box = 0; box <= app.test().LastKeywordBox; ++box) {
                if (std::find(ticks.begin(), ticks.end(), box) == ticks.end()) {
                    ticks.back() = box;
                    break;
                }
            }
        }
        for (int box : ticks)
            panel->chkKeywords[static_cast<std::size_t>(box)]->setChecked(true);
        panel->Command1_Click();
    }
}

void answerDescriptionTest(Vestral &app)
{
    int question = 0;
    // Ends when no test window is loaded any more, or after 200 questions.
    while (TestWindow *test = app.loadedTest()) {
        if (++question > 200)
            break;
        AnswerOption *choice = nullptr;
        // On every fourth question, a visible option whose tag is not "True" is chosen; otherwise
        // a "True" one is. The last matching option wins. If none matches, nothing is clicked and
        // the test still moves on.
        for (AnswerOption *option : test->optAnswer)
            if (option->isVisible() && (option->tag() == QLatin1String("True")) == (question % 4 != 0))
                choice = option;
        if (choice)
            choice->click();
        test->cmdNextQuestion->click();
        QApplication::processEvents();
    }
}

// A description test of yesterday over the Major Arcana, some missed, so the progress panel
// shows two days of study.
void recordYesterday(StudyRecord &record)
{
    FinishedTest test;
    test.ended = QDateTime::currentDateTime().addDays(-1);
    test.started = test.ended.addSecs(-600);
    test.kind = StudyKind::DescriptionTest;
    test.meaning = MeaningsAsked::Upright;
    for (int id = 1; id <= 22; ++id)
        test.cards.push_back({id, CardSide::Upright, id % 3 != 0, 0, 0});
    // Every card counts as both asked and part of the question count.
    test.questionCount = test.askedCount = static_cast<int>(test.cards.size());
    test.rightCount = static_cast<int>(std::count_if(test.cards.begin(), test.cards.end(),
                                                     [](const StudiedCard &card) { return *card.right; }));
    test.score = QStringLiteral("%1 out of %2 questions correct").arg(test.rightCount).arg(test.askedCount);
    record.record(test);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vestral"));
    Theme::apply(application);
    if (argc < 3) {
        std::fprintf(stderr, "usage: vestral-screenshots <output folder> <card database>\n");
        return 2;
    }
    // Settings and goals live in a temporary folder, so the run leaves the user's own files
    // untouched; the folder is removed when home goes out of scope.
    QTemporaryDir home;
    SilentMessages messages;
    Vestral app(Vestral::Paths{home.filePath(QStringLiteral("vestral.ini")), QString::fromLocal8Bit(argv[2]),
                               home.filePath(QStringLiteral("goals"))},
                messages);
    Camera camera(QString::fromLocal8Bit(argv[1]));

    // Recorded before the main window is fetched, so the progress panel shows yesterday beside
    // today.
    recordYesterday(app.studyRecord());
    MainWindow *main = app.frmNextToMain();
    main->show();
    camera.shoot(main, QStringLiteral("settings"));

    main->cmd_Click(1);
    camera.shoot(main, QStringLiteral("flashcard-upright"));
    main->picMemorize->cmdNext_Click();
    camera.shoot(main, QStringLiteral("flashcard-reversed"));
    main->picMemorize->cmdNext_Click();
    camera.shoot(main, QStringLiteral("flashcard-keywords"));

    main->cmd_Click(2);
    TestOptionsPanel *wizard = main->picTestOptions;
    wizard->optTestType1[1]->setChecked(true);
    camera.shoot(main, QStringLiteral("test-type"));
    wizard->cmdTestNext1->click();
    camera.shoot(main, QStringLiteral("test-cards"));
    wizard->cmdTestNext2->click();
    wizard->optDifficulty1[1]->setChecked(true);
    camera.shoot(main, QStringLiteral("test-level"));
    wizard->cmdTestNext3->click();
    camera.shoot(main, QStringLiteral("keyword-question"));
    answerKeywordTest(app, main);
    camera.shoot(main, QStringLiteral("keyword-report"));

    main->cmd_Click(2);
    wizard->optTestType1[0]->setChecked(true);
    wizard->cmdTestNext1->click();
    wizard->opt22->setChecked(true);
    wizard->cmdTestNext2->click();
    wizard->optDifficulty1[2]->setChecked(true);
    wizard->cmdTestNext3->click();
    // The description test appears in its own frame window, which is shot instead of the main
    // window. Answer 2 is clicked first so the picture shows an answer chosen.
    if (FrameWindow *frame = app.loadedFrame()) {
        if (TestWindow *test = app.loadedTest())
            test->optAnswer[2]->click();
        camera.shoot(frame, QStringLiteral("description-question"));
    }
    answerDescriptionTest(app);
    // The main window is fetched again after the test rather than reused from before.
    main = app.frmNextToMain();
    camera.shoot(main, QStringLiteral("description-report"));

    main->cmd_Click(3);
    main->picGoal->Check1->setChecked(true);
    main->picGoal->txtGoal1->setPlainText(
        QStringLiteral("Know all 22 Major Arcana by heart, upright and reversed, before the new moon."));
    main->picGoal->Check1->setChecked(false);
    camera.shoot(main, QStringLiteral("goals"));

    main->mnuAbout_Click();
    camera.shoot(main, QStringLiteral("about"));
    main->mnuShowProgress->trigger();
    // Waits up to 500 rounds of 5 ms, about 2.5 s, for the deck's pictures. A model of another
    // type gives nullptr and skips the wait.
    const auto *deck = qobject_cast<const DeckModel *>(main->picProgress->lstDeck->model());
    for (int wait = 0; deck && !deck->picturesReady() && wait < 500; ++wait) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    camera.shoot(main, QStringLiteral("progress"));

    // A review of the meanings missed yesterday: one answered wrong, its feedback showing.
    main->mnuReview->trigger();
    ReviewPanel *review = main->picReview;
    // The answer is given only when a session exists and is on a question. The first wrong option
    // is chosen so the feedback for a wrong answer is shown.
    if (const ReviewSession *session = review->session(); session && session->step() == ReviewSession::Step::Question) {
        const ReviewQuestion &question = session->question();
        for (int row = 0; row < question.options.size(); ++row)
            if (!question.isRight(row)) {
                review->lstOptions->setCurrentRow(row);
                break;
            }
        review->cmdAnswer_Click();
    }
    camera.shoot(main, QStringLiteral("review"));

    main->mnuLibrary->trigger();
    LibraryPanel *library = main->picLibrary;
    library->txtSearch->setText(QStringLiteral("water"));
    // A fixed wait of about half a second, with no check that the decoding has finished.
    for (int wait = 0; wait < 100; ++wait) { // the small pictures are decoded off the window's thread
        QApplication::processEvents();
        QThread::msleep(5);
    }
    camera.shoot(main, QStringLiteral("library"));
    library->showCard(18);
    // Selecting the first symbol row makes the card page show one symbol as chosen.
    library->pageCard->lstSymbols->setCurrentRow(0);
    camera.shoot(main, QStringLiteral("library-card"));
    return 0;
}
