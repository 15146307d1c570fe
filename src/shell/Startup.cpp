// SPDX-License-Identifier: GPL-3.0-or-later
#include "Startup.h"

#include "MainWindow.h"
#include "SingleInstance.h"
#include "common/MessageService.h"

#include <QApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>

Vestral::Paths defaultPaths()
{
    return Vestral::Paths{SettingsStore::defaultPath(), locateCardDatabase(),
                          QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)};
}

int runVestral()
{
    DialogMessages messages;
    SingleInstance instance;
    if (!instance.tryAcquire()) {
        messages.show(QStringLiteral("Vestral Is Already Running"), MessageIcon::Critical, MessageButtons::Ok);
        return 0;
    }

    const Vestral::Paths paths = defaultPaths();
    if (!QFileInfo(paths.cardDatabase).isFile())
        std::fprintf(stderr, "vestral: card database not found: %s\n", qPrintable(paths.cardDatabase));

    Vestral app(paths, messages);
    // A fresh order of cards and answers at every start.
    app.random().reseedFromClock();
    app.frmNextToMain()->show();
    return QApplication::exec();
}
