// SPDX-License-Identifier: GPL-3.0-or-later
#include "Links.h"

#include "common/ProgramFolders.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

namespace {

void openSilently(const QUrl &url)
{
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace

QUrl localHelpPage(const QString &programFolder, const QString &dataFolder)
{
    const QString name = QStringLiteral("help/index.html");
    const QString besideProgram = QDir(programFolder).filePath(name);
    if (QFileInfo(besideProgram).isFile())
        return QUrl::fromLocalFile(besideProgram);
    return QUrl::fromLocalFile(QDir(dataFolder).filePath(name));
}

QUrl helpPageUrl()
{
    const QString configured = QStringLiteral(VESTRAL_HELP_URL);
    if (!configured.isEmpty())
        return QUrl(configured);
    return localHelpPage(QCoreApplication::applicationDirPath(), installedDataFolder());
}

QUrl homePageUrl()
{
    return QUrl(QStringLiteral(VESTRAL_HOME_URL));
}

QUrl downloadPageUrl()
{
    return QUrl(QStringLiteral(VESTRAL_DOWNLOAD_URL));
}

void OpenHelpPage()
{
    openSilently(helpPageUrl());
}

void OpenHomePage()
{
    openSilently(homePageUrl());
}

void OpenDownloadPage()
{
    openSilently(downloadPageUrl());
}
