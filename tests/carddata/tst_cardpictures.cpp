// SPDX-License-Identifier: GPL-3.0-or-later
#include "carddata/CardDatabase.h"
#include "carddata/CardPictureBox.h"
#include "carddata/CardPictures.h"
#include "support/CardFixture.h"

#include <QTemporaryDir>
#include <QtTest>

// Each test makes its own CardPictureBox and, when it needs stored bytes, its own one-card
// recordset file in the shared temporary folder, so the only state carried from test to test is
// the file counter.
class CardPicturesTest : public QObject
{
    Q_OBJECT

private:
    // Every recordset file the tests write lands here, and QTemporaryDir removes the folder with
    // the test object.
    QTemporaryDir dir;

    // A recordset holding one card whose picture field has the given bytes.
    RecordsetPtr cardWithPicture(const QByteArray &bytes)
    {
        // Only the first card of the standard deck is kept, so the recordset has exactly one row
        // and the loaded picture can only come from the given bytes.
        auto cards = CardFixture::standardDeck();
        cards.resize(1);
        cards[0].picture = bytes;
        // The counter is raised before use, so the first file is one-1 and each later call gets
        // its own name without overwriting a file an earlier recordset still has open.
        const QString path = dir.filePath(QStringLiteral("one-%1.dll").arg(++files));
        CardFixture::write(path, cards);
        ConnectionPtr connection;
        OpenConnection(connection, path);
        RecordsetPtr recordset;
        OpenRecordset(recordset, connection, CardQueries::AllCards);
        return recordset;
    }
    // Starts at 0 and is raised once per cardWithPicture call; it only keeps file names apart.
    int files = 0;

private slots:
    void acceptedFormatsDecode_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("size");
        // The fixture's pictures decode to 6 x 10 in every written format, the size the turning
        // tests below also rely on.
        QTest::newRow("png") << CardFixture::pictureBytes("PNG") << QSize(6, 10);
        QTest::newRow("jpeg") << CardFixture::pictureBytes("JPG") << QSize(6, 10);
        QTest::newRow("bitmap") << CardFixture::pictureBytes("BMP") << QSize(6, 10);
        // Qt reads GIF but does not write it: a red 2 x 2 GIF written out byte by byte.
        QTest::newRow("gif") << QByteArray::fromHex("47494638396102000200f00000ff000000000021f90400000000002c00000000020002000002028451003b")
                             << QSize(2, 2);
    }

    void acceptedFormatsDecode()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, size);
        // Guards the row itself: empty bytes would test the failure path instead, which
        // badBytesClearTheBox covers.
        QVERIFY(!bytes.isEmpty());
        CardPictureBox box(QStringLiteral("picDisp"));
        QVERIFY(LoadFieldPicture(&box, *cardWithPicture(bytes), QStringLiteral("PictureData")));
        // The picture's own size is compared, not the box's, so the box's size plays no part in
        // this check.
        QCOMPARE(box.picture().size(), size);
    }

    void badBytesClearTheBox_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("garbage") << QByteArray("this is not a picture at all, just text");
        // The first 20 bytes of a real PNG stand for a file cut short partway through.
        QTest::newRow("truncated png") << CardFixture::pictureBytes("PNG").left(20);
    }

    void badBytesClearTheBox()
    {
        QFETCH(QByteArray, bytes);
        CardPictureBox box(QStringLiteral("picDisp"));
        // The box is given a picture first, so the check below proves a failed load clears it
        // rather than just leaving it empty.
        box.setPicture(QImage(4, 4, QImage::Format_RGB32));
        QVERIFY(!LoadFieldPicture(&box, *cardWithPicture(bytes), QStringLiteral("PictureData")));
        QVERIFY(!box.hasPicture());
    }

    void missingRowOrFieldClearsTheBox()
    {
        RecordsetPtr recordset = cardWithPicture(CardFixture::pictureBytes());
        CardPictureBox box(QStringLiteral("picShow"));
        // First an unknown field name, then a filter on id 99 that is expected to leave no current
        // row, then an empty Recordset; each must fail.
        QVERIFY(!LoadFieldPicture(&box, *recordset, QStringLiteral("NoPicture")));
        recordset->setFilterId(99);
        QVERIFY(!LoadFieldPicture(&box, *recordset, QStringLiteral("PictureData")));
        QVERIFY(!box.hasPicture());
        QVERIFY(!LoadFieldPicture(&box, Recordset(), QStringLiteral("PictureData")));
    }

    void turningMovesTheCorners()
    {
        CardPictureBox box(QStringLiteral("picDisp"));
        box.resize(3, 5); // the 6 x 10 picture is shown at half size and fills the box
        QVERIFY(LoadFieldPicture(&box, *cardWithPicture(CardFixture::pictureBytes()), QStringLiteral("PictureData")));
        TurnPicture180(&box);
        const QImage turned = box.picture();
        QCOMPARE(turned.size(), QSize(6, 10));
        // A half turn sends pixel (x, y) of the 6 x 10 picture to (5 - x, 9 - y), so each corner
        // checked here holds the color the opposite corner had before.
        QCOMPARE(turned.pixelColor(0, 0), QColor(Qt::blue));
        QCOMPARE(turned.pixelColor(5, 9), QColor(Qt::red));
        QCOMPARE(turned.pixelColor(5, 0), QColor(Qt::yellow));
        QCOMPARE(turned.pixelColor(0, 9), QColor(Qt::green));
    }

    void turningTwiceGivesTheFirstPictureBack()
    {
        CardPictureBox box(QStringLiteral("picDisp"));
        box.resize(3, 5);
        QVERIFY(LoadFieldPicture(&box, *cardWithPicture(CardFixture::pictureBytes()), QStringLiteral("PictureData")));
        // Both sides are converted to ARGB32, so the comparison is of pixel values and not of the
        // format the turn hands back.
        const QImage first = box.picture().convertToFormat(QImage::Format_ARGB32);
        TurnPicture180(&box);
        TurnPicture180(&box);
        QCOMPARE(box.picture().convertToFormat(QImage::Format_ARGB32), first);
    }

    void turningTurnsTheWholeInnerArea()
    {
        // A picture narrower than the box: after the turn it stands at the box's right edge.
        CardPictureBox box(QStringLiteral("picDisp"));
        // The box is twice the picture's width; the turn covers the whole 12 x 10 inner area, so
        // the left half it produces is transparent.
        box.resize(12, 10);
        QImage picture(6, 10, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        box.setPicture(picture);
        TurnPicture180(&box);
        const QImage turned = box.picture();
        QCOMPARE(turned.size(), QSize(12, 10));
        QCOMPARE(turned.pixelColor(0, 0).alpha(), 0);
        // Picture columns 0 to 5 go to 11 - x, that is columns 11 down to 6, so column 11 is red
        // and column 0 has alpha 0.
        QCOMPARE(turned.pixelColor(11, 0), QColor(Qt::red));
    }

    // Pictures of hostile shapes in a card-sized box: the turn's canvas never exceeds a few
    // boxes' worth of pixels, and a picture too thin to see leaves the box empty.
    void turningCostsNoMoreThanAFewBoxes_data()
    {
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("shown");
        // Shrunk to the 111-wide box, a 20000 x 1 line is about 0.006 pixels high and a 14000 x 1
        // line about 0.008, too thin to show.
        QTest::newRow("very wide line") << QSize(20000, 1) << false;
        QTest::newRow("wide line") << QSize(14000, 1) << false;
        // Fitted to the 192-high box, this line is about 0.003 pixels wide.
        QTest::newRow("very tall line") << QSize(1, 65500) << false;
        // 30000 x 600 shrunk to 111 wide keeps a height of about 2.2 pixels, enough to stay shown.
        QTest::newRow("wide strip") << QSize(30000, 600) << true;
        QTest::newRow("huge card") << QSize(4000, 7000) << true;
        QTest::newRow("card at twice the box") << QSize(222, 384) << true;
    }

    void turningCostsNoMoreThanAFewBoxes()
    {
        QFETCH(QSize, pictureSize);
        QFETCH(bool, shown);
        CardPictureBox box(QStringLiteral("picDisp"));
        // With this card-sized box the canvas may be at most 444 x 768 pixels.
        box.resize(111, 192);
        QImage picture(pictureSize, QImage::Format_RGB32);
        // Makes sure the large pictures were really allocated, so the rows test the turn and not a
        // null image.
        QVERIFY(!picture.isNull());
        picture.fill(Qt::red);
        box.setPicture(picture);

        TurnPicture180(&box);

        QCOMPARE(box.hasPicture(), shown);
        const QSize canvas = box.picture().size();
        QVERIFY2(canvas.width() <= 4 * box.width() && canvas.height() <= 4 * box.height(),
                 qPrintable(QStringLiteral("canvas %1 x %2").arg(canvas.width()).arg(canvas.height())));
        if (shown) {
            // The picture still stands in the turned box, at its bottom-right corner.
            QCOMPARE(box.picture().pixelColor(canvas.width() - 1, canvas.height() - 1), QColor(Qt::red));
            QVERIFY(!box.pictureRect().isEmpty());
        }
    }

    void aPictureTooThinToSeeCoversNoPartOfTheBox()
    {
        CardPictureBox box(QStringLiteral("picShow"));
        box.resize(107, 188);
        QImage line(20000, 1, QImage::Format_RGB32);
        line.fill(Qt::white);
        box.setPicture(line);
        // 20000 x 1 fitted to a width of 107 is about 0.005 pixels high, so the rectangle counts
        // as empty.
        QVERIFY(box.pictureRect().isEmpty());
        QImage normal(6, 10, QImage::Format_RGB32);
        normal.fill(Qt::white);
        box.setPicture(normal);
        // 6 x 10 scaled by 107 / 6 gives 107 x 178.33, which fits under the box's 188 height, so
        // width sets the scale.
        QCOMPARE(box.pictureRect(), QRectF(0, 0, 107, 178.33333333333334));
    }
};

QTEST_MAIN(CardPicturesTest)
#include "tst_cardpictures.moc"
