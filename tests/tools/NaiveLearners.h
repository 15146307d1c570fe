// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextWords.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// Learners who know nothing of the cards and pick a description by a surface cue alone. A fair
// description test leaves them near chance. The options are drawn as the description test
// draws them over the whole deck: the asked card's own text and k - 1 texts (same meaning,
// upright or reversed) of other cards, each set of k - 1 equally likely.
namespace NaiveLearners {

struct Text
{
    int group = 0; // 0 Major Arcana, 1 Cups, 2 Wands, 3 Pentacles, 4 Swords
    QString text;
};

// How much a learner likes an option when asked about a card of the given group; it picks
// the option it likes most, and among equal ones at random.
using Liking = std::function<double(int askedGroup, const Text &option)>;

inline double binomial(int n, int k)
{
    if (k < 0 || k > n)
        return 0;
    double result = 1;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}

// The exact expected share of right answers when every card of the deck is asked once with
// the given number of options, averaged over every way to draw the wrong options.
inline double expectedAccuracy(const std::vector<Text> &deck, int options, const Liking &liking)
{
    const int others = static_cast<int>(deck.size()) - 1;
    const int wrong = options - 1;
    double total = 0;
    for (std::size_t asked = 0; asked < deck.size(); ++asked) {
        const int group = deck[asked].group;
        const double own = liking(group, deck[asked]);
        int tied = 0;
        int below = 0;
        for (std::size_t other = 0; other < deck.size(); ++other) {
            if (other == asked)
                continue;
            const double score = liking(group, deck[other]);
            tied += score == own;
            below += score < own;
        }
        // Right when no wrong option is liked more, and then with one chance in (1 + ties).
        double right = 0;
        for (int ties = 0; ties <= std::min(tied, wrong); ++ties)
            right += binomial(tied, ties) * binomial(below, wrong - ties) / (1 + ties);
        total += right / binomial(others, wrong);
    }
    return total / static_cast<double>(deck.size());
}

// What each suit is about, in the words of a first page on tarot: two such pages, so that the
// deck is not written against one list. Each suit's line holds fifteen words; a word counts
// with its plural.
using SuitDomains = std::array<QStringList, 5>; // by group; the Major Arcana have none

inline const std::array<SuitDomains, 2> &suitDomainReadings()
{
    static const std::array<SuitDomains, 2> readings{
        SuitDomains{
            QStringList{},
            QStringList{"feeling", "love", "heart", "romance", "friendship", "family", "affection", "tear", "comfort",
                        "dream", "intuition", "tenderness", "joy", "sorrow", "emotion"},
            QStringList{"energy", "passion", "action", "ambition", "drive", "courage", "adventure", "enthusiasm",
                        "creativity", "spark", "daring", "excitement", "inspiration", "competition", "boldness"},
            QStringList{"money", "work", "job", "wealth", "health", "body", "home", "property", "saving", "budget",
                        "business", "career", "income", "security", "craft"},
            QStringList{"thought", "mind", "truth", "conflict", "word", "argument", "decision", "clarity", "logic",
                        "reason", "honesty", "pain", "worry", "idea", "fear"},
        },
        SuitDomains{
            QStringList{},
            QStringList{"relationship", "partner", "love", "feeling", "emotion", "heart", "friend", "family", "romance",
                        "care", "kindness", "happiness", "intimacy", "bond", "mood"},
            QStringList{"energy", "passion", "drive", "ambition", "venture", "project", "plan", "bold", "eager", "speed",
                        "action", "start", "adventure", "creative", "travel"},
            QStringList{"money", "work", "job", "career", "finance", "cash", "business", "home", "health", "body",
                        "saving", "effort", "practical", "steady", "skill"},
            QStringList{"thought", "mind", "idea", "decision", "choice", "conflict", "quarrel", "truth", "fact", "word",
                        "speech", "clarity", "harsh", "reason", "worry"},
        },
    };
    return readings;
}

inline int suitWordsIn(const QString &text, const QStringList &domain)
{
    QSet<QString> forms;
    for (const QString &word : domain)
        forms.unite(formsOf(word));
    int count = 0;
    for (const QString &word : wordsOf(text))
        count += forms.contains(word);
    return count;
}

// Knows each suit's domain: picks the option richest in the asked suit's words, and for a
// card of the Major Arcana the option poorest in words of any suit.
inline Liking suitWordLiking(const SuitDomains &domains)
{
    return [domains](int askedGroup, const Text &option) {
        if (askedGroup != 0)
            return double(suitWordsIn(option.text, domains[static_cast<std::size_t>(askedGroup)]));
        int any = 0;
        for (std::size_t suit = 1; suit < domains.size(); ++suit)
            any += suitWordsIn(option.text, domains[suit]);
        return -double(any);
    };
}

inline int wordCount(const QString &text)
{
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return static_cast<int>(text.split(space, Qt::SkipEmptyParts).size());
}

// Knows each group's mean text length in the deck: picks the option closest to it.
inline Liking lengthLiking(const std::vector<Text> &deck)
{
    std::array<double, 5> sum{};
    std::array<int, 5> count{};
    for (const Text &text : deck) {
        sum[static_cast<std::size_t>(text.group)] += wordCount(text.text);
        ++count[static_cast<std::size_t>(text.group)];
    }
    std::array<double, 5> typical{};
    for (std::size_t group = 0; group < typical.size(); ++group)
        typical[group] = count[group] > 0 ? sum[group] / count[group] : 0;
    return [typical](int askedGroup, const Text &option) {
        return -std::abs(wordCount(option.text) - typical[static_cast<std::size_t>(askedGroup)]);
    };
}

} // namespace NaiveLearners
