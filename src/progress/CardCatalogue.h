// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <vector>

// The cards of the deck as the progress panel names and pictures them.
struct CatalogueCard
{
    int id = 0;
    QString name;
    int group = 0;
};

class CardCatalogue
{
public:
    // The card's picture fitted into the size (aspect kept); a null image when there is none.
    using PictureSource = std::function<QImage(int cardId, const QSize &fitInto)>;

    CardCatalogue() = default;
    CardCatalogue(std::vector<CatalogueCard> cards, PictureSource pictures);

    // The cards of the card database in identifier order. Pictures are read on the first
    // request, all in one query, so building the catalogue costs the program's start nothing.
    static CardCatalogue fromDatabase(const QString &databasePath);

    const std::vector<CatalogueCard> &cards() const { return cards_; }
    QString name(int cardId) const;
    QImage picture(int cardId, const QSize &fitInto) const;

private:
    std::vector<CatalogueCard> cards_;
    PictureSource pictures_;
};
