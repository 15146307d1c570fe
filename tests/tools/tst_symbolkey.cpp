// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardArt.h"
#include "CardBuilder.h"
#include "SampleDeck.h"
#include "SymbolKey.h"

#include <QPainter>
#include <QtTest>

using Marks = QList<QPair<QString, QRectF>>;
using Places = QList<QRectF>; // one per expected line; an empty rect: place unknown
// Declared as metatypes so the test data columns can carry these list types.
Q_DECLARE_METATYPE(Marks)
Q_DECLARE_METATYPE(Places)

// A card's symbol key and what its drawing records: the key names only what is drawn, and
// each line carries the place where the drawing put its symbol.
class SymbolKeyTest : public QObject
{
    Q_OBJECT

private slots:
    // Marks are drawn through a painter onto a 200 x 100 picture. Each key line is split at its
    // first = into a symbol and a meaning. Places are the expected rects as shares of the
    // picture's width and height, one per joined line.
    void joinsTheKeyWithTheDrawing_data()
    {
        QTest::addColumn<Marks>("marks"); // in pixels of a 200 x 100 picture
        QTest::addColumn<QStringList>("key"); // "symbol=meaning"
        QTest::addColumn<Places>("places");
        QTest::addColumn<QString>("problem");
        // The lion's 100 x 50 box at 50, 25, divided by the 200 x 100 picture, gives 0.25, 0.25,
        // 0.5, 0.5.
        const QRectF centre(0.25, 0.25, 0.5, 0.5);
        QTest::newRow("a drawn symbol keeps its place")
            << Marks{{QStringLiteral("lion"), QRectF(50, 25, 100, 50)}} << QStringList{QStringLiteral("lion=Courage.")}
            << Places{centre} << QString();
        // The undrawn crayfish is reported and left out, while the lion still joins with its
        // place.
        QTest::newRow("a symbol the picture does not draw")
            << Marks{{QStringLiteral("lion"), QRectF(50, 25, 100, 50)}}
            << QStringList{QStringLiteral("lion=Courage."), QStringLiteral("crayfish=Old fears.")} << Places{centre}
            << QStringLiteral("card 9 \"Strength\": the symbol key names \"crayfish\", which its picture does not draw");
        // The second lion line is reported and dropped, leaving one joined line.
        QTest::newRow("a symbol named twice")
            << Marks{{QStringLiteral("lion"), QRectF(50, 25, 100, 50)}}
            << QStringList{QStringLiteral("lion=Courage."), QStringLiteral("lion=Again.")} << Places{centre}
            << QStringLiteral("card 9 \"Strength\": the symbol key names \"lion\" twice");
        // A line with an empty meaning is reported and joins nothing.
        QTest::newRow("a line without a meaning")
            << Marks{{QStringLiteral("lion"), QRectF(50, 25, 100, 50)}} << QStringList{QStringLiteral("lion=")} << Places{}
            << QStringLiteral("card 9 \"Strength\": the symbol key line \"lion\" needs a name and a meaning of one line");
        // The two pillars together span x 0 to 200 over the full height, so the place covers both:
        // 0, 0, 1, 1.
        QTest::newRow("a symbol drawn in two places covers both")
            << Marks{{QStringLiteral("pillars"), QRectF(0, 0, 20, 100)}, {QStringLiteral("pillars"), QRectF(180, 0, 20, 100)}}
            << QStringList{QStringLiteral("pillars=Opposites.")} << Places{QRectF(0, 0, 1, 1)} << QString();
        // A mark with an empty rect still joins the key, but the joined line has no place.
        QTest::newRow("a symbol marked without a place")
            << Marks{{QStringLiteral("lion"), QRectF()}} << QStringList{QStringLiteral("lion=Courage.")} << Places{QRectF()}
            << QString();
        // The box 150, -50, 100 x 100, cut to the picture, is 150, 0, 50 x 50, which gives 0.75,
        // 0, 0.25, 0.5.
        QTest::newRow("a place reaching past the edge is cut at the picture")
            << Marks{{QStringLiteral("lion"), QRectF(150, -50, 100, 100)}} << QStringList{QStringLiteral("lion=Courage.")}
            << Places{QRectF(0.75, 0, 0.25, 0.5)} << QString();
    }

    void joinsTheKeyWithTheDrawing()
    {
        QFETCH(Marks, marks);
        QFETCH(QStringList, key);
        QFETCH(Places, places);
        QFETCH(QString, problem);
        // The recorder is given the picture's size, and places come back as shares of it.
        SymbolRecorder recorder(QSizeF(200, 100));
        QImage picture(200, 100, QImage::Format_RGB32);
        {
            // Marks go through a painter, in its units: here the picture's own pixels.
            QPainter p(&picture);
            // Recording lasts only while listen exists. The block ends both it and the painter
            // before the join reads the recorder.
            const RecordingSymbols listen(recorder);
            for (const auto &mark : marks)
                markSymbol(p, mark.first.toUtf8().constData(), mark.second);
        }
        // texts owns the bytes that each KeyLine points into, so it must stay alive through the
        // join. Entries i and i + 1 are a line's symbol and meaning.
        std::vector<QByteArray> texts;
        std::vector<KeyLine> lines;
        for (const QString &line : key) {
            // The text before the first = is the symbol and everything after it is the meaning, so
            // "lion=" gives an empty meaning.
            texts.push_back(line.section(QLatin1Char('='), 0, 0).toUtf8());
            texts.push_back(line.section(QLatin1Char('='), 1).toUtf8());
        }
        for (std::size_t i = 0; i < texts.size(); i += 2)
            lines.push_back({texts[i].constData(), texts[i + 1].constData()});
        CardEntry card;
        // The expected problems name card 9 "Strength".
        card.id = 9;
        card.name = QStringLiteral("Strength");
        QStringList problems;
        const std::vector<KeyedSymbol> joined = joinSymbolKey(card, lines, recorder, problems);

        QCOMPARE(problems, problem.isEmpty() ? QStringList() : QStringList{problem});
        QCOMPARE(int(joined.size()), int(places.size()));
        for (std::size_t i = 0; i < joined.size(); ++i) {
            const QRectF expected = places[int(i)];
            // An empty expected rect (QRectF() is empty) means the joined line must carry no
            // place; otherwise it must carry one.
            QCOMPARE(joined[i].place.has_value(), !expected.isEmpty());
            if (expected.isEmpty())
                continue;
            // Each coordinate must match within 1e-9.
            QVERIFY2(std::abs(joined[i].place->x() - expected.x()) < 1e-9 && std::abs(joined[i].place->y() - expected.y()) < 1e-9
                         && std::abs(joined[i].place->width() - expected.width()) < 1e-9
                         && std::abs(joined[i].place->height() - expected.height()) < 1e-9,
                     qPrintable(QStringLiteral("%1 placed at %2,%3 %4x%5")
                                    .arg(joined[i].symbol)
                                    .arg(joined[i].place->x())
                                    .arg(joined[i].place->y())
                                    .arg(joined[i].place->width())
                                    .arg(joined[i].place->height())));
        }
    }

    // The listener is made and destroyed before the mark is drawn, so the recorder has no lion.
    void nothingIsRecordedWhenNobodyListens()
    {
        SymbolRecorder recorder(QSizeF(200, 100));
        QImage picture(200, 100, QImage::Format_RGB32);
        QPainter p(&picture);
        {
            const RecordingSymbols listen(recorder);
        }
        markSymbol(p, "lion", QRectF(0, 0, 10, 10));
        QVERIFY(!recorder.has(QStringLiteral("lion")));
    }

    // Every card of the deck has a key, and every line of it names something its picture
    // draws, placed inside the picture.
    void everyCardsKeyNamesWhatItsPictureDraws()
    {
        const Deck deck = SampleDeck::cards();
        // ranksInGroups gives one rank per deck card, in deck order. Each rank is passed with its
        // card to both drawing calls.
        const std::vector<int> ranks = ranksInGroups(deck);
        for (std::size_t i = 0; i < deck.size(); ++i) {
            QStringList problems;
            const DrawnCard drawn = drawCardWithKey(deck[i], ranks[i], problems);
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
            QVERIFY2(drawn.symbols.size() >= 2, qPrintable(QStringLiteral("card %1 has a key of %2 lines")
                                                               .arg(deck[i].id)
                                                               .arg(drawn.symbols.size())));
            // Drawing with a key must give the same PNG bytes as the plain drawing, so recording
            // does not change the picture.
            QCOMPARE(drawn.picture, CardArt::pngBytes(CardArt::drawCard(deck[i], ranks[i])));
            for (const KeyedSymbol &entry : drawn.symbols) {
                // A place must exist and have a positive width and height.
                QVERIFY2(entry.place && entry.place->width() > 0 && entry.place->height() > 0,
                         qPrintable(QStringLiteral("card %1: %2 has no place").arg(deck[i].id).arg(entry.symbol)));
            }
        }
    }

    // The places are where the eye finds them on the upright card.
    void placesFollowThePicture_data()
    {
        QTest::addColumn<int>("card");
        QTest::addColumn<QString>("symbol");
        QTest::addColumn<QRectF>("within"); // the part of the picture the symbol's centre lies in
        QTest::newRow("the Magician's infinity sign high in the scene")
            << 2 << QStringLiteral("infinity sign") << QRectF(0.3, 0.15, 0.4, 0.15);
        QTest::newRow("the Moon's crayfish at the foot of the scene")
            << 19 << QStringLiteral("crayfish") << QRectF(0.4, 0.7, 0.2, 0.15);
        QTest::newRow("the High Priestess's pillars on both sides")
            << 3 << QStringLiteral("pillars") << QRectF(0.4, 0.3, 0.2, 0.3);
    }

    void placesFollowThePicture()
    {
        QFETCH(int, card);
        QFETCH(QString, symbol);
        QFETCH(QRectF, within);
        const Deck deck = SampleDeck::cards();
        QStringList problems;
        // Cards are fetched at index card - 1, and card - 1 is also passed as the rank.
        const DrawnCard drawn = drawCardWithKey(deck[std::size_t(card - 1)], card - 1, problems);
        const auto found = std::find_if(drawn.symbols.begin(), drawn.symbols.end(),
                                        [&](const KeyedSymbol &entry) { return entry.symbol == symbol; });
        QVERIFY(found != drawn.symbols.end() && found->place);
        // Only the centre of the place is tested. For the pillars, whose place spans both sides,
        // the centre must fall in the middle strip from 0.4 to 0.6 across.
        QVERIFY2(within.contains(found->place->center()),
                 qPrintable(QStringLiteral("centre at %1, %2").arg(found->place->center().x()).arg(found->place->center().y())));
    }
};

QTEST_MAIN(SymbolKeyTest)
#include "tst_symbolkey.moc"
