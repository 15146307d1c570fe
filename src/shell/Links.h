#pragma once

#include <QUrl>

// The web pages of the Help menus. Each opens in the user's browser; when nothing
// can open it, nothing happens.
QUrl helpPageUrl();
QUrl homePageUrl();
QUrl downloadPageUrl();

void OpenHelpPage();
void OpenHomePage();
void OpenDownloadPage();
