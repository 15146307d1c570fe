// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardPictures.h"

#include "CardPictureBox.h"
#include "Recordset.h"

#include <QPainter>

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
    const QImage &picture = box->picture();
    // The inner area at the picture's own resolution, so turning loses no detail.
    const qreal scale = box->pictureRect().width() / picture.width();
    const QSize area(qRound(box->width() / scale), qRound(box->height() / scale));
    QImage canvas(area, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        painter.drawImage(QPoint(0, 0), picture);
    }
    box->setPicture(canvas.mirrored(true, true));
}
