// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the program's icon as PNG files of the usual sizes, in the hicolor theme layout:
// <folder>/<size>x<size>/apps/<name>.png
// Usage: vestral-iconwriter <folder> <name>

#include "common/ProgramIcon.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: vestral-iconwriter <folder> <name>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QString folder = root.filePath(QStringLiteral("%1x%1/apps").arg(size));
        if (!QDir().mkpath(folder) || !programIconImage(size).save(QDir(folder).filePath(name + QStringLiteral(".png")))) {
            std::fprintf(stderr, "vestral-iconwriter: cannot write the %dx%d icon\n", size, size);
            return 1;
        }
    }
    return 0;
}
