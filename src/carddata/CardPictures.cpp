// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardPictures.h"

#include "CardPictureBox.h"
#include "Recordset.h"

#include <QPainter>

#include <algorithm>

namespace {
// The turned picture keeps the picture's own resolution up to this many pixels per box
// pixel: enough for pictures made at twice the box size on dense screens, while a picture
// of any shape costs no more memory than a few boxes' worth.
constexpr qreal maxDetail = 4.0;
} // namespace

bool LoadFieldPicture(CardPictureBox *target, const Recordset &recordset, const QString &fieldName)
{
    if (!target)
        return false;
    const auto bytes = recordset.bytes(fieldName);
    QImage picture;
    if (!bytes || bytes->isEmpty() || !picture.loadFromData(*bytes)) {
        target->clearPicture();
        return false;
    }
    target->setPicture(picture);
    return true;
}

void TurnPicture180(CardPictureBox *box)
{
    if (!box || !box->hasPicture() || box->width() <= 0 || box->height() <= 0)
        return;
    const QRectF shown = box->pictureRect();
    if (shown.isEmpty()) {
        box->clearPicture();
        return;
    }
    const QImage &picture = box->picture();
    const qreal detail = std::min(picture.width() / shown.width(), maxDetail);
    const QSize area(qRound(box->width() * detail), qRound(box->height() * detail));
    QImage canvas(area, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        if (detail < maxDetail) {
            // Pixel for pixel, so turning twice gives the very same picture back.
            painter.drawImage(QPoint(0, 0), picture);
        } else {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRectF(QPointF(0, 0), shown.size() * detail), picture);
        }
    }
    box->setPicture(canvas.mirrored(true, true));
}
