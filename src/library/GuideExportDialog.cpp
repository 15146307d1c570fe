// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideExportDialog.h"

#include "common/MessageService.h"

#include <QFileInfo>
#include <QProgressDialog>

// The cards are moved into the export; the dialog's range runs from 0 to their count, so each
// `progressed` value is the number of cards written so far.
GuideExport *exportCardGuide(QWidget *window, const QString &path, std::vector<PrintedCard> cards,
                             MessageService &messages)
{
    const int count = static_cast<int>(cards.size());
    auto *progress = new QProgressDialog(QStringLiteral("Writing the card guide\u2026"), QStringLiteral("Cancel"), 0, count,
                                         window);
    progress->setObjectName(QStringLiteral("dlgGuideProgress"));
    progress->setWindowTitle(QStringLiteral("Export Card Guide"));
    progress->setWindowModality(Qt::WindowModal);
    progress->setMinimumDuration(0);
    // With both of these off, reaching the last card neither resets nor hides the dialog; it stays
    // up until the `finished` handler hides it.
    progress->setAutoClose(false);
    progress->setAutoReset(false);

    // The run is a child of the dialog, so the dialog's `deleteLater` in the `finished` handler
    // deletes the run too; the returned pointer is good only until then.
    auto *run = new GuideExport(progress);
    QObject::connect(run, &GuideExport::progressed, progress, [progress](int done, int total) {
        progress->setValue(done);
        progress->setLabelText(QStringLiteral("Writing the card guide: card %1 of %2").arg(done).arg(total));
    });
    QObject::connect(progress, &QProgressDialog::canceled, run, &GuideExport::cancel);
    // `messages` is captured by reference, so it must outlive the export. A cancelled run shows no
    // message, even if it reports a problem.
    QObject::connect(run, &GuideExport::finished, progress, [progress, path, &messages](const QString &problem, bool cancelled) {
        progress->hide();
        progress->deleteLater();
        if (!cancelled && !problem.isEmpty())
            messages.show(QStringLiteral("The card guide could not be written to %1 (%2). No file was left behind.")
                              .arg(QFileInfo(path).fileName(), problem),
                          MessageIcon::Exclamation, MessageButtons::Ok);
    });
    progress->show();
    run->start(path, std::move(cards));
    return run;
}
