// SPDX-License-Identifier: GPL-3.0-or-later
#include "GuideRules.h"

#include "WritingRules.h"

#include <QSet>
#include <set>

namespace {

// Words are counted by splitting on single spaces and skipping empty parts, so runs of spaces do
// not add words. side only names the line in the message.
void checkCoreLine(const QString &label, const char *side, const QString &line, QStringList &problems)
{
    const qsizetype words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    if (words == 0)
        problems << QStringLiteral("%1: the %2 core line is empty").arg(label, QLatin1String(side));
    else if (words > GuideShape::coreWordLimit)
        problems << QStringLiteral("%1: the %2 core line has %3 words; at most %4 fit one line")
                        .arg(label, QLatin1String(side))
                        .arg(words)
                        .arg(GuideShape::coreWordLimit);
}

// A deck card with no guide entry is reported once, and its other guide checks are skipped.
void checkCards(const Deck &deck, const Guide &guide, QStringList &problems)
{
    for (const CardEntry &card : deck) {
        const QString label = cardLabel(card);
        const auto found = guide.cards.find(card.id);
        if (found == guide.cards.end()) {
            problems << QStringLiteral("%1 has no entry in the guide").arg(label);
            continue;
        }
        const GuideCard &entry = found->second;
        checkCoreLine(label, "upright", entry.core, problems);
        checkCoreLine(label, "reversed", entry.coreReversed, problems);
        if (entry.reversedKeywords.size() != DeckShape::keywordsPerCard)
            problems << QStringLiteral("%1 has %2 reversed keywords; every card needs exactly %3")
                            .arg(label)
                            .arg(entry.reversedKeywords.size())
                            .arg(DeckShape::keywordsPerCard);
        // seen starts with the card's upright keywords, simplified and case-folded. A reversed
        // keyword such as " hope " therefore clashes with an upright "Hope" on the same card.
        QSet<QString> seen;
        for (const QString &keyword : card.keywords)
            seen << keyword.simplified().toCaseFolded();
        for (const QString &keyword : entry.reversedKeywords) {
            const QString key = keyword.simplified().toCaseFolded();
            if (key.isEmpty())
                problems << QStringLiteral("%1: a reversed keyword is empty").arg(label);
            else if (seen.contains(key))
                problems << QStringLiteral("%1: the reversed keyword \"%2\" appears twice on the card").arg(label, keyword);
            // Empty keys go into seen too. A second empty keyword is still reported as empty,
            // because the empty test comes first.
            seen << key;
        }
        // Only Major Arcana cards must have an astrological attribution.
        if (card.group == DeckShape::majorGroup && entry.astrology.isEmpty())
            problems << QStringLiteral("%1 has no astrological attribution").arg(label);
    }
    // The range 1 to the deck's size holds the deck's IDs only when they run in order, as
    // validateDeck requires.
    for (const auto &[id, entry] : guide.cards)
        if (id < 1 || id > static_cast<int>(deck.size()))
            problems << QStringLiteral("the guide describes card %1, which the deck does not have").arg(id);
}

// The reversed keywords are judged by the upright keywords' rules, over both lists at once:
// a reversed keyword must not repeat any keyword of any card, upright or reversed, nor keep
// company with another card's texts and keywords as an upright one may not. The deck itself
// has passed these rules already, so every problem found here is one of a reversed keyword.
void checkReversedKeywords(const Deck &deck, const Guide &guide, QStringList &problems)
{
    // A copy is used so the caller's deck is left unchanged. A card with no guide entry keeps only
    // its upright keywords; checkCards has already reported it.
    Deck both = deck;
    for (CardEntry &card : both) {
        const auto found = guide.cards.find(card.id);
        if (found != guide.cards.end())
            card.keywords += found->second.reversedKeywords;
    }
    problems += writingRuleProblems(both);
}

void checkSuitsAndRanks(const Guide &guide, QStringList &problems)
{
    std::set<int> groups;
    for (const GuideSuit &suit : guide.suits) {
        // Short-circuiting means an out-of-range group is never inserted, so the count below
        // counts only distinct groups from 1 to suitCount. A repeat is reported with the same
        // message as a bad range.
        if (suit.group < 1 || suit.group > GuideShape::suitCount || !groups.insert(suit.group).second)
            problems << QStringLiteral("suit group %1 is not one of 1 to 4, or is described twice").arg(suit.group);
        if (suit.suit.isEmpty() || suit.element.isEmpty() || suit.area.isEmpty())
            problems << QStringLiteral("suit group %1 needs a name, an element and an area of life").arg(suit.group);
    }
    if (static_cast<int>(groups.size()) != GuideShape::suitCount)
        problems << QStringLiteral("the guide describes %1 suits; it needs all four").arg(groups.size());

    std::set<int> ranks;
    for (const GuideRank &rank : guide.ranks) {
        // The same scheme as for suits: a rank is inserted only if it lies from 0 to rankCount -
        // 1, and a repeat fails the insert and is reported.
        if (rank.rank < 0 || rank.rank >= GuideShape::rankCount || !ranks.insert(rank.rank).second)
            problems << QStringLiteral("rank %1 is not one of 0 (Ace) to 13 (King), or is described twice").arg(rank.rank);
        if (rank.name.isEmpty() || rank.meaning.isEmpty())
            problems << QStringLiteral("rank %1 needs a name and a meaning").arg(rank.rank);
        // A rank number at or beyond firstCourtRank must name an element.
        if (rank.rank >= GuideShape::firstCourtRank && rank.element.isEmpty())
            problems << QStringLiteral("the court rank %1 has no element").arg(rank.name);
    }
    if (static_cast<int>(ranks.size()) != GuideShape::rankCount)
        problems << QStringLiteral("the guide describes %1 ranks; it needs Ace to King, all fourteen").arg(ranks.size());
}

void checkConfusions(const Deck &deck, const Guide &guide, QStringList &problems)
{
    const int cardCount = static_cast<int>(deck.size());
    std::set<std::pair<int, int>> pairs;
    QSet<int> paired;
    for (const GuideConfusion &pair : guide.confusions) {
        // Sorting the pair with minmax makes (3, 7) and (7, 3) the same key, so the second of them
        // is reported as listed twice.
        const auto ordered = std::minmax(pair.first, pair.second);
        const QString where = QStringLiteral("the confusable pair %1 and %2").arg(pair.first).arg(pair.second);
        // Only the first of these three faults is reported for a pair. The missing-difference
        // check below runs for every pair regardless.
        if (pair.first < 1 || pair.second < 1 || pair.first > cardCount || pair.second > cardCount)
            problems << QStringLiteral("%1 names a card the deck does not have").arg(where);
        else if (pair.first == pair.second)
            problems << QStringLiteral("%1 names one card twice").arg(where);
        else if (!pairs.insert(ordered).second)
            problems << QStringLiteral("%1 is listed twice").arg(where);
        if (pair.difference.isEmpty())
            problems << QStringLiteral("%1 does not say how to tell them apart").arg(where);
        // Both cards are marked as paired even when the pair itself was faulty.
        paired << pair.first << pair.second;
    }
    // Each card must appear in at least one pair.
    for (const CardEntry &card : deck)
        if (!paired.contains(card.id))
            problems << QStringLiteral("%1 is in no confusable pair").arg(cardLabel(card));
}

void checkPages(const Guide &guide, QStringList &problems)
{
    QSet<QString> keys;
    for (const GuidePage &page : guide.pages) {
        // An empty paragraph anywhere in the page fails this check, along with a missing key,
        // title or paragraph list.
        if (page.key.isEmpty() || page.title.isEmpty() || page.paragraphs.isEmpty() || page.paragraphs.contains(QString()))
            problems << QStringLiteral("the page \"%1\" needs a key, a title and paragraphs of text").arg(page.title);
        // Empty keys are stored too, so two pages without keys also report their key as used
        // twice.
        if (keys.contains(page.key))
            problems << QStringLiteral("the page key \"%1\" is used twice").arg(page.key);
        keys << page.key;
    }
}

} // namespace

// All five checks always run, and their messages come out in this order. An empty list means no
// problem was found.
QStringList guideProblems(const Deck &deck, const Guide &guide)
{
    QStringList problems;
    checkCards(deck, guide, problems);
    checkReversedKeywords(deck, guide, problems);
    checkSuitsAndRanks(guide, problems);
    checkConfusions(deck, guide, problems);
    checkPages(guide, problems);
    return problems;
}
