// SPDX-License-Identifier: GPL-3.0-or-later
#include "goals/GoalFile.h"

#include <QTemporaryDir>
#include <QtTest>

class GoalFileTest : public QObject
{
    Q_OBJECT

private slots:
    void savedBytes_data()
    {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Read every day" << QByteArray("Read every day\r\n");
        QTest::newRow("spaces around") << "   Read every day  " << QByteArray("Read every day\r\n");
        QTest::newRow("empty") << "" << QByteArray("\r\n");
        QTest::newRow("only spaces") << "    " << QByteArray("\r\n");
        QTest::newRow("several lines") << "one\ntwo\n\nfour" << QByteArray("one\r\ntwo\r\n\r\nfour\r\n");
        QTest::newRow("spaces inside lines stay") << "  one  \n  two  " << QByteArray("one  \r\n  two\r\n");
        QTest::newRow("other blanks stay") << "\tone\t\n" << QByteArray("\tone\t\r\n\r\n");
        QTest::newRow("non-ASCII") << QStringLiteral(" Glück ☾ ") << QByteArray("Gl\xC3\xBC" "ck \xE2\x98\xBE\r\n");
    }

    void savedBytes()
    {
        QFETCH(QString, boxText);
        QFETCH(QByteArray, bytes);
        QCOMPARE(goalFileBytes(boxText), bytes);
    }

    void loadedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("one line") << QByteArray("goal\r\n") << "goal";
        QTest::newRow("no line end at the end") << QByteArray("goal") << "goal";
        QTest::newRow("several lines") << QByteArray("one\r\ntwo\r\n") << "one\ntwo";
        QTest::newRow("empty line in the middle") << QByteArray("one\r\n\r\nthree\r\n") << "one\n\nthree";
        QTest::newRow("empty last line") << QByteArray("one\r\n\r\n") << "one\n";
        QTest::newRow("only a line end") << QByteArray("\r\n") << "";
        QTest::newRow("LF line ends") << QByteArray("one\ntwo\n") << "one\ntwo";
        QTest::newRow("CR line ends") << QByteArray("one\rtwo\r") << "one\ntwo";
        QTest::newRow("non-ASCII") << QByteArray("Gl\xC3\xBC" "ck\r\n") << QStringLiteral("Glück");
    }

    void loadedText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, boxText);
        QCOMPARE(goalBoxText(bytes), boxText);
    }

    // Whatever the program wrote reads back as text that is written as the same bytes again.
    void savedFileSurvivesLoadAndSave_data()
    {
        savedBytes_data();
    }

    void savedFileSurvivesLoadAndSave()
    {
        QFETCH(QString, boxText);
        const QByteArray first = goalFileBytes(boxText);
        QCOMPARE(goalFileBytes(goalBoxText(first)), first);
    }

    void missingFileIsCreatedEmptyWithItsFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/goal1.txt"));
        QCOMPARE(GoalFile(path).load(), std::nullopt);
        QFileInfo created(path);
        QVERIFY(created.isFile());
        QCOMPARE(created.size(), 0);
    }

    void saveReplacesTheFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("goal1.txt"));
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("an old goal that was much longer than the new one\r\n");
        old.close();

        QString reason;
        QVERIFY(GoalFile(path).save(QStringLiteral("new"), reason));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\r\n"));
        QCOMPARE(GoalFile(path).load(), std::optional<QString>(QStringLiteral("new")));
    }

    void failedSaveGivesTheReasonAndKeepsTheFile()
    {
        QTemporaryDir dir;
        // A file where the folder should be: nothing can be written below it.
        const QString blocker = dir.filePath(QStringLiteral("goals"));
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a folder");
        file.close();

        QString reason;
        QVERIFY(!GoalFile(blocker + QStringLiteral("/goal1.txt")).save(QStringLiteral("goal"), reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("not a folder"));
    }
};

QTEST_GUILESS_MAIN(GoalFileTest)
#include "tst_goalfile.moc"
