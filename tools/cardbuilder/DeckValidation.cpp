// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeckValidation.h"

#include <QSet>

namespace {

// Each field is trimmed before the test, so a field holding only spaces counts as empty. Each
// empty field adds its own message, so a card with all three fields blank adds three.
void checkTexts(const CardEntry &card, QStringList &problems)
{
    const QString label = cardLabel(card);
    if (card.name.trimmed().isEmpty())
        problems << QStringLiteral("%1: the name is empty").arg(label);
    if (card.upright.trimmed().isEmpty())
        problems << QStringLiteral("%1: the upright description is empty").arg(label);
    if (card.reversed.trimmed().isEmpty())
        problems << QStringLiteral("%1: the reversed description is empty").arg(label);
}

void checkKeywords(const CardEntry &card, QStringList &problems)
{
    const QString label = cardLabel(card);
    // A wrong count is reported, but the loop below still checks every keyword the card does have.
    if (card.keywords.size() != DeckShape::keywordsPerCard)
        problems << QStringLiteral("%1 has %2 keywords; every card needs exactly %3")
                        .arg(label)
                        .arg(card.keywords.size())
                        .arg(DeckShape::keywordsPerCard);
    QSet<QString> seen;
    for (int k = 0; k < card.keywords.size(); ++k) {
        const QString keyword = card.keywords[k].trimmed();
        // An empty keyword is reported and never added to seen. Two empty keywords therefore give
        // two "empty" messages and no "appears twice" message.
        if (keyword.isEmpty()) {
            problems << QStringLiteral("%1: keyword %2 is empty").arg(label).arg(k + 1);
            continue;
        }
        // Compared without regard to case: "Hope" and "hope" would read as the same choice.
        const QString key = keyword.toCaseFolded();
        // The same keyword used three times adds two messages, because the key stays in seen after
        // its first use.
        if (seen.contains(key))
            problems << QStringLiteral("%1: keyword \"%2\" appears twice; a card's keywords must differ").arg(label, keyword);
        seen.insert(key);
    }
}

void checkGroupSizes(const Deck &deck, QStringList &problems)
{
    // Counts start at zero. A card with an out-of-range group is not counted, so some group also
    // comes up short and is reported below.
    int counts[DeckShape::groupCount] = {};
    for (const CardEntry &card : deck) {
        if (card.group < 0 || card.group >= DeckShape::groupCount)
            problems << QStringLiteral("%1: group %2 is not one of 0 (Major Arcana) to 4 (Swords)")
                            .arg(cardLabel(card))
                            .arg(card.group);
        else
            ++counts[card.group];
    }
    // Groups whose count is right add nothing. A deck of 78 cards with one Wands card moved to
    // Cups reports two problems: Wands with 13 and Cups with 15.
    for (int group = 0; group < DeckShape::groupCount; ++group) {
        if (counts[group] != DeckShape::cardsInGroup(group))
            problems << QStringLiteral("%1 has %2 cards; the deck needs 22 Major Arcana and 14 cards of each suit")
                            .arg(DeckShape::groupName(group))
                            .arg(counts[group]);
    }
}

} // namespace

// Every rule is checked and all messages are collected in the order found, rather than stopping at
// the first broken rule.
QStringList validateDeck(const Deck &deck)
{
    QStringList problems;
    if (static_cast<int>(deck.size()) != DeckShape::cardCount)
        problems << QStringLiteral("the deck has %1 cards; it needs exactly %2")
                        .arg(deck.size())
                        .arg(DeckShape::cardCount);
    // Each ID is matched against its position, so index 0 must hold ID 1. If card 5 is missing,
    // cards 6 to 78 stand in places 5 to 77, and each of them is reported.
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (deck[i].id != expected)
            problems << QStringLiteral("%1 stands in place %2: IDs must run from 1 to %3 in order, "
                                       "so that the keywords of card c are numbered (c - 1) * 7 + 1 to (c - 1) * 7 + 7")
                            .arg(cardLabel(deck[i]))
                            .arg(expected)
                            .arg(DeckShape::cardCount);
        // Texts and keywords are still checked for a card whose ID is out of place.
        checkTexts(deck[i], problems);
        checkKeywords(deck[i], problems);
    }
    // Group sizes are counted over the whole deck after the per-card checks.
    checkGroupSizes(deck, problems);
    return problems;
}
