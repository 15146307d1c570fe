// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardArt.h"
#include "CardBuilder.h"
#include "CourtFigure.h"
#include "MinorScene.h"
#include "SampleDeck.h"

#include <QPainter>
#include <QtTest>
#include <cmath>

class CardArtTest : public QObject
{
    Q_OBJECT

private:
    // The mean difference of the grey levels of two pictures of one size, from 0 to 255.
    static double meanDifference(const QImage &a, const QImage &b)
    {
        const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
        const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
        double total = 0;
        for (int y = 0; y < ga.height(); ++y) {
            const uchar *la = ga.constScanLine(y);
            const uchar *lb = gb.constScanLine(y);
            for (int x = 0; x < ga.width(); ++x)
                total += std::abs(int(la[x]) - int(lb[x]));
        }
        return total / (ga.width() * ga.height());
    }

private slots:
    void everyPictureIsPlainlyUpsideDownWhenTurned()
    {
        const Deck deck = SampleDeck::cards();
        const std::vector<int> ranks = ranksInGroups(deck);
        for (std::size_t i = 0; i < deck.size(); ++i) {
            const QImage picture = CardArt::drawCard(deck[i], ranks[i]);
            QCOMPARE(picture.size(), CardArt::pictureSize);
            const QImage turned = picture.transformed(QTransform().rotate(180));
            const double difference = meanDifference(picture, turned);
            QVERIFY2(difference > 12, qPrintable(QStringLiteral("card %1 looks alike both ways up (%2)")
                                                     .arg(deck[i].id)
                                                     .arg(difference)));
        }
    }

    void picturesOfOneCardAreTheSameEveryBuild()
    {
        const Deck deck = SampleDeck::cards();
        QCOMPARE(drawnPictures(deck), drawnPictures(deck));
    }

    void ranksCountWithinEachGroup()
    {
        const std::vector<int> ranks = ranksInGroups(SampleDeck::cards());
        QCOMPARE(ranks[0], 0);   // The Fool
        QCOMPARE(ranks[21], 21); // The World
        QCOMPARE(ranks[22], 0);  // Ace of the first suit
        QCOMPARE(ranks[35], 13); // its King
        QCOMPARE(ranks[77], 13); // King of the last suit
    }

    void numberedCardsShowExactlyTheirNumberOfSymbols_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("number");
        for (int group = 1; group <= 4; ++group)
            for (int number = 1; number <= 10; ++number)
                QTest::addRow("%s %d", qPrintable(DeckShape::groupName(group)), number) << group << number;
    }

    void numberedCardsShowExactlyTheirNumberOfSymbols()
    {
        QFETCH(int, group);
        QFETCH(int, number);
        const MinorScene scene = minorScene(group, number);
        QCOMPARE(int(scene.symbols.size()), number);
        // Every symbol's centre lies inside the 200 x 260 scene, so none is cut away.
        for (const SymbolPlace &place : scene.symbols) {
            QVERIFY2(std::abs(place.centre.x()) <= 100 && std::abs(place.centre.y()) <= 130,
                     qPrintable(QStringLiteral("symbol at %1, %2").arg(place.centre.x()).arg(place.centre.y())));
            QVERIFY(place.height > 0);
        }
    }

    void courtsAreUnlikeEvenWithoutColour()
    {
        // Sixteen courts drawn alone in the scene size; any two must differ clearly in grey.
        std::vector<QImage> courts;
        QStringList names;
        for (int group = 1; group <= 4; ++group)
            for (int rank = 0; rank < 4; ++rank) {
                QImage image(200, 260, QImage::Format_RGB32);
                image.fill(Qt::black);
                QPainter p(&image);
                p.translate(100, 130);
                drawCourtFigure(p, group, static_cast<CourtRank>(rank));
                p.end();
                courts.push_back(image);
                names << QStringLiteral("%1 rank %2").arg(DeckShape::groupName(group)).arg(rank);
            }
        for (std::size_t i = 0; i < courts.size(); ++i)
            for (std::size_t j = i + 1; j < courts.size(); ++j) {
                const double difference = meanDifference(courts[i], courts[j]);
                QVERIFY2(difference > 20, qPrintable(QStringLiteral("%1 and %2 differ by only %3")
                                                         .arg(names[int(i)], names[int(j)])
                                                         .arg(difference)));
            }
    }

    void courtsOfOneRankDifferInShape_data()
    {
        QTest::addColumn<int>("rank");
        QTest::newRow("Pages") << int(CourtRank::Page);
        QTest::newRow("Knights") << int(CourtRank::Knight);
        QTest::newRow("Queens") << int(CourtRank::Queen);
        QTest::newRow("Kings") << int(CourtRank::King);
    }

    // The four courts of one rank dressed alike and drawn without their element, in grey:
    // pose, gait, throne and what they hold must still set each clearly apart from the
    // others, so they are told apart by shape and not by colour.
    void courtsOfOneRankDifferInShape()
    {
        QFETCH(int, rank);
        using Draw = void (*)(QPainter &, int, const QColor &);
        const Draw draws[] = {drawPage, drawKnight, drawQueen, drawKing};
        std::vector<QImage> figures;
        for (int group = 1; group <= 4; ++group) {
            QImage image(200, 260, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter p(&image);
            p.translate(100, 130);
            draws[rank](p, group, QColor(128, 128, 128));
            p.end();
            figures.push_back(image.convertToFormat(QImage::Format_Grayscale8));
        }
        for (int a = 0; a < 4; ++a)
            for (int b = a + 1; b < 4; ++b) {
                // Of the area either picture draws on, the share where the two clearly differ;
                // courts that differ only in the symbol they hold stay under a fifth.
                int drawn = 0, different = 0;
                for (int y = 0; y < 260; ++y) {
                    const uchar *la = figures[std::size_t(a)].constScanLine(y);
                    const uchar *lb = figures[std::size_t(b)].constScanLine(y);
                    for (int x = 0; x < 200; ++x) {
                        drawn += la[x] > 24 || lb[x] > 24;
                        different += std::abs(int(la[x]) - int(lb[x])) > 48;
                    }
                }
                const double share = double(different) / std::max(1, drawn);
                QVERIFY2(share > 0.22, qPrintable(QStringLiteral("%1 and %2 differ on only %3 of their area")
                                                       .arg(DeckShape::groupName(a + 1), DeckShape::groupName(b + 1))
                                                       .arg(share)));
            }
    }
};

QTEST_MAIN(CardArtTest)
#include "tst_cardart.moc"
