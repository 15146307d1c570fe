// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryContent.h"

#include "carddata/Connection.h"

#include <QSqlQuery>
#include <QVariant>
#include <functional>
#include <map>

namespace {

// Ranks from this one up are courts ("Ace 0 to King 13"). `correspondences` and `numberWords` both
// test against it.
constexpr int firstCourtRank = 10;

// Runs the query and hands each row to read; a missing table simply gives no rows.
void eachRow(const QSqlDatabase &db, const QString &statement, const std::function<void(const QSqlQuery &)> &read)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed statement, such as one naming a missing table, gives no rows and reports nothing,
    // so each table is optional.
    if (query.exec(statement))
        while (query.next())
            read(query);
}

QString text(const QSqlQuery &row, int column)
{
    return row.value(column).toString();
}

std::optional<QRectF> placeOf(const QSqlQuery &row, int firstColumn)
{
    for (int c = firstColumn; c < firstColumn + 4; ++c)
        if (row.value(c).isNull())
            return std::nullopt;
    const QRectF place(row.value(firstColumn).toDouble(), row.value(firstColumn + 1).toDouble(),
                       row.value(firstColumn + 2).toDouble(), row.value(firstColumn + 3).toDouble());
    const bool inside = place.width() > 0 && place.height() > 0 && place.left() >= 0 && place.top() >= 0
                        && place.right() <= 1.0001 && place.bottom() <= 1.0001;
    return inside ? std::optional<QRectF>(place) : std::nullopt;
}

// Indexed by the rank of a numbered card, so rank 0, the Ace, is "one".
const char *const numberNames[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};

// Greedy subtraction from the largest part down; 14 gives "X" then "IV", that is "XIV". Zero gives
// an empty string, which `numberWords` replaces with "0".
QString romanNumeral(int number)
{
    static const std::pair<int, const char *> parts[] = {{10, "X"}, {9, "IX"}, {5, "V"}, {4, "IV"}, {1, "I"}};
    QString roman;
    for (const auto &[value, letters] : parts)
        for (; number >= value; number -= value)
            roman += QLatin1String(letters);
    return roman;
}

} // namespace

LibraryContent LibraryContent::load(const QString &databasePath)
{
    LibraryContent content;
    Connection connection(databasePath);
    // A database that cannot be opened gives content with no cards, suits, ranks or pages.
    if (!connection.isOpen())
        return content;
    const QSqlDatabase db = connection.database();

    // `index` maps a card ID to its position in `cards_`. `inGroup` counts the cards already seen
    // in each group, so a card's rank is its place within its group in ID order. For example,
    // three cards of group 2 with IDs 23, 24 and 25 get ranks 0, 1 and 2.
    std::map<int, std::size_t> index;
    std::map<int, int> inGroup;
    eachRow(db, QStringLiteral("SELECT ID, Name, [Group], normalmeaning, reversedmeaning, PictureData FROM tblCards ORDER BY ID"),
            [&](const QSqlQuery &row) {
                LibraryCard card;
                card.id = row.value(0).toInt();
                card.name = text(row, 1);
                card.group = row.value(2).toInt();
                card.rank = inGroup[card.group]++;
                card.upright = text(row, 3);
                card.reversed = text(row, 4);
                card.picture = row.value(5).toByteArray();
                // Taken before `push_back`, the size is the new card's position.
                index[card.id] = content.cards_.size();
                content.cards_.push_back(card);
            });
    // Rows of the later tables whose CardID is not a loaded card are skipped.
    const auto onCard = [&](int id, const std::function<void(LibraryCard &)> &change) {
        if (const auto found = index.find(id); found != index.end())
            change(content.cards_[found->second]);
    };
    eachRow(db, QStringLiteral("SELECT CardID, Keyword FROM tblKeywords ORDER BY ID"), [&](const QSqlQuery &row) {
        onCard(row.value(0).toInt(), [&](LibraryCard &card) { card.keywords << text(row, 1); });
    });
    eachRow(db, QStringLiteral("SELECT CardID, Keyword FROM tblReversedKeywords ORDER BY ID"), [&](const QSqlQuery &row) {
        onCard(row.value(0).toInt(), [&](LibraryCard &card) { card.reversedKeywords << text(row, 1); });
    });
    // This table has no ORDER BY; if a card has several rows, the last one read wins.
    eachRow(db, QStringLiteral("SELECT CardID, CoreUpright, CoreReversed, Astrology, Title FROM tblGuideCards"),
            [&](const QSqlQuery &row) {
                onCard(row.value(0).toInt(), [&](LibraryCard &card) {
                    card.core = text(row, 1);
                    card.coreReversed = text(row, 2);
                    card.astrology = text(row, 3);
                    card.title = text(row, 4);
                });
            });
    eachRow(db, QStringLiteral("SELECT CardID, OtherCardID, Difference FROM tblConfusions ORDER BY CardID, OtherCardID"),
            [&](const QSqlQuery &row) {
                const int other = row.value(1).toInt();
                // A confusion with a card that is not loaded is dropped.
                if (index.count(other))
                    onCard(row.value(0).toInt(), [&](LibraryCard &card) { card.confusables.push_back({other, text(row, 2)}); });
            });
    // Columns 3 to 6 are X, Y, Width and Height, read by `placeOf`.
    eachRow(db, QStringLiteral("SELECT CardID, Symbol, Meaning, X, Y, Width, Height FROM tblSymbols ORDER BY CardID, Position"),
            [&](const QSqlQuery &row) {
                onCard(row.value(0).toInt(),
                       [&](LibraryCard &card) { card.symbols.push_back({text(row, 1), text(row, 2), placeOf(row, 3)}); });
            });
    eachRow(db, QStringLiteral("SELECT [Group], Suit, Element, Area FROM tblSuits ORDER BY [Group]"), [&](const QSqlQuery &row) {
        content.suits_.push_back({row.value(0).toInt(), text(row, 1), text(row, 2), text(row, 3)});
    });
    eachRow(db, QStringLiteral("SELECT Rank, Name, Meaning, Element FROM tblRanks ORDER BY Rank"), [&](const QSqlQuery &row) {
        content.ranks_.push_back({row.value(0).toInt(), text(row, 1), text(row, 2), text(row, 3)});
    });
    eachRow(db, QStringLiteral("SELECT PageKey, Title, Body FROM tblGuidePages ORDER BY ID"), [&](const QSqlQuery &row) {
        // The body splits into paragraphs at blank lines, and empty pieces are dropped:
        // "a\n\n\n\nb" gives "a" and "b".
        content.pages_.push_back({text(row, 0), text(row, 1), text(row, 2).split(QStringLiteral("\n\n"), Qt::SkipEmptyParts)});
    });
    return content;
}

// Linear search; if IDs repeat, the first card with that ID is returned.
const LibraryCard *LibraryContent::card(int id) const
{
    for (const LibraryCard &card : cards_)
        if (card.id == id)
            return &card;
    return nullptr;
}

const SuitEntry *LibraryContent::suit(int group) const
{
    for (const SuitEntry &suit : suits_)
        if (suit.group == group)
            return &suit;
    return nullptr;
}

const RankEntry *LibraryContent::rank(int rank) const
{
    for (const RankEntry &entry : ranks_)
        if (entry.rank == rank)
            return &entry;
    return nullptr;
}

QStringList LibraryContent::correspondences(const LibraryCard &card) const
{
    QStringList lines;
    // A Major Arcana card gets only its number and astrology. The early return keeps suit, rank
    // and title lines off it.
    if (card.isMajor()) {
        lines << QStringLiteral("Major Arcana, number %1").arg(card.rank);
        if (!card.astrology.isEmpty())
            lines << QStringLiteral("Astrology: %1").arg(card.astrology);
        return lines;
    }
    if (const SuitEntry *suit = this->suit(card.group))
        lines << QStringLiteral("Suit: %1, element %2; %3").arg(suit->suit, suit->element, suit->area);
    // A numbered or court card's rank is looked up in `ranks_` by `card.rank`. The pairing line
    // needs a court rank, a rank element and a known suit; for example, a rank element "Water"
    // with a suit element "Fire" gives "Element pairing: Water of Fire".
    if (const RankEntry *rank = this->rank(card.rank)) {
        lines << QStringLiteral("%1: %2").arg(rank->name, rank->meaning);
        const SuitEntry *suit = this->suit(card.group);
        if (card.rank >= firstCourtRank && !rank->element.isEmpty() && suit)
            lines << QStringLiteral("Element pairing: %1 of %2").arg(rank->element, suit->element);
    }
    if (!card.title.isEmpty())
        lines << QStringLiteral("Traditional title: %1").arg(card.title);
    return lines;
}

QStringList LibraryContent::numberWords(const LibraryCard &card)
{
    // Rank 0 gives "0" twice, since its Roman numeral is empty. Rank 14 gives "14" and "XIV".
    if (card.isMajor())
        return {QString::number(card.rank), card.rank == 0 ? QStringLiteral("0") : romanNumeral(card.rank)};
    // Courts get no number words.
    if (card.rank >= firstCourtRank)
        return {};
    // The word comes from the 0-based rank and the digits are one higher: rank 4 gives "5" and
    // "five".
    return {QString::number(card.rank + 1), QLatin1String(numberNames[card.rank])};
}
