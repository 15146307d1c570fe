// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDatabaseWriter.h"
#include "SampleDeck.h"
#include "carddata/Connection.h"
#include "carddata/Recordset.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using DeckChange = std::function<void(Deck &)>;
// Declaring DeckChange as a metatype lets QTest::addColumn and QFETCH carry a lambda that edits a
// deck, so each data row can describe its own break of an otherwise valid deck.
Q_DECLARE_METATYPE(DeckChange)

// The command-line tool as the build runs it.
class CardBuilderToolTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder for the whole test object: files written by one test stay there for the
    // tests after it, and QTemporaryDir removes the folder when the object is destroyed.
    QTemporaryDir dir;

    // What one run of the tool left behind: its exit code and both output streams as text.
    struct Run
    {
        // -1 marks a run that crashed or did not end normally, so it can never match the 0, 1 or 2
        // that the tests expect from the tool itself.
        int exitCode = -1;
        QString output;
        QString errors;
    };

    // Starts the tool at the path the build defines as VESTRAL_CARDBUILDER and waits with no time
    // limit (-1), so a slow build is not cut off mid-write; both streams are read after it exits.
    static Run run(const QStringList &arguments)
    {
        QProcess process;
        process.start(QStringLiteral(VESTRAL_CARDBUILDER), arguments);
        process.waitForFinished(-1);
        // The exit code only counts on a normal exit; after a crash the run reports -1.
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // Opens the built database and reads the Name of one card; if the lookup gives no value, the
    // result is empty text, which makes the caller's comparison fail.
    static QString cardName(const QString &database, int id)
    {
        Connection connection(database);
        Recordset card(connection, QStringLiteral("select * from tblcards where id=") + QString::number(id));
        return card.text(QStringLiteral("Name")).value_or(QString());
    }

private slots:
    void writesTheDatabase()
    {
        const QString cards = dir.filePath(QStringLiteral("good.json"));
        QVERIFY(SampleDeck::writeJson(cards, SampleDeck::json(SampleDeck::cards())));
        // The folder "out" does not exist yet, so a zero exit here means the tool managed with a
        // missing parent folder.
        const QString database = dir.filePath(QStringLiteral("out/learn.dll"));

        const Run result = run({QStringLiteral("--cards"), cards, QStringLiteral("--out"), database});
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        Connection connection(database);
        // Keyword IDs are (c - 1) * 7 + k, so 7 * 77 + 7 = 546 is keyword 7 of card 78, which the
        // sample deck calls "k78.7".
        Recordset keywords(connection, QStringLiteral("select * from tblkeywords where id=") + QString::number(7 * 77 + 7));
        QCOMPARE(keywords.text(QStringLiteral("Keyword")).value_or(QString()), QStringLiteral("k78.7"));
        QCOMPARE(keywords.number(QStringLiteral("CardID")).value_or(0), 78);
        // Each card's symbol key in order from position 1, placed in fractions of the picture.
        Recordset key(connection, QStringLiteral("select * from tblSymbols where CardID=19 and Symbol='crayfish'"));
        // Exactly one row: the crayfish is keyed once on card 19.
        QVERIFY(key.RecordCount().value_or(0) == 1);
        QVERIFY(key.number(QStringLiteral("Position")).value_or(0) >= 1);
        QVERIFY(!key.text(QStringLiteral("Meaning")).value_or(QString()).isEmpty());
        // A missing Y falls back to -1, which then fails the range check below rather than passing
        // silently.
        const double y = key.field(QStringLiteral("Y")).value_or(QVariant(-1)).toDouble();
        QVERIFY2(y > 0.5 && y < 1, qPrintable(QString::number(y)));
        // Positions start at 1, and all 78 cards have at least one symbol row.
        Recordset first(connection, QStringLiteral("select min(Position) as First, count(distinct CardID) as Cards from tblSymbols"));
        QCOMPARE(first.number(QStringLiteral("First")).value_or(0), 1);
        QCOMPARE(first.number(QStringLiteral("Cards")).value_or(0), 78);
    }

    // Each row breaks one rule and gives the text that must appear in the tool's errors; d[i] is
    // card i + 1, so d[11] is card 12.
    void refusesABrokenDeckAndKeepsTheEarlierDatabase_data()
    {
        QTest::addColumn<DeckChange>("change");
        QTest::addColumn<QString>("problem");
        QTest::newRow("six keywords") << DeckChange([](Deck &d) { d[11].keywords.removeLast(); })
                                      << QStringLiteral("card 12 \"Card 12\" has 6 keywords; every card needs exactly 7");
        QTest::newRow("a description that names its suit")
            << DeckChange([](Deck &d) { d[24].reversed = QStringLiteral("Friends drain their cups too often."); })
            << QStringLiteral("card 25 \"Card 25\": the reversed description contains \"cups\", a suit object that gives the suit away");
        QTest::newRow("a keyword on two cards")
            << DeckChange([](Deck &d) { d[39].keywords[2] = d[6].keywords[0]; })
            << QStringLiteral("card 40 \"Card 40\": keyword \"k7.1\" is also a keyword of card 7 \"Card 7\"; every keyword must belong to one card");
        QTest::newRow("a keyword with another card's name")
            << DeckChange([](Deck &d) { d[4].keywords[0] = QStringLiteral("card trick"); })
            << QStringLiteral("card 5 \"Card 5\": keyword \"card trick\" contains \"card\", a word of the name of card 1 \"Card 1\"");
    }

    void refusesABrokenDeckAndKeepsTheEarlierDatabase()
    {
        QFETCH(DeckChange, change);
        QFETCH(QString, problem);
        Deck deck = SampleDeck::cards();
        change(deck);
        const QString cards = dir.filePath(QStringLiteral("broken.json"));
        QVERIFY(SampleDeck::writeJson(cards, SampleDeck::json(deck)));
        const QString database = dir.filePath(QStringLiteral("kept.dll"));
        // Seeds the target with 7 known bytes; after the refused run those same bytes must still
        // be there.
        QFile earlier(database);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();

        const Run result = run({QStringLiteral("--cards"), cards, QStringLiteral("--out"), database});
        // Exit code 1 means a deck that was refused, unlike 2 for missing arguments.
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.errors.contains(problem), qPrintable(result.errors));
        QVERIFY(result.errors.contains(QStringLiteral("nothing written")));
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
        // No half-written ".part" file may be left beside the kept database.
        QVERIFY(!QFile::exists(database + QStringLiteral(".part")));
    }

    // A run killed after writing its new file and before putting it in place leaves that
    // file beside the database; the database itself is the earlier one, whole, and the
    // next run replaces both.
    void runAfterAnInterruptedOneReplacesTheDatabase()
    {
        const QString cards = dir.filePath(QStringLiteral("again.json"));
        Deck deck = SampleDeck::cards();
        QVERIFY(SampleDeck::writeJson(cards, SampleDeck::json(deck)));
        const QString database = dir.filePath(QStringLiteral("again/learn.dll"));
        QCOMPARE(run({QStringLiteral("--cards"), cards, QStringLiteral("--out"), database}).exitCode, 0);
        // Stands in for a run killed between writing the new file and moving it into place.
        QFile leftover(database + QStringLiteral(".part"));
        QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write("half a database") > 0);
        leftover.close();
        // The leftover file does not stop the earlier database from being read as it was.
        QCOMPARE(cardName(database, 1), QStringLiteral("Card 1"));

        // Renaming card 1 makes the second run's output distinguishable from the first.
        deck[0].name = QStringLiteral("The Renamed");
        QVERIFY(SampleDeck::writeJson(cards, SampleDeck::json(deck)));
        const Run result = run({QStringLiteral("--cards"), cards, QStringLiteral("--out"), database});
        QVERIFY2(result.exitCode == 0, qPrintable(result.errors));
        QCOMPARE(cardName(database, 1), QStringLiteral("The Renamed"));
        QVERIFY(!QFile::exists(database + QStringLiteral(".part")));
    }

    void failedReplacementKeepsTheEarlierDatabase()
    {
        const QString database = dir.filePath(QStringLiteral("whole.dll"));
        QFile earlier(database);
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier") == 7);
        earlier.close();
        // A "complete" file that cannot be moved over a file: a folder with something in it.
        const QString blocked = dir.filePath(QStringLiteral("whole.dll.part"));
        // A folder with something inside cannot be moved over a file, so the replacement is sure
        // to fail.
        QVERIFY(QDir().mkpath(blocked + QStringLiteral("/inside")));

        // A non-empty result is the failure report; the earlier database must keep its contents.
        QVERIFY(!moveIntoPlace(blocked, database).isEmpty());
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier"));
    }

    void asksForBothFiles()
    {
        const Run result = run({QStringLiteral("--cards"), dir.filePath(QStringLiteral("good.json"))});
        // Exit code 2 is kept for a call that lacks --out.
        QCOMPARE(result.exitCode, 2);
        QVERIFY(result.errors.contains(QStringLiteral("--cards and --out are both needed")));
    }
};

QTEST_MAIN(CardBuilderToolTest)
#include "tst_cardbuildertool.moc"
