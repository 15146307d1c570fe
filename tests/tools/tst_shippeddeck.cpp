// SPDX-License-Identifier: GPL-3.0-or-later
#include "NaiveLearners.h"
#include "carddata/CardDatabase.h"

#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

// The card database the build ships, read through the program's own data layer.
class ShippedDeckTest : public QObject
{
    Q_OBJECT

private:
    // Both are opened once in initTestCase and shared by every test. cards stays on the card table
    // in id order, and since forEachCard moves it, each pass begins by moving to the first record.
    ConnectionPtr connection;
    RecordsetPtr cards;

    // The 22 major cards come first, then the four suits in the order Cups, Wands, Pentacles and
    // Swords. Each suit has 14 ranks from Ace to King, giving 22 + 4 x 14 = 78 names in card-id
    // order.
    static QStringList expectedNames()
    {
        QStringList names{"The Fool", "The Magician", "The High Priestess", "The Empress", "The Emperor",
                          "The Hierophant", "The Lovers", "The Chariot", "Strength", "The Hermit",
                          "Wheel of Fortune", "Justice", "The Hanged Man", "Death", "Temperance",
                          "The Devil", "The Tower", "The Star", "The Moon", "The Sun", "Judgement", "The World"};
        const QStringList ranks{"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                "Eight", "Nine", "Ten", "Page", "Knight", "Queen", "King"};
        for (const char *suit : {"Cups", "Wands", "Pentacles", "Swords"})
            for (const QString &rank : ranks)
                names << rank + QStringLiteral(" of ") + QLatin1String(suit);
        return names;
    }

    // Moves the card set to each card in turn and calls the check with its position.
    template<typename Check>
    void forEachCard(Check check)
    {
        // A failed QVERIFY here returns from forEachCard before any check runs. A failed QCOMPARE
        // inside check only leaves that lambda call, so the loop goes on and may report further
        // cards. The fixed count of 78 rests on initTestCase having found exactly that many
        // records.
        QVERIFY(cards->MoveFirst());
        for (int i = 0; i < 78; ++i, cards->MoveNext())
            check(i);
    }

private slots:
    void initTestCase()
    {
        // The database path comes from the preprocessor definition VESTRAL_SHIPPED_CARD_DATABASE.
        OpenConnection(connection, QStringLiteral(VESTRAL_SHIPPED_CARD_DATABASE));
        QVERIFY(connection->isOpen());
        OpenRecordset(cards, connection, QStringLiteral("select * from tblcards order by id"));
        // Every later loop over 78 cards relies on this count.
        QCOMPARE(cards->RecordCount().value_or(0), 78);
    }

    void cardsHaveTheirNamesAndGroupsInOrder()
    {
        const QStringList names = expectedNames();
        forEachCard([&](int i) {
            QCOMPARE(cards->number(QStringLiteral("ID")).value_or(0), i + 1);
            QCOMPARE(cards->text(QStringLiteral("Name")).value_or(QString()), names[i]);
            // Group 0 holds the 22 majors, and each later block of 14 is one suit. Index 22 gives
            // 1 + 0 / 14 = 1, index 36 gives 1 + 14 / 14 = 2, and index 77 gives 1 + 55 / 14 = 4.
            QCOMPARE(cards->number(QStringLiteral("Group")).value_or(-1), i < 22 ? 0 : 1 + (i - 22) / 14);
        });
    }

    void everyCardHasSevenKeywordsNumberedByCard()
    {
        RecordsetPtr all;
        OpenRecordset(all, connection, QStringLiteral("select * from tblkeywords"));
        // Seven keywords per card makes 546 rows in all.
        QCOMPARE(all->RecordCount().value_or(0), 78 * 7);
        for (int c = 1; c <= 78; ++c) {
            QSet<QString> seen;
            for (int k = 1; k <= 7; ++k) {
                RecordsetPtr keyword;
                // Keyword ids run card by card, seven at a time. For example, card 3's second
                // keyword is (3 - 1) x 7 + 2 = 16, and it must belong to card 3.
                OpenRecordset(keyword, connection, CardQueries::withNumber(CardQueries::KeywordById, (c - 1) * 7 + k));
                QCOMPARE(keyword->RecordCount().value_or(0), 1);
                QCOMPARE(keyword->number(QStringLiteral("CardID")).value_or(0), c);
                const QString text = keyword->text(QStringLiteral("Keyword")).value_or(QString());
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("card %1 keyword %2").arg(c).arg(k)));
                // The split is on single spaces, so a double space adds an empty piece that counts
                // toward the limit of three.
                QVERIFY2(text.split(QLatin1Char(' ')).size() <= 3, qPrintable(text));
                seen.insert(text.toCaseFolded());
            }
            // After case folding, the seven texts must still be seven, so no card repeats a
            // keyword in another case.
            QCOMPARE(seen.size(), 7);
        }
    }

    void descriptionsFollowTheWritingRules()
    {
        QSet<QString> descriptions;
        // A sentence ends at ., ! or ? followed by white space or the end of the text. A full stop
        // inside a word, as in 3.5, does not count.
        const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
        forEachCard([&](int) {
            const QString name = cards->text(QStringLiteral("Name")).value_or(QString());
            for (const char *field : {"normalmeaning", "reversedmeaning"}) {
                const QString text = cards->text(QLatin1String(field)).value_or(QString());
                const QString where = name + QLatin1Char(' ') + QLatin1String(field);
                const qsizetype words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
                // Words are the runs between white space, with empty pieces skipped. Each meaning
                // must have 40 to 90 of them.
                QVERIFY2(words >= 40 && words <= 90, qPrintable(where + QStringLiteral(": %1 words").arg(words)));
                const qsizetype sentences = text.count(sentenceEnd);
                QVERIFY2(sentences >= 2 && sentences <= 4, qPrintable(where + QStringLiteral(": %1 sentences").arg(sentences)));
                // This is a plain substring search that ignores case, so the card's full name may
                // not appear anywhere in its own text, even inside longer words.
                QVERIFY2(!text.contains(name, Qt::CaseInsensitive), qPrintable(where + QStringLiteral(" names its card")));
                descriptions.insert(text);
            }
        });
        // Both meanings of all 78 cards go into one set. 156 entries means no two texts, upright
        // or reversed, are the same.
        QCOMPARE(descriptions.size(), 78 * 2);
    }

    void naiveLearnerOddsAreExact_data()
    {
        QTest::addColumn<QList<int>>("groups");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<int>("options");
        QTest::addColumn<double>("accuracy");

        // None of A., B., C. or D. holds a suit word, so with two options the learner can only
        // guess, which gives 0.5.
        QTest::newRow("nothing to go by: chance") << QList<int>{1, 1, 2, 2} << QStringList{"A.", "B.", "C.", "D."} << 2 << 0.5;
        QTest::newRow("own suit always richest")
            << QList<int>{1, 2, 3, 4} << QStringList{"Love.", "Passion.", "Money.", "Truth."} << 4 << 1.0;
        QTest::newRow("a major card is the one poorest in suit words")
            << QList<int>{0, 1} << QStringList{"Calm.", "Love."} << 2 << 1.0;
        // The first and third lose to the second and tie each other (right in one draw of
        // three, then half the time), the second always wins, the fourth has no cue (1 in 3).
        QTest::newRow("ties and losses") << QList<int>{1, 1, 1, 2} << QStringList{"Love.", "Love love.", "Tears.", "D."} << 3
                                         << (1.0 / 6 + 1 + 1.0 / 6 + 1.0 / 3) / 4;
    }

    void naiveLearnerOddsAreExact()
    {
        QFETCH(QList<int>, groups);
        QFETCH(QStringList, texts);
        QFETCH(int, options);
        // QCOMPARE compares doubles with Qt's fuzzy comparison. Exact shares such as the last
        // row's (1/6 + 1 + 1/6 + 1/3) / 4 = 5/12 therefore must agree to within rounding.
        QFETCH(double, accuracy);
        std::vector<NaiveLearners::Text> deck;
        for (qsizetype i = 0; i < texts.size(); ++i)
            deck.push_back({groups[i], texts[i]});
        // Every row scores suit words by the first of the suit-domain readings.
        const auto liking = NaiveLearners::suitWordLiking(NaiveLearners::suitDomainReadings()[0]);
        QCOMPARE(NaiveLearners::expectedAccuracy(deck, options, liking), accuracy);
    }

    // A learner who picks by a suit's words (after either reading) or by a group's typical
    // length must not beat chance by more than ten points, at three options and at seven,
    // upright and reversed. The share is exact, taken over every way to draw the options.
    void surfaceCuesDoNotPickTheAnswer_data()
    {
        QTest::addColumn<int>("reading"); // of the suits' domains; -1 for the length learner
        QTest::addColumn<bool>("reversed");
        QTest::addColumn<int>("options");
        // Three learners, two sides and two option counts make twelve rows.
        for (const int reading : {0, 1, -1})
            for (const bool reversed : {false, true})
                for (const int options : {3, 7})
                    QTest::addRow("%s, %s, %d options",
                                  qPrintable(reading < 0 ? QStringLiteral("length")
                                                         : QStringLiteral("suit words, reading %1").arg(reading + 1)),
                                  reversed ? "reversed" : "upright", options)
                        << reading << reversed << options;
    }

    void surfaceCuesDoNotPickTheAnswer()
    {
        QFETCH(int, reading);
        QFETCH(bool, reversed);
        QFETCH(int, options);
        std::vector<NaiveLearners::Text> deck;
        forEachCard([&](int) {
            // The learner sees only each card's group and its chosen meaning, in id order.
            deck.push_back({static_cast<int>(cards->number(QStringLiteral("Group")).value_or(0)),
                            cards->text(meaningField(reversed)).value_or(QString())});
        });
        // A negative reading selects the length learner, which is built from this same deck.
        // Otherwise the reading indexes the suit-domain readings.
        const NaiveLearners::Liking liking =
            reading < 0 ? NaiveLearners::lengthLiking(deck)
                        : NaiveLearners::suitWordLiking(NaiveLearners::suitDomainReadings()[static_cast<std::size_t>(reading)]);
        const double accuracy = NaiveLearners::expectedAccuracy(deck, options, liking);
        const double chance = 1.0 / options;
        qInfo("right %.1f %% of the time, chance %.1f %%", 100 * accuracy, 100 * chance);
        // The bound is ten points over chance: 1/3 + 0.10 ≈ 0.433 at three options and 1/7 + 0.10
        // ≈ 0.243 at seven.
        QVERIFY2(accuracy <= chance + 0.10, qPrintable(QStringLiteral("%1 %").arg(100 * accuracy, 0, 'f', 1)));
    }

    void everyPictureDecodesAtTwiceTheBoxSize()
    {
        QSet<QByteArray> pictures;
        forEachCard([&](int i) {
            const QByteArray bytes = cards->bytes(QStringLiteral("PictureData")).value_or(QByteArray());
            const QImage picture = QImage::fromData(bytes);
            QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("card %1").arg(i + 1)));
            // Every picture must decode to exactly 222 x 384 pixels.
            QCOMPARE(picture.size(), QSize(222, 384));
            pictures.insert(bytes);
        });
        // 78 distinct byte strings means no two cards share the same picture bytes.
        QCOMPARE(pictures.size(), 78);
    }

    // The guide beside the deck: every card with its core lines and seven reversed keywords,
    // and the pairs of cards learners confuse most, each linked both ways.
    void theGuideCoversEveryCard()
    {
        RecordsetPtr guide;
        OpenRecordset(guide, connection, QStringLiteral("select * from tblGuideCards order by CardID"));
        QCOMPARE(guide->RecordCount().value_or(0), 78);
        RecordsetPtr reversed;
        OpenRecordset(reversed, connection, QStringLiteral("select * from tblReversedKeywords"));
        // Seven reversed keywords per card makes 546 rows.
        QCOMPARE(reversed->RecordCount().value_or(0), 78 * 7);

        const std::pair<int, int> classicPairs[] = {{12, 78}, {25, 40}, {30, 70}, {18, 33}};
        for (const auto &[first, second] : classicPairs)
            for (const auto &[from, to] : {std::pair(first, second), std::pair(second, first)}) {
                RecordsetPtr pair;
                OpenRecordset(pair, connection,
                              QStringLiteral("select * from tblConfusions where CardID=%1 and OtherCardID=%2").arg(from).arg(to));
                QVERIFY2(pair->RecordCount().value_or(0) == 1, qPrintable(QStringLiteral("%1 to %2").arg(from).arg(to)));
            }
    }
};

QTEST_MAIN(ShippedDeckTest)
#include "tst_shippeddeck.moc"
