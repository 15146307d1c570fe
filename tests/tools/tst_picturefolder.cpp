// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardBuilder.h"
#include "SampleDeck.h"
#include "UserPictures.h"
#include "carddata/Connection.h"
#include "carddata/Recordset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Qt reads GIF but does not write it: a red 2 x 2 GIF written out byte by byte.
const QByteArray redGif = QByteArray::fromHex("47494638396102000200f00000ff000000000021f90400000000002c00000000020002000002028451003b");

// Fills a picture of the given size with one colour and saves it in the named format at quality
// 95. It returns whether the save worked, so callers can wrap it in QVERIFY. The high quality
// keeps a lossy JPG close to its fill colour.
bool writePicture(const QString &path, QSize size, QColor colour, const char *format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, format, 95);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // The write is only tried once the file has opened, and a short write counts as a failure just
    // as a failed open does.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Every card's picture bytes as stored, by card ID.
QMap<int, QByteArray> storedPictures(const QString &database)
{
    // Walks the records by count rather than by an end marker. A RecordCount with no value gives
    // zero rows and an empty map. A missing ID files the bytes under 0, and a missing picture
    // stores empty bytes. A repeated ID keeps the bytes of the last such record.
    QMap<int, QByteArray> pictures;
    Connection connection(database);
    Recordset cards(connection, QStringLiteral("select * from tblcards"));
    const int count = cards.RecordCount().value_or(0);
    cards.MoveFirst();
    // MoveNext sits in the loop step, so the first pass reads the record that MoveFirst chose.
    for (int i = 0; i < count; ++i, cards.MoveNext())
        pictures.insert(int(cards.number(QStringLiteral("ID")).value_or(0)), cards.bytes(QStringLiteral("PictureData")).value_or(QByteArray()));
    return pictures;
}

} // namespace

class PictureFolderTest : public QObject
{
    Q_OBJECT

private:
    // One temporary folder serves every test of the run. The card list, the picture folders and
    // the databases all live in it and go when the test object is destroyed.
    QTemporaryDir dir;
    QString cardsPath;

    // Makes the named subfolder if it is not there yet and returns its path.
    QString folder(const QString &name)
    {
        QDir(dir.path()).mkpath(name);
        return dir.filePath(name);
    }

private slots:
    void initTestCase()
    {
        // Written once; every build in the later tests reads this same card list.
        cardsPath = dir.filePath(QStringLiteral("cards.json"));
        QVERIFY(SampleDeck::writeJson(cardsPath, SampleDeck::json(SampleDeck::cards())));
    }

    void missingFilesFallBackToDrawnPictures()
    {
        const QString pictures = folder(QStringLiteral("mixed"));
        // The file names test how files map to cards. 01.png loses its leading zero and becomes
        // card 1, 5.JPG has an upper-case extension, 078.bmp is card 78, and the GIF is a format
        // Qt can only read. notes.txt and 79.png match no card of the deck, so the build lists
        // them as ignored.
        QVERIFY(writePicture(pictures + QStringLiteral("/01.png"), {50, 80}, Qt::red, "PNG"));
        QVERIFY(writePicture(pictures + QStringLiteral("/5.JPG"), {60, 100}, Qt::green, "JPG"));
        QVERIFY(writePicture(pictures + QStringLiteral("/078.bmp"), {600, 1000}, Qt::blue, "BMP"));
        QVERIFY(writeBytes(pictures + QStringLiteral("/12.gif"), redGif));
        QVERIFY(writeBytes(pictures + QStringLiteral("/notes.txt"), "my deck"));
        QVERIFY(writePicture(pictures + QStringLiteral("/79.png"), {5, 5}, Qt::red, "PNG"));
        const QString database = dir.filePath(QStringLiteral("mixed.dll"));

        const BuildReport report = buildCardDatabase({cardsPath, database, pictures, QString()});
        QVERIFY2(report.ok(), qPrintable(report.errors.join(QLatin1Char('\n'))));
        QCOMPARE(report.cardsWithOwnPicture, (QList<int>{1, 5, 12, 78}));
        QCOMPARE(report.ignoredFiles, (QStringList{QStringLiteral("79.png"), QStringLiteral("notes.txt")}));

        const QMap<int, QByteArray> stored = storedPictures(database);
        // All 78 cards are stored, whether or not they have their own picture.
        QCOMPARE(stored.size(), 78);
        // The symbol key tells what a drawn picture shows; the user's own pictures get none.
        Connection connection(database);
        // Card 2 keeps its drawing; cards 1, 5, 12 and 78 have their own pictures. Of these five,
        // only card 2 may have symbol rows, so there must be exactly one distinct CardID and it
        // must be 2.
        Recordset keyed(connection, QStringLiteral("select distinct CardID from tblSymbols where CardID in (1, 2, 5, 12, 78)"));
        QCOMPARE(keyed.RecordCount().value_or(0), 1);
        QCOMPARE(keyed.number(QStringLiteral("CardID")).value_or(0), 2);
        // The drawn pictures come in deck order, so card id sits at index id - 1.
        const std::vector<QByteArray> drawn = drawnPictures(SampleDeck::cards());
        // Only the 600 x 1000 BMP is scaled. 222 x 370 keeps its 3 : 5 shape, since 600 x 0.37 =
        // 222 and 1000 x 0.37 = 370. The other sizes are kept as written.
        const QMap<int, QPair<QColor, QSize>> own{{1, {Qt::red, {50, 80}}},
                                                  {5, {Qt::green, {60, 100}}},
                                                  {12, {Qt::red, {2, 2}}},
                                                  {78, {Qt::blue, {222, 370}}}}; // scaled down to fit
        for (int id = 1; id <= 78; ++id) {
            const QByteArray bytes = stored.value(id);
            if (!own.contains(id)) {
                // A card without its own file must hold exactly the bytes the builder would draw
                // for it.
                QVERIFY2(bytes == drawn[std::size_t(id - 1)], qPrintable(QStringLiteral("card %1 is not drawn").arg(id)));
                continue;
            }
            const QImage image = QImage::fromData(bytes);
            QCOMPARE(image.size(), own[id].second);
            // Only the centre pixel is sampled. Each channel may stray from the expected colour by
            // less than 12, which leaves room for JPG compression.
            const QColor centre = image.pixelColor(image.width() / 2, image.height() / 2);
            const QColor expected = own[id].first;
            QVERIFY2(std::abs(centre.red() - expected.red()) < 12 && std::abs(centre.green() - expected.green()) < 12
                         && std::abs(centre.blue() - expected.blue()) < 12,
                     qPrintable(QStringLiteral("card %1 shows %2").arg(id).arg(centre.name())));
        }
    }

    // Each row gives a folder name, the files to put in it, and the start of the single error
    // expected. An empty name means a folder that is never made. In the error text, %1 stands for
    // the folder's path.
    void folderProblemsAreRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("error");
        QTest::newRow("not a picture") << QStringLiteral("text") << QStringList{QStringLiteral("7.png")}
                                       << QStringLiteral("card 7 \"Card 7\": %1/7.png is not a picture that can be read");
        // 03.jpg and 3.png both read as card 3 once the leading zero goes, so the build has two
        // pictures for one card.
        QTest::newRow("two pictures for a card") << QStringLiteral("twice") << QStringList{QStringLiteral("03.jpg"), QStringLiteral("3.png")}
                                                 << QStringLiteral("card 3 has two pictures, 03.jpg and 3.png; keep one");
        QTest::newRow("no such folder") << QStringLiteral("") << QStringList()
                                        << QStringLiteral("picture folder %1 does not exist");
    }

    void folderProblemsAreRefused()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, files);
        QFETCH(QString, error);
        // An empty name points at a path under the temporary folder that nothing creates.
        const QString pictures = name.isEmpty() ? dir.filePath(QStringLiteral("absent")) : folder(name);
        for (const QString &file : files) {
            const QString path = pictures + QLatin1Char('/') + file;
            // Only 7.png gets text bytes that no image decoder reads. Every other file is a real 4
            // x 4 picture, saved as JPG when the name ends in jpg and as PNG otherwise.
            QVERIFY(file == QStringLiteral("7.png") ? writeBytes(path, "not a picture") : writePicture(path, {4, 4}, Qt::red, file.endsWith(QStringLiteral("jpg")) ? "JPG" : "PNG"));
        }
        const QString database = dir.filePath(QStringLiteral("refused.dll"));
        // Every row builds to the same path, which is refilled here with known bytes. The check at
        // the end can then tell whether a refused build touched an existing database.
        QVERIFY(writeBytes(database, "earlier database"));

        const BuildReport report = buildCardDatabase({cardsPath, database, pictures, QString()});
        QCOMPARE(report.errors.size(), 1);
        // The error only has to start with the expected text, so it may carry more after it.
        // replace fills %1 in the fetched copy with the folder actually used.
        QVERIFY2(report.errors[0].startsWith(error.replace(QStringLiteral("%1"), pictures)), qPrintable(report.errors[0]));
        QFile earlier(database);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        // Unchanged bytes show that a refused build leaves the earlier database as it was.
        QCOMPARE(earlier.readAll(), QByteArray("earlier database"));
    }
};

QTEST_MAIN(PictureFolderTest)
#include "tst_picturefolder.moc"
