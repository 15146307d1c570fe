// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyRecording.h"

#include "common/MessageService.h"
#include "memorize/ScreenSequence.h"
#include "progress/FinishedTests.h"

StudyRecording::StudyRecording(const QString &path, MessageService &messages) : record_(path), messages_(messages)
{
    // With record_ as the context object, the connection ends when record_ is destroyed, so the
    // lambda never runs after this object is gone.
    QObject::connect(&record_, &StudyRecord::damageFound, &record_, [this](const QString &message) {
        messages_.show(message, MessageIcon::Exclamation, MessageButtons::Ok);
    });
}

void StudyRecording::reportShown(const ReportView &report, const TestState &test, const CardList &cardList)
{
    // If testStarted() was not called, the start falls back to now and the test is recorded with a
    // duration near zero.
    const TestEnding ending{testStarted_.isValid() ? testStarted_ : QDateTime::currentDateTime(),
                            QDateTime::currentDateTime(), report.scoreLine};
    // Each kind of test has its own builder. Only a run over both meanings also needs the card
    // list.
    switch (report.test) {
    case ReportView::Test::Keyword:
        write(finishedKeywordTest(test, ending));
        break;
    case ReportView::Test::Description:
        write(finishedDescriptionTest(test, ending));
        break;
    case ReportView::Test::BothMeanings:
        write(finishedBothMeaningsRun(test, cardList, ending));
        break;
    }
    // Clearing the start time keeps a later test that never called testStarted() from inheriting
    // this test's start.
    testStarted_ = QDateTime();
}

void StudyRecording::flashCardRunEnded(const QDateTime &started, const CardList &cardList,
                                       const SettingsStore &settings)
{
    // Each stored screen becomes one side: Normal becomes Upright, Reverse becomes Reversed, and
    // any other kind becomes Keywords.
    std::vector<CardSide> sides;
    for (const ScreenKind kind : storedScreenSequence(settings))
        sides.push_back(kind == ScreenKind::Normal    ? CardSide::Upright
                        : kind == ScreenKind::Reverse ? CardSide::Reversed
                                                      : CardSide::Keywords);
    write(finishedFlashCardRun(cardList, sides, settings, started, QDateTime::currentDateTime()));
}

void StudyRecording::write(const FinishedTest &finished)
{
    const RecordOutcome outcome = record_.record(finished);
    // Nothing is shown when the outcome carries no message.
    if (!outcome.message.isEmpty())
        messages_.show(outcome.message, MessageIcon::Information, MessageButtons::Ok);
}
