// SPDX-License-Identifier: GPL-3.0-or-later
#include "BothMeaningsRun.h"

#include "TestChoices.h"
#include "carddata/CardDatabase.h"
#include "carddata/CardRows.h"
#include "common/CardList.h"
#include "testsetup/TestState.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace {

// Two questions per card must still count in the run's 16-bit question numbers.
constexpr std::size_t maxCardsInRun = std::numeric_limits<qint16>::max() / 2;

// Gives the card arrays the bounds 0..CardTotal (the answers 0..2 * CardTotal).
void sizeCardArrays(CardList &cardList, TestState &test)
{
    const std::size_t cards = static_cast<std::size_t>(cardList.CardTotal) + 1;
    cardList.CardIDs.resize(cards);
    test.CardNames.resize(cards);
    test.CardNormalMeanings.resize(cards);
    test.CardReversedMeanings.resize(cards);
    test.ChosenAnswers.resize(2 * static_cast<std::size_t>(cardList.CardTotal) + 1);
}

QString textAtRow(Recordset &table, const CardRow &row, const QString &field)
{
    table.MoveFirst();
    table.Move(row.row);
    return table.text(field).value_or(QString());
}

void storeChosenCard(Recordset &table, const CardRow &row, CardList &cardList, TestState &test)
{
    const auto slot = static_cast<std::size_t>(cardList.CardCount);
    cardList.CardIDs[slot] = row.id;
    test.CardNames[slot] = textAtRow(table, row, QStringLiteral("Name"));
    test.CardNormalMeanings[slot] = textAtRow(table, row, meaningField(false));
    test.CardReversedMeanings[slot] = textAtRow(table, row, meaningField(true));
    ++cardList.CardCount;
}

// The wrong answers of the whole run: eight cards outside the chosen groups, and where
// there are fewer of those, chosen cards after them. A question about one of those
// chosen cards leaves its own row out and still has seven.
void fillWrongAnswerPool(Recordset &table, const std::vector<CardRow> &rows,
                         const std::function<bool(const CardRow &)> &chosen, TestState &test)
{
    std::vector<CardRow> pool;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(pool), [&](const CardRow &row) { return !chosen(row); });
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(pool), chosen);
    pool.resize(std::min(pool.size(), test.OtherCardIDs.size()));

    test.OtherMeaningCount = 0;
    for (const CardRow &row : pool) {
        const auto slot = static_cast<std::size_t>(test.OtherMeaningCount++);
        test.OtherCardIDs[slot] = row.id;
        test.OtherNormalMeanings[slot] = textAtRow(table, row, meaningField(false));
        test.OtherReversedMeanings[slot] = textAtRow(table, row, meaningField(true));
    }
}

// Whether a card belongs to one of the chosen groups.
std::function<bool(const CardRow &)> chosenCards(const SettingsStore &store)
{
    return [groups = chosenTestGroups(store)](const CardRow &row) {
        return std::find(groups.begin(), groups.end(), row.group) != groups.end();
    };
}

// The chosen cards in run order: the groups in the order the run takes them, each in table order.
std::vector<CardRow> rowsOfRun(const std::vector<CardRow> &rows, const SettingsStore &store)
{
    return rowsOfGroups(rows, chosenTestGroups(store));
}

} // namespace

QString textAt(const std::vector<QString> &texts, int index)
{
    return index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(index)] : QString();
}

bool bothMeaningsAnswerIsRight(const TestState &test, int question)
{
    const QString own = textAt(question % 2 ? test.CardReversedMeanings : test.CardNormalMeanings, question / 2);
    return !own.isEmpty() && textAt(test.ChosenAnswers, question) == own;
}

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
    OpenConnection(cards.cnCards, cards.databasePath);
    OpenRecordset(cards.rsCards, cards.cnCards, CardQueries::AllCards);
    Recordset &table = *cards.rsCards;
    const std::vector<CardRow> rows = readableCardRows(table);
    std::vector<CardRow> chosen = rowsOfRun(rows, store);
    chosen.resize(std::min(chosen.size(), maxCardsInRun));

    eraseBothMeaningsArrays(cardList, test);
    cardList.CardTotal = static_cast<qint16>(chosen.size());
    cardList.CardCount = 0;
    sizeCardArrays(cardList, test);
    for (const CardRow &row : chosen)
        storeChosenCard(table, row, cardList, test);
    fillWrongAnswerPool(table, rows, chosenCards(store), test);
    cards.releaseCards();
}
