// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <map>

class StudyRecord;

// Saves the learner's note on a card as they type: a short pause after the last keystroke
// writes it, and so does leaving the card (flush). A failed save keeps the text waiting and
// says why and keeps the text here (the card's page shows it again); the next keystroke or
// flush tries again.
class NoteSaver : public QObject
{
    Q_OBJECT
public:
    static constexpr int pauseMs = 600;

    explicit NoteSaver(StudyRecord &record, QObject *parent = nullptr);
    ~NoteSaver() override;

    // The learner changed the note of the card.
    void edited(int cardId, const QString &text);
    // Writes the waiting notes now. True when nothing is left unsaved.
    bool flush();
    bool hasUnsaved() const { return !waiting_.empty(); }
    // The note the learner last wrote for the card: the waiting text, else the saved one.
    QString note(int cardId) const;

signals:
    // After each attempt: an empty problem means the note is saved.
    void saveFinished(int cardId, const QString &problem);

private:
    StudyRecord &record_;
    QTimer pause_;
    std::map<int, QString> waiting_; // unsaved notes by card
};
