// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// applicationDirPath is the folder of the running program, so a program in prefix/bin finds
// prefix/share/vestral; cleanPath folds the ".." away.
QString installedDataFolder()
{
    const QString relative = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/vestral"));
    if (QFileInfo(relative).isDir())
        return QDir::cleanPath(relative);
    return QStringLiteral(VESTRAL_DATA_DIR);
}
