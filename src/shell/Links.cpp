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
    // An invalid or empty address opens nothing, and openUrl's result is ignored, so a failure
    // stays silent.
    if (url.isValid() && !url.isEmpty())
        QDesktopServices::openUrl(url);
}

} // namespace

QUrl localHelpPage(const QString &programFolder, const QString &dataFolder)
{
    const QString name = QStringLiteral("help/index.html");
    const QString besideProgram = QDir(programFolder).filePath(name);
    // A program run from its build folder finds help/index.html beside itself and uses it;
    // otherwise the data folder's copy is returned, whether that file exists or not.
    if (QFileInfo(besideProgram).isFile())
        return QUrl::fromLocalFile(besideProgram);
    return QUrl::fromLocalFile(QDir(dataFolder).filePath(name));
}

QUrl configuredOrLocal(const QString &configured, const QString &section)
{
    // A configured address is used exactly as given, with no section added.
    if (!configured.isEmpty())
        return QUrl(configured);
    QUrl page = localHelpPage(QCoreApplication::applicationDirPath(), installedDataFolder());
    // For example the download page falls back to help/index.html#updates and the home page to
    // help/index.html#about.
    page.setFragment(section);
    return page;
}

QUrl helpPageUrl()
{
    return configuredOrLocal(QStringLiteral(VESTRAL_HELP_URL), {});
}

QUrl homePageUrl()
{
    return configuredOrLocal(QStringLiteral(VESTRAL_HOME_URL), QStringLiteral("about"));
}

QUrl downloadPageUrl()
{
    return configuredOrLocal(QStringLiteral(VESTRAL_DOWNLOAD_URL), QStringLiteral("updates"));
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
