// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardSource.h"
#include "DeckValidation.h"
#include "SampleDeck.h"

#include <QtTest>
#include <functional>

using DeckChange = std::function<void(Deck &)>;
// Lets a deck-editing lambda travel through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(DeckChange)

class CardSourceTest : public QObject
{
    Q_OBJECT

private slots:
    // Writes an edited sample deck to JSON and parses it back, checking both the fields and the
    // trimming.
    void sourceRoundTrips()
    {
        Deck deck = SampleDeck::cards();
        // Blanks and a tab around texts must be trimmed on reading.
        deck[4].name = QStringLiteral("  The Emperor ");
        deck[4].keywords[2] = QStringLiteral(" authority\t");
        // Changing the last card's reversed text checks that the final entry is read too.
        deck[77].reversed = QStringLiteral("Ruled by cold logic.");
        // The file name is used only as the prefix of error messages.
        const CardSource source = parseCardSource(SampleDeck::json(deck), QStringLiteral("cards.json"));
        QVERIFY2(source.ok(), qPrintable(source.error));
        QCOMPARE(source.cards.size(), std::size_t(78));
        // Stray blanks around texts are dropped: they would make keywords differ invisibly.
        QCOMPARE(source.cards[4].name, QStringLiteral("The Emperor"));
        QCOMPARE(source.cards[4].keywords[2], QStringLiteral("authority"));
        QCOMPARE(source.cards[77].reversed, QStringLiteral("Ruled by cold logic."));
        // Index 21 is card 22, whose numeral reads "21".
        QCOMPARE(source.cards[21].numeral, QStringLiteral("21"));
        // Cards 1 to 22 are group 0 and each suit then takes 14 cards, so index 40 (card 41) falls
        // in cards 37 to 50, group 2.
        QCOMPARE(source.cards[40].group, 2);
    }

    // Each row is malformed JSON and the start of the expected message.
    void unreadableSourceIsReported_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("error"); // how the message begins
        QTest::newRow("broken json") << QByteArray("[\n  {\"id\": 1,\n  \"name\": }\n]")
                                     << QStringLiteral("cards.json, line 3: not valid JSON (");
        QTest::newRow("not a list") << QByteArray("{\"id\": 1}") << QStringLiteral("cards.json: the file must hold a list of cards");
        QTest::newRow("entry not an object") << QByteArray("[3]") << QStringLiteral("cards.json: entry 1 is not a card object");
        QTest::newRow("id not a number") << QByteArray("[{\"id\": \"1\", \"name\": \"A\"}]")
                                         << QStringLiteral("cards.json: entry 1: \"id\" must be a whole number");
        // 1.5 is refused in the same way as the text "1".
        QTest::newRow("id with a fraction") << QByteArray("[{\"id\": 1.5, \"name\": \"A\"}]")
                                            << QStringLiteral("cards.json: entry 1: \"id\" must be a whole number");
        // Once an id has been read, messages name "card 3" instead of "entry 1".
        QTest::newRow("name missing") << QByteArray("[{\"id\": 3, \"group\": 0}]")
                                      << QStringLiteral("cards.json: card 3: \"name\" must be a text");
        QTest::newRow("keywords not a list")
            << QByteArray("[{\"id\": 3, \"name\": \"A\", \"group\": 0, \"upright\": \"u\", \"reversed\": \"r\", \"keywords\": \"a, b\"}]")
            << QStringLiteral("cards.json: card 3: \"keywords\" must be a list of texts");
        QTest::newRow("keyword not a text")
            << QByteArray("[{\"id\": 3, \"name\": \"A\", \"group\": 0, \"upright\": \"u\", \"reversed\": \"r\", \"keywords\": [\"a\", 2]}]")
            << QStringLiteral("cards.json: card 3: \"keywords\" must be a list of texts");
    }

    // Only the start of the message is fixed, and no cards may be kept when reading fails.
    void unreadableSourceIsReported()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, error);
        const CardSource source = parseCardSource(json, QStringLiteral("cards.json"));
        QVERIFY2(source.error.startsWith(error), qPrintable(source.error));
        QVERIFY(source.cards.empty());
    }

    // A path that cannot be read is reported with that path as its prefix.
    void missingFileIsReported()
    {
        const CardSource source = readCardSource(QStringLiteral("/nonexistent/cards.json"));
        QVERIFY(source.error.startsWith(QStringLiteral("/nonexistent/cards.json: cannot be read")));
    }

    // A valid deck gives an empty list of problems.
    void validDeckPasses()
    {
        QCOMPARE(validateDeck(SampleDeck::cards()), QStringList());
    }

    // Each row gives the full, ordered list of problems one change must cause; the comparison is
    // exact, so extra or reordered messages fail.
    void brokenDeckIsRefused_data()
    {
        QTest::addColumn<DeckChange>("change");
        QTest::addColumn<QStringList>("problems");

        // Dropping the last card, a Swords card (group 4), breaks both the total and that suit's
        // count, so two problems come in that order.
        QTest::newRow("77 cards") << DeckChange([](Deck &d) { d.pop_back(); })
                                  << QStringList{QStringLiteral("the deck has 77 cards; it needs exactly 78"),
                                                 QStringLiteral("Swords has 13 cards; the deck needs 22 Major Arcana and 14 cards of each suit")};
        // The copy gets id 79 and its own name, so only the counts are wrong.
        QTest::newRow("79 cards") << DeckChange([](Deck &d) { d.push_back(d.back()); d.back().id = 79; d.back().name = QStringLiteral("Card 79"); })
                                  << QStringList{QStringLiteral("the deck has 79 cards; it needs exactly 78"),
                                                 QStringLiteral("Swords has 15 cards; the deck needs 22 Major Arcana and 14 cards of each suit")};
        // Card 23 is the first Cups card, so moving it to group 0 gives 23 Major Arcana and 13
        // Cups.
        QTest::newRow("a suit card among the Major Arcana")
            << DeckChange([](Deck &d) { d[22].group = 0; })
            << QStringList{QStringLiteral("Major Arcana has 23 cards; the deck needs 22 Major Arcana and 14 cards of each suit"),
                           QStringLiteral("Cups has 13 cards; the deck needs 22 Major Arcana and 14 cards of each suit")};
        // The problem with the card comes before the group count it upsets; Wands is left with 13
        // cards.
        QTest::newRow("unknown group")
            << DeckChange([](Deck &d) { d[39].group = 5; })
            << QStringList{QStringLiteral("card 40 \"Card 40\": group 5 is not one of 0 (Major Arcana) to 4 (Swords)"),
                           QStringLiteral("Wands has 13 cards; the deck needs 22 Major Arcana and 14 cards of each suit")};
        QTest::newRow("six keywords") << DeckChange([](Deck &d) { d[11].keywords.removeLast(); })
                                      << QStringList{QStringLiteral("card 12 \"Card 12\" has 6 keywords; every card needs exactly 7")};
        QTest::newRow("eight keywords") << DeckChange([](Deck &d) { d[0].keywords << QStringLiteral("extra"); })
                                        << QStringList{QStringLiteral("card 1 \"Card 1\" has 8 keywords; every card needs exactly 7")};
        // Setting keywords[4] to keywords[1] repeats "k30.2", the text the message names.
        QTest::newRow("keyword twice") << DeckChange([](Deck &d) { d[29].keywords[4] = d[29].keywords[1]; })
                                       << QStringList{QStringLiteral("card 30 \"Card 30\": keyword \"k30.2\" appears twice; a card's keywords must differ")};
        // Case is ignored when checking for duplicates; the message quotes the later spelling,
        // "hope".
        QTest::newRow("keyword twice in other case")
            << DeckChange([](Deck &d) { d[29].keywords[0] = QStringLiteral("Hope"); d[29].keywords[6] = QStringLiteral("hope"); })
            << QStringList{QStringLiteral("card 30 \"Card 30\": keyword \"hope\" appears twice; a card's keywords must differ")};
        // With the name empty, the message gives only the card number.
        QTest::newRow("empty name") << DeckChange([](Deck &d) { d[6].name.clear(); })
                                    << QStringList{QStringLiteral("card 7: the name is empty")};
        // A description of blanks only counts as empty.
        QTest::newRow("blank upright") << DeckChange([](Deck &d) { d[7].upright = QStringLiteral("   "); })
                                       << QStringList{QStringLiteral("card 8 \"Card 8\": the upright description is empty")};
        QTest::newRow("empty reversed") << DeckChange([](Deck &d) { d[60].reversed.clear(); })
                                        << QStringList{QStringLiteral("card 61 \"Card 61\": the reversed description is empty")};
        // Keywords are counted from 1 in messages, so index 3 is "keyword 4".
        QTest::newRow("empty keyword") << DeckChange([](Deck &d) { d[8].keywords[3].clear(); })
                                       << QStringList{QStringLiteral("card 9 \"Card 9\": keyword 4 is empty")};
        // The rule is stated after every ID problem; for card 3, for example, the keywords are 15
        // to 21.
        const QString idRule = QStringLiteral(": IDs must run from 1 to 78 in order, so that the keywords of card c are "
                                              "numbered (c - 1) * 7 + 1 to (c - 1) * 7 + 7");
        // Swapping places 10 and 11 gives one problem per card, each at its 1-based place.
        QTest::newRow("IDs out of order") << DeckChange([](Deck &d) { std::swap(d[9], d[10]); })
                                          << QStringList{QStringLiteral("card 11 \"Card 11\" stands in place 10") + idRule,
                                                         QStringLiteral("card 10 \"Card 10\" stands in place 11") + idRule};
        // Only the card at the wrong place is reported; the missing 78 adds no message of its own.
        QTest::newRow("gap in IDs") << DeckChange([](Deck &d) { d[77].id = 80; })
                                    << QStringList{QStringLiteral("card 80 \"Card 78\" stands in place 78") + idRule};
        // Shifting every ID down by one gives 78 problems: at place i, card i - 1 named "Card i".
        QTest::newRow("IDs from 0") << DeckChange([](Deck &d) { for (CardEntry &c : d) --c.id; })
                                    << [&] {
                                           QStringList all;
                                           for (int i = 1; i <= 78; ++i)
                                               all << QStringLiteral("card %1 \"Card %2\" stands in place %2").arg(i - 1).arg(i) + idRule;
                                           return all;
                                       }();
    }

    // QCOMPARE checks the whole list, so both the order and the number of problems matter.
    void brokenDeckIsRefused()
    {
        QFETCH(DeckChange, change);
        QFETCH(QStringList, problems);
        Deck deck = SampleDeck::cards();
        change(deck);
        QCOMPARE(validateDeck(deck), problems);
    }
};

// QTEST_MAIN supplies main(), which runs every private slot of the object.
QTEST_MAIN(CardSourceTest)
#include "tst_cardsource.moc"
