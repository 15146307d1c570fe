// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/Theme.h"
#include "common/ProgramIcon.h"
#include "shell/Startup.h"

#include <QApplication>

// Names, icon and theme are set on the application before runVestral is called, so they are in
// place for anything it creates; its result becomes the exit code.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vestral"));
    QApplication::setApplicationDisplayName(QStringLiteral("Vestral"));
    QApplication::setDesktopFileName(QStringLiteral("org.vestral.Vestral"));
    QApplication::setWindowIcon(programIcon());
    Theme::apply(application);
    return runVestral();
}
