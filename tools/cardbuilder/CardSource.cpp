// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardSource.h"

#include "SourceFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

int lineOfOffset(const QByteArray &json, int offset)
{
    return 1 + static_cast<int>(json.left(offset).count('\n'));
}

// Reads one card object; returns an error text naming the entry and the field, or an empty text.
QString readEntry(const QJsonObject &object, int position, CardEntry &card)
{
    const QJsonValue id = object.value(QStringLiteral("id"));
    // Only an id that is a whole number is used to name the entry in messages. A missing, textual
    // or fractional id such as 2.5 makes messages say "entry 3", using the 1-based position
    // instead.
    const bool wholeId = id.isDouble() && id.toDouble() == static_cast<int>(id.toDouble());
    const QString where = wholeId ? QStringLiteral("card %1").arg(id.toInt()) : QStringLiteral("entry %1").arg(position);
    // A missing field is undefined, not a double, so it fails the same way as a wrong type. A
    // fractional number such as 3.5 differs from its truncation and is rejected too.
    auto integer = [&](const char *field, int &target) -> QString {
        const QJsonValue value = object.value(QLatin1String(field));
        const double number = value.toDouble(-1.5);
        if (!value.isDouble() || number != static_cast<int>(number))
            return QStringLiteral("%1: \"%2\" must be a whole number").arg(where, QLatin1String(field));
        target = static_cast<int>(number);
        return {};
    };
    // An optional field that is absent leaves target unchanged. A field present as null is not
    // undefined, so it still has to be a text. Accepted texts are stored trimmed.
    auto text = [&](const char *field, QString &target, bool required) -> QString {
        const QJsonValue value = object.value(QLatin1String(field));
        if (value.isUndefined() && !required)
            return {};
        if (!value.isString())
            return QStringLiteral("%1: \"%2\" must be a text").arg(where, QLatin1String(field));
        target = value.toString().trimmed();
        return {};
    };

    // Fields are checked in this fixed order, and only the first problem is reported. On failure
    // the card may already hold some fields, but the caller drops it.
    QString error = integer("id", card.id);
    if (error.isEmpty())
        error = text("name", card.name, true);
    if (error.isEmpty())
        error = integer("group", card.group);
    if (error.isEmpty())
        error = text("numeral", card.numeral, false);
    if (error.isEmpty())
        error = text("upright", card.upright, true);
    if (error.isEmpty())
        error = text("reversed", card.reversed, true);
    if (!error.isEmpty())
        return error;

    // keywords is required and must be an array, but its length is not checked here: an empty list
    // passes, and so does one with any number of entries.
    const QJsonValue keywords = object.value(QStringLiteral("keywords"));
    if (!keywords.isArray())
        return QStringLiteral("%1: \"keywords\" must be a list of texts").arg(where);
    for (const QJsonValue &keyword : keywords.toArray()) {
        if (!keyword.isString())
            return QStringLiteral("%1: \"keywords\" must be a list of texts").arg(where);
        card.keywords << keyword.toString().trimmed();
    }
    return {};
}

} // namespace

// Stops at the first problem and sets error. cards then keeps the entries read before the bad one,
// but ok() is false.
CardSource parseCardSource(const QByteArray &json, const QString &sourceName)
{
    CardSource source;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        source.error = QStringLiteral("%1, line %2: not valid JSON (%3)")
                           .arg(sourceName)
                           .arg(lineOfOffset(json, parseError.offset))
                           .arg(parseError.errorString());
        return source;
    }
    if (!document.isArray()) {
        source.error = QStringLiteral("%1: the file must hold a list of cards").arg(sourceName);
        return source;
    }
    const QJsonArray entries = document.array();
    for (int i = 0; i < entries.size(); ++i) {
        if (!entries[i].isObject()) {
            // Positions in messages count from 1, so the first array element is "entry 1".
            source.error = QStringLiteral("%1: entry %2 is not a card object").arg(sourceName).arg(i + 1);
            return source;
        }
        CardEntry card;
        const QString error = readEntry(entries[i].toObject(), i + 1, card);
        if (!error.isEmpty()) {
            source.error = QStringLiteral("%1: %2").arg(sourceName, error);
            return source;
        }
        source.cards.push_back(card);
    }
    return source;
}

CardSource readCardSource(const QString &path)
{
    // The parsing is the same as parseCardSource's; readSourceFile supplies the bytes and the name
    // used in messages.
    return readSourceFile<CardSource>(path, parseCardSource);
}
