// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "FrontCall.h"
#include "MainWindow.h"
#include "SingleInstance.h"
#include "common/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

Vestral::Paths defaultPaths()
{
    return Vestral::Paths{SettingsStore::defaultPath(), locateCardDatabase(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

namespace {

// The program shows no card data without its database and says nothing about it on screen,
// so whoever starts it from a terminal learns here why.
void reportCardDatabase(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        QStringList places;
        for (const QString &place : cardDatabasePlaces())
            places << QDir::toNativeSeparators(place);
        std::fprintf(stderr, "vestral: card database not found; looked for %s\n",
                     qPrintable(places.join(QStringLiteral(" and "))));
        return;
    }
    if (const QString problem = cardDatabaseProblem(path); !problem.isEmpty())
        std::fprintf(stderr, "vestral: card database %s cannot be read: %s\n",
                     qPrintable(QDir::toNativeSeparators(path)), qPrintable(problem));
}

} // namespace

int runVestral()
{
    DialogMessages messages;
    SingleInstance instance;
    const SingleInstance::Outcome outcome = instance.acquire();
    switch (outcome) {
    case SingleInstance::Outcome::HeldByRunningCopy:
        // The running copy's window comes forward, and this start still says why it ends.
        FrontCall::callRunningCopy(instance.callPath());
        messages.show(QStringLiteral("Vestral Is Already Running"), MessageIcon::Critical, MessageButtons::Ok);
        return 0;
    case SingleInstance::Outcome::Unguarded:
        std::fprintf(stderr, "vestral: %s; starting without the check for a second copy\n",
                     qPrintable(instance.reason()));
        break;
    case SingleInstance::Outcome::Acquired:
        break;
    }

    const Vestral::Paths paths = defaultPaths();
    reportCardDatabase(paths.cardDatabase);

    Vestral app(paths, messages);
    if (const QString &why = app.settings().memoryOnlyReason(); !why.isEmpty())
        std::fprintf(stderr, "vestral: %s; settings changes are kept for this run only\n", qPrintable(why));
    // Only the holder of the lock answers a second start.
    FrontCall frontCall;
    if (outcome == SingleInstance::Outcome::Acquired && !frontCall.listen(instance.callPath()))
        std::fprintf(stderr, "vestral: a second start cannot bring this window forward\n");
    QObject::connect(&frontCall, &FrontCall::frontRequested, [&app] { app.bringWindowForward(); });
    // A fresh order of cards and answers at every start.
    app.random().reseedFromClock();
    app.frmNextToMain()->show();
    return QApplication::exec();
}
