// SPDX-License-Identifier: GPL-3.0-or-later
#include "SampleDeck.h"
#include "carddata/Connection.h"
#include "carddata/Recordset.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// The command-line tool as the build runs it.
class CardBuilderToolTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    struct Run
    {
        int exitCode = -1;
        QString output;
        QString errors;
    };

    static Run run(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(VESTRAL_CARDBUILDER), arguments);
        process.waitForFinished(-1);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

private slots:
    void writesTheDatabase()
    {
        const QString cards = dir.filePath(QStringLiteral("good.json"));
        QVERIFY(SampleDeck::writeJson(cards, SampleDeck::json(SampleDeck::cards())));
        const QString database = dir.filePath(QStringLiteral("out/learn.dll"));

        const Run result = run({QStringLiteral("--cards"), cards, QStringLiteral("--out"), database});
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        Connection connection(database);
        Recordset keywords(connection, QStringLiteral("select * from tblkeywords where id=") + QString::number(7 * 77 + 7));
        QCOMPARE(keywords.text(QStringLiteral("Keyword")).value_or(QString()), QStringLiteral("k78.7"));
        QCOMPARE(keywords.number(QStringLiteral("CardID")).value_or(0), 78);
    }

    void refusesABrokenDeckAndKeepsTheEarlierDatabase()
    {
        Deck deck = SampleDeck::cards();
        deck[11].keywords.removeLast();
        const QString cards = dir.filePath(QStringLiteral("broken.json"));
        QVERIFY(SampleDeck::writeJson(cards, SampleDeck::json(deck)));
        const QString database = dir.filePath(QStringLiteral("kept.dll"));
        QFile earlier(database);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();

        const Run result = run({QStringLiteral("--cards"), cards, QStringLiteral("--out"), database});
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains(QStringLiteral("card 12 \"Card 12\" has 6 keywords; every card needs exactly 7")),
                 qPrintable(result.errors));
        QVERIFY(result.errors.contains(QStringLiteral("nothing written")));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        QVERIFY(!QFile::exists(database + QStringLiteral(".part")));
    }

    void asksForBothFiles()
    {
        const Run result = run({QStringLiteral("--cards"), dir.filePath(QStringLiteral("good.json"))});
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.errors.contains(QStringLiteral("--cards and --out are both needed")));
    }
};

QTEST_MAIN(CardBuilderToolTest)
#include "tst_cardbuildertool.moc"
