// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardSearch.h"

#include "LibraryContent.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <atomic>

namespace {

// Each CardSearch gets its own connection name, because QSqlDatabase replaces a connection added
// under a name already in use. The atomic keeps the names distinct across threads.
std::atomic<int> connectionCounter{0};

// The indexed columns of one card, in the order of the index's columns.
QStringList columnsOf(const LibraryContent &content, const LibraryCard &card)
{
    QStringList symbols;
    for (const CardSymbol &symbol : card.symbols)
        symbols << symbol.symbol << symbol.meaning;
    QStringList correspondences = content.correspondences(card) + LibraryContent::numberWords(card);
    if (card.isMajor())
        correspondences << QStringLiteral("Major Arcana");
    // These are five texts in the order of the table's columns: name, keywords, meanings,
    // correspondences, symbols. buildIndex binds them in this same order.
    return {card.name,
            (card.keywords + card.reversedKeywords).join(QStringLiteral("; ")),
            QStringList{card.core, card.coreReversed, card.upright, card.reversed}.join(QLatin1Char('\n')),
            correspondences.join(QLatin1Char('\n')),
            symbols.join(QLatin1Char('\n'))};
}

bool isNumber(const QString &word)
{
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QStringList CardSearch::wordsOf(const QString &text)
{
    QStringList words;
    QString current;
    // The trailing space ends the last word, so "Ten of Cups!" gives ten, of, cups.
    for (const QChar c : text.toCaseFolded() + QLatin1Char(' ')) {
        if (c.isLetterOrNumber()) {
            current += c;
        } else if (!current.isEmpty()) {
            words << current;
            current.clear();
        }
    }
    return words;
}

CardSearch::CardSearch(const LibraryContent &content)
    : connectionName_(QStringLiteral("vestral-library-search-%1").arg(++connectionCounter))
{
    std::map<int, QStringList> columns;
    for (const LibraryCard &card : content.cards()) {
        allCards_.push_back(card.id);
        columns[card.id] = columnsOf(content, card);
    }
    fullText_ = buildIndex(columns);
    // The word lists are built only when the index could not be, each from all five texts of the
    // card.
    if (!fullText_)
        for (const auto &[id, texts] : columns)
            words_[id] = wordsOf(texts.join(QLatin1Char(' ')));
}

CardSearch::~CardSearch()
{
    {
        // The handle lives in its own scope so it is gone before removeDatabase, which otherwise
        // warns that the connection is still in use.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

bool CardSearch::buildIndex(const std::map<int, QStringList> &columns)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(QStringLiteral(":memory:"));
    QSqlQuery query(db);
    // Without FTS5 the CREATE fails and the constructor falls back to word lists. unicode61 with
    // remove_diacritics 2 lets an unaccented word find an accented one.
    if (!db.open()
        || !query.exec(QStringLiteral("CREATE VIRTUAL TABLE cards USING fts5(name, keywords, meanings, correspondences,"
                                      " symbols, tokenize = 'unicode61 remove_diacritics 2')"))
        || !db.transaction())
        return false;
    query.prepare(QStringLiteral("INSERT INTO cards (rowid, name, keywords, meanings, correspondences, symbols)"
                                 " VALUES (?, ?, ?, ?, ?, ?)"));
    // Each row binds the ID as rowid, then the five texts. All rows go in one transaction, and a
    // failed insert rolls back all of them.
    for (const auto &[id, texts] : columns) {
        query.addBindValue(id);
        for (const QString &text : texts)
            query.addBindValue(text);
        if (!query.exec()) {
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

std::vector<int> CardSearch::matching(const QString &typed) const
{
    const QStringList words = wordsOf(typed);
    // A text with no letters or digits, such as "--", shows every card.
    if (words.isEmpty())
        return allCards_;
    std::vector<int> found;
    if (fullText_) {
        // Each word quoted, so nothing typed is read as a search operator; * makes it a prefix.
        // A number stands for itself: "1" is not the start of "10".
        QStringList terms;
        for (const QString &word : words)
            terms << (isNumber(word) ? QStringLiteral("\"%1\"") : QStringLiteral("\"%1\"*")).arg(word);
        QSqlQuery query(QSqlDatabase::database(connectionName_, false));
        query.setForwardOnly(true);
        query.prepare(QStringLiteral("SELECT rowid FROM cards WHERE cards MATCH ? ORDER BY rowid"));
        query.addBindValue(terms.join(QLatin1Char(' ')));
        // A failed query gives no cards; it does not fall back to the word lists.
        if (query.exec())
            while (query.next())
                found.push_back(query.value(0).toInt());
        return found;
    }
    for (const auto &[id, cardWords] : words_) {
        // Every typed word must start some word of the card, and numbers must match exactly. So
        // "cup" finds "cups", but "1" does not find "10". Iterating the map gives ascending IDs,
        // as ORDER BY rowid does above.
        const bool all = std::all_of(words.begin(), words.end(), [&](const QString &word) {
            return std::any_of(cardWords.begin(), cardWords.end(),
                               [&](const QString &w) { return isNumber(word) ? w == word : w.startsWith(word); });
        });
        if (all)
            found.push_back(id);
    }
    return found;
}
