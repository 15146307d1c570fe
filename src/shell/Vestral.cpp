// SPDX-License-Identifier: GPL-3.0-or-later
#include "Vestral.h"

#include "FrameWindow.h"
#include "MainWindow.h"
#include "ExportProgress.h"
#include "ResultPanel.h"
#include "TestStart.h"
#include "common/MessageService.h"
#include "descriptiontest/TestWindow.h"
#include "memorize/MemorizePanel.h"
#include "progress/CardCatalogue.h"
#include "progress/ReviewPanel.h"
#include "progress/ReviewSettings.h"
#include "progress/ProgressTexts.h"
#include "progress/RecordExport.h"
#include "testsetup/TestOptionsPanel.h"

#include <QCoreApplication>
#include <QDir>

// settings_ and recording_ are built from the paths during initialisation. The study record lives
// in the goal folder as progress.sqlite.
Vestral::Vestral(const Paths &paths, MessageService &messages)
    : paths_(paths),
      messages_(messages),
      settings_(paths.settingsFile),
      recording_(QDir(paths.goalFolder).filePath(QStringLiteral("progress.sqlite")), messages)
{
    cards_.databasePath = paths.cardDatabase;
    // The handler captures this, so it reports through messages_ and names paths_.settingsFile in
    // native form.
    settings_.setWriteFailureHandler([this](const QString &reason) {
        messages_.show(QStringLiteral("Your settings cannot be saved to %1: %2.\n\nVestral goes on with your "
                                      "choices for this session, but they are not kept after it ends. Free some "
                                      "space and start Vestral again to save them; the settings saved earlier are "
                                      "kept as they were.")
                           .arg(QDir::toNativeSeparators(paths_.settingsFile), reason),
                       MessageIcon::Exclamation, MessageButtons::Ok);
    });
    // The desired retention from the settings reaches the study record before any window is built.
    studyRecord().setDesiredRetention(ReviewSettings::read(settings_).desiredRetention);
}

Vestral::~Vestral()
{
    // Windows already handed to deleteLater have null pointers by now, and deleting a null pointer
    // does nothing. The test window goes first, then the frame, then the main window.
    delete testWindow_.data();
    delete frame_.data();
    delete main_.data();
}

MainWindow *Vestral::loadedMain() const
{
    return main_;
}

FrameWindow *Vestral::loadedFrame() const
{
    return frame_;
}

TestWindow *Vestral::loadedTest() const
{
    return testWindow_;
}

// Built and loaded on first use. After mainWindowClosed clears main_, the next call builds a fresh
// window and runs Form_Load again.
MainWindow *Vestral::frmNextToMain()
{
    if (!main_) {
        main_ = new MainWindow(*this);
        main_->Form_Load();
    }
    return main_;
}

FrameWindow *Vestral::MDI()
{
    if (!frame_) {
        frame_ = new FrameWindow(*this);
        frame_->MDIForm_Load();
    }
    return frame_;
}

TestWindow *Vestral::frmTest()
{
    if (!testWindow_) {
        // The frame is made first, so the test window has a frame to adopt it before its load step
        // runs.
        FrameWindow *frame = MDI();
        testWindow_ = new TestWindow(settings_, cards_, cardList_, test_, random_, *this);
        frame->adoptTestWindow(testWindow_);
        testWindow_->Form_Load();
    }
    return testWindow_;
}

void Vestral::mainWindowClosed()
{
    if (MainWindow *window = main_) {
        // main_ is cleared before deleteLater, so loadedMain() returns null at once even though
        // the widget lives until the event loop deletes it.
        main_ = nullptr;
        window->deleteLater();
    }
    // Closing the main window ends the program only when no frame is open; frameWindowClosed never
    // quits on its own.
    if (!frame_)
        QCoreApplication::quit();
}

void Vestral::frameWindowClosed()
{
    // The test window lives inside the frame and goes with it.
    testWindow_ = nullptr;
    if (FrameWindow *window = frame_) {
        frame_ = nullptr;
        window->deleteLater();
    }
}

void Vestral::bringWindowForward()
{
    // An open frame wins; otherwise the main window is used, and it is created if none is loaded.
    QWidget *window = frame_ ? static_cast<QWidget *>(frame_) : static_cast<QWidget *>(frmNextToMain());
    // Only the minimized flag is removed, so a maximized window comes back maximized.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

// Closes whatever is open, frame first, and then quits even if a close was refused.
void Vestral::UnloadAllForms()
{
    if (frame_)
        frame_->close();
    if (main_)
        main_->close();
    QCoreApplication::quit();
}

void Vestral::showTestOptions()
{
    MainWindow *main = frmNextToMain();
    main->showPanel(main->picTestOptions);
    // Opens the options panel on its page 1 before Test_Options runs.
    main->picTestOptions->showPage(1);
    main->picTestOptions->Test_Options();
}

void Vestral::startMemorizeRun()
{
    frmNextToMain()->cmdMemorize_Click();
}

void Vestral::startTest(const QString &testQuery, bool keywordTypeSelected)
{
    // The start time is noted before the test builds its first question, so the recorded duration
    // includes that step.
    recording_.testStarted();
    ::startTest(*this, testQuery, keywordTypeSelected);
}

void Vestral::showReport(const ReportView &report)
{
    // Recorded first: the frame's unload step clears what the run over both meanings holds.
    recording_.reportShown(report, test_, cardList_);
    // The main window is loaded if needed, because the report shows on its result panel.
    MainWindow *main = frmNextToMain();
    main->picResult->showReport(report);
    main->showPanel(main->picResult);
}

void Vestral::endTest()
{
    if (frame_)
        frame_->close();
}

void Vestral::flashCardRunEnded(const QDateTime &started)
{
    recording_.flashCardRunEnded(started, cardList_, settings_);
}

void Vestral::reviewDueCards()
{
    // An empty choice from a record that cannot be read would claim that nothing is due.
    if (!studyRecord().canBeRead()) {
        messages_.show(QStringLiteral("The cards due for review cannot be found, because %1. Your record is left as "
                                      "it is; try again later, or restart Vestral once the problem is solved.")
                           .arg(studyRecord().problem()),
                       MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    MainWindow *main = frmNextToMain();
    main->showPanel(main->picReview);
    // start() runs with the panel already in front, and the second showPanel then moves the focus.
    main->picReview->start();
    main->showPanel(main->picReview); // the focus goes to the first question
}

void Vestral::resetProgress()
{
    const MessageAnswer answer = messages_.show(
        QStringLiteral("Start your progress afresh? Your record so far is kept as a copy beside it."),
        MessageIcon::Warning, MessageButtons::YesNoSafeNo);
    // Any answer other than Yes, including a dismissed dialog, leaves the record untouched.
    if (answer != MessageAnswer::Yes)
        return;
    // The learner's own notes are theirs to keep: clearing them is a question of its own.
    StudyRecord::Notes notes = StudyRecord::Notes::Keep;
    // The question about notes is asked only when there are notes; otherwise they are kept.
    if (!studyRecord().notes().empty()
        && messages_.show(QStringLiteral("Keep your notes on the cards in the new record?"), MessageIcon::Warning,
                          MessageButtons::YesNo)
               == MessageAnswer::No)
        notes = StudyRecord::Notes::Clear;
    const RecordOutcome outcome = studyRecord().reset(notes);
    // On success, trimming drops the trailing space when the outcome has no extra message.
    messages_.show(outcome.ok() ? QStringLiteral("Your progress starts afresh. The earlier record is kept as %1. %2")
                                      .arg(QDir::toNativeSeparators(outcome.keptAside), outcome.message)
                                      .trimmed()
                                : outcome.message,
                   outcome.ok() ? MessageIcon::Information : MessageIcon::Exclamation, MessageButtons::Ok);
}

void Vestral::exportProgress(const QString &path)
{
    // The export runs on a thread of its own: it gets its own copy of the names.
    const CardCatalogue &catalogue = cardCatalogue();
    // The names are copied into a hash captured by value, so the export's lookup never touches the
    // catalogue.
    QHash<int, QString> names;
    for (const CatalogueCard &card : catalogue.cards())
        names.insert(card.id, card.name);
    RecordOutcome failed;
    std::unique_ptr<ExportJob> job =
        studyRecord().exportJob(path, [names](int cardId) { return names.value(cardId); }, &failed);
    // A null job means the export could not start, and failed carries the message to show.
    if (!job) {
        messages_.show(failed.message, MessageIcon::Exclamation, MessageButtons::Ok);
        return;
    }
    // main_ is passed as it stands, so it is null when no main window is loaded.
    runExport(std::move(job), main_, messages_);
}

const CardCatalogue &Vestral::cardCatalogue()
{
    // The catalogue is read from the card database once and then kept for the rest of the session.
    if (!catalogue_)
        catalogue_ = CardCatalogue::fromDatabase(paths_.cardDatabase);
    return *catalogue_;
}
