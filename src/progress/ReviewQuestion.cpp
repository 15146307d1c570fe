// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewQuestion.h"

#include "common/RandomSource.h"

#include <algorithm>

namespace {

// The options gathered so far; a text is taken once, compared without case or outer spaces.
class OptionPool
{
public:
    // Compares by the trimmed, case-folded form, so "Sword " and "sword" count as one option. It
    // does a linear search over keys_.
    bool has(const QString &text) const
    {
        const QString key = text.trimmed().toCaseFolded();
        return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
    }
    // Refuses blank text and any text already present. On success keys_, texts_ and cards_ each
    // grow by one, so index i in all three describes the same option.
    bool add(const QString &text, int cardId)
    {
        if (text.trimmed().isEmpty() || has(text))
            return false;
        keys_ << text.trimmed().toCaseFolded();
        texts_ << text.trimmed();
        cards_.push_back(cardId);
        return true;
    }
    int size() const { return static_cast<int>(texts_.size()); }

    // The options in a random order, with the positions of the first `rightCount` of them.
    ReviewQuestion shuffled(const ItemKey &item, int rightCount, RandomSource &random) const
    {
        // order starts as 0..size()-1 in add order and is shuffled in place.
        std::vector<int> order(static_cast<std::size_t>(size()));
        for (int i = 0; i < size(); ++i)
            order[static_cast<std::size_t>(i)] = i;
        // Walks from the last slot down; slot i swaps with the index that random.below(i + 1)
        // gives.
        for (int i = size() - 1; i > 0; --i)
            std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(random.below(i + 1))]);
        ReviewQuestion question;
        question.item = item;
        for (int place = 0; place < size(); ++place) {
            const int from = order[static_cast<std::size_t>(place)];
            question.options << texts_[from];
            question.optionCards.push_back(cards_[static_cast<std::size_t>(from)]);
            // from is the option's index in add order. Callers add the right options first, so
            // from < rightCount marks them, and place records where each now stands. E.g.
            // rightCount 1 and order {2,0,1} put the right option at place 1.
            if (from < rightCount)
                question.rightOptions.push_back(place);
        }
        return question;
    }

private:
    // keys_ holds the comparison form, texts_ the trimmed text shown and cards_ the card each came
    // from.
    QStringList keys_;
    QStringList texts_;
    std::vector<int> cards_;
};

// Candidates drawn without repeats, in a random order.
template <typename T>
std::vector<T> inRandomOrder(std::vector<T> items, RandomSource &random)
{
    // items is taken by value, so the caller's vector is left as it was; the walk is the same one
    // shuffled() uses.
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i)
        std::swap(items[static_cast<std::size_t>(i)], items[static_cast<std::size_t>(random.below(i + 1))]);
    return items;
}

} // namespace

bool ReviewQuestion::isRight(int option) const
{
    return std::find(rightOptions.begin(), rightOptions.end(), option) != rightOptions.end();
}

// Every side but Reversed gives the upright text. descriptionQuestion returns before calling this
// for a keywords item.
QString descriptionOf(const CatalogueCard &card, CardSide side)
{
    return side == CardSide::Reversed ? card.reversed : card.upright;
}

std::optional<ReviewQuestion> descriptionQuestion(const CardCatalogue &deck, const ItemKey &item, int optionCount,
                                                  const std::vector<int> &confused, RandomSource &random)
{
    const CatalogueCard *card = deck.card(item.cardId);
    if (!card || item.side == CardSide::Keywords)
        return std::nullopt;
    OptionPool pool;
    // Adds the card's own description first, so it is option 0, the one shuffled() marks right. An
    // empty description makes add() refuse it, and then no question is built.
    if (!pool.add(descriptionOf(*card, item.side), card->id))
        return std::nullopt;
    // At least one wrong option is sought even when optionCount is 1 or less; e.g. optionCount 3
    // gives wrongWanted 2.
    const int wrongWanted = std::max(optionCount - 1, 1);
    // Confused cards fill at most half the wrong options, rounded down: 2 wanted allows 1, 6
    // allows 3, 1 allows none. pool.size() - 1 counts the wrong options already taken. A blank or
    // repeated description is skipped, and the loop goes on.
    for (const int other : confused) {
        if (pool.size() - 1 >= wrongWanted / 2)
            break;
        if (const CatalogueCard *mistaken = deck.card(other); mistaken && mistaken->id != card->id)
            pool.add(descriptionOf(*mistaken, item.side), mistaken->id);
    }
    // The other wrong options come from the whole deck in random order, skipping the card itself.
    // Texts equal to one already taken are dropped, so a deck with few distinct descriptions gives
    // fewer options.
    for (const int other : inRandomOrder(deck.ids(), random)) {
        if (pool.size() - 1 >= wrongWanted)
            break;
        if (other != card->id)
            pool.add(descriptionOf(*deck.card(other), item.side), other);
    }
    // With no wrong option there is nothing to choose between.
    if (pool.size() < 2)
        return std::nullopt;
    return pool.shuffled(item, 1, random);
}

std::optional<ReviewQuestion> keywordQuestion(const CardCatalogue &deck, const ItemKey &item, int toFind,
                                              RandomSource &random)
{
    const CatalogueCard *card = deck.card(item.cardId);
    if (!card)
        return std::nullopt;
    OptionPool pool;
    // Takes up to toFind distinct own keywords in the card's order. Blank or repeated keywords are
    // refused by add() and don't count toward toFind.
    for (const QString &keyword : card->keywords)
        if (pool.size() < toFind)
            pool.add(keyword, card->id);
    const int own = pool.size();
    if (own == 0)
        return std::nullopt;
    // Keywords of other cards that are also one of this card's keywords are never offered as wrong.
    OptionPool allOwn;
    for (const QString &keyword : card->keywords)
        allOwn.add(keyword, card->id);
    // Every (card, keyword index) pair of the other cards is listed, so a keyword is drawn as an
    // entry rather than through its card.
    std::vector<std::pair<int, int>> others; // card, keyword index
    for (const CatalogueCard &other : deck.cards())
        if (other.id != card->id)
            for (int k = 0; k < other.keywords.size(); ++k)
                others.emplace_back(other.id, k);
    for (const auto &[otherId, k] : inRandomOrder(others, random)) {
        // Stops once the wrong keywords equal the own ones in number, for 2 * own options in all;
        // e.g. 3 own keywords bring at most 3 wrong.
        if (pool.size() >= 2 * own)
            break;
        const QString &keyword = deck.card(otherId)->keywords[k];
        if (!allOwn.has(keyword))
            pool.add(keyword, otherId);
    }
    // No wrong keyword was found: every other keyword was blank, repeated or one of this card's
    // own.
    if (pool.size() == own)
        return std::nullopt;
    // The first `own` options added are the right ones.
    return pool.shuffled(item, own, random);
}
