/*
 * Draws the program's icon in code at any pixel size and gathers several sizes into one QIcon.
 * programIconImage paints on a transparent square whose origin is moved to its centre, so every
 * shape is given as a fraction of the side s and keeps its proportions at any size. programIcon
 * calls it once per listed size, and each image becomes one pixmap of the icon.
 */
#include "ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

// The image is premultiplied ARGB filled with transparent, so everything outside the rounded card
// stays see-through once the card is rotated.
QImage programIconImage(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;

    // A card standing slightly tilted, violet with a gold border.
    painter.translate(s / 2, s / 2);
    // The rotation is applied once and stays in effect, so the moon, the star and the V are tilted
    // with the card as well.
    painter.rotate(-8);
    const QRectF card(-s * 0.32, -s * 0.44, s * 0.64, s * 0.88);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, QColor(88, 52, 124));
    fill.setColorAt(1, QColor(30, 16, 48));
    painter.setBrush(fill);
    // The border's width is s/24, but never under one pixel: at size 16 that is 0.67, so it
    // becomes 1.0; at size 48 it is 2.0.
    painter.setPen(QPen(QColor(255, 199, 6), qMax(1.0, s / 24)));
    painter.drawRoundedRect(card, s * 0.06, s * 0.06);

    // Crescent moon.
    const QPointF centre(0, -s * 0.05);
    const qreal r = s * 0.2;
    QPainterPath moon;
    moon.addEllipse(centre, r, r);
    QPainterPath bite;
    // The bite circle sits up and to the right of the moon's centre, and subtracting it leaves a
    // crescent that opens that way.
    bite.addEllipse(centre + QPointF(r * 0.5, -r * 0.2), r * 0.85, r * 0.85);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 199, 6));
    painter.drawPath(moon.subtracted(bite));

    // A small four-pointed star in the crescent's arms and a line of "V" at the foot.
    QPainterPath star;
    const QPointF c = centre + QPointF(r * 0.55, -r * 0.05);
    // Points a out on the axes and b on the diagonals give four long tips with narrow waists; at
    // size 32, r is 6.4, so a is 2.88 and b is 0.768.
    const qreal a = r * 0.45, b = r * 0.12;
    star.moveTo(c + QPointF(0, -a));
    star.lineTo(c + QPointF(b, -b));
    star.lineTo(c + QPointF(a, 0));
    star.lineTo(c + QPointF(b, b));
    star.lineTo(c + QPointF(0, a));
    star.lineTo(c + QPointF(-b, b));
    star.lineTo(c + QPointF(-a, 0));
    star.lineTo(c + QPointF(-b, -b));
    star.closeSubpath();
    painter.drawPath(star);

    // At the 16-pixel size the V is left out, so that image shows only the card, the moon and the
    // star.
    if (size >= 24) {
        QPen vee(QColor(255, 199, 6), qMax(1.0, s / 28));
        vee.setJoinStyle(Qt::MiterJoin);
        painter.setPen(vee);
        painter.setBrush(Qt::NoBrush);
        QPainterPath v;
        v.moveTo(-s * 0.1, s * 0.22);
        v.lineTo(0, s * 0.34);
        v.lineTo(s * 0.1, s * 0.22);
        painter.drawPath(v);
    }
    return image;
}

QIcon programIcon()
{
    QIcon icon;
    // Each size is drawn on its own rather than scaled from one image, so Qt can choose the pixmap
    // nearest to the size it needs.
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        icon.addPixmap(QPixmap::fromImage(programIconImage(size)));
    return icon;
}
