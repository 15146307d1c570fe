// SPDX-License-Identifier: GPL-3.0-or-later
#include "BothMeaningsRun.h"

#include "TestChoices.h"
#include "carddata/CardDatabase.h"
#include "common/CardList.h"
#include "testsetup/TestState.h"

namespace {

// Gives the card arrays the bounds 0..CardTotal (the answers 0..2 * CardTotal), keeping their contents.
void sizeCardArrays(CardList &cardList, TestState &test)
{
    const std::size_t cards = static_cast<std::size_t>(cardList.CardTotal) + 1;
    cardList.CardIDs.resize(cards);
    test.CardNames.resize(cards);
    test.CardNormalMeanings.resize(cards);
    test.CardReversedMeanings.resize(cards);
    test.ChosenAnswers.resize(2 * static_cast<std::size_t>(cardList.CardTotal) + 1);
}

void storeChosenCard(const Recordset &row, CardList &cardList, TestState &test)
{
    const std::size_t slot = static_cast<std::size_t>(cardList.CardCount);
    if (slot >= cardList.CardIDs.size())
        return; // a database with more cards in the group than the deck has
    if (const auto id = row.number(QStringLiteral("ID")))
        cardList.CardIDs[slot] = static_cast<qint16>(*id);
    if (const auto name = row.text(QStringLiteral("Name")))
        test.CardNames[slot] = *name;
    if (const auto normal = row.text(meaningField(false)))
        test.CardNormalMeanings[slot] = *normal;
    if (const auto reversed = row.text(meaningField(true)))
        test.CardReversedMeanings[slot] = *reversed;
    ++cardList.CardCount;
}

void storeOtherMeanings(const Recordset &row, TestState &test)
{
    if (test.OtherMeaningCount > 6)
        return;
    const std::size_t slot = static_cast<std::size_t>(test.OtherMeaningCount);
    if (const auto normal = row.text(meaningField(false)))
        test.OtherNormalMeanings[slot] = *normal;
    if (const auto reversed = row.text(meaningField(true)))
        test.OtherReversedMeanings[slot] = *reversed;
    ++test.OtherMeaningCount;
}

void collectGroup(int group, CardData &cards, CardList &cardList, TestState &test)
{
    OpenConnection(cards.cnCards, cards.databasePath);
    OpenRecordset(cards.rsCards, cards.cnCards, CardQueries::AllCards);
    Recordset &rows = *cards.rsCards;
    rows.MoveFirst();
    for (; !rows.atEnd(); rows.MoveNext()) {
        const auto rowGroup = rows.number(QStringLiteral("Group"));
        if (!rowGroup)
            continue;
        if (*rowGroup == group)
            storeChosenCard(rows, cardList, test);
        else
            storeOtherMeanings(rows, test);
    }
    cards.releaseCards();
}

} // namespace

void eraseBothMeaningsArrays(CardList &cardList, TestState &test)
{
    cardList.CardIDs.clear();
    test.CardNames.clear();
    test.CardNormalMeanings.clear();
    test.CardReversedMeanings.clear();
    test.ChosenAnswers.clear();
}

void prepareBothMeaningsRun(const SettingsStore &store, CardData &cards, CardList &cardList, TestState &test)
{
    cardList.CardCount = 0;
    if (testChoiceIsOne(store, QStringLiteral("Major"))) {
        cardList.CardTotal = MajorArcanaCards;
        eraseBothMeaningsArrays(cardList, test);
        sizeCardArrays(cardList, test);
        collectGroup(0, cards, cardList, test);
    } else {
        cardList.CardTotal = 0;
    }

    if (!testChoiceIsOne(store, QStringLiteral("Minor")))
        return;
    for (const SuitInRun &suit : SuitsInRunOrder) {
        if (!testChoiceIsOne(store, QString::fromLatin1(suit.key)))
            continue;
        cardList.CardTotal = static_cast<qint16>(cardList.CardTotal + SuitCards);
        sizeCardArrays(cardList, test);
        collectGroup(suit.group, cards, cardList, test);
    }
}
