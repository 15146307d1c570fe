// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/FrontCall.h"
#include "shell/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QtTest>

namespace {

// If the open fails, QVERIFY records the failure and returns from this helper only, so the caller
// goes on; the bytes are written when the file closes at the end of the scope.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What a lock file holds: the process number, the program's name and the machine's name.
QByteArray lockText(qint64 pid)
{
    return QByteArray::number(pid) + "\nvestral\n" + QSysInfo::machineHostName().toUtf8() + "\n";
}

// Runs true and gives back its process number, which no longer names a running process; if
// QProcess reports no number above zero, 999999 is used instead.
qint64 finishedProcessId()
{
    QProcess finished;
    finished.start(QStringLiteral("true"));
    finished.waitForFinished();
    return finished.processId() > 0 ? finished.processId() : 999999;
}

} // namespace

// Tests of the lock that lets one copy of the program run, and of the call a second start sends to
// the running copy.
class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row decides whether a stale file already sits at the call path before the running copy
    // listens there.
    void secondStartCallsTheRunningCopyForward_data()
    {
        QTest::addColumn<bool>("leftover");
        QTest::newRow("fresh") << false;
        QTest::newRow("socket left by a crash") << true;
    }

    void secondStartCallsTheRunningCopyForward()
    {
        QFETCH(bool, leftover);
        QTemporaryDir folder;
        const SingleInstance instance(folder.filePath(QStringLiteral("vestral.lock")));
        const QString socket = instance.callPath();
        // The call path lies in the same folder as the lock file.
        QCOMPARE(QFileInfo(socket).absolutePath(), QFileInfo(folder.path()).absoluteFilePath());
        if (leftover)
            writeFile(socket, QByteArrayLiteral("left behind"));

        FrontCall running;
        QVERIFY(running.listen(socket));
        QSignalSpy called(&running, &FrontCall::frontRequested);
        // The signal must arrive exactly once within 2000 ms after a successful call.
        QVERIFY(FrontCall::callRunningCopy(socket));
        QVERIFY(called.wait(2000));
        QCOMPARE(called.count(), 1);
    }

    void callWithNobodyListeningFails()
    {
        QTemporaryDir folder;
        // With nothing listening at the path, the call returns false rather than waiting
        // indefinitely.
        QVERIFY(!FrontCall::callRunningCopy(folder.filePath(QStringLiteral("vestral.front")), 200));
    }

    // A second holder in the same process is refused, and its reason stays empty because a running
    // copy is not an error.
    void secondHolderIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        SingleInstance first(path);
        QCOMPARE(first.acquire(), SingleInstance::Outcome::Acquired);
        SingleInstance second(path);
        QCOMPARE(second.acquire(), SingleInstance::Outcome::HeldByRunningCopy);
        QVERIFY(second.reason().isEmpty());
    }

    void lockHeldByAnotherProcessIsRefused()
    {
        // Another process holding the file, whatever the file says inside.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        QProcess holder;
        // --close keeps the hold in flock itself, so ending flock ends the hold.
        holder.start(QStringLiteral("flock"),
                     {QStringLiteral("--close"), path, QStringLiteral("-c"), QStringLiteral("echo held; sleep 10")});
        // Reading flock's "held" line proves the lock is taken before the test checks for refusal.
        QVERIFY(holder.waitForReadyRead(10000));
        SingleInstance next(path);
        QCOMPARE(next.acquire(), SingleInstance::Outcome::HeldByRunningCopy);
        holder.kill();
        holder.waitForFinished();
        // The same object can try again and succeeds once the other process has ended.
        QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
    }

    void lockIsFreeAgainAfterTheHolderEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        {
            SingleInstance first(path);
            // The first holder is destroyed at the closing brace, and the test expects that to
            // free the lock.
            QCOMPARE(first.acquire(), SingleInstance::Outcome::Acquired);
        }
        SingleInstance next(path);
        QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
    }

    // Whatever a crash, a damaged disk or another program left where the lock belongs,
    // the start goes on and the lock is this program's afterwards.
    void leftoverIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("crashed run") << lockText(finishedProcessId());
        // The file names this very process, and the start still takes the lock.
        QTest::newRow("own process number, from an earlier boot") << lockText(QCoreApplication::applicationPid());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("\x89\x01\xff garbage \n\n\n\x00\x7f", 18);
        QTest::newRow("process 0") << lockText(0);
        QTest::newRow("process -1") << lockText(-1);
        // The process number is too large for a 64-bit integer.
        QTest::newRow("number too large") << QByteArray("99999999999999999999999\nvestral\nhost\n");
    }

    void leftoverIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        writeFile(path, content);
        SingleInstance next(path);
        // Acquire succeeds whatever the leftover file holds.
        QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
        // Taken over for real: a further start is refused.
        SingleInstance third(path);
        QCOMPARE(third.acquire(), SingleInstance::Outcome::HeldByRunningCopy);
    }

    void emptyFolderInPlaceOfTheLockIsTakenOver()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        // An empty folder at the lock path is replaced by a lock file.
        QVERIFY(QDir().mkdir(path));
        SingleInstance next(path);
        QCOMPARE(next.acquire(), SingleInstance::Outcome::Acquired);
        QVERIFY(QFileInfo(path).isFile());
    }

    // Where no lock can be had, the program starts without one and can say why; nothing
    // of the user's is removed on the way.
    void noLockPossibleStartsUnguarded_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reasonPart");
        QTest::newRow("folder with files in place of the lock") << "vestral.lock" << "not empty";
        QTest::newRow("missing runtime folder") << "gone/vestral.lock" << "does not exist";
        QTest::newRow("runtime folder is a file") << "plain/vestral.lock" << "a file stands where its folder should be";
    }

    void noLockPossibleStartsUnguarded()
    {
        QFETCH(QString, where);
        QFETCH(QString, reasonPart);
        QTemporaryDir dir;
        // Both obstacles are made for every row; only the chosen path differs between rows.
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("vestral.lock/notes")));
        writeFile(dir.filePath(QStringLiteral("plain")), "a file, not a folder");
        const QString path = dir.filePath(where);

        SingleInstance instance(path);
        QCOMPARE(instance.acquire(), SingleInstance::Outcome::Unguarded);
        QVERIFY2(instance.reason().contains(reasonPart), qPrintable(instance.reason()));
        // The reason names the path with native separators.
        QVERIFY(instance.reason().contains(QDir::toNativeSeparators(path)));
        // The folder and its contents survive the failed attempt.
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("vestral.lock/notes"))).isDir());
    }
};

// QTEST_GUILESS_MAIN uses QCoreApplication, since these tests open no window.
QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
