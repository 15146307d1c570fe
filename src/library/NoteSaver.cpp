// SPDX-License-Identifier: GPL-3.0-or-later
#include "NoteSaver.h"

#include "progress/StudyRecord.h"

NoteSaver::NoteSaver(StudyRecord &record, QObject *parent) : QObject(parent), record_(record)
{
    // Single-shot, so each keystroke restarts the one wait rather than adding another; the save
    // runs once, pauseMs after the last edit.
    pause_.setSingleShot(true);
    pause_.setInterval(pauseMs);
    connect(&pause_, &QTimer::timeout, this, &NoteSaver::flush);
}

NoteSaver::~NoteSaver()
{
    // A last attempt for any notes still waiting; a note that fails here is reported only through
    // saveFinished.
    flush();
}

void NoteSaver::edited(int cardId, const QString &text)
{
    // A later edit of the same card replaces its waiting text, so only the newest text is written.
    waiting_[cardId] = text;
    pause_.start();
}

bool NoteSaver::flush()
{
    pause_.stop();
    for (auto it = waiting_.begin(); it != waiting_.end();) {
        const int cardId = it->first;
        const RecordOutcome outcome = record_.saveNote(cardId, it->second);
        // A failed note stays in the map and the loop steps past it, so the next flush tries it
        // again.
        it = outcome.ok() ? waiting_.erase(it) : std::next(it);
        emit saveFinished(cardId, outcome.ok() ? QString() : outcome.message);
    }
    return waiting_.empty();
}

QString NoteSaver::note(int cardId) const
{
    const auto found = waiting_.find(cardId);
    // The waiting text comes first, so the learner sees what they typed even before its save has
    // gone through.
    return found != waiting_.end() ? found->second : record_.note(cardId);
}
