// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>

// Reads a source file of the builder whole and hands its bytes to parse(bytes, path); a file that
// cannot be read gives a Source whose error names it and says why.
template <typename Source, typename Parse>
Source readSourceFile(const QString &path, Parse parse)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Source source;
        source.error = QStringLiteral("%1: cannot be read (%2)").arg(path, file.errorString());
        return source;
    }
    return parse(file.readAll(), path);
}
