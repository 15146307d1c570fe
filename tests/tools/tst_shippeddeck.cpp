// SPDX-License-Identifier: GPL-3.0-or-later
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
    ConnectionPtr connection;
    RecordsetPtr cards;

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
        QVERIFY(cards->MoveFirst());
        for (int i = 0; i < 78; ++i, cards->MoveNext())
            check(i);
    }

private slots:
    void initTestCase()
    {
        OpenConnection(connection, QStringLiteral(VESTRAL_SHIPPED_CARD_DATABASE));
        QVERIFY(connection->isOpen());
        OpenRecordset(cards, connection, QStringLiteral("select * from tblcards order by id"));
        QCOMPARE(cards->RecordCount().value_or(0), 78);
    }

    void cardsHaveTheirNamesAndGroupsInOrder()
    {
        const QStringList names = expectedNames();
        forEachCard([&](int i) {
            QCOMPARE(cards->number(QStringLiteral("ID")).value_or(0), i + 1);
            QCOMPARE(cards->text(QStringLiteral("Name")).value_or(QString()), names[i]);
            QCOMPARE(cards->number(QStringLiteral("Group")).value_or(-1), i < 22 ? 0 : 1 + (i - 22) / 14);
        });
    }

    void everyCardHasSevenKeywordsNumberedByCard()
    {
        RecordsetPtr all;
        OpenRecordset(all, connection, QStringLiteral("select * from tblkeywords"));
        QCOMPARE(all->RecordCount().value_or(0), 78 * 7);
        for (int c = 1; c <= 78; ++c) {
            QSet<QString> seen;
            for (int k = 1; k <= 7; ++k) {
                RecordsetPtr keyword;
                OpenRecordset(keyword, connection, CardQueries::withNumber(CardQueries::KeywordById, (c - 1) * 7 + k));
                QCOMPARE(keyword->RecordCount().value_or(0), 1);
                QCOMPARE(keyword->number(QStringLiteral("CardID")).value_or(0), c);
                const QString text = keyword->text(QStringLiteral("Keyword")).value_or(QString());
                QVERIFY2(!text.trimmed().isEmpty(), qPrintable(QStringLiteral("card %1 keyword %2").arg(c).arg(k)));
                QVERIFY2(text.split(QLatin1Char(' ')).size() <= 3, qPrintable(text));
                seen.insert(text.toCaseFolded());
            }
            QCOMPARE(seen.size(), 7);
        }
    }

    void descriptionsFollowTheWritingRules()
    {
        QSet<QString> descriptions;
        const QRegularExpression sentenceEnd(QStringLiteral("[.!?](\\s|$)"));
        forEachCard([&](int) {
            const QString name = cards->text(QStringLiteral("Name")).value_or(QString());
            for (const char *field : {"normalmeaning", "reversedmeaning"}) {
                const QString text = cards->text(QLatin1String(field)).value_or(QString());
                const QString where = name + QLatin1Char(' ') + QLatin1String(field);
                const qsizetype words = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts).size();
                QVERIFY2(words >= 40 && words <= 90, qPrintable(where + QStringLiteral(": %1 words").arg(words)));
                const qsizetype sentences = text.count(sentenceEnd);
                QVERIFY2(sentences >= 2 && sentences <= 4, qPrintable(where + QStringLiteral(": %1 sentences").arg(sentences)));
                QVERIFY2(!text.contains(name, Qt::CaseInsensitive), qPrintable(where + QStringLiteral(" names its card")));
                descriptions.insert(text);
            }
        });
        QCOMPARE(descriptions.size(), 78 * 2);
    }

    void everyPictureDecodesAtTwiceTheBoxSize()
    {
        QSet<QByteArray> pictures;
        forEachCard([&](int i) {
            const QByteArray bytes = cards->bytes(QStringLiteral("PictureData")).value_or(QByteArray());
            const QImage picture = QImage::fromData(bytes);
            QVERIFY2(!picture.isNull(), qPrintable(QStringLiteral("card %1").arg(i + 1)));
            QCOMPARE(picture.size(), QSize(222, 384));
            pictures.insert(bytes);
        });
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
