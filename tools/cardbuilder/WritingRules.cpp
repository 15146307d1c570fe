// SPDX-License-Identifier: GPL-3.0-or-later
#include "WritingRules.h"

#include "KeywordOverlap.h"
#include "TextWords.h"

#include <QHash>
#include <map>

namespace {

// Words no description may hold, whatever its card, with the reason a message gives.
// Plurals and singulars are matched as well (see formsOf); irregular ones are listed.
struct BannedWords
{
    const char *reason;
    QStringList words;
};

// Built once on first call and returned by reference, so every check reads the same three lists.
const std::vector<BannedWords> &bannedInDescriptions()
{
    static const std::vector<BannedWords> lists{
        {"a suit object that gives the suit away",
         {"cup", "chalice", "goblet", "vessel", "wand", "staff", "staves", "rod", "baton", "coin", "pentacle",
          "disc", "disk", "sword", "blade"}},
        {"an element word that gives the suit away",
         {"water", "watery", "fire", "fiery", "earth", "earthy", "earthly", "air", "airy", "aerial"}},
        {"a rank or number word that gives the card away",
         {"ace", "page", "knight", "queen", "king", "two", "three", "four", "five", "six", "seven", "eight", "nine",
          "ten"}},
    };
    return lists;
}

// Every form of a banned word, mapped to why it is refused.
const QHash<QString, QString> &sharedBannedWords()
{
    // The lambda runs once, on first use. If a form appeared in two lists, insert would keep the
    // reason of the later list.
    static const QHash<QString, QString> reasons = [] {
        QHash<QString, QString> all;
        for (const BannedWords &list : bannedInDescriptions())
            for (const QString &word : list.words)
                for (const QString &form : formsOf(word))
                    all.insert(form, QLatin1String(list.reason));
        return all;
    }();
    return reasons;
}

// The forms of the words of a card's name, leaving out "the" and "of", which name nothing.
QSet<QString> nameForms(const CardEntry &card)
{
    // wordsOf has already lower-cased the words, so "The" and "OF" are dropped as well.
    QSet<QString> forms;
    for (const QString &word : wordsOf(card.name))
        if (word != QLatin1String("the") && word != QLatin1String("of"))
            forms.unite(formsOf(word));
    return forms;
}

// Banned words are looked up before the card's own name, so a word that is both gets the banned
// reason. Digits are checked in a second pass, because wordsOf ends words at digits and never
// returns them.
void checkDescription(const CardEntry &card, const char *field, const QString &text, QStringList &problems)
{
    const QHash<QString, QString> &banned = sharedBannedWords();
    const QSet<QString> ownName = nameForms(card);
    const QString where = QStringLiteral("%1: the %2 description contains").arg(cardLabel(card), QLatin1String(field));
    QStringList reported;
    // A single list serves words and digit runs, so each distinct word or number is reported once
    // per field, however often it occurs.
    auto report = [&](const QString &found, const QString &reason) {
        if (reported.contains(found))
            return;
        reported << found;
        problems << QStringLiteral("%1 \"%2\", %3").arg(where, found, reason);
    };
    for (const QString &word : wordsOf(text)) {
        if (const auto reason = banned.constFind(word); reason != banned.constEnd())
            report(word, *reason);
        else if (ownName.contains(word))
            report(word, QStringLiteral("a word of the card's own name"));
    }
    for (const QString &number : numbersIn(text))
        report(number, QStringLiteral("a digit that gives the number away"));
}

// Which cards' names hold each word form, in deck order.
std::map<QString, std::vector<const CardEntry *>> cardsByNameWord(const Deck &deck)
{
    // Holds pointers into deck, so the map is only valid while that deck lives and is unchanged.
    std::map<QString, std::vector<const CardEntry *>> owners;
    for (const CardEntry &card : deck)
        for (const QString &form : nameForms(card))
            owners[form].push_back(&card);
    return owners;
}

// Returns the first card in deck order, other than card itself, whose name holds word. A word
// found only in card's own name gives nullptr.
const CardEntry *otherCardNamedBy(const std::map<QString, std::vector<const CardEntry *>> &owners,
                                  const QString &word, const CardEntry &card)
{
    const auto found = owners.find(word);
    if (found == owners.end())
        return nullptr;
    for (const CardEntry *owner : found->second)
        if (owner != &card)
            return owner;
    return nullptr;
}

void checkKeywordsAcrossDeck(const Deck &deck, QStringList &problems)
{
    const auto owners = cardsByNameWord(deck);
    QHash<QString, const CardEntry *> firstHolder;
    for (const CardEntry &card : deck) {
        const QString label = cardLabel(card);
        for (const QString &keyword : card.keywords) {
            // Compared as the learner reads them: case and spacing make no different answer.
            const QString key = keyword.simplified().toCaseFolded();
            if (key.isEmpty())
                continue;
            // value returns the card that first held this key, or card itself when the key is new;
            // insert then stores that first holder unchanged. Example: "Hope" on card A and then "
            // hope " on card B both give key "hope", so B is reported against A. A keyword
            // repeated on the same card produces no message.
            const CardEntry *holder = firstHolder.value(key, &card);
            firstHolder.insert(key, holder);
            if (holder != &card)
                problems << QStringLiteral("%1: keyword \"%2\" is also a keyword of %3; every keyword must belong to one card")
                                .arg(label, keyword, cardLabel(*holder));
            for (const QString &word : wordsOf(keyword)) {
                if (const CardEntry *named = otherCardNamedBy(owners, word, card)) {
                    problems << QStringLiteral("%1: keyword \"%2\" contains \"%3\", a word of the name of %4")
                                    .arg(label, keyword, word, cardLabel(*named));
                    // Only the first word that names another card is reported for each keyword.
                    break;
                }
            }
        }
    }
}

} // namespace

QStringList writingRuleProblems(const Deck &deck)
{
    QStringList problems;
    for (const CardEntry &card : deck) {
        checkDescription(card, "upright", card.upright, problems);
        checkDescription(card, "reversed", card.reversed, problems);
    }
    checkKeywordsAcrossDeck(deck, problems);
    // Messages come out in this order: descriptions card by card, then keyword clashes, then
    // keyword overlaps.
    return problems + keywordOverlapProblems(deck);
}
