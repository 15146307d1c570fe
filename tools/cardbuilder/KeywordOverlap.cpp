// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordOverlap.h"

#include "TextWords.h"

#include <QHash>

namespace {

// A card's first keywords, the ones the keyword test most often asks for.
constexpr int coreKeywords = 3;

// Words that join or point rather than name an idea, and words so general that two cards may
// both use them without being confused ("new job" and "new love").
const QSet<QString> &wordsTooGeneral()
{
    static const QSet<QString> words{"and", "for", "from", "into", "the", "with", "your", "new"};
    return words;
}

// The words of a keyword that the shared-word rule counts.
QStringList contentWordsOf(const QString &keyword)
{
    QStringList words;
    for (const QString &word : wordsOf(keyword))
        if (word.size() >= 3 && !wordsTooGeneral().contains(word) && !words.contains(word))
            words << word;
    return words;
}

// A keyword as a run of words, each with its singular and plural.
struct KeywordPattern
{
    QString keyword;
    std::vector<QSet<QString>> words;
};

KeywordPattern patternOf(const QString &keyword)
{
    KeywordPattern pattern{keyword, {}};
    for (const QString &word : wordsOf(keyword))
        pattern.words.push_back(formsOf(word));
    return pattern;
}

bool standsIn(const KeywordPattern &pattern, const QStringList &text)
{
    const qsizetype length = static_cast<qsizetype>(pattern.words.size());
    if (length == 0)
        return false;
    for (qsizetype start = 0; start + length <= text.size(); ++start) {
        qsizetype matched = 0;
        while (matched < length && pattern.words[static_cast<std::size_t>(matched)].contains(text[start + matched]))
            ++matched;
        if (matched == length)
            return true;
    }
    return false;
}

struct OwnedPattern
{
    const CardEntry *card;
    KeywordPattern pattern;
    bool core;
};

std::vector<OwnedPattern> patternsOf(const Deck &deck)
{
    std::vector<OwnedPattern> patterns;
    for (const CardEntry &card : deck)
        for (int k = 0; k < card.keywords.size(); ++k)
            patterns.push_back({&card, patternOf(card.keywords[k]), k < coreKeywords});
    return patterns;
}

void checkDescription(const CardEntry &card, const char *field, const QString &text,
                      const std::vector<OwnedPattern> &patterns, QStringList &problems)
{
    const QStringList words = wordsOf(text);
    for (const OwnedPattern &owned : patterns) {
        if (owned.card == &card || !(owned.core || owned.card->group == card.group))
            continue;
        if (standsIn(owned.pattern, words))
            problems << QStringLiteral("%1: the %2 description contains \"%3\", a %4keyword of %5%6")
                            .arg(cardLabel(card), QLatin1String(field), owned.pattern.keyword,
                                 owned.core ? QStringLiteral("core ") : QString(), cardLabel(*owned.card),
                                 owned.core ? QString() : QStringLiteral(" of the same group"));
    }
}

struct WordOwner
{
    const CardEntry *card;
    QString keyword;
};

void checkSharedWords(const Deck &deck, QStringList &problems)
{
    QHash<int, QHash<QString, WordOwner>> owners; // by group, then by word
    for (const CardEntry &card : deck) {
        QHash<QString, WordOwner> &group = owners[card.group];
        for (const QString &keyword : card.keywords) {
            for (const QString &word : contentWordsOf(keyword)) {
                for (const QString &form : formsOf(word)) {
                    const auto owner = group.constFind(form);
                    // The same keyword twice is reported as such, not once more here.
                    if (owner == group.constEnd() || owner->card == &card
                        || owner->keyword.simplified().toCaseFolded() == keyword.simplified().toCaseFolded())
                        continue;
                    problems << QStringLiteral("%1: keyword \"%2\" shares \"%3\" with \"%4\" of %5 in the same group")
                                    .arg(cardLabel(card), keyword, word, owner->keyword, cardLabel(*owner->card));
                    break;
                }
                if (!group.contains(word))
                    group.insert(word, {&card, keyword});
            }
        }
    }
}

} // namespace

QStringList keywordOverlapProblems(const Deck &deck)
{
    QStringList problems;
    const std::vector<OwnedPattern> patterns = patternsOf(deck);
    for (const CardEntry &card : deck) {
        checkDescription(card, "upright", card.upright, patterns, problems);
        checkDescription(card, "reversed", card.reversed, patterns, problems);
    }
    checkSharedWords(deck, problems);
    return problems;
}
