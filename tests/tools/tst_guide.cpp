// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardBuilder.h"
#include "GuideRules.h"
#include "SampleDeck.h"
#include "SampleGuide.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

using GuideChange = std::function<void(Guide &)>;
// Lets a guide-editing lambda be a QTest data column.
Q_DECLARE_METATYPE(GuideChange)

namespace {

// guide.cards is reached by card ID, not by place in a list: onCard(5, …) edits the entry that
// messages call card 5, whereas in a Deck d[4] is card 5.
GuideChange onCard(int id, std::function<void(GuideCard &)> change)
{
    return [=](Guide &guide) { change(guide.cards[id]); };
}

// Runs a query on the database and gives the first column of every row, as text.
QStringList column(const QString &database, const QString &statement)
{
    QStringList values;
    {
        // A named connection keeps the default one untouched; the inner block ends db and the
        // query before removeDatabase, since Qt warns when a connection is removed while still in
        // use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("guide-test"));
        db.setDatabaseName(database);
        // If the open or the query fails, the list stays empty and the caller's comparison fails
        // instead of the test stopping.
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(statement))
                while (query.next())
                    values << query.value(0).toString();
        }
    }
    // Removing the connection lets the next call add "guide-test" again.
    QSqlDatabase::removeDatabase(QStringLiteral("guide-test"));
    return values;
}

// The sample guide's file with one change made to its JSON.
QByteArray editedGuide(const std::function<void(QJsonObject &)> &change)
{
    // Works on the sample guide as a QJsonObject, so a test can spoil one field that the Guide
    // type could not hold wrongly.
    QJsonObject root = QJsonDocument::fromJson(SampleGuide::json(SampleGuide::guide())).object();
    change(root);
    return QJsonDocument(root).toJson();
}

} // namespace

// The card guide: read from its file, checked against the deck, written into its own tables.
class GuideTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir dir;

    // Returns an empty path when the file cannot be written.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        return SampleDeck::writeJson(path, bytes) ? path : QString();
    }

private slots:
    // The sample guide breaks no rule against the sample deck.
    void sampleGuideFitsTheSampleDeck()
    {
        QCOMPARE(guideProblems(SampleDeck::cards(), SampleGuide::guide()), QStringList());
    }

    // Each row must give exactly one problem, since the test compares against a one-item list.
    void brokenRulesAreNamed_data()
    {
        QTest::addColumn<GuideChange>("change");
        QTest::addColumn<QString>("problem");
        // Thirteen words, one over the limit of 12.
        QTest::newRow("long core line")
            << onCard(5, [](GuideCard &c) { c.core = QStringLiteral("one two three four five six seven eight nine ten eleven twelve thirteen"); })
            << QStringLiteral("card 5 \"Card 5\": the upright core line has 13 words; at most 12 fit one line");
        QTest::newRow("empty reversed core line") << onCard(40, [](GuideCard &c) { c.coreReversed.clear(); })
                                                  << QStringLiteral("card 40 \"Card 40\": the reversed core line is empty");
        QTest::newRow("six reversed keywords") << onCard(12, [](GuideCard &c) { c.reversedKeywords.removeLast(); })
                                               << QStringLiteral("card 12 \"Card 12\" has 6 reversed keywords; every card needs exactly 7");
        QTest::newRow("reversed keyword of another card")
            << onCard(30, [](GuideCard &c) { c.reversedKeywords[2] = QStringLiteral("r7.1"); })
            << QStringLiteral("card 30 \"Card 30\": keyword \"r7.1\" is also a keyword of card 7 \"Card 7\"; every keyword must belong to one card");
        // "K7.1" differs from card 7's upright "k7.1" only in case and still counts as the same
        // keyword.
        QTest::newRow("reversed keyword that is another card's upright one")
            << onCard(30, [](GuideCard &c) { c.reversedKeywords[2] = QStringLiteral("K7.1"); })
            << QStringLiteral("card 30 \"Card 30\": keyword \"K7.1\" is also a keyword of card 7 \"Card 7\"; every keyword must belong to one card");
        // Clashing with the card's own upright keyword gives a separate message from clashing with
        // another card.
        QTest::newRow("reversed keyword that is the card's own upright one")
            << onCard(30, [](GuideCard &c) { c.reversedKeywords[0] = QStringLiteral("k30.4"); })
            << QStringLiteral("card 30 \"Card 30\": the reversed keyword \"k30.4\" appears twice on the card");
        // "cards" matches "Card" from card 1's name, so the match ignores case and a plural s;
        // every sample card is named "Card N", and the message names card 1.
        QTest::newRow("reversed keyword naming another card")
            << onCard(9, [](GuideCard &c) { c.reversedKeywords[6] = QStringLiteral("wild cards"); })
            << QStringLiteral("card 9 \"Card 9\": keyword \"wild cards\" contains \"cards\", a word of the name of card 1 \"Card 1\"");
        // Cards 30 and 31 lie in the same suit (cards 23 to 36); the problem is reported on the
        // later card.
        QTest::newRow("reversed keywords of one group sharing a word")
            << GuideChange([](Guide &g) {
                   g.cards[30].reversedKeywords[1] = QStringLiteral("shared gladness");
                   g.cards[31].reversedKeywords[1] = QStringLiteral("shared sorrow");
               })
            << QStringLiteral("card 31 \"Card 31\": keyword \"shared sorrow\" shares \"shared\" with \"shared gladness\" of "
                              "card 30 \"Card 30\" in the same group");
        // Card 3 is one of the Major Arcana, which need an attribution.
        QTest::newRow("major without astrology") << onCard(3, [](GuideCard &c) { c.astrology.clear(); })
                                                 << QStringLiteral("card 3 \"Card 3\" has no astrological attribution");
        QTest::newRow("card missing") << GuideChange([](Guide &g) { g.cards.erase(50); })
                                      << QStringLiteral("card 50 \"Card 50\" has no entry in the guide");
        // Ranks are reached by rank number, and the message names rank 12 by its guide label.
        QTest::newRow("court without element") << GuideChange([](Guide &g) { g.ranks[12].element.clear(); })
                                               << QStringLiteral("the court rank Rank 12 has no element");
        QTest::newRow("suit missing") << GuideChange([](Guide &g) { g.suits.pop_back(); })
                                      << QStringLiteral("the guide describes 3 suits; it needs all four");
        QTest::newRow("pair of one card") << GuideChange([](Guide &g) { g.confusions.push_back({4, 4, QStringLiteral("Same.")}); })
                                          << QStringLiteral("the confusable pair 4 and 4 names one card twice");
        QTest::newRow("pair with an unknown card")
            << GuideChange([](Guide &g) { g.confusions.push_back({4, 79, QStringLiteral("Beyond.")}); })
            << QStringLiteral("the confusable pair 4 and 79 names a card the deck does not have");
        // Order within a pair is ignored: 2 and 1 counts as the sample's pair of 1 and 2 read in
        // reverse.
        QTest::newRow("pair listed twice, turned")
            << GuideChange([](Guide &g) { g.confusions.push_back({2, 1, QStringLiteral("Again.")}); })
            << QStringLiteral("the confusable pair 2 and 1 is listed twice");
        // Moving the first pair's card away leaves card 1 in no pair, and only that problem
        // appears.
        QTest::newRow("card in no pair") << GuideChange([](Guide &g) { g.confusions[0].first = 4; })
                                         << QStringLiteral("card 1 \"Card 1\" is in no confusable pair");
        QTest::newRow("page without text") << GuideChange([](Guide &g) { g.pages[0].paragraphs.clear(); })
                                           << QStringLiteral("the page \"The Journey\" needs a key, a title and paragraphs of text");
    }

    void brokenRulesAreNamed()
    {
        QFETCH(GuideChange, change);
        QFETCH(QString, problem);
        Guide guide = SampleGuide::guide();
        change(guide);
        QCOMPARE(guideProblems(SampleDeck::cards(), guide), QStringList{problem});
    }

    // Each row is a guide file the reader must refuse, with text its error must contain.
    void unreadableFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("problem");
        QTest::newRow("not JSON") << QByteArray("{ \"suits\": [") << QStringLiteral("g.json: not valid JSON");
        QTest::newRow("a list") << QByteArray("[]") << QStringLiteral("g.json: the file must hold one object");
        // Cards are keyed by their ID as text in the JSON, so card 7 is under "7".
        QTest::newRow("keywords not a list") << editedGuide([](QJsonObject &root) {
            QJsonObject cards = root[QStringLiteral("cards")].toObject();
            QJsonObject card = cards[QStringLiteral("7")].toObject();
            card[QStringLiteral("reversedKeywords")] = 3;
            cards[QStringLiteral("7")] = card;
            root[QStringLiteral("cards")] = cards;
        }) << QStringLiteral("card 7: \"reversedKeywords\" must be a list of texts");
        QTest::newRow("pair of one ID") << editedGuide([](QJsonObject &root) {
            QJsonArray pairs = root[QStringLiteral("confusions")].toArray();
            // A list with one ID in place of the two a pair needs.
            pairs[0] = QJsonObject{{"cards", QJsonArray{1}}, {"difference", "Alone."}};
            root[QStringLiteral("confusions")] = pairs;
        }) << QStringLiteral("confusions entry 1: \"cards\" must hold two card IDs");
    }

    // Only containment is checked, so the message may carry a prefix or more detail.
    void unreadableFilesAreRefused()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, problem);
        const GuideSource source = parseGuideSource(json, QStringLiteral("g.json"));
        QVERIFY(!source.ok());
        QVERIFY2(source.error.contains(problem), qPrintable(source.error));
    }

    void readsWhatItWasGiven()
    {
        const GuideSource source = parseGuideSource(SampleGuide::json(SampleGuide::guide()), QStringLiteral("g.json"));
        QVERIFY2(source.ok(), qPrintable(source.error));
        QCOMPARE(source.guide.cards.size(), std::size_t(78));
        // value(6) is the seventh keyword; if it is missing, value gives empty text and the
        // comparison fails instead of the test stopping.
        QCOMPARE(source.guide.cards.at(33).reversedKeywords.value(6), QStringLiteral("r33.7"));
        QCOMPARE(source.guide.cards.at(33).title, QStringLiteral("Lord 33"));
        QCOMPARE(source.guide.ranks.at(11).element, QStringLiteral("element 11"));
        // The sample's first page has two paragraphs.
        QCOMPARE(source.guide.pages.at(0).paragraphs.size(), 2);
    }

    void writesItsOwnTablesBesideTheDeck()
    {
        const QString cards = writeFile(QStringLiteral("cards.json"), SampleDeck::json(SampleDeck::cards()));
        const QString guide = writeFile(QStringLiteral("guide.json"), SampleGuide::json(SampleGuide::guide()));
        const QString database = dir.filePath(QStringLiteral("learn.dll"));
        // The third field is left empty; the guide comes fourth.
        const BuildReport report = buildCardDatabase({cards, database, QString(), guide});
        QVERIFY2(report.ok(), qPrintable(report.errors.join(QLatin1Char('\n'))));

        QCOMPARE(column(database, QStringLiteral("SELECT count(*) FROM tblCards")), QStringList{"78"});
        // 78 cards times 7 keywords is 546.
        QCOMPARE(column(database, QStringLiteral("SELECT count(*) FROM tblKeywords")), QStringList{"546"});
        // 7 * 40 + 3 = 283 is card 41's third reversed keyword, numbered the same way as the
        // upright ones.
        QCOMPARE(column(database, QStringLiteral("SELECT Keyword FROM tblReversedKeywords WHERE ID = 7 * 40 + 3")),
                 QStringList{"r41.3"});
        QCOMPARE(column(database, QStringLiteral("SELECT CardID FROM tblReversedKeywords WHERE ID = 7 * 40 + 3")),
                 QStringList{"41"});
        QCOMPARE(column(database, QStringLiteral("SELECT count(*) FROM tblReversedKeywords")), QStringList{"546"});
        QCOMPARE(column(database, QStringLiteral("SELECT CoreReversed FROM tblGuideCards WHERE CardID = 78")),
                 QStringList{"Turned core of card 78."});
        // Each confusable pair is written in both directions.
        QCOMPARE(column(database, QStringLiteral("SELECT OtherCardID FROM tblConfusions WHERE CardID = 6")), QStringList{"5"});
        QCOMPARE(column(database, QStringLiteral("SELECT OtherCardID FROM tblConfusions WHERE CardID = 5")), QStringList{"6"});
        // Rank 9 comes back with no element and rank 13 with one; the empty text compares equal to
        // QString().
        QCOMPARE(column(database, QStringLiteral("SELECT Element FROM tblRanks WHERE Rank IN (9, 13) ORDER BY Rank")),
                 (QStringList{QString(), "element 13"}));
        // The paragraphs are stored as one text, joined by a blank line.
        QCOMPARE(column(database, QStringLiteral("SELECT Body FROM tblGuidePages")), QStringList{"First part.\n\nSecond part."});
        // Group is written as [Group] because it is an SQL keyword.
        QCOMPARE(column(database, QStringLiteral("SELECT Area FROM tblSuits WHERE [Group] = 4")), QStringList{"area 4"});
    }

    void aBrokenGuideWritesNothing()
    {
        Guide broken = SampleGuide::guide();
        // Card 2's reversed keyword is made equal to its own upright "k2.1", a single broken rule.
        broken.cards[1].reversedKeywords[0] = QStringLiteral("k2.1");
        const QString cards = writeFile(QStringLiteral("cards.json"), SampleDeck::json(SampleDeck::cards()));
        const QString guide = writeFile(QStringLiteral("broken.json"), SampleGuide::json(broken));
        const QString database = dir.filePath(QStringLiteral("never.dll"));
        const BuildReport report = buildCardDatabase({cards, database, QString(), guide});
        QCOMPARE(report.errors.size(), 1);
        // The guide is checked before anything is written, so no database file appears at all.
        QVERIFY(!QFileInfo::exists(database));
    }
};

QTEST_MAIN(GuideTest)
#include "tst_guide.moc"
