// SPDX-License-Identifier: GPL-3.0-or-later
#include "MarkedPicture.h"

#include "common/Theme.h"

#include <QPainter>

MarkedPicture::MarkedPicture(const QString &objectName, QWidget *parent) : CardPictureBox(objectName, parent) {}

void MarkedPicture::setCard(const QImage &upright, const QString &cardName)
{
    upright_ = upright;
    cardName_ = cardName;
    // A new card always starts upright and unmarked.
    turned_ = false;
    mark_.reset();
    refresh();
}

void MarkedPicture::setTurned(bool turned)
{
    turned_ = turned;
    refresh();
}

void MarkedPicture::setMark(const std::optional<QRectF> &place)
{
    mark_ = place;
    // Only a repaint is needed; the picture itself is unchanged.
    update();
}

QRectF MarkedPicture::markRect() const
{
    const QRectF picture = pictureRect();
    // With no mark or no picture area the rectangle is empty, and `paintEvent` draws nothing.
    if (!mark_ || picture.isEmpty())
        return {};
    QRectF place = *mark_;
    // The turned picture is flipped both ways, so the mark's top-left goes to (1 - right, 1 -
    // bottom): (0.1, 0.2, 0.3, 0.4) becomes top-left (0.6, 0.4).
    if (turned_)
        place.moveTopLeft(QPointF(1.0 - place.right(), 1.0 - place.bottom()));
    // Converts the fractions into widget pixels within the picture's rectangle.
    return QRectF(picture.left() + place.left() * picture.width(), picture.top() + place.top() * picture.height(),
                  place.width() * picture.width(), place.height() * picture.height());
}

void MarkedPicture::paintEvent(QPaintEvent *event)
{
    CardPictureBox::paintEvent(event);
    const QRectF place = markRect();
    if (place.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A dark rim under the gold one keeps the mark visible on light and dark parts alike.
    painter.setPen(QPen(Theme::night, 4));
    // The wide dark pen is drawn first, so the narrower gold pen lies on top of it.
    painter.drawRoundedRect(place, 4, 4);
    painter.setPen(QPen(Theme::gold, 2));
    painter.drawRoundedRect(place, 4, 4);
}

void MarkedPicture::refresh()
{
    // Flipping both ways turns the picture half a circle. The accessible name says "upright" or
    // "reversed", and an empty card name clears it.
    setPicture(turned_ ? upright_.mirrored(true, true) : upright_);
    setAccessibleName(cardName_.isEmpty() ? QString()
                                          : QStringLiteral("%1, %2").arg(cardName_, turned_ ? QStringLiteral("reversed")
                                                                                             : QStringLiteral("upright")));
}
