// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeckModel.h"

#include "ProgressTexts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <QVariantList>
#include <algorithm>

DeckModel::DeckModel(const CardCatalogue &catalogue, const QSize &pictureSize, QObject *parent)
    : QAbstractListModel(parent), catalogue_(catalogue), pictureSize_(pictureSize),
      decoding_(new QTimer(this))
{
    // A zero-interval timer fires whenever the event loop has nothing else to do, so pictures are
    // decoded in slices between other events.
    decoding_->setInterval(0);
    connect(decoding_, &QTimer::timeout, this, &DeckModel::decodeSomePictures);
}

int DeckModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(catalogue_.cards().size());
}

int DeckModel::cardIdAt(int row) const
{
    const auto &cards = catalogue_.cards();
    // A row out of range gives card ID 0.
    return row >= 0 && row < static_cast<int>(cards.size()) ? cards[static_cast<std::size_t>(row)].id : 0;
}

QVariant DeckModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const CatalogueCard &card = catalogue_.cards()[static_cast<std::size_t>(index.row())];
    // The tooltip, the bands and the due flag all use the time stored in the summary, not the
    // clock. They change only when setSummary is called.
    const QDateTime &now = summary_.now;
    switch (role) {
    case Qt::DisplayRole:
        return card.name;
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return cardStateText(card.name, summary_.schedule, card.id, now);
    case Qt::DecorationRole: {
        const auto picture = thumbnails_.constFind(card.id);
        if (picture != thumbnails_.cend())
            return *picture;
        // Asking for a picture that is not decoded yet starts the decoding timer. A null pixmap is
        // returned until decodeSomePictures reports the row changed.
        if (!decoding_->isActive())
            decoding_->start();
        return QPixmap();
    }
    case CardIdRole:
        return card.id;
    case RecallRole: {
        QVariantList bands;
        for (const CardSide side : AllSides)
            bands << static_cast<int>(recallBand(summary_.schedule.state({card.id, side}), now));
        return bands;
    }
    case DueRole:
        return std::any_of(std::begin(AllSides), std::end(AllSides),
                           [&](CardSide side) { return isDue(summary_.schedule.state({card.id, side}), now); });
    default:
        return {};
    }
}

void DeckModel::setSummary(const ProgressSummary &summary)
{
    summary_ = summary;
    // Every row is announced with all roles, since a new summary can change any card's bands, due
    // flag and text.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

void DeckModel::decodeSomePictures()
{
    // A slice short enough that the window stays responsive while the deck fills in.
    constexpr qint64 sliceNs = 8'000'000;
    QElapsedTimer slice;
    slice.start();
    // Decoded at the screen's density, so the pictures stay sharp on dense screens.
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    int first = -1;
    int last = -1;
    // Each call starts again from row 0 and skips cards already decoded. The time is checked
    // before each decode, so a call always decodes at least one remaining picture, even if that
    // one alone takes longer than the slice.
    for (int row = 0; row < rowCount() && slice.nsecsElapsed() < sliceNs; ++row) {
        const int cardId = cardIdAt(row);
        if (thumbnails_.contains(cardId))
            continue;
        // The requested size is scaled by the density: a 60×100 cell at ratio 2 asks for 120×200
        // pixels. setDevicePixelRatio then lays the picture out at 60×100 again.
        QPixmap picture = QPixmap::fromImage(catalogue_.picture(cardId, pictureSize_ * ratio));
        picture.setDevicePixelRatio(ratio);
        // A card with no picture is stored as a null pixmap too, so it counts as done and is not
        // tried again.
        thumbnails_.insert(cardId, picture);
        first = first < 0 ? row : first;
        last = row;
    }
    // Only the span of rows decoded in this slice is announced, and only for the picture role.
    if (first >= 0)
        emit dataChanged(index(first), index(last), {Qt::DecorationRole});
    if (picturesReady())
        decoding_->stop();
}
