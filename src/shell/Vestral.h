// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "carddata/CardDatabase.h"
#include "common/CardList.h"
#include "common/Navigation.h"
#include "StudyRecording.h"
#include "progress/CardCatalogue.h"
#include "common/RandomSource.h"
#include "memorize/MemorizeCursor.h"
#include "settings/SettingsStore.h"
#include "testsetup/TestState.h"

#include <QPointer>
#include <QString>
#include <optional>

class MessageService;
class MainWindow;
class FrameWindow;
class TestWindow;

// The application object: owns the program-wide state and the windows. A window is
// created and loaded (its load step runs) when it is first referred to, and a closed
// window is gone: the next reference loads it afresh. Panels and the test window reach
// the other windows only through its Navigation.
class Vestral : public Navigation
{
public:
    struct Paths
    {
        QString settingsFile;
        QString cardDatabase;
        QString goalFolder;
    };

    Vestral(const Paths &paths, MessageService &messages);
    ~Vestral() override;
    Vestral(const Vestral &) = delete;
    Vestral &operator=(const Vestral &) = delete;

    const Paths &paths() const { return paths_; }
    SettingsStore &settings() { return settings_; }
    CardData &cards() { return cards_; }
    CardList &cardList() { return cardList_; }
    MemorizeCursor &cursor() { return cursor_; }
    TestState &test() { return test_; }
    RandomSource &random() { return random_; }
    MessageService &messages() { return messages_; }

    // Opens a new connection to the card database into cnCards.
    void openCardDatabase() { cards_.openConnection(); }

    // References that load the window when it is not loaded.
    MainWindow *frmNextToMain();
    FrameWindow *MDI();
    TestWindow *frmTest();

    // The window if it is loaded, nullptr otherwise; never loads.
    MainWindow *loadedMain() const;
    FrameWindow *loadedFrame() const;
    TestWindow *loadedTest() const;

    // Called by the windows when they close.
    void mainWindowClosed();
    void frameWindowClosed();

    // Closes every loaded window; the program then ends.
    void UnloadAllForms();
    // Shows the window the learner works in (the test's frame while a test runs) in front of others.
    void bringWindowForward();

    void showTestOptions() override;
    void startMemorizeRun() override;
    void startTest(const QString &testQuery, bool keywordTypeSelected) override;
    void showReport(const ReportView &report) override;
    void endTest() override;
    void flashCardRunEnded(const QDateTime &started) override;

    StudyRecord &studyRecord() { return recording_.record(); }
    // The cards' names and pictures as the progress features show them, read on first use.
    const CardCatalogue &cardCatalogue();
    // The review panel with the meanings due now; with nothing due it tells when the next one is.
    void reviewDueCards();
    // Asks first, then puts the study record aside and starts an empty one.
    void resetProgress();
    // Writes the study record as CSV to the path; says so when it cannot.
    void exportProgress(const QString &path);

private:
    Paths paths_;
    MessageService &messages_;
    SettingsStore settings_;
    CardData cards_;
    CardList cardList_;
    MemorizeCursor cursor_;
    TestState test_;
    RandomSource random_;
    StudyRecording recording_;
    std::optional<CardCatalogue> catalogue_;

    QPointer<MainWindow> main_;
    QPointer<FrameWindow> frame_;
    QPointer<TestWindow> testWindow_;
};
