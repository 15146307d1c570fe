// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeckModel.h"

#include "ProgressTexts.h"

#include <QGuiApplication>
#include <QVariantList>

DeckModel::DeckModel(const CardCatalogue &catalogue, const QSize &pictureSize, QObject *parent)
    : QAbstractListModel(parent), catalogue_(catalogue), pictureSize_(pictureSize), today_(QDate::currentDate())
{
}

int DeckModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(catalogue_.cards().size());
}

int DeckModel::cardIdAt(int row) const
{
    const auto &cards = catalogue_.cards();
    return row >= 0 && row < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(row)].id : 0;
}

QVariant DeckModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CatalogueCard &card = catalogue_.cards()[static_cast<std::size_t>(index.row())];
    const CardReview *review = summary_.review(card.id);
    switch (role) {
    case Qt::DisplayRole:
        return card.name;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return cardStateText(card.name, review, today_);
    case Qt::DecorationRole:
        return thumbnail(card.id);
    case CardIdRole:
        return card.id;
    case BoxesRole: {
        QVariantList boxes;
        for (const CardSide side : AllSides)
            boxes << (review ? review->side(side).box : 0);
        return boxes;
    }
    case DueRole:
        return review && review->isDue(today_);
    default:
        return {};
    }
}

void DeckModel::setSummary(const ProgressSummary &summary, const QDate &today)
{
    summary_ = summary;
    today_ = today;
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QPixmap DeckModel::thumbnail(int cardId) const
{
    const auto cached = thumbnails_.constFind(cardId);
    if (cached != thumbnails_.cend())
        return *cached;
    // Pictures are decoded at the screen's density, so they stay sharp on dense screens.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap picture = QPixmap::fromImage(catalogue_.picture(cardId, pictureSize_ * ratio));
    picture.setDevicePixelRatio(ratio);
    thumbnails_.insert(cardId, picture);
    return picture;
}
