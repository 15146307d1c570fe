// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserPictures.h"

#include "CardArt.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace {
// Suffixes are compared after lower-casing, so "01.JPG" is accepted as well as "01.jpg".
const QStringList acceptedSuffixes = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("bmp"), QStringLiteral("gif")};
}

// A file counts for a card only when its complete base name parses as an integer from 1 to
// cardCount and its suffix is accepted. Because the base name is read as a number, "1.jpg" and
// "01.jpg" both give card 1. A second file for the same card stops the scan with an error, and the
// files found up to that point stay in the result.
PictureFolder scanPictureFolder(const QString &folder, int cardCount)
{
    PictureFolder result;
    const QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        result.error = QStringLiteral("picture folder %1 does not exist").arg(folder);
        return result;
    }
    // Only files are listed, in name order, so subfolders are neither read nor reported as
    // ignored.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        bool isNumber = false;
        const int id = entry.completeBaseName().toInt(&isNumber);
        const bool named = isNumber && id >= 1 && id <= cardCount
                           && acceptedSuffixes.contains(entry.suffix().toLower());
        if (!named) {
            result.ignored << entry.fileName();
            continue;
        }
        if (result.files.contains(id)) {
            result.error = QStringLiteral("card %1 has two pictures, %2 and %3; keep one")
                               .arg(id)
                               .arg(QFileInfo(result.files.value(id)).fileName(), entry.fileName());
            return result;
        }
        result.files.insert(id, entry.filePath());
    }
    return result;
}

QImage readUserPicture(const QString &path, QString *error)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        if (error)
            *error = QStringLiteral("%1 is not a picture that can be read (%2)").arg(path, reader.errorString());
        return {};
    }
    // Only a picture wider or taller than the limit is scaled, keeping its aspect ratio; a smaller
    // one keeps its own size.
    const QSize limit = CardArt::pictureSize;
    if (image.width() > limit.width() || image.height() > limit.height())
        image = image.scaled(limit, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
