// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardCatalogue.h"

#include "carddata/CardDatabase.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <algorithm>
#include <memory>

namespace {

// Every picture of the database as stored, read once.
class StoredPictures
{
public:
    explicit StoredPictures(const QString &databasePath) : databasePath_(databasePath) {}

    QImage picture(int cardId, const QSize &fitInto)
    {
        // The first request reads every picture's bytes; they are kept for the life of the object.
        if (!read_)
            readAll();
        QByteArray bytes = bytes_.value(cardId);
        // An unknown ID, or a card with no picture bytes, gives a null image.
        if (bytes.isEmpty())
            return {};
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        // Decoding straight to the small size is much cheaper than decoding and scaling down.
        if (fitInto.isValid() && reader.size().isValid())
            reader.setScaledSize(reader.size().scaled(fitInto, Qt::KeepAspectRatio));
        return reader.read();
    }

private:
    void readAll()
    {
        // This is set before reading, so a table that yields nothing is not read again on later
        // requests.
        read_ = true;
        Connection connection(databasePath_);
        Recordset cards(connection, CardQueries::AllCards);
        // The loop ends at the first failed move, or when there is no current row.
        for (bool row = cards.MoveFirst(); row && cards.hasCurrentRow(); row = cards.MoveNext()) {
            const std::optional<qint64> id = cards.number(QStringLiteral("ID"));
            const std::optional<QByteArray> bytes = cards.bytes(QStringLiteral("PictureData"));
            // Rows without a readable ID or picture are skipped. A repeated ID replaces the
            // earlier bytes, as QHash::insert overwrites.
            if (id && bytes)
                bytes_.insert(static_cast<int>(*id), *bytes);
        }
    }

    QString databasePath_;
    bool read_ = false;
    QHash<int, QByteArray> bytes_;
};

} // namespace

CardCatalogue::CardCatalogue(std::vector<CatalogueCard> cards, PictureSource pictures)
    : cards_(std::move(cards)), pictures_(std::move(pictures))
{
    // Sorted by ID so card() can binary-search. The sort is stable, so cards with equal IDs keep
    // their order and lower_bound finds the first.
    std::stable_sort(cards_.begin(), cards_.end(), [](const CatalogueCard &a, const CatalogueCard &b) { return a.id < b.id; });
}

CardCatalogue CardCatalogue::fromDatabase(const QString &databasePath)
{
    std::vector<CatalogueCard> cards;
    {
        // The block ends this connection's lifetime before the catalogue and its picture source
        // are built.
        Connection connection(databasePath);
        Recordset rows(connection, QStringLiteral("SELECT ID, Name, [Group], normalmeaning, reversedmeaning"
                                                  " FROM tblCards ORDER BY ID"));
        for (bool row = rows.MoveFirst(); row && rows.hasCurrentRow(); row = rows.MoveNext()) {
            const std::optional<qint64> id = rows.number(QStringLiteral("ID"));
            // Rows without an ID, and later rows that repeat an ID already taken, are skipped, so
            // the first row of each ID wins; the check scans the cards collected so far.
            if (!id || std::any_of(cards.begin(), cards.end(), [&](const CatalogueCard &c) { return c.id == *id; }))
                continue;
            // A missing name or meaning becomes an empty string; a missing group becomes 0.
            cards.push_back({static_cast<int>(*id), rows.text(QStringLiteral("Name")).value_or(QString()),
                             static_cast<int>(rows.number(QStringLiteral("Group")).value_or(0)),
                             rows.text(QStringLiteral("normalmeaning")).value_or(QString()),
                             rows.text(QStringLiteral("reversedmeaning")).value_or(QString()), {}});
        }
        Recordset keywords(connection, QStringLiteral("SELECT CardID, Keyword FROM tblKeywords ORDER BY ID"));
        for (bool row = keywords.MoveFirst(); row && keywords.hasCurrentRow(); row = keywords.MoveNext()) {
            const std::optional<qint64> cardId = keywords.number(QStringLiteral("CardID"));
            const QString keyword = keywords.text(QStringLiteral("Keyword")).value_or(QString()).trimmed();
            // A linear search finds the keyword's card. A keyword whose card ID is missing or
            // unknown, or that is blank after trimming, is dropped.
            const auto owner = std::find_if(cards.begin(), cards.end(),
                                            [&](const CatalogueCard &c) { return cardId && c.id == *cardId; });
            if (owner != cards.end() && !keyword.isEmpty())
                owner->keywords << keyword;
        }
    }
    // A shared pointer, so every copy of the picture function shares one cache; nothing is read
    // until the first picture is asked for.
    auto stored = std::make_shared<StoredPictures>(databasePath);
    return CardCatalogue(std::move(cards),
                         [stored](int cardId, const QSize &fitInto) { return stored->picture(cardId, fitInto); });
}

QString CardCatalogue::name(int cardId) const
{
    const CatalogueCard *found = card(cardId);
    return found ? found->name : QString();
}

const CatalogueCard *CardCatalogue::card(int cardId) const
{
    // This needs the ID-sorted list. With IDs 1, 3, 5, a lookup of 4 lands on 5, whose ID differs,
    // so the result is nullptr.
    const auto found = std::lower_bound(cards_.begin(), cards_.end(), cardId,
                                        [](const CatalogueCard &card, int id) { return card.id < id; });
    return found != cards_.end() && found->id == cardId ? &*found : nullptr;
}

std::vector<int> CardCatalogue::ids() const
{
    std::vector<int> ids;
    ids.reserve(cards_.size());
    for (const CatalogueCard &card : cards_)
        ids.push_back(card.id);
    return ids;
}

QImage CardCatalogue::picture(int cardId, const QSize &fitInto) const
{
    // Without a picture source the result is a null image.
    return pictures_ ? pictures_(cardId, fitInto) : QImage();
}
