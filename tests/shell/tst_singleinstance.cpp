// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/SingleInstance.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class SingleInstanceTest : public QObject
{
    Q_OBJECT

private slots:
    void secondHolderIsRefused()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        SingleInstance first(path);
        QVERIFY(first.tryAcquire());
        SingleInstance second(path);
        QVERIFY(!second.tryAcquire());
    }

    void lockIsFreeAgainAfterTheHolderEnds()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        {
            SingleInstance first(path);
            QVERIFY(first.tryAcquire());
        }
        SingleInstance next(path);
        QVERIFY(next.tryAcquire());
    }

    void lockOfACrashedRunIsTakenOver()
    {
        // A lock file naming a process that no longer exists, as a crash leaves it.
        QProcess finished;
        finished.start(QStringLiteral("true"));
        QVERIFY(finished.waitForFinished());
        const qint64 deadPid = finished.processId() > 0 ? finished.processId() : 999999;

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("vestral.lock"));
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(QByteArray::number(deadPid) + "\nvestral\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        stale.close();

        SingleInstance next(path);
        QVERIFY(next.tryAcquire());
    }
};

QTEST_GUILESS_MAIN(SingleInstanceTest)
#include "tst_singleinstance.moc"
