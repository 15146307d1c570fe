// SPDX-License-Identifier: GPL-3.0-or-later
#include "goals/GoalFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

class GoalFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs text typed into the box with the exact bytes a save must produce. The whole
    // text loses its outer spaces, every line ends in CRLF (the last one too), and the encoding is
    // UTF-8.
    void savedBytes_data()
    {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("plain") << "Read every day" << QByteArray("Read every day\r\n");
        // Only the two ends of the whole text lose their spaces, so here just the leading and
        // trailing runs go.
        QTest::newRow("spaces around") << "   Read every day  " << QByteArray("Read every day\r\n");
        QTest::newRow("empty") << "" << QByteArray("\r\n");
        // Trimming leaves nothing, yet the file still gets one CRLF, the same as the "empty" row.
        QTest::newRow("only spaces") << "    " << QByteArray("\r\n");
        QTest::newRow("several lines") << "one\ntwo\n\nfour" << QByteArray("one\r\ntwo\r\n\r\nfour\r\n");
        // The spaces after "one" and before "two" stay, because trimming works on the ends of the
        // whole text and not on each line.
        QTest::newRow("spaces inside lines stay") << "  one  \n  two  " << QByteArray("one  \r\n  two\r\n");
        // Tabs and the newline are not trimmed. The text therefore keeps an empty last line, and
        // the file ends in two CRLFs.
        QTest::newRow("other blanks stay") << "\tone\t\n" << QByteArray("\tone\t\r\n\r\n");
        QTest::newRow("non-ASCII") << QStringLiteral(" Glück ☾ ") << QByteArray("Gl\xC3\xBC" "ck \xE2\x98\xBE\r\n");
    }

    void savedBytes()
    {
        QFETCH(QString, boxText);
        QFETCH(QByteArray, bytes);
        // goalFileBytes works on strings only, and this test touches no file.
        QCOMPARE(goalFileBytes(boxText), bytes);
    }

    // Each row pairs bytes read from a file with the text the box must show. One final line end is
    // dropped, and CRLF, LF and a lone CR each count as a line end. Bytes that are not valid UTF-8
    // are read as Windows-1252.
    void loadedText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("boxText");
        QTest::newRow("empty file") << QByteArray() << "";
        QTest::newRow("one line") << QByteArray("goal\r\n") << "goal";
        QTest::newRow("no line end at the end") << QByteArray("goal") << "goal";
        QTest::newRow("several lines") << QByteArray("one\r\ntwo\r\n") << "one\ntwo";
        QTest::newRow("empty line in the middle") << QByteArray("one\r\n\r\nthree\r\n") << "one\n\nthree";
        // Only the last line end is dropped, so one newline stays. Saving "one\n" turns it back
        // into these same bytes.
        QTest::newRow("empty last line") << QByteArray("one\r\n\r\n") << "one\n";
        // A file holding only a line end loads as empty text, just like a file with no bytes.
        QTest::newRow("only a line end") << QByteArray("\r\n") << "";
        QTest::newRow("LF line ends") << QByteArray("one\ntwo\n") << "one\ntwo";
        QTest::newRow("CR line ends") << QByteArray("one\rtwo\r") << "one\ntwo";
        QTest::newRow("non-ASCII") << QByteArray("Gl\xC3\xBC" "ck\r\n") << QStringLiteral("Glück");
        // Written by older programs on other systems: not UTF-8, read as Windows-1252.
        QTest::newRow("Windows-1252 accents") << QByteArray("Gl\xFC" "ck und Tr\xE4ume\r\n")
                                              << QStringLiteral("Glück und Träume");
        QTest::newRow("Windows-1252 quotes and euro")
            << QByteArray("\x93" "Cups\x94 \x96 5 \x80\r\n") << QStringLiteral("\u201CCups\u201D \u2013 5 \u20AC");
        // These two bytes come through as the code points with the same numbers. They are not
        // dropped or replaced.
        QTest::newRow("bytes Windows-1252 leaves open") << QByteArray("a\x81" "b\x9D") << QStringLiteral("a\u0081b\u009D");
        // A UTF-8 sequence cut short makes the whole input invalid UTF-8. It is then read as
        // Windows-1252, so byte 0xC3 becomes U+00C3 and not a replacement character.
        QTest::newRow("UTF-8 cut in the middle of a letter") << QByteArray("Gl\xC3") << QStringLiteral("Gl\u00C3");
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
        // Reuses the savedBytes rows. Only the boxText column is fetched below; the bytes column
        // is not used.
        savedBytes_data();
    }

    void savedFileSurvivesLoadAndSave()
    {
        QFETCH(QString, boxText);
        const QByteArray first = goalFileBytes(boxText);
        // Saving, loading and saving again must give the same bytes. For example, "  one  \n  two
        // " saves as "one  \r\n  two\r\n", which loads as "one  \n  two" and saves to the same
        // bytes.
        QCOMPARE(goalFileBytes(goalBoxText(first)), first);
    }

    // A file in an older 8-bit encoding keeps every letter through a load and a save, and is UTF-8 afterwards.
    void legacyFileIsSavedAsUtf8()
    {
        // QTemporaryDir deletes the folder and everything in it when it goes out of scope at the
        // end of the test.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("goal1.txt"));
        QFile legacy(path);
        QVERIFY(legacy.open(QIODevice::WriteOnly));
        // These bytes are not valid UTF-8, so load must take the Windows-1252 path. The check
        // below expects the text that mapping gives.
        legacy.write("Ma\xDF" "voll \x96 \xE9t\xE9\r\n");
        legacy.close();

        const auto text = GoalFile(path).load();
        QCOMPARE(text, std::optional<QString>(QStringLiteral("Maßvoll – été")));
        QString reason;
        // save receives the loaded text and must succeed. reason is only read by callers when save
        // returns false.
        QVERIFY(GoalFile(path).save(*text, reason));
        // legacy was closed after writing, so the same QFile can be reopened on the path to read
        // what save left there.
        QVERIFY(legacy.open(QIODevice::ReadOnly));
        QCOMPARE(legacy.readAll(), QStringLiteral("Maßvoll – été\r\n").toUtf8());
    }

    // A goal file that is no regular file is skipped: a pipe would keep the start waiting for good.
    void fileThatIsNoRegularFileIsSkipped_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }

    void fileThatIsNoRegularFileIsSkipped()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("goal1.txt"));
        // The path is made into a named pipe or a folder before load runs. mkfifo returns 0 on
        // success.
        if (kind == QLatin1String("pipe"))
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkdir(path));
        // load must return nullopt rather than open or read the pipe, which would block until a
        // writer appears.
        QCOMPARE(GoalFile(path).load(), std::nullopt);
        QFileInfo after(path);
        // The pipe or folder is still there afterwards. load does not replace it the way it
        // creates a missing file.
        QVERIFY(after.exists() && !after.isFile());
    }

    void longGoalIsSplitForShowing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("shownLength");
        // limit holds exactly maxShownGoalLength ASCII characters, so its size matches the cap on
        // shown text.
        const QString limit(maxShownGoalLength, QLatin1Char('a'));
        QTest::newRow("short") << QStringLiteral("Cups first") << 10;
        QTest::newRow("exactly the limit") << limit << int(maxShownGoalLength);
        QTest::newRow("one past the limit") << limit + QLatin1Char('b') << int(maxShownGoalLength);
        // Ten million characters on one line: shown still holds only maxShownGoalLength
        // characters, and all the rest goes to heldBack.
        QTest::newRow("ten megabytes on one line") << QString(10'000'000, QLatin1Char('x')) << int(maxShownGoalLength);
        // The cut falls inside a character written with two halves: the whole character waits.
        QTest::newRow("no half characters") << limit.left(maxShownGoalLength - 1) + QStringLiteral("\U0001F319 end")
                                            << int(maxShownGoalLength - 1);
    }

    void longGoalIsSplitForShowing()
    {
        QFETCH(QString, text);
        QFETCH(int, shownLength);
        const ShownGoal parts = splitForShowing(text);
        QCOMPARE(int(parts.shown.size()), shownLength);
        // Nothing is lost or reordered: shown followed by heldBack gives back the input exactly.
        QCOMPARE(parts.shown + parts.heldBack, text);
    }

    // Per these rows, a run of more than 1000 characters with no space or newline counts as
    // unbreakable. Exactly 1000 is not flagged, 1001 is.
    void unbreakableRuns_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("unbreakable");
        QTest::newRow("ordinary goal") << QStringLiteral("Learn one suit a week,\nthen the Major Arcana") << false;
        QTest::newRow("long text of short words") << QStringLiteral("word ").repeated(5000) << false;
        QTest::newRow("a thousand letters") << QString(1000, QLatin1Char('x')) << false;
        QTest::newRow("one letter more") << QStringLiteral("a ") + QString(1001, QLatin1Char('x')) << true;
        // Each line holds 1000 letters, and the newline ends each run, so no run goes past the
        // limit.
        QTest::newRow("lines of a thousand") << (QString(1000, QLatin1Char('x')) + QLatin1Char('\n')).repeated(3) << false;
    }

    void unbreakableRuns()
    {
        QFETCH(QString, text);
        QFETCH(bool, unbreakable);
        QCOMPARE(hasUnbreakableRun(text), unbreakable);
    }

    void missingFileIsCreatedEmptyWithItsFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("new/folder/goal1.txt"));
        // The missing folders and the file are created, and the file is empty. load still returns
        // nullopt and not an empty string.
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
        // The old content is longer than the new one, so leftover bytes would show up if save did
        // not truncate the file.
        old.write("an old goal that was much longer than the new one\r\n");
        old.close();

        QString reason;
        QVERIFY(GoalFile(path).save(QStringLiteral("new"), reason));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("new\r\n"));
        // Reading back through GoalFile shows that load drops the CRLF that save wrote.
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
        // The parent path is a regular file, so the file below it cannot be created. save must
        // return false and fill in reason.
        QVERIFY(!GoalFile(blocker + QStringLiteral("/goal1.txt")).save(QStringLiteral("goal"), reason));
        QVERIFY(!reason.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file that blocks the path is left with its bytes unchanged.
        QCOMPARE(file.readAll(), QByteArray("not a folder"));
    }
};

// QTEST_GUILESS_MAIN runs these tests under a QCoreApplication, since none of them uses widgets.
QTEST_GUILESS_MAIN(GoalFileTest)
#include "tst_goalfile.moc"
