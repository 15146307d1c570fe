// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// The web pages of the Help menus. Each opens in the user's browser; when nothing
// can open it, nothing happens.
QUrl helpPageUrl();
QUrl homePageUrl();
QUrl downloadPageUrl();

// The help page installed with the program: beside the program when it runs from its
// build folder, else in the data folder.
QUrl localHelpPage(const QString &programFolder, const QString &dataFolder);

// The address the build was given, or else the section of the local help page that stands in for it.
QUrl configuredOrLocal(const QString &configured, const QString &section);

void OpenHelpPage();
void OpenHomePage();
void OpenDownloadPage();
