// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExportProgress.h"

#include "common/MessageService.h"
#include "progress/RecordExport.h"

#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>

void runExport(std::unique_ptr<ExportJob> job, QWidget *window, MessageService &messages)
{
    const QString target = QDir::toNativeSeparators(job->targetPath());
    auto *dialog = new QProgressDialog(QStringLiteral("Exporting your progress to %1 ...").arg(target),
                                       QStringLiteral("Cancel"), 0, 100, window);
    dialog->setObjectName(QStringLiteral("dlgExportProgress"));
    dialog->setWindowTitle(QStringLiteral("Export Progress"));
    // Window-modal: input to the window beneath is blocked while the export runs, yet this
    // function returns at once after starting the job.
    dialog->setWindowModality(Qt::WindowModal);
    // With auto close and auto reset off, reaching 100 neither hides nor resets the dialog; only
    // the finished handler hides and deletes it.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // A small record is done before a dialog would be worth showing.
    dialog->setMinimumDuration(400);
    dialog->setValue(0);

    // Ownership moves from the unique_ptr to the dialog as the job's Qt parent, so the later
    // deleteLater on the dialog deletes the job as well.
    ExportJob *running = job.release();
    running->setParent(dialog);
    QObject::connect(running, &ExportJob::progressed, dialog, &QProgressDialog::setValue);
    QObject::connect(dialog, &QProgressDialog::canceled, running, &ExportJob::cancel);
    // messages is captured by reference, so the MessageService must outlive the export;
    // cancellation is checked before the outcome, so a cancelled job never shows an error text.
    QObject::connect(running, &ExportJob::finished, dialog, [dialog, running, target, &messages] {
        dialog->hide();
        const RecordOutcome &outcome = running->outcome();
        if (running->wasCancelled())
            messages.show(QStringLiteral("The export was cancelled. Nothing was written to %1.").arg(target),
                          MessageIcon::Information, MessageButtons::Ok);
        else if (outcome.ok())
            messages.show(QStringLiteral("Your progress was exported to %1.").arg(target), MessageIcon::Information,
                          MessageButtons::Ok);
        else
            messages.show(outcome.message, MessageIcon::Exclamation, MessageButtons::Ok);
        dialog->deleteLater();
    });
    running->start();
}
