// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardDatabase.h"
#include "common/RandomSource.h"
#include "testsetup/CardDraw.h"
#include "support/TestEnvironment.h"

#include <QtTest>
#include <algorithm>

namespace {
// The 22 cards of group 0 in ID order, the fixture's Major Arcana.
const QString majorArcana = QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=0) ORDER BY ID");
}

class CardDrawTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a query and how many cards it returns, so a run can ask every card once.
    void everyCardIsDrawnExactlyOnce_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("cards");
        QTest::newRow("major arcana") << majorArcana << 22;
        QTest::newRow("one suit") << QStringLiteral("SELECT * FROM tblCards WHERE ([Group]=3) ORDER BY ID") << 14;
        QTest::newRow("one card") << QStringLiteral("SELECT * FROM tblCards WHERE ID=40") << 1;
    }

    // Without the last resort among the cards not asked, a run repeats a card and skips
    // another about once in three runs of 22 cards.
    void everyCardIsDrawnExactlyOnce()
    {
        QFETCH(QString, query);
        QFETCH(int, cards);
        TestEnvironment env;
        env.app().openCardDatabase();
        // One recordset serves all 40 seeds; each seed starts with an empty list of cards asked.
        RecordsetPtr set;
        OpenRecordset(set, env.app().cards().cnCards, query);
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RandomSource random(seed);
            LongArray asked;
            for (int question = 0; question < cards; ++question) {
                // Current card 0 and no callback; the draw must skip every ID already in asked.
                const qint32 id = drawNextCard(*set, 0, asked, random, {});
                // An ID of 0 or one already asked fails the row, and the seed in the message lets
                // the failing run be replayed.
                QVERIFY2(id != 0 && !LongArrayContains(id, asked), qPrintable(QStringLiteral("seed %1").arg(seed)));
                // The drawn ID is appended, so the next draw has one card fewer to choose from.
                asked.grow();
                asked.last() = id;
            }
        }
    }

    void pendingEventsRunOncePerRandomDraw()
    {
        TestEnvironment env;
        env.app().openCardDatabase();
        RecordsetPtr set;
        OpenRecordset(set, env.app().cards().cnCards, majorArcana);
        LongArray asked;
        // All 22 IDs of the set are marked as asked before the draw.
        for (int id = 1; id <= 22; ++id) {
            asked.grow();
            asked.last() = id;
        }
        // Every card asked: all N draws hit asked cards, and the last one drawn comes back.
        RandomSource random(11);
        int runs = 0;
        // The callback counts how often pending events are run during the draw.
        const qint32 id = drawNextCard(*set, 0, asked, random, [&runs] { ++runs; });
        // 22 runs, one per random draw, since none of the 22 draws finds a card not yet asked.
        QCOMPARE(runs, 22);
        QVERIFY(id >= 1 && id <= 22);
    }

    void unreadableSetKeepsTheCurrentCard()
    {
        // A default Recordset that was never opened, so no row can be read from it.
        Recordset closed;
        RandomSource random(1);
        // With nothing readable the current card, 17, comes back unchanged.
        QCOMPARE(drawNextCard(closed, 17, LongArray(), random, {}), 17);
    }
};

// A QCoreApplication is enough here, since these tests draw cards and show no window.
QTEST_GUILESS_MAIN(CardDrawTest)
#include "tst_carddraw.moc"
