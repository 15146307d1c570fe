// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardArt.h"
#include "CardBuilder.h"
#include "PipLayout.h"
#include "SampleDeck.h"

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

    void pipsFitWithoutTouching_data()
    {
        QTest::addColumn<int>("count");
        for (int count = 1; count <= 10; ++count)
            QTest::addRow("%d", count) << count;
    }

    void pipsFitWithoutTouching()
    {
        QFETCH(int, count);
        // The scene the pips stand in is about 174 x 226 pixels; the widest symbol is
        // three quarters as wide as it is tall.
        const QSizeF scene(174, 226);
        const double height = pipHeightShare(count) * 250;
        const double width = height * 0.76;
        const std::vector<QPointF> pips = pipPositions(count);
        QCOMPARE(int(pips.size()), count);
        for (std::size_t i = 0; i < pips.size(); ++i) {
            const QPointF at(pips[i].x() * scene.width(), pips[i].y() * scene.height());
            QVERIFY(at.x() - width / 2 >= -10 && at.x() + width / 2 <= scene.width() + 10);
            QVERIFY(at.y() - height / 2 >= -12 && at.y() + height / 2 <= scene.height() + 12);
            for (std::size_t j = i + 1; j < pips.size(); ++j) {
                const QPointF other(pips[j].x() * scene.width(), pips[j].y() * scene.height());
                const bool apart = std::abs(at.x() - other.x()) >= width || std::abs(at.y() - other.y()) >= height;
                QVERIFY2(apart, qPrintable(QStringLiteral("pips %1 and %2 overlap").arg(i).arg(j)));
            }
        }
    }
};

QTEST_MAIN(CardArtTest)
#include "tst_cardart.moc"
