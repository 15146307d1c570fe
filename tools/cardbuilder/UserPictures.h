// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>

// Card pictures the user supplies in a folder, one file per card named by the card's ID:
// "1.jpg" or "01.jpg" for card 1, "78.png" for card 78. PNG, JPEG, BMP and GIF are read.
// Files named otherwise are left alone (and listed, so a misnamed file is noticed).
struct PictureFolder
{
    QMap<int, QString> files; // card ID -> file path
    QStringList ignored;      // file names that name no card
    QString error;            // empty unless the folder cannot be used

    bool ok() const { return error.isEmpty(); }
};

PictureFolder scanPictureFolder(const QString &folder, int cardCount);

// Reads a user's picture, turned as its camera recorded and scaled down to fit the drawn
// pictures' size when larger. A file that is not a readable picture gives a null image and
// the reason in error.
QImage readUserPicture(const QString &path, QString *error);
