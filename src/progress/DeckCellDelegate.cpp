// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeckCellDelegate.h"

#include "DeckModel.h"
#include "common/Theme.h"

#include <QPainter>
#include <QPixmap>

DeckCellDelegate::DeckCellDelegate(const QSize &cellSize, QObject *parent)
    : QStyledItemDelegate(parent), cellSize_(cellSize)
{
}

QColor DeckCellDelegate::bandColour(int band)
{
    // New, below 70 %, 70 to 90 %, above 90 %: told apart by lightness as well as hue.
    static const QColor colours[] = {QColor(88, 84, 100), QColor(214, 64, 52), QColor(240, 204, 40),
                                     QColor(72, 186, 96)};
    // Bands outside 0 to 3 are clamped, so -1 is drawn as new and 5 as above 90 %.
    return colours[std::clamp(band, 0, 3)];
}

QSize DeckCellDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return cellSize_;
}

void DeckCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Saving and restoring the painter keeps this cell's pen and brush from reaching the next cell
    // drawn.
    painter->save();
    const QRect cell = option.rect.adjusted(1, 1, -1, -1);
    // The picture sits one pixel further in than the cell and leaves markHeight + 2 pixels at the
    // bottom for the recall marks.
    const QRect pictureArea = cell.adjusted(1, 1, -1, -(markHeight + 2));

    const QPixmap picture = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!picture.isNull()) {
        // The picture is scaled from its device-independent size, so a pixmap decoded at a high
        // density is not drawn at its pixel size. It is centred across the area and aligned to the
        // top.
        const QSize shown = picture.deviceIndependentSize().toSize().scaled(pictureArea.size(), Qt::KeepAspectRatio);
        const QRect target(pictureArea.left() + (pictureArea.width() - shown.width()) / 2, pictureArea.top(),
                           shown.width(), shown.height());
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawPixmap(target, picture);
    } else {
        // Until its picture is decoded, DeckModel gives a null pixmap, so the cell shows a plain
        // dark block in the meantime.
        painter->fillRect(pictureArea, QColor(40, 30, 56));
    }

    if (index.data(DeckModel::DueRole).toBool()) {
        const QPoint corner = pictureArea.topRight();
        // The flag is a right triangle with 7-pixel legs, tucked into the picture's top-right
        // corner.
        const QPolygon flag({corner, corner + QPoint(-7, 0), corner + QPoint(0, 7)});
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::gold);
        painter->drawPolygon(flag);
    }

    const QVariantList bands = index.data(DeckModel::RecallRole).toList();
    const int marks = static_cast<int>(bands.size());
    if (marks > 0) {
        const int gap = 1;
        // For example, a 60-pixel cell with three marks and 1-pixel gaps gives (60 - 2) / 3 = 19
        // pixels per mark. Any pixel left over by the division stays blank at the right.
        const int width = (cell.width() - gap * (marks - 1)) / marks;
        for (int i = 0; i < marks; ++i)
            painter->fillRect(QRect(cell.left() + i * (width + gap), cell.bottom() - markHeight + 1, width, markHeight),
                              bandColour(bands[i].toInt()));
    }

    if (option.state & (QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_MouseOver)) {
        // Selection or focus draws a solid 2-pixel gold frame; hover alone draws a 1-pixel
        // half-transparent one.
        const bool strong = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
        painter->setPen(QPen(strong ? Theme::gold : QColor(255, 199, 6, 120), strong ? 2 : 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(option.rect.adjusted(1, 1, -1, -1));
    }
    painter->restore();
}
