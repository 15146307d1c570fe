// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/SettingsStore.h"
#include "support/FullDisk.h"
#include "settings/StoredSections.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

// Each private slot runs as one test and each slot ending in _data supplies the rows for the slot
// of the same name. Every test makes its own QTemporaryDir, so no settings file carries over from
// one test to the next.
class SettingsStoreTest : public QObject
{
    Q_OBJECT

    // What another program would read from the file now.
    static QByteArray fileText(const QString &path)
    {
        // Reads the bytes straight from disk, past the store. A file that is absent or cannot be
        // opened gives an empty QByteArray, so "no file" and "empty file" compare equal here.
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void absentKeyReadsEmpty()
    {
        QTemporaryDir dir;
        // The file does not exist yet. Constructing the store on it must not fail, and Get on a
        // section and key never saved returns a null QString.
        SettingsStore store(dir.filePath(QStringLiteral("v.ini")));
        QCOMPARE(store.Get(QStringLiteral("Settings"), QStringLiteral("Load")), QString());
    }

    void savedValuesOutliveTheStore()
    {
        QTemporaryDir dir;
        // The "sub" folder does not exist, so the values can only be read back below if the store
        // creates the folder when it writes.
        const QString path = dir.filePath(QStringLiteral("sub/v.ini"));
        {
            // The store lives only in this block. Its values must already be on disk when it is
            // destroyed, because a second store opened on the same path reads them.
            SettingsStore store(path);
            store.Save(QStringLiteral("Memorize"), QStringLiteral("General"), QStringLiteral("True"));
            store.Save(QStringLiteral("Test"), QStringLiteral("Level"), QStringLiteral("2"));
            // Saving the same section and key twice keeps the later value, so Level reads "1", not
            // "2".
            store.Save(QStringLiteral("Test"), QStringLiteral("Level"), QStringLiteral("1"));
        }
        SettingsStore again(path);
        QCOMPARE(again.Get(QStringLiteral("Memorize"), QStringLiteral("General")), QStringLiteral("True"));
        QCOMPARE(again.Get(QStringLiteral("Test"), QStringLiteral("Level")), QStringLiteral("1"));
        // "General" was saved under Memorize only. Under Settings it reads empty, which shows that
        // keys are kept per section.
        QCOMPARE(again.Get(QStringLiteral("Settings"), QStringLiteral("General")), QString());
    }

    void batchReachesTheFileWhenItEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.ini"));
        SettingsStore store(path);
        {
            // Batches nest. Only the end of the outermost one writes the file, so the inner batch
            // closing leaves "Cups" off the disk.
            SettingsStore::Batch outer(store);
            {
                SettingsStore::Batch inner(store);
                store.Save(QStringLiteral("Settings"), QStringLiteral("Cups"), QStringLiteral("1"));
            }
            QVERIFY(!fileText(path).contains("Cups"));
            store.Save(QStringLiteral("Settings"), QStringLiteral("Wands"), QStringLiteral("0"));
            // While a batch is open, Get already returns the value saved in memory, even though
            // the file does not hold it yet.
            QCOMPARE(store.Get(QStringLiteral("Settings"), QStringLiteral("Wands")), QStringLiteral("0"));
        }
        // When the outer batch ends, both values reach the file in key=value form.
        QVERIFY(fileText(path).contains("Cups=1"));
        QVERIFY(fileText(path).contains("Wands=0"));
    }

    void aFullDiskKeepsTheFileAndTheChangesInMemory()
    {
        FullDisk disk;
        // isValid guards the test, and kind() is logged so that a failure names which kind of full
        // disk was used.
        QVERIFY(disk.isValid());
        qInfo("full disk: %s", qPrintable(disk.kind()));
        const QString path = disk.path(QStringLiteral("vestral.ini"));
        {
            SettingsStore store(path);
            // All 40 values are saved inside one batch. The state captured in before is the file
            // as written when the batch and the store end.
            SettingsStore::Batch batch(store);
            for (int i = 0; i < 40; ++i)
                store.Save(QStringLiteral("Test"), QStringLiteral("Choice%1").arg(i), QStringLiteral("%1").arg(i));
        }
        const QByteArray before = fileText(path);
        QVERIFY(before.contains("Choice39=39"));

        SettingsStore store(path);
        QStringList told;
        // The handler gathers every reason the store reports, so the count below shows how many
        // times it was called.
        store.setWriteFailureHandler([&told](const QString &reason) { told << reason; });
        // From fill until release, writes in the disk's folder are expected to fail. Both saves
        // are made inside that window.
        disk.fill();
        store.Save(QStringLiteral("Memorize"), QStringLiteral("Load"), QStringLiteral("True"));
        store.Save(QStringLiteral("Test"), QStringLiteral("Choice1"), QStringLiteral("changed"));
        disk.release();

        // The file must match before byte for byte. A failed write may not truncate or replace
        // what was already stored.
        QCOMPARE(fileText(path), before);
        // Two saves fail but the handler is told only once. After that, the store keeps further
        // changes in memory without reporting each one, and memoryOnlyReason holds the same text.
        QCOMPARE(told.size(), 1);
        QVERIFY(!told.first().isEmpty());
        QCOMPARE(store.memoryOnlyReason(), told.first());
        QCOMPARE(store.Get(QStringLiteral("Memorize"), QStringLiteral("Load")), QStringLiteral("True"));
        QCOMPARE(store.Get(QStringLiteral("Test"), QStringLiteral("Choice1")), QStringLiteral("changed"));
        // A value that was loaded from the file before the disk filled stays readable, next to the
        // two values changed only in memory.
        QCOMPARE(store.Get(QStringLiteral("Test"), QStringLiteral("Choice39")), QStringLiteral("39"));
        // No temporary or side file may remain in the folder after the failed writes, only the
        // settings file itself.
        QCOMPARE(QDir(disk.folder()).entryList(QDir::Files), QStringList{QStringLiteral("vestral.ini")});
    }

    void aWriteCutShortBeforeTheLastRunIsUndone_data()
    {
        // left is what the main file holds after a write was interrupted, and level is the value
        // expected on reading. In the empty and mid-line rows the value comes from the .last-good
        // copy ("1"). The whole-file row keeps its own "2".
        QTest::addColumn<QByteArray>("left");
        QTest::addColumn<QString>("level");
        QTest::newRow("empty file") << QByteArray() << "1";
        QTest::newRow("cut mid-line") << QByteArray("[Test]\nLev") << "1";
        QTest::newRow("written whole") << QByteArray("[Test]\nLevel=2\n") << "2";
    }

    void aWriteCutShortBeforeTheLastRunIsUndone()
    {
        QFETCH(QByteArray, left);
        QFETCH(QString, level);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.ini"));
        // Writes the previous good contents beside the main file, under the .last-good name the
        // store looks for.
        QFile kept(path + QStringLiteral(".last-good"));
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("[Test]\nLevel=1\n");
        kept.close();
        QFile written(path);
        QVERIFY(written.open(QIODevice::WriteOnly));
        written.write(left);
        written.close();

        // Opening the store settles the interrupted write. In every row only v.ini remains
        // afterwards, so the .last-good copy is gone whether or not it was used.
        SettingsStore store(path);
        QCOMPARE(store.Get(QStringLiteral("Test"), QStringLiteral("Level")), level);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("v.ini")});
    }

    // What may stand where the store's own lock file belongs when the program starts.
    void leftoverLockIsCleared_data()
    {
        QTest::addColumn<QByteArray>("content"); // "<folder>" for an empty folder
        QTest::newRow("empty folder") << QByteArray("<folder>");
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\xff\xfe not a lock \x01");
        QTest::newRow("crashed writer") << QByteArray("999999\nvestral\nhost\n");
    }

    void leftoverLockIsCleared()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.ini"));
        const QString lock = path + QStringLiteral(".lock");
        // This row puts a directory, not a file, at the lock path.
        if (content == "<folder>") {
            QVERIFY(QDir().mkdir(lock));
        } else {
            QFile file(lock);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // For every row, opening the store removes whatever stood at the lock path and does not
        // switch it to memory-only mode. The Save that follows then reaches the file.
        SettingsStore store(path);
        QVERIFY(store.memoryOnlyReason().isEmpty());
        QVERIFY(!QFileInfo::exists(lock));
        store.Save(QStringLiteral("Settings"), QStringLiteral("Load"), QStringLiteral("True"));
        QVERIFY(fileText(path).contains("Load=True"));
    }

    void lockHeldByAWriterIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.ini"));
        QLockFile writer(path + QStringLiteral(".lock"));
        // tryLock(0) returns at once. The lock is held by this test's QLockFile for as long as the
        // store exists.
        QVERIFY(writer.tryLock(0));
        // A lock that is really held is neither removed nor taken from its holder, and merely
        // opening the store does not make it memory-only.
        SettingsStore store(path);
        QVERIFY(store.memoryOnlyReason().isEmpty());
        QVERIFY(writer.isLocked());
        QVERIFY(QFileInfo(path + QStringLiteral(".lock")).isFile());
    }

    void lockThatCannotBeClearedKeepsChangesInMemory()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("v.ini"));
        {
            SettingsStore before(path);
            // Puts Cups=0 on disk first, so the memory-only store below has stored content to read
            // and to leave untouched.
            before.Save(QStringLiteral("Settings"), QStringLiteral("Cups"), QStringLiteral("0"));
        }
        const QByteArray stored = fileText(path);
        // mkpath creates both .lock and .lock/inside, so the lock path is a folder that is not
        // empty and cannot be cleared as a stale lock.
        QVERIFY(QDir().mkpath(path + QStringLiteral(".lock/inside")));

        SettingsStore store(path);
        // The reason is printed on failure. It must mention that the folder is not empty.
        QVERIFY2(store.memoryOnlyReason().contains(QStringLiteral("not empty")), qPrintable(store.memoryOnlyReason()));
        // In memory-only mode the store still loads the existing file, so Cups reads "0".
        QCOMPARE(store.Get(QStringLiteral("Settings"), QStringLiteral("Cups")), QStringLiteral("0"));
        {
            SettingsStore::Batch batch(store);
            store.Save(QStringLiteral("Settings"), QStringLiteral("Cups"), QStringLiteral("1"));
            store.Save(QStringLiteral("Test"), QStringLiteral("Level"), QStringLiteral("2"));
        }
        // Changes made in a batch stay readable from memory after the batch ends, while the file
        // keeps exactly what it held before.
        QCOMPARE(store.Get(QStringLiteral("Settings"), QStringLiteral("Cups")), QStringLiteral("1"));
        QCOMPARE(store.Get(QStringLiteral("Test"), QStringLiteral("Level")), QStringLiteral("2"));
        QCOMPARE(store.Get(QStringLiteral("Test"), QStringLiteral("Type")), QString());
        QCOMPARE(fileText(path), stored);
        // The store leaves the folder that blocks the lock in place.
        QVERIFY(QFileInfo(path + QStringLiteral(".lock/inside")).isDir());
    }

    void testDefaultsOverwriteEveryChoice()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("v.ini")));
        // Type, Level and Cups first get values that differ from the defaults, so that each of
        // them must really be overwritten.
        store.Save(Sections::Test, QStringLiteral("Type"), QStringLiteral("1"));
        store.Save(Sections::Test, QStringLiteral("Level"), QStringLiteral("2"));
        store.Save(Sections::Test, QStringLiteral("Cups"), QStringLiteral("0"));
        writeTestDefaults(store);
        // keys[i] pairs with values[i]. For example, Cups is at index 9 and expects "1", replacing
        // the "0" saved above, and Level expects "0", replacing "2".
        const QStringList keys{"Load",  "Type",  "General", "Reverse", "Both",      "Keyword", "Major",
                               "Meaning", "Minor", "Cups",  "Wands", "Pentacles", "Swords", "Level"};
        const QStringList values{"True", "0", "1", "0", "0", "1", "1", "0", "0", "1", "0", "0", "0", "0"};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(store.Get(Sections::Test, keys[i]), values[i]);
    }

    void memorizeLoadValuesKeepSuitsAndMeaningChoice()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("v.ini")));
        store.Save(Sections::Memorize, QStringLiteral("Swords"), QStringLiteral("1"));
        store.Save(Sections::Memorize, QStringLiteral("Both"), QStringLiteral("True"));
        store.Save(Sections::Memorize, QStringLiteral("Keyword"), QStringLiteral("1"));
        // writeMemorizeLoadValues sets the arcana, Meaning, Keyword and General values, but keeps
        // Both and Swords as they were saved. Keyword changes from "1" to "0".
        writeMemorizeLoadValues(store);
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("MajorArcana")), QStringLiteral("1"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("MinorArcana")), QStringLiteral("0"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("Meaning")), QStringLiteral("1"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("Keyword")), QStringLiteral("0"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("General")), QStringLiteral("True"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("Both")), QStringLiteral("True"));
        QCOMPARE(store.Get(Sections::Memorize, QStringLiteral("Swords")), QStringLiteral("1"));
    }

    void conversions_data()
    {
        QTest::addColumn<QString>("text");
        // The sentinels -99 and -1 stand for "no value", so each row can state both conversions in
        // plain ints.
        QTest::addColumn<int>("number"); // -99: no value
        QTest::addColumn<int>("truth");  // -1: no value, 0 false, 1 true
        QTest::newRow("one") << "1" << 1 << 1;
        QTest::newRow("zero") << "0" << 0 << 0;
        // "True" is no number, but "False" reads as the number 0. A non-zero number such as "2"
        // reads as true.
        QTest::newRow("True") << "True" << -1 << 1;
        QTest::newRow("False") << "False" << 0 << 0;
        QTest::newRow("index") << "2" << 2 << 1;
        QTest::newRow("empty") << "" << -99 << -1;
        QTest::newRow("word") << "lots" << -99 << -1;
        QTest::newRow("decimal") << "1.5" << -99 << -1;
    }

    void conversions()
    {
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(int, truth);
        // storedNumber and storedBool return optional-like results. A row expects has_value
        // exactly when its sentinel is absent.
        const auto n = storedNumber(text);
        QCOMPARE(n.has_value(), number != -99);
        if (n)
            QCOMPARE(*n, number);
        const auto b = storedBool(text);
        QCOMPARE(b.has_value(), truth != -1);
        if (b)
            QCOMPARE(int(*b), truth);
    }
};

// QTEST_GUILESS_MAIN runs the test under QCoreApplication, since no widgets are needed. The moc
// include is required because the Q_OBJECT class sits in this .cpp.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "tst_settingsstore.moc"
