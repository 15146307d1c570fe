// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardCatalogue.h"
#include "ItemSchedule.h"

#include <QStringList>
#include <optional>
#include <vector>

class RandomSource;

// One question of a review. An upright or reversed item asks for the card's description
// among others; a keywords item asks to find the card's own keywords among others. Every
// option is a text the deck holds, none empty, none equal to another.
struct ReviewQuestion
{
    ItemKey item;
    bool isNew = false; // shown first as a flash card
    QStringList options;
    // Description questions: the card each option describes. Keyword questions: the card
    // each keyword belongs to.
    std::vector<int> optionCards;
    // The options that are right: one description, or the card's own keywords.
    std::vector<int> rightOptions;

    bool isKeywords() const { return item.side == CardSide::Keywords; }
    int toFind() const { return static_cast<int>(rightOptions.size()); }
    bool isRight(int option) const;
};

// A description question with `optionCount` options in all (fewer when the deck has fewer
// distinct descriptions). Half of the wrong ones, where there are enough, come from
// `confused`, the cards the learner took for this one before; the rest from the whole deck.
// None when the card is unknown or its description is empty.
std::optional<ReviewQuestion> descriptionQuestion(const CardCatalogue &deck, const ItemKey &item, int optionCount,
                                                  const std::vector<int> &confused, RandomSource &random);

// A keyword question: `toFind` of the card's own keywords (all it has, when fewer) among as
// many keywords of other cards. None when the card is unknown or has no keywords.
std::optional<ReviewQuestion> keywordQuestion(const CardCatalogue &deck, const ItemKey &item, int toFind,
                                              RandomSource &random);

// The text a description option shows for a card and side.
QString descriptionOf(const CatalogueCard &card, CardSide side);
