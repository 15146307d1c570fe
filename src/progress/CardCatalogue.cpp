// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardCatalogue.h"

#include "carddata/CardDatabase.h"

#include <QBuffer>
#include <QHash>
#include <QImageReader>
#include <memory>

namespace {

// Every picture of the database as stored, read once.
class StoredPictures
{
public:
    explicit StoredPictures(const QString &databasePath) : databasePath_(databasePath) {}

    QImage picture(int cardId, const QSize &fitInto)
    {
        if (!read_)
            readAll();
        QByteArray bytes = bytes_.value(cardId);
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
        read_ = true;
        Connection connection(databasePath_);
        Recordset cards(connection, CardQueries::AllCards);
        for (bool row = cards.MoveFirst(); row && cards.hasCurrentRow(); row = cards.MoveNext()) {
            const std::optional<qint64> id = cards.number(QStringLiteral("ID"));
            const std::optional<QByteArray> bytes = cards.bytes(QStringLiteral("PictureData"));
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
}

CardCatalogue CardCatalogue::fromDatabase(const QString &databasePath)
{
    std::vector<CatalogueCard> cards;
    {
        Connection connection(databasePath);
        Recordset rows(connection, QStringLiteral("SELECT ID, Name, [Group] FROM tblCards ORDER BY ID"));
        for (bool row = rows.MoveFirst(); row && rows.hasCurrentRow(); row = rows.MoveNext()) {
            const std::optional<qint64> id = rows.number(QStringLiteral("ID"));
            if (!id)
                continue;
            cards.push_back({static_cast<int>(*id), rows.text(QStringLiteral("Name")).value_or(QString()),
                             static_cast<int>(rows.number(QStringLiteral("Group")).value_or(0))});
        }
    }
    auto stored = std::make_shared<StoredPictures>(databasePath);
    return CardCatalogue(std::move(cards),
                         [stored](int cardId, const QSize &fitInto) { return stored->picture(cardId, fitInto); });
}

QString CardCatalogue::name(int cardId) const
{
    for (const CatalogueCard &card : cards_)
        if (card.id == cardId)
            return card.name;
    return QString();
}

QImage CardCatalogue::picture(int cardId, const QSize &fitInto) const
{
    return pictures_ ? pictures_(cardId, fitInto) : QImage();
}
