// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFixture.h"
#include "library/CardSearch.h"
#include "library/LibraryContent.h"

#include <QTemporaryDir>
#include <QtTest>

using CardIds = std::vector<int>;

// What the library reads from the card database, and the search over it.
class CardSearchTest : public QObject
{
    Q_OBJECT

private:
    // The temporary folder holds the built database for the whole test case. The content loaded
    // once in initTestCase is shared by every slot.
    QTemporaryDir dir;
    LibraryContent content;

    // Gives the card ids from first to last, both ends included.
    static CardIds range(int first, int last)
    {
        CardIds ids;
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    }

private slots:
    void initTestCase()
    {
        // build returns an empty path if writing or building failed.
        const QString database = LibraryFixture::build(dir.path());
        QVERIFY(!database.isEmpty());
        content = LibraryContent::load(database);
        QCOMPARE(content.cards().size(), std::size_t(78));
    }

    // The fixture's symbol key for card 3 has a placed "pillars" and a "veil" with NULL
    // coordinates, which comes back as an empty optional. The confusable link is read both ways, 3
    // to 4 and 4 to 3.
    void readsTheGuideAndTheSymbols()
    {
        const LibraryCard *card = content.card(3);
        QVERIFY(card);
        QCOMPARE(card->reversedKeywords.size(), 7);
        QCOMPARE(card->core, QStringLiteral("Core of card 3."));
        QCOMPARE(card->confusables.size(), std::size_t(1));
        QCOMPARE(card->confusables[0].cardId, 4);
        QCOMPARE(content.card(4)->confusables[0].cardId, 3);
        QCOMPARE(card->symbols.size(), std::size_t(2));
        QCOMPARE(card->symbols[0].place, std::optional<QRectF>(QRectF(0.1, 0.2, 0.25, 0.5)));
        QCOMPARE(card->symbols[1].place, std::optional<QRectF>());
        QCOMPARE(content.pages().size(), std::size_t(1));
    }

    // Card ids are one above the Major Arcana number, so id 6 is number 5. Each suit has 14 cards,
    // so id 27 is the Five of Cups and id 78 is the King of Swords. The fixture maps the Cups to
    // water and the Swords to air.
    void correspondencesOfEachKindOfCard_data()
    {
        QTest::addColumn<int>("cardId");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("Major Arcana") << 6 << QStringList{"Major Arcana, number 5", "Astrology: planet 6"};
        QTest::newRow("numbered card") << 27 << QStringList{"Suit: Cups, element water; the water area", "Five: What the Five stands for.",
                                                            "Traditional title: Lord 27"};
        QTest::newRow("court card") << 78 << QStringList{"Suit: Swords, element air; the air area", "King: What the King stands for.",
                                                         "Element pairing: element 13 of air", "Traditional title: Lord 78"};
    }

    void correspondencesOfEachKindOfCard()
    {
        QFETCH(int, cardId);
        QFETCH(QStringList, lines);
        QCOMPARE(content.correspondences(*content.card(cardId)), lines);
    }

    // Matching ignores case, accepts the start of a word ("JUST") and needs every typed word
    // ("eight water" gives only card 30). Numbers match whole: "1" does not find 10 to 19, and "5"
    // finds the Major Arcana number 5, the name "Card 5" and the Fives 27, 41, 55 and 69. Query
    // syntax is taken as plain words, so it matches nothing, while punctuation alone counts as
    // nothing typed and lists all 78 cards.
    void findsCardsByWhatTheLearnerTypes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<CardIds>("found");
        QTest::newRow("nothing typed") << QString() << range(1, 78);
        QTest::newRow("name") << QStringLiteral("justice") << CardIds{12};
        QTest::newRow("start of a name") << QStringLiteral("JUST") << CardIds{12};
        QTest::newRow("upright keyword") << QStringLiteral("fairness") << CardIds{12};
        QTest::newRow("reversed keyword") << QStringLiteral("bias") << CardIds{12};
        QTest::newRow("word of a meaning") << QStringLiteral("garlands") << CardIds{40};
        QTest::newRow("symbol") << QStringLiteral("pillars") << CardIds{3};
        QTest::newRow("word of a symbol's meaning") << QStringLiteral("opposites") << CardIds{3};
        QTest::newRow("element") << QStringLiteral("water") << range(23, 36);
        QTest::newRow("element and name together") << QStringLiteral("eight water") << CardIds{30};
        QTest::newRow("number in words") << QStringLiteral("five") << CardIds{27, 41, 55, 69};
        QTest::newRow("number in digits: Major Arcana, pips and the name Card 5")
            << QStringLiteral("5") << CardIds{5, 6, 27, 41, 55, 69};
        QTest::newRow("a number is not the start of another") << QStringLiteral("1") << CardIds{1, 2, 23, 37, 51, 65};
        QTest::newRow("Roman numeral") << QStringLiteral("iv") << CardIds{5};
        QTest::newRow("nothing matches") << QStringLiteral("zeppelin") << CardIds{};
        QTest::newRow("search syntax is read as words") << QStringLiteral("\"justice\" OR *") << CardIds{};
        QTest::newRow("only punctuation") << QStringLiteral("\"*()-") << range(1, 78);
    }

    void findsCardsByWhatTheLearnerTypes()
    {
        QFETCH(QString, typed);
        QFETCH(CardIds, found);
        const CardSearch search(content);
        // The index must be in use, so these rows exercise the full-text path.
        QVERIFY(search.usesFullTextIndex());
        QCOMPARE(search.matching(typed), found);
    }

    // This database is built without the guide, as bare.dll beside the full one. It has no
    // reversed keywords, symbols or pages, yet an upright keyword still finds its card.
    void aDatabaseWithoutTheGuideIsStillSearched()
    {
        const QString bare = LibraryFixture::build(dir.path(), false);
        QVERIFY(!bare.isEmpty());
        const LibraryContent plain = LibraryContent::load(bare);
        QCOMPARE(plain.cards().size(), std::size_t(78));
        QVERIFY(plain.card(12)->reversedKeywords.isEmpty());
        QVERIFY(plain.card(3)->symbols.empty());
        QVERIFY(plain.pages().empty());
        QCOMPARE(CardSearch(plain).matching(QStringLiteral("fairness")), CardIds{12});
    }

    // A text file with the database's name loads as an empty library, and searching it finds
    // nothing.
    void anUnreadableDatabaseGivesNoCards()
    {
        const QString path = dir.filePath(QStringLiteral("not a database.dll"));
        QVERIFY(SampleDeck::writeJson(path, "this is no card database"));
        const LibraryContent nothing = LibraryContent::load(path);
        QVERIFY(nothing.cards().empty());
        QCOMPARE(CardSearch(nothing).matching(QStringLiteral("water")), CardIds{});
    }
};

QTEST_MAIN(CardSearchTest)
#include "tst_cardsearch.moc"
