// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/CardNotes.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <atomic>
#include <vector>

class LibraryContent;
class QThread;

// One card of the printed guide: its texts as rich text and its picture's bytes.
struct PrintedCard
{
    QString html;
    QByteArray picture;
};

// The cards of the guide in deck order, each with the learner's note.
std::vector<PrintedCard> printedCards(const LibraryContent &content, const CardNotes::Notes &notes);

// Writes the guide as a PDF to the file, one page per card (more for a card whose texts run
// longer), on a thread of its own. The PDF is made in memory and written whole (WholeFileWriter):
// a failed or cancelled export leaves no file, and any earlier file as it was.
class GuideExport : public QObject
{
    Q_OBJECT
public:
    explicit GuideExport(QObject *parent = nullptr);
    ~GuideExport() override;

    void start(const QString &path, std::vector<PrintedCard> cards);
    // Stops at the next card; finished() follows.
    void cancel() { cancelled_ = true; }
    bool isRunning() const;

signals:
    void progressed(int cardsDone, int cardCount);
    // An empty problem and cancelled false: the file is written.
    void finished(const QString &problem, bool cancelled);

private:
    QThread *thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
};
