// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Navigation.h"
#include "progress/StudyRecord.h"

#include <QDateTime>

class MessageService;
class SettingsStore;
struct CardList;
struct TestState;

// The session's study record and what writes to it: the start of each test is noted, and
// every finished test or flash-card run is written when its report or last screen shows.
// Writing never changes what the user sees; a write that fails is told once.
class StudyRecording
{
public:
    StudyRecording(const QString &path, MessageService &messages);

    StudyRecord &record() { return record_; }

    void testStarted() { testStarted_ = QDateTime::currentDateTime(); }
    // The test state as the test leaves it when its report is written.
    void reportShown(const ReportView &report, const TestState &test, const CardList &cardList);
    void flashCardRunEnded(const QDateTime &started, const CardList &cardList, const SettingsStore &settings);

private:
    void write(const FinishedTest &finished);

    StudyRecord record_;
    MessageService &messages_;
    QDateTime testStarted_;
};
