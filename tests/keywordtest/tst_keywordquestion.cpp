// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardDatabase.h"
#include "common/RandomSource.h"
#include "keywordtest/KeywordQuestion.h"
#include "support/TestEnvironment.h"

#include <QSet>
#include <QtTest>

// Tests the pure question logic: the level table, where own keywords are placed, how a question's
// captions are made and how wrong keywords are drawn.
class KeywordQuestionTest : public QObject
{
    Q_OBJECT

private slots:
    // "5" falls back to the advanced counts, while text that is no number, and the empty string,
    // fall back to the beginner counts.
    void levelTable_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("boxes");
        QTest::addColumn<int>("toPick");
        QTest::newRow("beginner") << "0" << 7 << 3;
        QTest::newRow("intermediate") << "1" << 12 << 5;
        QTest::newRow("advanced") << "2" << 20 << 7;
        QTest::newRow("any other number") << "5" << 20 << 7;
        QTest::newRow("no number") << "abc" << 7 << 3;
        QTest::newRow("empty") << "" << 7 << 3;
    }

    void levelTable()
    {
        QFETCH(QString, stored);
        QFETCH(int, boxes);
        QFETCH(int, toPick);
        const KeywordLevel level = keywordLevel(stored);
        // Both fields are last indexes, one less than the counts: for beginner, box 6 and slot 2.
        QCOMPARE(level.LastKeywordBox, boxes - 1);
        QCOMPARE(level.LastCorrectSlot, toPick - 1);
    }

    void ownKeywordsStandInDistinctBoxesInUse_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("beginner") << "0";
        QTest::newRow("intermediate") << "1";
        QTest::newRow("advanced") << "2";
    }

    void ownKeywordsStandInDistinctBoxesInUse()
    {
        QFETCH(QString, stored);
        const KeywordLevel level = keywordLevel(stored);
        QSet<qint32> reached;
        // 300 seeds, each with a fresh RandomSource; together they must reach every box in use.
        for (std::uint64_t seed = 1; seed <= 300; ++seed) {
            RandomSource random(seed);
            const std::vector<qint32> boxes = PlaceCardKeywords(level, random);
            QCOMPARE(int(boxes.size()), level.keywordsToPick());
            const QSet<qint32> distinct(boxes.begin(), boxes.end());
            QCOMPARE(distinct.size(), level.keywordsToPick());
            for (const qint32 slot : boxes) {
                QVERIFY(slot >= 0 && slot <= level.LastKeywordBox);
                reached.insert(slot);
            }
        }
        // Every box in use can hold an own keyword.
        QCOMPARE(reached.size(), level.boxesInUse());
    }

    // Reuses the three level rows.
    void questionShowsOwnAndOtherCardsKeywords_data() { ownKeywordsStandInDistinctBoxesInUse_data(); }

    void questionShowsOwnAndOtherCardsKeywords()
    {
        QFETCH(QString, stored);
        const KeywordLevel level = keywordLevel(stored);
        TestEnvironment env;
        env.app().openCardDatabase();
        const ConnectionPtr &connection = env.app().cards().cnCards;
        RandomSource random(7);
        bool lastCardShown = false;
        for (int question = 0; question < 200; ++question) {
            // 200 questions cycle through cards 1 to 78, asking each at least twice from one
            // random stream.
            const qint32 card = 1 + question % 78;
            const KeywordQuestion q = composeKeywordQuestion(connection, card, level, random);
            const QString ownPrefix = QStringLiteral("k%1.").arg(card);
            QSet<QString> shown;
            // All KeywordBoxCount boxes are checked, even those past the level's count; each must
            // have a text, and no text may repeat.
            for (int box = 0; box < KeywordBoxCount; ++box) {
                const QString &text = q.captions[box];
                QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("box %1 empty").arg(box)));
                QVERIFY2(!shown.contains(text), qPrintable(text));
                shown.insert(text);
                // An own box's position j in correctSlots fixes its text as "k<card>.<j+1>". Any
                // other box must not show a keyword of the asked card.
                const auto own = std::find(q.correctSlots.begin(), q.correctSlots.end(), box);
                if (own != q.correctSlots.end())
                    QCOMPARE(text, ownPrefix + QString::number(own - q.correctSlots.begin() + 1));
                else
                    QVERIFY2(!text.startsWith(ownPrefix), qPrintable(text));
                // Only boxes in use count; this shows that keywords of card 78 do reach a visible
                // box.
                if (box <= level.LastKeywordBox && text.startsWith(QLatin1String("k78.")))
                    lastCardShown = true;
            }
        }
        QVERIFY(lastCardShown);
    }

    void sharedKeywordTextIsNeverShownAsAWrongOne_data() { ownKeywordsStandInDistinctBoxesInUse_data(); }

    void sharedKeywordTextIsNeverShownAsAWrongOne()
    {
        QFETCH(QString, stored);
        const KeywordLevel level = keywordLevel(stored);
        // A deck where cards 1 and 2 hold the same keyword texts.
        TestEnvironment env(CardFixture::deckWithSharedKeywords());
        env.app().openCardDatabase();
        const ConnectionPtr &connection = env.app().cards().cnCards;
        // Cards 1 and 2 both hold the texts k1.1 to k1.7; asking either, another card's row with
        // one of those texts is still the asked card's own keyword and never a wrong one.
        const QStringList own{"k1.1", "k1.2", "k1.3", "k1.4", "k1.5", "k1.6", "k1.7"};
        RandomSource random(11);
        for (int question = 0; question < 200; ++question) {
            const qint32 card = 1 + question % 2;
            const KeywordQuestion q = composeKeywordQuestion(connection, card, level, random);
            int ownShown = 0;
            for (int box = 0; box <= level.LastKeywordBox; ++box) {
                const QString &text = q.captions[box];
                const bool correctSlot =
                    std::find(q.correctSlots.begin(), q.correctSlots.end(), box) != q.correctSlots.end();
                // A shared text may appear only in one of the asked card's own slots.
                QVERIFY2(correctSlot || !own.contains(text),
                         qPrintable(QStringLiteral("card %1, box %2: %3").arg(card).arg(box).arg(text)));
                if (own.contains(text))
                    ++ownShown;
            }
            // Exactly toPick boxes show shared texts, so none appears twice.
            QCOMPARE(ownShown, level.keywordsToPick());
        }
    }

    // Own texts, empty texts and repeats are dropped from the others. With only two candidates
    // left, the first two entries hold them and every later entry is empty.
    void wrongKeywordsRunOutWithoutRepeating()
    {
        const QStringList own{"mine", "also mine"};
        const QStringList others{"mine", "shared", "", "shared", "other", "also mine"};
        RandomSource random(3);
        const auto wrong = drawWrongKeywords(own, others, random);
        // Their order depends on the random draw, so they are compared as a set.
        const QSet<QString> shown(wrong.begin(), wrong.begin() + 2);
        QCOMPARE(shown, (QSet<QString>{"shared", "other"}));
        for (int i = 2; i < KeywordBoxCount; ++i)
            QVERIFY(wrong[i].isEmpty());
    }

    // With no database, level 2 still yields seven slots, but every caption is empty and every
    // slot is -1.
    void unreadableDatabaseLeavesTheBoxesEmpty()
    {
        TestEnvironment env(false);
        env.app().openCardDatabase();
        RandomSource random(1);
        const KeywordQuestion q = composeKeywordQuestion(env.app().cards().cnCards, 3, keywordLevel("2"), random);
        QCOMPARE(int(q.correctSlots.size()), 7);
        for (const QString &caption : q.captions)
            QVERIFY(caption.isEmpty());
        // Ticking an empty box proves nothing: none of them scores.
        for (const qint32 box : q.correctSlots)
            QCOMPARE(box, -1);
    }

    // One keyword of card 3 is cleared in the deck and one row's Keyword is set to NULL by SQL,
    // before the app opens the database. The test expects positions 1 and 4 to be the unreadable
    // ones.
    void unreadableKeywordScoresNothing()
    {
        std::vector<FixtureCard> cards = CardFixture::standardDeck();
        cards[2].keywords[1].clear();
        TestEnvironment env(cards);
        QVERIFY(CardFixture::execute(env.path(QStringLiteral("learn.dll")),
                                     {QStringLiteral("UPDATE tblKeywords SET Keyword=NULL WHERE ID=19")}));
        env.app().openCardDatabase();
        RandomSource random(5);
        const KeywordQuestion q = composeKeywordQuestion(env.app().cards().cnCards, 3, keywordLevel("2"), random);
        QCOMPARE(int(q.correctSlots.size()), 7);
        for (int k = 0; k < 7; ++k) {
            const qint32 box = q.correctSlots[static_cast<std::size_t>(k)];
            // The unreadable positions get -1, so no box scores for them.
            if (k == 1 || k == 4) {
                QCOMPARE(box, -1);
                continue;
            }
            // Every other position keeps a real box showing "k3.<k+1>".
            QVERIFY(box >= 0 && box < KeywordBoxCount);
            QCOMPARE(q.captions[static_cast<std::size_t>(box)], QStringLiteral("k3.%1").arg(k + 1));
        }
    }
};

// Runs without a GUI, since no widget is created.
QTEST_GUILESS_MAIN(KeywordQuestionTest)
#include "tst_keywordquestion.moc"
