// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardArt.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "CourtFigure.h"
#include "MajorEmblems.h"
#include "PipLayout.h"
#include "SuitSymbols.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <random>

using namespace ArtPalette;

namespace {

// In card pixels the header arch sits at y 16–66, the scene at y 70–320 and the name plate at y
// 328–370.
const QRectF cardRect(0, 0, CardArt::pictureSize.width(), CardArt::pictureSize.height());
const QRectF sceneRect(14, 70, 194, 250);
const QRectF plateRect(16, 328, 190, 42);
// Emblems and court figures are drawn in this 200 × 260 space; see enterDesignUnits for how it
// maps onto the scene.
const QSizeF designSize(200, 260);

// A pixel size keeps the text the same in the image whatever the screen's DPI. The style hint lets
// Qt choose another serif face if DejaVu Serif is missing.
QFont serif(int pixelSize, bool bold = true)
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleHint(QFont::Serif);
    return font;
}

// The largest font up to the given pixel size whose text fits the width.
QFont fittedFont(const QString &text, double width, int largest)
{
    // Steps down one pixel at a time from largest to 9. If even 9 is too wide, 8 is returned
    // anyway, and the text may then run past the width.
    for (int size = largest; size > 8; --size) {
        const QFont font = serif(size);
        if (QFontMetricsF(font).horizontalAdvance(text) <= width)
            return font;
    }
    return serif(8);
}

QString romanNumeral(int number)
{
    // Each index is its own value, from 0 to 21. Any other number is written in decimal.
    static const char *const numerals[] = {"0",    "I",   "II",   "III",   "IV", "V",   "VI",  "VII",
                                           "VIII", "IX",  "X",    "XI",    "XII", "XIII", "XIV", "XV",
                                           "XVI",  "XVII", "XVIII", "XIX", "XX",  "XXI"};
    return number >= 0 && number <= 21 ? QString::fromLatin1(numerals[number]) : QString::number(number);
}

// Suit ranks are shifted by one, so rank 1 reads II and rank 9 reads X. Ranks 10–13 name the
// courts. A rank above 13 falls back to a numeral, so 14 reads XV.
QString headerText(const CardEntry &card, int rank)
{
    if (card.group == DeckShape::majorGroup)
        return card.numeral.isEmpty() ? romanNumeral(rank) : card.numeral;
    static const char *const courts[] = {"PAGE", "KNIGHT", "QUEEN", "KING"};
    if (rank == 0)
        return QStringLiteral("ACE");
    if (rank >= 10 && rank <= 13)
        return QString::fromLatin1(courts[rank - 10]);
    return romanNumeral(rank + 1);
}

void drawBackground(QPainter &p, const GroupColours &colours, int seed)
{
    // The whole image is filled with night first. This leaves the corners outside the rounded card
    // night-coloured instead of holding uninitialised pixels.
    p.fillRect(cardRect, night);
    QPainterPath card;
    card.addRoundedRect(cardRect.adjusted(3, 3, -3, -3), 12, 12);
    QLinearGradient fall(0, 0, 0, cardRect.height());
    fall.setColorAt(0, colours.deep.lighter(150));
    fall.setColorAt(0.55, colours.deep);
    fall.setColorAt(1, night);
    p.fillPath(card, fall);

    // The light comes from above: a glow high in the scene, rays fanning down from the
    // top edge and stars only in the upper sky. A turned card puts all of it at the bottom.
    p.save();
    p.setClipRect(sceneRect);
    // The glow sits 60 px below the scene top and fades out over a radius of 170.
    QRadialGradient glow(QPointF(sceneRect.center().x(), sceneRect.top() + 60), 170);
    QColor light = colours.glow;
    light.setAlpha(220);
    QColor none = colours.glow;
    none.setAlpha(0);
    glow.setColorAt(0, light);
    glow.setColorAt(1, none);
    p.fillRect(sceneRect, glow);
    QColor ray = paleGold;
    ray.setAlpha(26);
    // The rays start 30 px above the clipped scene. Only their downward parts fall inside it, as a
    // fan: 36 rays, 10° apart.
    ArtShapes::drawRays(p, QPointF(sceneRect.center().x(), sceneRect.top() - 30), 40, 330, 36, ray, 3);
    // Seeded with the card's id, so the star pattern depends on the card and not on the run.
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<double> across(sceneRect.left(), sceneRect.right());
    // The upper 42% of the scene: 0.42 × 250 = 105 px, so stars fall between y 70 and 175.
    std::uniform_real_distribution<double> down(sceneRect.top(), sceneRect.top() + sceneRect.height() * 0.42);
    std::uniform_real_distribution<double> size(0.6, 1.6);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        QColor twinkle = ivory;
        // Gives each star a brightness from 110 to 229: i = 0 gives 110, i = 1 gives 147, i = 4
        // gives 110 + 148 % 120 = 138.
        twinkle.setAlpha(110 + (i * 37) % 120);
        p.setBrush(twinkle);
        const double s = size(random);
        p.drawEllipse(QPointF(across(random), down(random)), s, s);
    }
    // A dark ground at the foot of the scene.
    QLinearGradient ground(0, sceneRect.bottom() - 40, 0, sceneRect.bottom());
    ground.setColorAt(0, QColor(0, 0, 0, 0));
    ground.setColorAt(1, QColor(0, 0, 0, 150));
    p.fillRect(sceneRect, ground);
    p.restore();
}

// Drawn after the scene, so the two rounded borders (inset 5 and 9.5) and the scene's edge line
// lie on top of it.
void drawFrame(QPainter &p)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 2.2));
    p.drawRoundedRect(cardRect.adjusted(5, 5, -5, -5), 10, 10);
    p.setPen(QPen(deepGold, 1));
    p.drawRoundedRect(cardRect.adjusted(9.5, 9.5, -9.5, -9.5), 7, 7);
    p.setPen(QPen(deepGold, 1));
    p.drawRect(sceneRect);
}

// An arch over the top of the card, like a window or a shrine: the plainest sign of
// which way is up.
void drawHeader(QPainter &p, const QString &text, int group, const GroupColours &colours)
{
    // The sides rise to 22 px below the box top. The control point is 16 px above it, so the curve
    // peaks at (22 + 2 × -16 + 22) / 4 = 3 px below the top, y 19. The star at top - 1 then sits
    // just over the peak.
    const QRectF box(30, 16, 162, 50);
    QPainterPath arch(QPointF(box.left(), box.bottom()));
    arch.lineTo(QPointF(box.left(), box.top() + 22));
    arch.quadTo(QPointF(box.center().x(), box.top() - 16), QPointF(box.right(), box.top() + 22));
    arch.lineTo(QPointF(box.right(), box.bottom()));
    arch.closeSubpath();
    QLinearGradient fill(0, box.top(), 0, box.bottom());
    fill.setColorAt(0, colours.deep.lighter(260));
    fill.setColorAt(1, colours.deep);
    p.setPen(QPen(gold, 1.8));
    p.setBrush(fill);
    p.drawPath(arch);
    p.setPen(gold);
    // The text gets 102 px, leaving 30 px on either side for the corner marks.
    p.setFont(fittedFont(text, box.width() - 60, 26));
    p.drawText(box.adjusted(0, 6, 0, 0), Qt::AlignCenter, text);
    if (group == DeckShape::majorGroup) {
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPolygon(ArtShapes::star(QPointF(box.left() + 16, box.bottom() - 16), 6, 2.4, 4));
        p.drawPolygon(ArtShapes::star(QPointF(box.right() - 16, box.bottom() - 16), 6, 2.4, 4));
    } else {
        drawSuitSymbol(p, group, QPointF(box.left() + 17, box.bottom() - 18), 24);
        drawSuitSymbol(p, group, QPointF(box.right() - 17, box.bottom() - 18), 24);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawPolygon(ArtShapes::star(QPointF(box.center().x(), box.top() - 1), 5, 2, 4));
}

void drawNamePlate(QPainter &p, const QString &name)
{
    QPainterPath plate;
    const QRectF r = plateRect;
    // Each corner is cut at 45° by 8 px, which makes the plate an octagon.
    const double notch = 8;
    plate.moveTo(r.left() + notch, r.top());
    plate.lineTo(r.right() - notch, r.top());
    plate.lineTo(r.right(), r.top() + notch);
    plate.lineTo(r.right(), r.bottom() - notch);
    plate.lineTo(r.right() - notch, r.bottom());
    plate.lineTo(r.left() + notch, r.bottom());
    plate.lineTo(r.left(), r.bottom() - notch);
    plate.lineTo(r.left(), r.top() + notch);
    plate.closeSubpath();
    p.setPen(QPen(gold, 1.6));
    p.setBrush(QColor(16, 10, 24));
    p.drawPath(plate);
    p.setPen(gold);
    p.setFont(fittedFont(name, r.width() - 18, 17));
    p.drawText(r, Qt::AlignCenter, name);
}

// Draws in design units: 200 x 260 centred in the scene.
void enterDesignUnits(QPainter &p)
{
    // The origin moves to the scene centre (111, 195), and the scale is min(194/200, 250/260) ≈
    // 0.96. Design coordinates are centred on 0, running about ±100 across and ±130 down.
    p.translate(sceneRect.center());
    const double scale = std::min(sceneRect.width() / designSize.width(), sceneRect.height() / designSize.height());
    p.scale(scale, scale);
}

// count is the number of pips, drawn in card pixels without design units. A single pip gets a glow
// and rays and is drawn at the scene centre. Any other count takes its positions from
// pipPositions, as fractions of the scene inset by 10 and 12 px.
void drawPips(QPainter &p, int group, int count)
{
    const double height = pipHeightShare(count) * sceneRect.height();
    if (count == 1) {
        const QPointF centre = sceneRect.center();
        ArtShapes::drawGlow(p, centre, height * 0.8, QColor(255, 236, 170, 150));
        ArtShapes::drawRays(p, centre, height * 0.46, height * 0.68, 24, QColor(255, 220, 120, 150), 1.6);
        drawSuitSymbol(p, group, centre, height);
        return;
    }
    const QRectF area = sceneRect.adjusted(10, 12, -10, -12);
    for (const QPointF &share : pipPositions(count))
        drawSuitSymbol(p, group, QPointF(area.left() + share.x() * area.width(), area.top() + share.y() * area.height()),
                       height);
}

} // namespace

namespace CardArt {

QImage drawCard(const CardEntry &card, int rankInGroup)
{
    // RGB32 has no alpha, and drawBackground covers every pixel.
    QImage image(pictureSize, QImage::Format_RGB32);
    const GroupColours colours = groupColours(card.group);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawBackground(p, colours, card.id);

    // save/restore limits the scene clip and the design transform to the middle part. The frame,
    // header and plate are then drawn in card pixels over the whole card.
    p.save();
    p.setClipRect(sceneRect);
    if (card.group == DeckShape::majorGroup) {
        enterDesignUnits(p);
        drawMajorEmblem(p, rankInGroup);
    } else if (rankInGroup <= 9) {
        drawPips(p, card.group, rankInGroup + 1);
    } else {
        enterDesignUnits(p);
        drawCourtFigure(p, card.group, static_cast<CourtRank>(std::min(rankInGroup - 10, 3)));
    }
    p.restore();

    drawFrame(p);
    drawHeader(p, headerText(card, rankInGroup), card.group, colours);
    drawNamePlate(p, card.name);
    // Ends the painter before the image is returned.
    p.end();
    return image;
}

// Encodes into an in-memory buffer that writes straight into bytes. If saving fails, what comes
// back is only what the buffer received.
QByteArray pngBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace CardArt
