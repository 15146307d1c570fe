// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QThread>
#include <map>
#include <vector>

class LibraryContent;

// The cards the library's list shows, as small pictures in deck order. The pictures are
// decoded on a thread of their own, so the list is there at once and fills in as they come.
class CardListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    CardListModel(const LibraryContent &content, const QSize &pictureSize, QObject *parent = nullptr);
    ~CardListModel() override;

    // Shows exactly these cards, in this order.
    void show(const std::vector<int> &cardIds);
    const std::vector<int> &shown() const { return shown_; }
    int cardAt(int row) const;
    int rowOf(int cardId) const; // -1 when the card is not shown

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

private:
    void pictureReady(int cardId, const QImage &picture);

    const LibraryContent &content_;
    QSize pictureSize_;
    std::vector<int> shown_;
    std::map<int, QPixmap> pictures_;
    QThread *decoder_ = nullptr;
};
