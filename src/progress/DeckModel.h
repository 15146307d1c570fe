// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardCatalogue.h"
#include "ProgressSummary.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QPixmap>

class QTimer;

// The deck at a glance: one row per card in deck order, with its small picture, the recall
// band of each of its three meanings (RecallBand), and the sentence a tooltip shows and a screen reader reads. The pictures are
// decoded a few at a time while the program is idle, so the deck shows at once and its
// pictures follow within moments.
class DeckModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { CardIdRole = Qt::UserRole + 1, RecallRole, DueRole };

    DeckModel(const CardCatalogue &catalogue, const QSize &pictureSize, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setSummary(const ProgressSummary &summary);
    int cardIdAt(int row) const;
    const ProgressSummary &summary() const { return summary_; }

    // True once every card's picture has been decoded.
    bool picturesReady() const { return thumbnails_.size() >= rowCount(); }

private:
    void decodeSomePictures();

    const CardCatalogue &catalogue_;
    QSize pictureSize_;
    ProgressSummary summary_;
    QHash<int, QPixmap> thumbnails_;
    QTimer *decoding_ = nullptr;
};
