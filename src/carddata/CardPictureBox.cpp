// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardPictureBox.h"

#include <QPainter>

CardPictureBox::CardPictureBox(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAccessibleName(tr("Card picture"));
}

void CardPictureBox::describeCard(const QString &cardName, bool reversed, const QString &shownMeaning)
{
    const QString name = cardName.simplified();
    // Example: "  The   Fool " reversed becomes "The Fool, reversed"; a blank name falls back to
    // the generic label.
    setAccessibleName(name.isEmpty() ? tr("Card picture") : reversed ? name + tr(", reversed") : name);
    setAccessibleDescription(shownMeaning.simplified());
}

void CardPictureBox::setPicture(const QImage &picture)
{
    picture_ = picture;
    // Only schedules a repaint; the new picture is drawn by paintEvent.
    update();
}

QRectF CardPictureBox::pictureRect() const
{
    if (picture_.isNull() || width() <= 0 || height() <= 0)
        return {};
    // Example: a 200x400 picture in a 100x100 box fits as 50x100, drawn from the top-left corner.
    const QSizeF fitted = QSizeF(picture_.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // A picture so thin that it would cover less than a pixel cannot be shown.
    if (fitted.width() < 1 || fitted.height() < 1)
        return {};
    return QRectF(QPointF(0, 0), fitted);
}

void CardPictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The whole box is filled first, so any part the fitted picture leaves uncovered stays dark.
    painter.fillRect(rect(), QColor(8, 6, 12));
    const QRectF shown = pictureRect();
    if (shown.isEmpty())
        return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(shown, picture_);
}
