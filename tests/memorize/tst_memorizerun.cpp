// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/Connection.h"
#include "carddata/Recordset.h"
#include "memorize/KeywordList.h"
#include "memorize/MemorizeCursor.h"
#include "memorize/MemorizeDeck.h"
#include "memorize/ScreenSequence.h"
#include "settings/StoredSections.h"
#include "support/TestEnvironment.h"

#include <QtTest>

namespace {

// One letter per screen (N, R or K), so each row can state the expected sequence as a short
// string.
QString letters(const ScreenSequence &sequence)
{
    QString text;
    for (ScreenKind kind : sequence)
        text += kind == ScreenKind::Normal ? QLatin1Char('N') : kind == ScreenKind::Reverse ? QLatin1Char('R')
                                                                                            : QLatin1Char('K');
    return text;
}

// The IDs of a group in the standard fixture deck: 22 Major Arcana, then 14 per suit in group order.
QList<qint32> fixtureIds(int group)
{
    // Same layout as the deck fixture: group 0 is IDs 1 to 22, and group g starts at 23 + (g - 1)
    // * 14, so group 2 is 37 to 50.
    const int first = group == 0 ? 1 : 23 + (group - 1) * 14;
    const int count = group == 0 ? 22 : 14;
    QList<qint32> ids;
    for (int id = first; id < first + count; ++id)
        ids << static_cast<qint32>(id);
    return ids;
}

// Pairs keys[i] with values[i] in the Memorize section; values must have at least as many entries
// as keys.
void storeMemorizeChoices(SettingsStore &store, const QStringList &keys, const QStringList &values)
{
    for (int i = 0; i < keys.size(); ++i)
        store.Save(Sections::Memorize, keys[i], values[i]);
}

} // namespace

class MemorizeRunTest : public QObject
{
    Q_OBJECT

private slots:
    void screenSequenceFollowsTheChoices_data()
    {
        QTest::addColumn<QStringList>("stored"); // Meaning, Keyword, General, Reverse, Both
        QTest::addColumn<QString>("screens");

        // With Meaning "1", the first of General, Reverse and Both that reads "True" gives N, R or
        // NR, and Keyword "1" adds K. With Meaning "0" and Keyword "1", K stands alone whatever
        // the meaning options say.
        QTest::newRow("general") << QStringList{"1", "0", "True", "False", "False"} << "N";
        QTest::newRow("reverse") << QStringList{"1", "0", "False", "True", "False"} << "R";
        QTest::newRow("both") << QStringList{"1", "0", "False", "False", "True"} << "NR";
        QTest::newRow("keyword only") << QStringList{"0", "1", "False", "True", "False"} << "K";
        QTest::newRow("keyword only, no meaning chosen") << QStringList{"0", "1", "False", "False", "False"} << "K";
        QTest::newRow("general and keyword") << QStringList{"1", "1", "True", "False", "False"} << "NK";
        QTest::newRow("reverse and keyword") << QStringList{"1", "1", "False", "True", "False"} << "RK";
        QTest::newRow("both and keyword") << QStringList{"1", "1", "False", "False", "True"} << "NRK";
        // Reverse and Both are both true and General is false; Reverse comes first, so it alone
        // decides.
        QTest::newRow("first true meaning decides") << QStringList{"1", "0", "False", "True", "True"} << "R";
        QTest::newRow("general before the rest") << QStringList{"1", "1", "True", "True", "True"} << "NK";
        // "x" in General does not read as true, so Reverse decides.
        QTest::newRow("unreadable meaning is not chosen") << QStringList{"1", "0", "x", "True", "False"} << "R";
        // The empty rows cover nothing chosen, a chosen meaning with no true option (even with a
        // keyword), an empty Meaning switch and a Keyword switch of "2".
        QTest::newRow("nothing to show") << QStringList{"0", "0", "True", "False", "False"} << "";
        QTest::newRow("no meaning chosen") << QStringList{"1", "0", "False", "False", "False"} << "";
        QTest::newRow("no meaning chosen with keyword") << QStringList{"1", "1", "False", "False", "False"} << "";
        QTest::newRow("switch not stored") << QStringList{"", "1", "True", "False", "False"} << "";
        QTest::newRow("switch out of range") << QStringList{"1", "2", "True", "False", "False"} << "";
    }

    void screenSequenceFollowsTheChoices()
    {
        QFETCH(QStringList, stored);
        QFETCH(QString, screens);
        // A fresh temporary directory per row keeps stored choices from carrying over between
        // rows.
        QTemporaryDir dir;
        SettingsStore store(dir.filePath(QStringLiteral("v.ini")));
        storeMemorizeChoices(store, {"Meaning", "Keyword", "General", "Reverse", "Both"}, stored);
        QCOMPARE(letters(storedScreenSequence(store)), screens);
    }

    void cursorWalksTheScreenLine_data()
    {
        QTest::addColumn<int>("screensPerCard");
        QTest::addColumn<int>("cardTotal");
        QTest::newRow("one screen") << 1 << 4;
        QTest::newRow("two screens") << 2 << 3;
        QTest::newRow("three screens") << 3 << 3;
        QTest::newRow("single card") << 3 << 1;
    }

    void cursorWalksTheScreenLine()
    {
        QFETCH(int, screensPerCard);
        QFETCH(int, cardTotal);
        // Every (card, step) place in order; for example, two screens over three cards gives (0,0)
        // (0,1) (1,0) (1,1) (2,0) (2,1).
        QList<ScreenPlace> line;
        for (int card = 0; card < cardTotal; ++card)
            for (int step = 0; step < screensPerCard; ++step)
                line << ScreenPlace{static_cast<qint16>(card), static_cast<qint16>(step)};

        MemorizeCursor cursor;
        for (const ScreenPlace &expected : line) {
            // stepForward returns the place now in view. After the last place the cursor rests at
            // (cardTotal, 0), and a further press returns nothing and stays there.
            const auto shown = stepForward(cursor, screensPerCard, cardTotal);
            QVERIFY(shown);
            QCOMPARE(*shown, expected);
        }
        QCOMPARE(int(cursor.MemorizePos), cardTotal);
        QCOMPARE(int(cursor.MemorizeStep), 0);
        QVERIFY(!stepForward(cursor, screensPerCard, cardTotal));
        QCOMPARE(int(cursor.MemorizePos), cardTotal);

        // Back from the end: each press shows the screen before the one on display.
        for (auto it = line.crbegin() + 1; it != line.crend(); ++it) {
            const auto shown = stepBack(cursor, screensPerCard);
            QVERIFY(shown);
            QCOMPARE(*shown, *it);
            // The walk starts at crbegin() + 1 because the last place is in view.
            // shownScreenNumber counts from 1: with three screens per card, slot 1 step 2 gives 1
            // + 3 + 2 = 6.
            QCOMPARE(shownScreenNumber(cursor, screensPerCard), 1 + it->slot * screensPerCard + it->step);
        }
        const MemorizeCursor atFirst = cursor;
        // At the first screen stepBack returns nothing and changes neither field.
        QVERIFY(!stepBack(cursor, screensPerCard));
        QCOMPARE(cursor.MemorizePos, atFirst.MemorizePos);
        QCOMPARE(cursor.MemorizeStep, atFirst.MemorizeStep);
        QCOMPARE(shownScreenNumber(cursor, screensPerCard), 1);
    }

    void turningRoundShowsTheNeighbour_data()
    {
        QTest::addColumn<int>("screensPerCard");
        QTest::newRow("one screen") << 1;
        QTest::newRow("two screens") << 2;
        QTest::newRow("three screens") << 3;
    }

    void turningRoundShowsTheNeighbour()
    {
        QFETCH(int, screensPerCard);
        MemorizeCursor cursor;
        // Four presses over five cards, then a fifth shows zero-based screen 4. That is slot 4
        // step 0 with one screen per card, slot 2 step 0 with two, and slot 1 step 1 with three.
        for (int i = 0; i < 4; ++i)
            stepForward(cursor, screensPerCard, 5);
        const auto forward = stepForward(cursor, screensPerCard, 5);
        QVERIFY(forward);
        const int shownAfterNext = forward->slot * screensPerCard + forward->step;
        QCOMPARE(shownAfterNext, 4);

        // Previous right after Next shows the screen before, and Next right after Previous the one after.
        const auto back = stepBack(cursor, screensPerCard);
        QVERIFY(back);
        QCOMPARE(back->slot * screensPerCard + back->step, 3);
        // Turning forward again lands on the very place the earlier Next showed.
        const auto forwardAgain = stepForward(cursor, screensPerCard, 5);
        QVERIFY(forwardAgain);
        QCOMPARE(*forwardAgain, *forward);
    }

    void deckFollowsTheGroupOrder_data()
    {
        QTest::addColumn<QStringList>("stored"); // MajorArcana, MinorArcana, Cups, Wands, Pentacles, Swords
        QTest::addColumn<QList<int>>("groups");

        // The collection order is Major, Cups, Pentacles, Swords, Wands (groups 0, 1, 3, 4, 2).
        // Suits count only with MinorArcana "1", so "minor unticked, suits ticked" gives the Major
        // Arcana alone.
        QTest::newRow("all groups") << QStringList{"1", "1", "1", "1", "1", "1"} << QList<int>{0, 1, 3, 4, 2};
        QTest::newRow("major only") << QStringList{"1", "0", "0", "0", "0", "0"} << QList<int>{0};
        QTest::newRow("cups and wands") << QStringList{"0", "1", "1", "1", "0", "0"} << QList<int>{1, 2};
        QTest::newRow("minor unticked, suits ticked") << QStringList{"1", "0", "1", "1", "1", "1"} << QList<int>{0};
        QTest::newRow("major, pentacles and swords") << QStringList{"1", "1", "0", "0", "1", "1"}
                                                     << QList<int>{0, 3, 4};
        QTest::newRow("wands alone") << QStringList{"0", "1", "0", "1", "0", "0"} << QList<int>{2};
    }

    void deckFollowsTheGroupOrder()
    {
        QFETCH(QStringList, stored);
        QFETCH(QList<int>, groups);
        TestEnvironment env;
        Vestral &app = env.app();
        storeMemorizeChoices(app.settings(), {"MajorArcana", "MinorArcana", "Cups", "Wands", "Pentacles", "Swords"},
                             stored);
        // A longer list from an earlier run must not leak into this one.
        app.cardList().CardIDs.assign(79, 99);

        // A successful collection resizes CardIDs to the card count plus one, and sets CardTotal
        // and CardCount to that count.
        QVERIFY(collectMemorizeDeck(app.settings(), app.cards(), app.cardList()));

        QList<qint32> expected;
        for (int group : groups)
            expected << fixtureIds(group);
        const CardList &list = app.cardList();
        QCOMPARE(int(list.CardTotal), int(expected.size()));
        QCOMPARE(int(list.CardCount), int(expected.size()));
        QCOMPARE(int(list.CardIDs.size()), int(expected.size()) + 1);
        const QList<qint32> collected(list.CardIDs.begin(), list.CardIDs.begin() + expected.size());
        QCOMPARE(collected, expected);
        // The trailing entry is checked for 0 only in runs that the Major Arcana lead.
        if (groups.first() == 0)
            QCOMPARE(int(list.CardIDs.back()), 0);
    }

    void missingDatabaseEndsTheCollection()
    {
        TestEnvironment env(false);
        Vestral &app = env.app();
        storeMemorizeChoices(app.settings(), {"MajorArcana", "MinorArcana", "Cups"}, {"1", "1", "1"});
        // Setting CardCount to 5 first makes the reset to 0 visible. A failed collection still
        // reports CardTotal 22 and 23 zero IDs.
        app.cardList().CardCount = 5;
        QVERIFY(!collectMemorizeDeck(app.settings(), app.cards(), app.cardList()));
        QCOMPARE(int(app.cardList().CardTotal), 22);
        QCOMPARE(int(app.cardList().CardCount), 0);
        QCOMPARE(app.cardList().CardIDs, std::vector<qint32>(23, 0));
    }

    void keywordScreenListsSevenRowsAtMost_data()
    {
        QTest::addColumn<int>("cardId");
        QTest::addColumn<QString>("text");
        QTest::newRow("seven rows") << 40 << "k40.1\r\nk40.2\r\nk40.3\r\nk40.4\r\nk40.5\r\nk40.6\r\nk40.7\r\n";
        QTest::newRow("nine rows") << 78 << "k78.1\r\nk78.2\r\nk78.3\r\nk78.4\r\nk78.5\r\nk78.6\r\nk78.7\r\n";
        QTest::newRow("three rows") << 1 << "k1.1\r\nk1.2\r\nk1.3\r\n";
        QTest::newRow("no rows") << 2 << "";
    }

    void keywordScreenListsSevenRowsAtMost()
    {
        QFETCH(int, cardId);
        QFETCH(QString, text);
        // Card 1 is cut to three keywords, card 2 to none, and card 78 is raised to nine, while
        // card 40 keeps the deck's seven.
        std::vector<FixtureCard> cards = CardFixture::standardDeck();
        cards[0].keywords = QStringList{"k1.1", "k1.2", "k1.3"};
        cards[1].keywords.clear();
        cards[77].keywords << QStringLiteral("k78.8") << QStringLiteral("k78.9");
        TestEnvironment env(cards);
        Connection connection(env.path(QStringLiteral("learn.dll")));
        Recordset keywords(connection, QStringLiteral("select * from tblkeywords where cardid=%1").arg(cardId));
        // Lists at most seven rows, each ended by CR LF. Card 78's eighth and ninth rows are
        // dropped, and a card with no rows gives an empty string.
        QCOMPARE(keywordListText(keywords), text);
    }

    void unreadableKeywordsGiveAnEmptyList()
    {
        // A Recordset that was never opened yields an empty string.
        Recordset closed;
        QCOMPARE(keywordListText(closed), QString());
    }
};

QTEST_MAIN(MemorizeRunTest)
#include "tst_memorizerun.moc"
