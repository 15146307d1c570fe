// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideSource.h"

#include "SourceFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Reads fields of one object, keeping the first error (which names the place and field).
class FieldReader
{
public:
    // The place is put in front of every message; an empty place, as for the file's top object,
    // leaves the messages bare.
    FieldReader(const QJsonObject &object, QString where) : object_(object), where_(std::move(where)) {}

    // An absent optional field gives an empty text, but a field that is present and not a string
    // fails even when it is optional. After a failure the text returned is empty, because toString
    // gives an empty string for a non-string, so callers can read on and check error() once.
    QString text(const char *field, bool required = true)
    {
        const QJsonValue value = object_.value(QLatin1String(field));
        if (value.isUndefined() && !required)
            return {};
        if (!value.isString())
            fail(QStringLiteral("\"%1\" must be a text").arg(QLatin1String(field)));
        return value.toString().trimmed();
    }

    // A field passes only as a JSON number with no fraction: 3 reads as 3, while 2.5 fails because
    // the cast gives 2. The -1.5 default is itself fractional, so a missing value can never pass
    // as a whole number.
    int integer(const char *field)
    {
        const QJsonValue value = object_.value(QLatin1String(field));
        const double number = value.toDouble(-1.5);
        if (!value.isDouble() || number != static_cast<int>(number))
            fail(QStringLiteral("\"%1\" must be a whole number").arg(QLatin1String(field)));
        return static_cast<int>(number);
    }

    // Every item is collected, even after a non-text one, which becomes an empty entry. The flag
    // starts false for a missing field or one that is not a list, and the empty toArray then adds
    // nothing. An empty list passes.
    QStringList texts(const char *field)
    {
        const QJsonValue value = object_.value(QLatin1String(field));
        QStringList list;
        bool allTexts = value.isArray();
        for (const QJsonValue &item : value.toArray()) {
            allTexts = allTexts && item.isString();
            list << item.toString().trimmed();
        }
        if (!allTexts)
            fail(QStringLiteral("\"%1\" must be a list of texts").arg(QLatin1String(field)));
        return list;
    }

    // On failure an empty array is returned, so loops over it run zero times.
    QJsonArray array(const char *field)
    {
        const QJsonValue value = object_.value(QLatin1String(field));
        if (!value.isArray())
            fail(QStringLiteral("\"%1\" must be a list").arg(QLatin1String(field)));
        return value.toArray();
    }

    // Only the first call records its message and later ones are dropped, so the error names the
    // earliest field that failed, in call order.
    void fail(const QString &what)
    {
        if (error_.isEmpty())
            error_ = where_.isEmpty() ? what : QStringLiteral("%1: %2").arg(where_, what);
    }

    const QString &error() const { return error_; }

private:
    QJsonObject object_;
    QString where_;
    QString error_;
};

// Runs read on every object of the list; the first error stops it.
template <typename Read>
QString eachObject(const QJsonArray &list, const QString &listName, Read read)
{
    // Messages count entries from 1, so the third suit is "suits entry 3".
    for (int i = 0; i < list.size(); ++i) {
        const QString where = QStringLiteral("%1 entry %2").arg(listName).arg(i + 1);
        if (!list[i].isObject())
            return QStringLiteral("%1 is not an object").arg(where);
        FieldReader fields(list[i].toObject(), where);
        // read runs to its end even after a field fails, so the entry is already appended when its
        // error stops the loop.
        read(fields);
        if (!fields.error().isEmpty())
            return fields.error();
    }
    return {};
}

// Card IDs come from the object's keys. A key that does not read as a whole number, or a value
// that is not an object, stops the whole read. When two keys read as the same number, only the
// card read last is kept.
QString readCards(const QJsonValue &value, Guide &guide)
{
    if (!value.isObject())
        return QStringLiteral("\"cards\" must be an object keyed by card ID");
    const QJsonObject cards = value.toObject();
    for (auto it = cards.begin(); it != cards.end(); ++it) {
        bool whole = false;
        const int id = it.key().toInt(&whole);
        const QString where = QStringLiteral("card %1").arg(it.key());
        if (!whole || !it.value().isObject())
            return QStringLiteral("%1: the key must be a card ID and the value an object").arg(where);
        FieldReader fields(it.value().toObject(), where);
        GuideCard card;
        card.core = fields.text("core");
        card.coreReversed = fields.text("coreReversed");
        card.reversedKeywords = fields.texts("reversedKeywords");
        // Only astrology and title may be absent; core, coreReversed and reversedKeywords are
        // required.
        card.astrology = fields.text("astrology", false);
        card.title = fields.text("title", false);
        if (!fields.error().isEmpty())
            return fields.error();
        guide.cards[id] = card;
    }
    return {};
}

QString readGuide(const QJsonObject &root, Guide &guide)
{
    // The top object has no place, so its messages name only the field.
    FieldReader top(root, QString());
    // All four lists are read before the check, and the reader keeps only the first failure, so
    // one faulty list is reported at a time.
    const QJsonArray suits = top.array("suits");
    const QJsonArray ranks = top.array("ranks");
    const QJsonArray confusions = top.array("confusions");
    const QJsonArray pages = top.array("pages");
    if (!top.error().isEmpty())
        return top.error();

    // The parts are read in a fixed order: suits, ranks, confusions, pages, then cards. The first
    // error skips every later step.
    QString error = eachObject(suits, QStringLiteral("suits"), [&](FieldReader &f) {
        // A braced list evaluates its items left to right, so fields are read, and the first bad
        // one is reported, in the order group, suit, element, area.
        guide.suits.push_back({f.integer("group"), f.text("suit"), f.text("element"), f.text("area")});
    });
    if (error.isEmpty())
        error = eachObject(ranks, QStringLiteral("ranks"), [&](FieldReader &f) {
            // Here the element is optional, unlike the suit's.
            guide.ranks.push_back({f.integer("rank"), f.text("name"), f.text("meaning"), f.text("element", false)});
        });
    if (error.isEmpty())
        error = eachObject(confusions, QStringLiteral("confusions"), [&](FieldReader &f) {
            const QJsonArray pair = f.array("cards");
            // The pair must be exactly two JSON numbers. The entry is still appended, and the
            // error recorded here then ends the list.
            if (pair.size() != 2 || !pair[0].isDouble() || !pair[1].isDouble())
                f.fail(QStringLiteral("\"cards\" must hold two card IDs"));
            guide.confusions.push_back({pair[0].toInt(), pair[1].toInt(), f.text("difference")});
        });
    if (error.isEmpty())
        error = eachObject(pages, QStringLiteral("pages"), [&](FieldReader &f) {
            guide.pages.push_back({f.text("key"), f.text("title"), f.texts("paragraphs")});
        });
    if (error.isEmpty())
        error = readCards(root.value(QStringLiteral("cards")), guide);
    return error;
}

} // namespace

// At most one of three messages is set, each prefixed with the source name: a parse error with its
// byte offset, a root that is not an object, or the first error from readGuide. The guide may
// still hold entries read before an error, so callers check ok() first.
GuideSource parseGuideSource(const QByteArray &json, const QString &sourceName)
{
    GuideSource source;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        source.error = QStringLiteral("%1: not valid JSON (%2 at byte %3)")
                           .arg(sourceName, parseError.errorString())
                           .arg(parseError.offset);
    else if (!document.isObject())
        source.error = QStringLiteral("%1: the file must hold one object").arg(sourceName);
    else if (const QString error = readGuide(document.object(), source.guide); !error.isEmpty())
        source.error = QStringLiteral("%1: %2").arg(sourceName, error);
    return source;
}

GuideSource readGuideSource(const QString &path)
{
    // parseGuideSource is handed over as the parser for the file at path.
    return readSourceFile<GuideSource>(path, parseGuideSource);
}
