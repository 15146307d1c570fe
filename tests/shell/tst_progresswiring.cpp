// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/ClickableLabel.h"
#include "descriptiontest/AnswerOption.h"
#include "descriptiontest/TestWindow.h"
#include "keywordtest/KeywordPanel.h"
#include "library/CardPageView.h"
#include "library/LibraryPanel.h"
#include "memorize/MemorizePanel.h"
#include "progress/ProgressPanel.h"
#include "progress/RecordExport.h"
#include "progress/ReviewPanel.h"
#include "progress/StudyRecord.h"
#include "settings/SettingsPanel.h"
#include "settings/StoredSections.h"
#include "shell/FrameWindow.h"
#include "shell/MainWindow.h"
#include "shell/ResultPanel.h"
#include "shell/TestStart.h"
#include "support/TestEnvironment.h"
#include "testsetup/WizardDriver.h"
#include "testsetup/TestOptionsPanel.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QSet>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlRecord>
#include <QProgressDialog>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

namespace {

// The study record is progress.sqlite in the app's goal folder. Both recordRows and the locking
// test open this file directly.
QString recordPath(TestEnvironment &env)
{
    return QDir(env.app().paths().goalFolder).filePath(QStringLiteral("progress.sqlite"));
}

// Rows of a query on the study record, read through a connection of the test's own.
QList<QVariantList> recordRows(TestEnvironment &env, const QString &sql)
{
    // The connection and query live in an inner scope so both are destroyed before removeDatabase.
    // A still-open connection would make Qt warn that it is in use. If opening fails, the list
    // comes back empty.
    QList<QVariantList> rows;
    {
        // The connection has its own name, reader, so it stays apart from the app's default
        // connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(recordPath(env));
        if (db.open()) {
            QSqlQuery query(sql, db);
            while (query.next()) {
                QVariantList row;
                // Every column is copied in SELECT order, so callers read a value as
                // rows[row][column].
                for (int i = 0; i < query.record().count(); ++i)
                    row << query.value(i);
                rows << row;
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

// Through the wizard over the Major Arcana at Beginner: a keyword test, or a description
// test upright or over both meanings.
void startFromTheWizard(MainWindow *main, const QString &type, const QString &meaning)
{
    // Opens the test options wizard, which the next line takes from the main window.
    main->cmd_Click(2);
    TestOptionsPanel *wizard = main->picTestOptions;
    // The type is the object name of a wizard button, for example optTestType1_1 in the keyword
    // row.
    WizardDriver::click(wizard, type);
    WizardDriver::click(wizard, QStringLiteral("cmdTestNext1"));
    // The keyword row passes an empty meaning, so no meaning button is clicked on that page.
    if (!meaning.isEmpty())
        WizardDriver::click(wizard, meaning);
    // A click toggles the box, so it is clicked only when it is shown and checked. This leaves the
    // Minor Arcana unchecked either way.
    if (wizard->chkMinor1->isVisibleTo(wizard) && wizard->chkMinor1->isChecked())
        WizardDriver::click(wizard, QStringLiteral("chkMinor1"));
    WizardDriver::click(wizard, QStringLiteral("cmdTestNext2"));
    WizardDriver::click(wizard, QStringLiteral("optDifficulty1_0"));
    WizardDriver::click(wizard, QStringLiteral("cmdTestNext3"));
    // Deferred deletions run here, so panels and windows the wizard closed are gone before
    // loadedTest() or loadedMain() is checked.
    TestEnvironment::flushDeletes();
}

// Answers every question: the first boxes of a keyword question, the first option of a
// description question; the answers are partly right by chance.
void answerEveryQuestion(TestEnvironment &env)
{
    // The guard caps the loop at 200 rounds so a stuck screen ends the helper instead of hanging.
    // The longest run here, 44 questions, stays well under that.
    for (int guard = 0; guard < 200; ++guard) {
        if (TestWindow *window = env.app().loadedTest(); window && !window->isHidden()) {
            // When Next Question is hidden, cmdNormalReverse is the button that moves the test on,
            // so that one is clicked instead.
            QPushButton *next = !window->cmdNextQuestion->isHidden() ? window->cmdNextQuestion : window->cmdNormalReverse;
            window->optAnswer[0]->setChecked(true);
            QTest::mouseClick(next, Qt::LeftButton);
            TestEnvironment::flushDeletes();
            continue;
        }
        MainWindow *main = env.app().loadedMain();
        // Once no test window is showing and the keyword panel is not in front, as on the result
        // panel, the run is over.
        if (!main || main->frontPanel() != main->picKeywords)
            return;
        KeywordPanel *panel = main->picKeywords;
        // Boxes are checked in order only until Command1 becomes enabled, and never past
        // KeywordBoxCount.
        for (int box = 0; !panel->Command1->isEnabled() && box < KeywordBoxCount; ++box)
            panel->chkKeywords[box]->setChecked(true);
        QTest::mouseClick(panel->Command1, Qt::LeftButton);
    }
}

// Returns the first run of digits as an int, or 0 when there is none. For example, "1 questions
// correct out of 3" gives 1, and "-1 out of 1" also gives 1 because the pattern takes no sign.
int firstNumber(const QString &text)
{
    // The pattern is static, so it is compiled once for all calls.
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return number.match(text).captured().toInt();
}

} // namespace

class ProgressWiringTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the wizard's test type button, the meaning button (empty for keywords), the
    // kind expected in the tests table, and the question count. Over both meanings the 22 Major
    // Arcana are asked twice, giving 44.
    void finishedTestIsRecordedAsItsReportSays_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("questions");
        QTest::newRow("keyword") << "optTestType1_1" << "" << 0 << 22;
        QTest::newRow("description") << "optTestType1_0" << "opt11" << 1 << 22;
        QTest::newRow("both meanings") << "optTestType1_0" << "opt33" << 2 << 44;
    }

    void finishedTestIsRecordedAsItsReportSays()
    {
        QFETCH(QString, type);
        QFETCH(QString, meaning);
        QFETCH(int, kind);
        QFETCH(int, questions);
        TestEnvironment env;
        // A fixed seed makes the question order, and so the chance score, the same on every run.
        env.app().random().reseed(5);
        startFromTheWizard(env.app().frmNextToMain(), type, meaning);
        answerEveryQuestion(env);

        MainWindow *main = env.app().loadedMain();
        QVERIFY(main);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
        const QString scoreLine = main->picResult->lblResultInfo->text();
        QVERIFY(!scoreLine.isEmpty());

        // The test must be stored as exactly one row, whose score column holds the result panel's
        // line word for word.
        const auto tests = recordRows(env, QStringLiteral("SELECT id, kind, score, questions FROM tests"));
        QCOMPARE(tests.size(), 1);
        QCOMPARE(tests[0][1].toInt(), kind);
        QCOMPARE(tests[0][2].toString(), scoreLine);
        QCOMPARE(tests[0][3].toInt(), questions);
        const auto answers = recordRows(
            env, QStringLiteral("SELECT count(*), sum(result), sum(ticks) FROM answers WHERE test_id=%1").arg(tests[0][0].toInt()));
        QCOMPARE(answers[0][0].toInt(), questions);
        // The report's first number: the ticks found (keyword) or the questions right.
        QCOMPARE(kind == 0 ? answers[0][2].toInt() : answers[0][1].toInt(), firstNumber(scoreLine));
        // An empty message list shows that recording raised no error box.
        QVERIFY(env.messages.shown.isEmpty());
    }

    // After one answered question, the frame's first command button quits. The quit question is
    // answered Yes, so the frame closes, exactly one message was shown, and the tests table stays
    // empty.
    void testLeftThroughTheQuitQuestionRecordsNothing()
    {
        TestEnvironment env;
        startFromTheWizard(env.app().frmNextToMain(), QStringLiteral("optTestType1_0"), QStringLiteral("opt11"));
        TestWindow *window = env.app().loadedTest();
        QVERIFY(window);
        window->optAnswer[0]->setChecked(true);
        QTest::mouseClick(window->cmdNextQuestion, Qt::LeftButton);
        env.messages.answerYes = true;
        QTest::mouseClick(env.app().MDI()->cmd[0], Qt::LeftButton);
        TestEnvironment::flushDeletes();

        QVERIFY(!env.app().loadedFrame());
        QCOMPARE(env.messages.texts(), QStringList{QStringLiteral("Do you want to Quit Test?")});
        QVERIFY(recordRows(env, QStringLiteral("SELECT id FROM tests")).isEmpty());
    }

    // The flash cards are stepped to the end, back one screen, and to the end again. This must
    // still leave a single kind-3 row, whose question count is the deck's CardTotal.
    void flashCardRunIsRecordedOnceAtItsEnd()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        main->cmd_Click(1);
        MemorizePanel *panel = main->picMemorize;
        while (panel->cmdNext->isEnabled())
            QTest::mouseClick(panel->cmdNext, Qt::LeftButton);
        // Back a screen and on to the end again: the same run.
        QTest::mouseClick(panel->cmdBack, Qt::LeftButton);
        QVERIFY(panel->cmdNext->isEnabled());
        while (panel->cmdNext->isEnabled())
            QTest::mouseClick(panel->cmdNext, Qt::LeftButton);

        const auto runs = recordRows(env, QStringLiteral("SELECT id, questions FROM tests WHERE kind=3"));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0][1].toInt(), int(env.app().cardList().CardTotal));
    }

    void reviewFromTheMenuAsksExactlyTheMissedMeanings()
    {
        TestEnvironment env;
        // With NewPerDay at 0 no unseen card is added, so only the three cards recorded below can
        // be due.
        env.app().settings().Save(QStringLiteral("Review"), QStringLiteral("NewPerDay"), QStringLiteral("0"));
        // Answered earlier today: the missed meanings are due at once, the known one in two days.
        FinishedTest earlier;
        earlier.started = earlier.ended = QDateTime::currentDateTime().addSecs(-60);
        earlier.kind = StudyKind::DescriptionTest;
        earlier.meaning = MeaningsAsked::Reversed;
        earlier.questionCount = earlier.askedCount = 3;
        earlier.rightCount = 1;
        earlier.score = QStringLiteral("1 questions correct out of 3");
        // Each entry gives the card id, the side and whether it was answered right. Cards 5 and 3
        // were missed and card 2 was right, so the review holds 2 items.
        earlier.cards = {{5, CardSide::Reversed, false, 0, 0}, {2, CardSide::Reversed, true, 0, 0},
                         {3, CardSide::Reversed, false, 0, 0}};
        QVERIFY(env.app().studyRecord().record(earlier).ok());

        MainWindow *main = env.app().frmNextToMain();
        main->show();
        QVERIFY(QTest::qWaitForWindowExposed(main));
        QCOMPARE(main->mnuReview->text(), QStringLiteral("&Review Due Cards"));
        QCOMPARE(main->mnuReview->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
        QTest::keyClick(main, Qt::Key_R, Qt::ControlModifier);
        ReviewPanel *review = main->picReview;
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(review));
        QVERIFY(review->session());
        QCOMPARE(review->session()->count(), 2);
        QSet<int> asked;
        while (review->session()->step() == ReviewSession::Step::Question) {
            const ReviewQuestion &question = review->session()->question();
            QCOMPARE(question.item.side, CardSide::Reversed);
            QVERIFY(review->lblCardName->text().endsWith(QStringLiteral("\nReversed")));
            asked.insert(question.item.cardId);
            // Choosing the first right option makes every review answer correct.
            review->lstOptions->setCurrentRow(question.rightOptions[0]);
            // Answering and then going next moves the session to its next question, or to Finished
            // after the last one.
            review->cmdAnswer_Click();
            review->cmdNext_Click();
        }
        QCOMPARE(asked, (QSet<int>{3, 5}));
        QCOMPARE(review->session()->step(), ReviewSession::Step::Finished);
        // Nothing went through the test wizard or the flash cards, and no test window opened.
        QVERIFY(!env.app().loadedFrame());
        const auto kinds = recordRows(env, QStringLiteral("SELECT kind, questions FROM tests ORDER BY id"));
        // The first row is the earlier description test (kind 1, 3 questions), and the second is
        // the review itself (kind 4, the 2 cards asked).
        QCOMPARE(kinds, (QList<QVariantList>{{1, 3}, {4, 2}}));
        QVERIFY(env.messages.shown.isEmpty());

        // Done on the review panel leads to the progress panel.
        QTest::mouseClick(review->cmdDone, Qt::LeftButton);
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picProgress));
    }

    void exportRunsBehindAProgressDialogAndTellsWhereTheFileWent()
    {
        TestEnvironment env;
        FinishedTest test;
        test.kind = StudyKind::DescriptionTest;
        test.ended = QDateTime::currentDateTime();
        // The score starts with a minus sign, and the checks below expect it written with a
        // leading apostrophe.
        test.score = QStringLiteral("-1 out of 1");
        test.questionCount = test.askedCount = 1;
        test.cards = {{3, CardSide::Upright, false, 0, 0}};
        QVERIFY(env.app().studyRecord().record(test).ok());
        MainWindow *main = env.app().frmNextToMain();
        const QString target = env.path(QStringLiteral("exported/progress.csv"));

        env.app().exportProgress(target);
        // The call returns while the export runs; its dialog belongs to the window.
        QVERIFY(env.messages.shown.isEmpty());
        QVERIFY(main->findChild<QProgressDialog *>(QStringLiteral("dlgExportProgress")));
        // QTRY_COMPARE keeps the event loop running until the single completion message arrives or
        // the default timeout ends.
        QTRY_COMPARE(env.messages.shown.size(), 1);
        QCOMPARE(env.messages.shown[0].text,
                 QStringLiteral("Your progress was exported to %1.").arg(QDir::toNativeSeparators(target)));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file must begin with the UTF-8 byte order mark followed by the header's first
        // column.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBFtest,"));
        QVERIFY2(bytes.contains(",'-1 out of 1,"), bytes.constData());
        QVERIFY(bytes.contains(",Card 3,"));
        // The dialog is removed once the export has finished.
        QTRY_VERIFY(!main->findChild<QProgressDialog *>(QStringLiteral("dlgExportProgress")));
    }

    // HOME and XDG_CONFIG_HOME point into a temporary folder, so the suggested path depends only
    // on whether that folder has a Documents folder.
    void theExportDialogOpensInTheHomeFolderWithoutDocuments()
    {
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const QString withoutDocuments = suggestedExportPath();
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral("Documents")));
        const QString withDocuments = suggestedExportPath();
        // The variables are restored before the comparisons, because a failing QCOMPARE returns at
        // once and would otherwise leave them changed.
        qputenv("HOME", oldHome);
        qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(withoutDocuments, home.filePath(QStringLiteral("vestral-progress.csv")));
        QCOMPARE(withDocuments, home.filePath(QStringLiteral("Documents/vestral-progress.csv")));
    }

    // The test ended five days ago, so card 3 is due when another connection holds an exclusive
    // lock on the whole file.
    void reviewWhileAnotherProgramHoldsTheRecordSaysSo()
    {
        TestEnvironment env;
        FinishedTest test;
        test.kind = StudyKind::DescriptionTest;
        test.ended = QDateTime::currentDateTime().addDays(-5);
        test.questionCount = test.askedCount = 1;
        test.cards = {{3, CardSide::Upright, false, 0, 0}};
        QVERIFY(env.app().studyRecord().record(test).ok());
        env.restart();
        {
            // A program that holds the record whole, as a copy being taken with the classic journal.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            db.setDatabaseName(recordPath(env));
            QVERIFY(db.open());
            QSqlQuery query(db);
            // In DELETE journal mode, BEGIN EXCLUSIVE locks the database against readers as well
            // as writers.
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode=DELETE")));
            QVERIFY(query.exec(QStringLiteral("BEGIN EXCLUSIVE")));
            MainWindow *main = env.app().frmNextToMain();
            env.app().reviewDueCards();
            // The lock is released and the connection closed before the checks, so a failing check
            // cannot leave the file locked.
            QVERIFY(query.exec(QStringLiteral("ROLLBACK")));
            db.close();
            // Exactly one message appears, and it must name the other program rather than say that
            // nothing is due. The settings panel stays in front.
            QCOMPARE(env.messages.shown.size(), 1);
            const QString text = env.messages.shown[0].text;
            QVERIFY2(text.contains(QStringLiteral("another program")) && !text.contains(QStringLiteral("No card is due")),
                     qPrintable(text));
            QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picSettings));
        }
        // Runs after the inner scope has destroyed the holder's objects, so the connection can be
        // removed without a warning.
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

    void lookUpOpensTheCardsPageInTheLibrary()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        main->mnuShowProgress->trigger();
        ProgressPanel *progress = main->picProgress;
        // Row 6 is zero-based, and looking it up must open card 7 in the library.
        progress->lstDeck->setCurrentIndex(progress->lstDeck->model()->index(6, 0));
        QVERIFY(!progress->cmdLookUp->isHidden());
        progress->cmdLookUp->click();
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picLibrary));
        QCOMPARE(main->picLibrary->pageCard->cardId(), 7);
    }

    // An empty record with NewPerDay at 0 leaves nothing due. The review panel says so in its
    // summary instead of in a message box, and no review row is stored.
    void nothingDueIsToldOnTheReviewPanelAndRecordsNothing()
    {
        TestEnvironment env;
        env.app().settings().Save(QStringLiteral("Review"), QStringLiteral("NewPerDay"), QStringLiteral("0"));
        MainWindow *main = env.app().frmNextToMain();
        env.app().reviewDueCards();
        QVERIFY(env.messages.shown.isEmpty());
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picReview));
        QVERIFY(main->picReview->lblSummary->text().startsWith(QStringLiteral("Nothing is due for review yet.")));
        QVERIFY(recordRows(env, QStringLiteral("SELECT id FROM tests")).isEmpty());
    }

    void unwritableRecordNeverStopsATestAndIsToldOnce()
    {
        TestEnvironment env;
        // A folder created at the record's file path stops the database file from being created
        // there.
        QVERIFY(QDir().mkpath(recordPath(env) + QStringLiteral("/in-the-way")));
        // Two full tests in a row must each reach the result panel with their score. Across both
        // runs the failure is reported in exactly one message.
        for (int test = 0; test < 2; ++test) {
            startFromTheWizard(env.app().frmNextToMain(), QStringLiteral("optTestType1_0"), QStringLiteral("opt11"));
            answerEveryQuestion(env);
            MainWindow *main = env.app().loadedMain();
            QVERIFY(main);
            QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picResult));
            QVERIFY(main->picResult->lblResultInfo->text().contains(QStringLiteral("out of 22 questions correct")));
        }
        QCOMPARE(env.messages.shown.size(), 1);
    }

    void progressMenuShowsThePanel()
    {
        TestEnvironment env;
        MainWindow *main = env.app().frmNextToMain();
        // Between File and Help; its access key leaves Alt+P to the flash cards' Previous.
        QCOMPARE(main->menuBar()->actions().at(1)->text(), QStringLiteral("P&rogress"));
        main->mnuShowProgress->trigger();
        QCOMPARE(main->frontPanel(), static_cast<Panel *>(main->picProgress));
        QVERIFY(!main->picProgress->isHidden());
        // Showing progress hides the settings panel.
        QVERIFY(main->picSettings->isHidden());
    }
};

QTEST_MAIN(ProgressWiringTest)
#include "tst_progresswiring.moc"
