// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StudyRecord.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QThread;

// The names the export writes beside the card numbers; a card without one gets an empty name.
using CardNames = std::function<QString(int cardId)>;

// Whether an export under way should stop, and where it reports how far it got.
struct ExportControl
{
    std::atomic<bool> cancelled{false};
    // Called on the exporting thread with the share of the rows written, 0 to 100.
    std::function<void(int percent)> progressed;
};

// Writes the record at recordPath as CSV to targetPath, over a connection of its own, so it
// can run on any thread: one line per question (and per card looked at), with a header line.
// The target is replaced whole or left as it was; a cancelled export leaves it as it was.
RecordOutcome exportRecordCsv(const QString &recordPath, const QString &targetPath, const CardNames &cardNames,
                              ExportControl *control = nullptr);

// The file the export offers first: in the documents folder, or the home folder when there is none.
QString suggestedExportPath();

// One export running on a thread of its own, so the window stays alive however long the
// record. Deleting it while it runs stops it and waits for the thread.
class ExportJob : public QObject
{
    Q_OBJECT
public:
    ExportJob(const QString &recordPath, const QString &targetPath, CardNames cardNames, QObject *parent = nullptr);
    ~ExportJob() override;

    const QString &targetPath() const { return targetPath_; }

    void start();
    // Safe from any thread; the target is then left as it was.
    void cancel() { control_.cancelled = true; }
    bool wasCancelled() const { return control_.cancelled; }

    // What came of it, once finished() was sent.
    const RecordOutcome &outcome() const { return outcome_; }

signals:
    // Sent on the exporting thread; a receiver in the window's thread gets it queued.
    void progressed(int percent);
    void finished();

private:
    QString recordPath_;
    QString targetPath_;
    CardNames cardNames_;
    ExportControl control_;
    RecordOutcome outcome_;
    QThread *thread_ = nullptr;
};
