// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// The cards of the deck as the progress panel names and pictures them.
struct CatalogueCard
{
    int id = 0;
    QString name;
    int group = 0;
    QString upright; // the descriptions
    QString reversed;
    QStringList keywords; // in the card database's order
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
    // The card, or null when the card database has no card of that identifier.
    const CatalogueCard *card(int cardId) const;
    bool contains(int cardId) const { return card(cardId) != nullptr; }
    std::vector<int> ids() const;
    QImage picture(int cardId, const QSize &fitInto) const;

private:
    std::vector<CatalogueCard> cards_;
    PictureSource pictures_;
};
