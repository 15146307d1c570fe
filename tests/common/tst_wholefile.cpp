// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FullDisk.h"
#include "common/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A file that cannot be opened gives "(missing)", so a vanished file never passes a check for
// empty contents.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

QStringList visibleFiles(const QString &folder)
{
    // Only files are listed, sorted by name; folders and hidden entries are left out because the
    // filter lacks QDir::Dirs and QDir::Hidden.
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void writesTheBytesAndMakesTheFolder()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("new/folder/goal1.txt"));
        // An empty string means success; the new/folder part of the path does not exist yet and
        // must be made by the write.
        QCOMPARE(writeFileWhole(path, "first\r\n"), QString());
        QCOMPARE(contents(path), QByteArray("first\r\n"));
        // A longer second write must replace the first bytes whole, with no leftover from the
        // first.
        QCOMPARE(writeFileWhole(path, "second, longer\r\n"), QString());
        QCOMPARE(contents(path), QByteArray("second, longer\r\n"));
        // After two writes the goal file is the only visible file beside it.
        QCOMPARE(visibleFiles(QFileInfo(path).absolutePath()), QStringList{QStringLiteral("goal1.txt")});
    }

    void aFullDiskLeavesTheFileAsItWas_data()
    {
        QTest::addColumn<QByteArray>("replacement");
        QTest::newRow("a few bytes") << QByteArray("My new goal\r\n");
        QTest::newRow("more than a write buffer") << QByteArray(100000, 'g');
        QTest::newRow("nothing at all") << QByteArray();
    }

    void aFullDiskLeavesTheFileAsItWas()
    {
        QFETCH(QByteArray, replacement);
        FullDisk disk;
        QVERIFY(disk.isValid());
        qInfo("full disk: %s", qPrintable(disk.kind()));
        const QString path = disk.path(QStringLiteral("goal1.txt"));
        const QByteArray before("Learn the Major Arcana by March.\r\n");
        // The file first gets known contents while the disk still has room, so the full-disk write
        // is a replacement.
        QCOMPARE(writeFileWhole(path, before), QString());

        disk.fill();
        const QString problem = writeFileWhole(path, replacement);
        disk.release();

        if (replacement.isEmpty()) {
            // An empty file needs no room, so it may well be written; either way it is whole.
            QVERIFY(contents(path) == before || contents(path).isEmpty());
            return;
        }
        QVERIFY(!problem.isEmpty());
        // The message must give a cause and not the fallback wording with "no reason".
        QVERIFY2(!problem.contains(QStringLiteral("no reason")), qPrintable(problem));
        QCOMPARE(contents(path), before);
        // No partial or temporary file is left beside the goal file.
        QCOMPARE(visibleFiles(disk.folder()), QStringList{QStringLiteral("goal1.txt")});
    }

    void aCancelledWriteLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("existedBefore");
        QTest::newRow("over an earlier file") << true;
        QTest::newRow("a new file") << false;
    }

    void aCancelledWriteLeavesNothingBehind()
    {
        QFETCH(bool, existedBefore);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("export.csv"));
        if (existedBefore)
            QCOMPARE(writeFileWhole(path, "earlier\r\n"), QString());
        {
            // The inner block destroys the writer before the folder is listed, so anything it
            // still held is gone by then.
            WholeFileWriter writer(path);
            QVERIFY(writer.open());
            QVERIFY(writer.write(QByteArray(50000, 'x')));
            writer.cancel();
            // After cancel, commit must refuse, so the written 50000 bytes never reach the target.
            QVERIFY(!writer.commit());
        }
        QCOMPARE(visibleFiles(folder.path()), existedBefore ? QStringList{QStringLiteral("export.csv")} : QStringList());
        if (existedBefore)
            QCOMPARE(contents(path), QByteArray("earlier\r\n"));
    }

    void aFolderThatCannotBeMadeIsNamed()
    {
        QTemporaryDir folder;
        // A plain file takes the name the next write needs as a folder, so that folder cannot be
        // made.
        QCOMPARE(writeFileWhole(folder.filePath(QStringLiteral("in the way")), "x"), QString());
        const QString problem = writeFileWhole(folder.filePath(QStringLiteral("in the way/out.csv")), "data");
        QVERIFY2(problem.contains(QStringLiteral("in the way")), qPrintable(problem));
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "tst_wholefile.moc"
