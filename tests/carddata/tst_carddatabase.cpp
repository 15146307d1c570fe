// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardDatabase.h"
#include "support/CardFixture.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

// Checks the card database layer against a generated 78-card deck written once into a temporary
// folder, plus damaged files made per test.
class CardDatabaseTest : public QObject
{
    Q_OBJECT

private:
    // Owns the folder; QTemporaryDir removes it with its files when the test object goes away.
    QTemporaryDir dir;
    QString deckPath;

    // Opens a fresh connection for every call; an empty path means the standard deck.
    RecordsetPtr query(const QString &text, const QString &path = {})
    {
        ConnectionPtr connection;
        OpenConnection(connection, path.isEmpty() ? deckPath : path);
        RecordsetPtr recordset;
        OpenRecordset(recordset, connection, text);
        return recordset;
    }

private slots:
    void initTestCase()
    {
        // Named like the real database file, matching what cardDatabasePlaces looks for.
        deckPath = dir.filePath(QStringLiteral("learn.dll"));
        QVERIFY(CardFixture::write(deckPath, CardFixture::standardDeck()));
    }

    void queryTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("firstId");
        QTest::newRow("all cards") << CardQueries::AllCards << 78 << qint64(1);
        QTest::newRow("one card") << CardQueries::withNumber(CardQueries::CardById, 40) << 1 << qint64(40);
        // The expectations assume seven keywords per card, numbered in card order. Card 3's
        // keywords start at 2 × 7 + 1 = 15, and leaving out card 1 gives 77 × 7 rows starting at
        // 8.
        QTest::newRow("keywords of a card") << CardQueries::withNumber(CardQueries::KeywordsOfCard, 3) << 7
                                            << qint64(15);
        // The expected rows are 22 Major Arcana plus 14 Cups, giving 36. Cups and Swords give 28,
        // and the first Cup comes after the 22 Major cards, at ID 23.
        QTest::newRow("major and cups") << CardQueries::TestSetStart
                                                  + QStringLiteral("([Group]=0) OR ([Group]=1) ORDER BY ID")
                                        << 36 << qint64(1);
        QTest::newRow("cups and swords") << CardQueries::TestSetStart
                                                   + QStringLiteral("([Group]=1) OR ([Group]=4) ORDER BY ID")
                                         << 28 << qint64(23);
        QTest::newRow("all cards for names") << CardQueries::AllCardsForNames << 78 << qint64(1);
        QTest::newRow("other cards' keywords") << CardQueries::withNumber(CardQueries::KeywordsOfOtherCards, 1)
                                               << 77 * 7 << qint64(8);
        QTest::newRow("keyword by id") << CardQueries::withNumber(CardQueries::KeywordById, 20) << 1 << qint64(20);
    }

    void queryTexts()
    {
        QFETCH(QString, text);
        QFETCH(int, rows);
        QFETCH(qint64, firstId);
        RecordsetPtr recordset = query(text);
        QVERIFY(recordset->isOpen());
        QCOMPARE(recordset->RecordCount(), rows);
        QCOMPARE(recordset->number(QStringLiteral("ID")), firstId);
    }

    void fieldsAreFoundWithoutRegardToCase()
    {
        RecordsetPtr recordset = query(CardQueries::withNumber(CardQueries::CardById, 5));
        // Field names match regardless of case; an unknown field gives an empty result rather than
        // failing.
        QCOMPARE(recordset->text(QStringLiteral("name")), QStringLiteral("Card 5"));
        QCOMPARE(recordset->text(QStringLiteral("NormalMeaning")), QStringLiteral("Normal meaning of card 5"));
        QCOMPARE(recordset->number(QStringLiteral("group")), qint64(0));
        QVERIFY(!recordset->field(QStringLiteral("NoSuchField")));
    }

    void movesWalkTheRows()
    {
        RecordsetPtr recordset = query(CardQueries::AllCards);
        // Moves are relative to the current row: from ID 1, +10 reaches ID 11, and -11 from ID 12
        // returns to ID 1. Move(77) reaches ID 78, and the next step passes the end, where reads
        // fail.
        QVERIFY(recordset->Move(10));
        QCOMPARE(recordset->number(QStringLiteral("ID")), qint64(11));
        QVERIFY(recordset->MoveNext());
        QCOMPARE(recordset->number(QStringLiteral("ID")), qint64(12));
        QVERIFY(recordset->Move(-11));
        QCOMPARE(recordset->number(QStringLiteral("ID")), qint64(1));
        QVERIFY(recordset->Move(77));
        QVERIFY(recordset->MoveNext());
        QVERIFY(recordset->atEnd());
        QVERIFY(!recordset->field(QStringLiteral("ID")));
        QVERIFY(!recordset->MoveNext());
        QVERIFY(recordset->MoveFirst());
        QCOMPARE(recordset->number(QStringLiteral("ID")), qint64(1));
        QVERIFY(!recordset->Move(-1));
        QVERIFY(!recordset->Move(79));
    }

    void filterLeavesExactlyOneRow()
    {
        RecordsetPtr recordset = query(CardQueries::AllCardsForNames);
        QVERIFY(recordset->Move(30));
        // The filter ignores the current row position. An unknown ID still filters successfully
        // with zero rows, and clearing brings back all 78 rows from the first.
        QVERIFY(recordset->setFilterId(57));
        QCOMPARE(recordset->RecordCount(), 1);
        QCOMPARE(recordset->text(QStringLiteral("Name")), QStringLiteral("Card 57"));
        QVERIFY(recordset->setFilterId(999));
        QCOMPARE(recordset->RecordCount(), 0);
        QVERIFY(!recordset->text(QStringLiteral("Name")));
        QVERIFY(recordset->clearFilter());
        QCOMPARE(recordset->RecordCount(), 78);
        QCOMPARE(recordset->number(QStringLiteral("ID")), qint64(1));
    }

    void unknownIdentifierGivesEmptyRecordset()
    {
        // An unknown card opens fine but is empty, so every read gives no value.
        RecordsetPtr recordset = query(CardQueries::withNumber(CardQueries::CardById, 4711));
        QVERIFY(recordset->isOpen());
        QCOMPARE(recordset->RecordCount(), 0);
        QVERIFY(!recordset->text(QStringLiteral("Name")));
        QVERIFY(!recordset->bytes(QStringLiteral("PictureData")));
    }

    void closedRecordsetFailsEveryRead()
    {
        RecordsetPtr recordset = query(CardQueries::AllCards);
        // After Close, every read fails rather than using the old rows.
        recordset->Close();
        QVERIFY(!recordset->RecordCount());
        QVERIFY(!recordset->MoveFirst());
        QVERIFY(!recordset->MoveNext());
        QVERIFY(!recordset->setFilterId(1));
        QVERIFY(!recordset->field(QStringLiteral("ID")));
    }

    void aHugeCardTextIsCutWhenRead()
    {
        std::vector<FixtureCard> cards = CardFixture::standardDeck();
        // A 200,000-character meaning must come back cut to maxTextLength, while other fields of
        // the same row stay whole.
        cards[4].normalMeaning = QStringLiteral("The Emperor ") + QString(200000, QLatin1Char('x'));
        // A letter outside the basic plane (two halves) right across the cut.
        cards[5].normalMeaning = QString(Recordset::maxTextLength - 1, QLatin1Char('y')) + QStringLiteral("\U0001F0A1z");
        const QString path = dir.filePath(QStringLiteral("huge.dll"));
        QVERIFY(CardFixture::write(path, cards));

        RecordsetPtr emperor = query(CardQueries::withNumber(CardQueries::CardById, 5), path);
        const std::optional<QString> text = emperor->text(QStringLiteral("NormalMeaning"));
        QVERIFY(text);
        QCOMPARE(text->size(), Recordset::maxTextLength);
        QVERIFY(text->startsWith(QStringLiteral("The Emperor xxx")));
        QCOMPARE(emperor->text(QStringLiteral("Name")), std::optional<QString>(QStringLiteral("Card 5")));

        RecordsetPtr next = query(CardQueries::withNumber(CardQueries::CardById, 6), path);
        // The text is maxTextLength + 2 long with a two-half letter crossing the limit. The whole
        // letter is dropped, leaving only maxTextLength - 1 y's rather than half a letter.
        QCOMPARE(next->text(QStringLiteral("NormalMeaning"))->size(), Recordset::maxTextLength - 1);
    }

    void badFilesFailQuietly_data()
    {
        QTest::addColumn<QString>("kind");
        // The missing kind writes nothing, so the check below can confirm that opening did not
        // create the file.
        QTest::newRow("missing") << QStringLiteral("missing");
        QTest::newRow("random bytes") << QStringLiteral("random");
        QTest::newRow("empty file") << QStringLiteral("empty");
        QTest::newRow("sqlite without the tables") << QStringLiteral("foreign");
    }

    void badFilesFailQuietly()
    {
        QFETCH(QString, kind);
        const QString path = dir.filePath(kind + QStringLiteral(".dll"));
        if (kind == QLatin1String("random")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QByteArray noise(4096, '\0');
            // The noise differs on every run.
            for (char &c : noise)
                c = static_cast<char>(QRandomGenerator::global()->bounded(256));
            file.write(noise);
        } else if (kind == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        } else if (kind == QLatin1String("foreign")) {
            // A real SQLite file holding only an unrelated table. The handle is released before
            // removeDatabase so Qt can drop the connection and the file is not held open.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("foreign"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE notes (text TEXT)")));
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(QStringLiteral("foreign"));
        }
        RecordsetPtr recordset = query(CardQueries::AllCards, path);
        QVERIFY(!recordset->isOpen());
        QVERIFY(!recordset->RecordCount());
        QVERIFY(!recordset->text(QStringLiteral("Name")));
        if (kind == QLatin1String("missing"))
            QVERIFY2(!QFile::exists(path), "opening must not create the file");
    }

    void databaseIsOpenedReadOnly()
    {
        ConnectionPtr connection;
        OpenConnection(connection, deckPath);
        QVERIFY(connection->isOpen());
        QSqlQuery write(connection->database());
        // Writing through the read-only connection must fail, and the recount confirms the shared
        // deck is intact for later tests.
        QVERIFY(!write.exec(QStringLiteral("DELETE FROM tblCards")));
        QCOMPARE(query(CardQueries::AllCards)->RecordCount(), 78);
    }

    void reopeningReplacesTheConnection()
    {
        CardData data;
        data.databasePath = deckPath;
        OpenConnection(data.cnCards, deckPath);
        // Reopening into the same pointer must remove the old named connection, and releaseCards
        // must empty both the recordset and the connection.
        const QString firstName = data.cnCards->database().connectionName();
        OpenConnection(data.cnCards, deckPath);
        QVERIFY(!QSqlDatabase::contains(firstName));
        OpenRecordset(data.rsCards, data.cnCards, CardQueries::AllCards);
        data.releaseCards();
        QVERIFY(!data.rsCards);
        QVERIFY(!data.cnCards);
    }

    // What the start tells the user on standard error about a card database that is there.
    void unreadableDatabaseHasAReason_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<bool>("readable");
        // An empty damage means the deck is written untouched and must report no problem. The
        // local dir shadows the member, so each row gets its own folder.
        QTest::newRow("whole") << "" << true;
        QTest::newRow("garbage bytes") << "garbage" << false;
        QTest::newRow("empty file") << "empty" << false;
        QTest::newRow("no keyword table") << "DROP TABLE tblKeywords" << false;
        QTest::newRow("no card table") << "DROP TABLE tblCards" << false;
        QTest::newRow("folder") << "folder" << false;
    }

    void unreadableDatabaseHasAReason()
    {
        QFETCH(QString, damage);
        QFETCH(bool, readable);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("learn.dll"));
        if (damage == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (damage == QLatin1String("garbage") || damage == QLatin1String("empty")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (damage == QLatin1String("garbage"))
                file.write(QByteArray(8192, '\x5a'));
        } else {
            QVERIFY(CardFixture::write(path, CardFixture::standardDeck()));
            if (!damage.isEmpty())
                QVERIFY(CardFixture::execute(path, {damage}));
        }
        const QString problem = cardDatabaseProblem(path);
        // An empty problem text means readable; on failure the text is printed.
        QVERIFY2(problem.isEmpty() == readable, qPrintable(problem));
    }

    void databaseIsLookedForBesideTheProgramFirst()
    {
        const QStringList places = cardDatabasePlaces();
        // Exactly two places, the first beside the program, both holding a file named learn.dll.
        QCOMPARE(places.size(), 2);
        QCOMPARE(QFileInfo(places[0]).absolutePath(), QCoreApplication::applicationDirPath());
        for (const QString &place : places)
            QCOMPARE(QFileInfo(place).fileName(), QStringLiteral("learn.dll"));
    }
};

// No GUI application is needed for these tests.
QTEST_GUILESS_MAIN(CardDatabaseTest)
#include "tst_carddatabase.moc"
