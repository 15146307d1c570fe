// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardListModel.h"

#include "LibraryContent.h"

#include <QPixmap>
#include <algorithm>

CardListModel::CardListModel(const LibraryContent &content, const QSize &pictureSize, QObject *parent)
    : QAbstractListModel(parent), content_(content), pictureSize_(pictureSize)
{
    // The decoder gets its own list of IDs and picture bytes, so it reads nothing from content_
    // while it runs.
    std::vector<std::pair<int, QByteArray>> stored;
    for (const LibraryCard &card : content.cards()) {
        shown_.push_back(card.id);
        stored.emplace_back(card.id, card.picture);
    }
    // Decoding all pictures takes longer than a frame; the list shows each as it is ready.
    decoder_ = QThread::create([this, stored = std::move(stored), size = pictureSize] {
        for (const auto &[cardId, bytes] : stored) {
            // The destructor asks for interruption. This check between pictures lets the thread
            // stop after at most one more decode.
            if (QThread::currentThread()->isInterruptionRequested())
                return;
            QImage picture;
            // A picture that cannot be decoded is skipped, and its row keeps no decoration.
            if (!picture.loadFromData(bytes))
                continue;
            picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            // The image comes back through a queued call on this object. pictureReady therefore
            // runs on the model's thread, where a QPixmap may be made and the views may be told.
            QMetaObject::invokeMethod(
                this, [this, cardId = cardId, picture] { pictureReady(cardId, picture); }, Qt::QueuedConnection);
        }
    });
    decoder_->start(QThread::LowPriority);
}

CardListModel::~CardListModel()
{
    // The thread is stopped and waited for before it is deleted, since its lambda uses this.
    decoder_->requestInterruption();
    decoder_->wait();
    delete decoder_;
}

void CardListModel::show(const std::vector<int> &cardIds)
{
    // An unchanged list skips the model reset.
    if (cardIds == shown_)
        return;
    beginResetModel();
    shown_ = cardIds;
    endResetModel();
}

int CardListModel::cardAt(int row) const
{
    // 0 stands for a row outside the list.
    return row >= 0 && row < static_cast<int>(shown_.size()) ? shown_[static_cast<std::size_t>(row)] : 0;
}

int CardListModel::rowOf(int cardId) const
{
    const auto found = std::find(shown_.begin(), shown_.end(), cardId);
    return found == shown_.end() ? -1 : static_cast<int>(found - shown_.begin());
}

int CardListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(shown_.size());
}

QVariant CardListModel::data(const QModelIndex &index, int role) const
{
    const LibraryCard *card = content_.card(cardAt(index.row()));
    if (!card)
        return {};
    switch (role) {
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return card->core.isEmpty() ? card->name : QStringLiteral("%1: %2").arg(card->name, card->core);
    case Qt::DecorationRole: {
        // Until its picture is decoded a card has no decoration; pictureReady fills it in.
        const auto found = pictures_.find(card->id);
        return found == pictures_.end() ? QVariant() : QVariant(found->second);
    }
    case Qt::SizeHintRole:
        return pictureSize_;
    default:
        return {};
    }
}

void CardListModel::pictureReady(int cardId, const QImage &picture)
{
    // The pixmap is kept even for a card that is not shown now, so it is there when show() brings
    // the card back.
    pictures_[cardId] = QPixmap::fromImage(picture);
    const int row = rowOf(cardId);
    if (row >= 0)
        emit dataChanged(index(row), index(row), {Qt::DecorationRole});
}
