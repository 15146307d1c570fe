// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardCatalogue.h"
#include "ProgressSummary.h"

#include <QAbstractListModel>
#include <QDate>
#include <QHash>
#include <QPixmap>

// The deck at a glance: one row per card in deck order, with its small picture, its three
// boxes, and the sentence a tooltip shows and a screen reader reads.
class DeckModel : public QAbstractListModel
{
    Q_OBJECT
public:
    enum Role { CardIdRole = Qt::UserRole + 1, BoxesRole, DueRole };

    DeckModel(const CardCatalogue &catalogue, const QSize &pictureSize, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setSummary(const ProgressSummary &summary, const QDate &today);
    int cardIdAt(int row) const;
    const CardReview *review(int cardId) const { return summary_.review(cardId); }

private:
    QPixmap thumbnail(int cardId) const;

    const CardCatalogue &catalogue_;
    QSize pictureSize_;
    ProgressSummary summary_;
    QDate today_;
    mutable QHash<int, QPixmap> thumbnails_;
};
