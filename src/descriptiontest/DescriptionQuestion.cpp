// SPDX-License-Identifier: GPL-3.0-or-later
#include "DescriptionQuestion.h"

#include "carddata/CardDatabase.h"
#include "common/RandomSource.h"

OptionRange optionRangeForLevel(std::optional<int> level)
{
    // No level and level 0 give three options (0..2), level 1 gives five, and any other level, a
    // negative one included, gives seven.
    if (!level || *level == 0)
        return {0, 2};
    if (*level == 1)
        return {0, 4};
    return {0, 6};
}

int drawCorrectOption(const OptionRange &range, RandomSource &random)
{
    // below() returns 0..count-1, so the result lies from low on; for a count of 3, a draw of 0.7
    // gives int(2.1) = 2, which is option low + 2.
    return range.low + random.below(range.count());
}

int DescriptionQuestion::scoringOption() const
{
    // A correct option outside the range, or one whose caption is missing or empty, scores
    // nothing; -1 stands for no option.
    if (!range.contains(correctOption))
        return -1;
    const auto &own = captions[static_cast<std::size_t>(correctOption)];
    return own && !own->isEmpty() ? correctOption : -1;
}

namespace {

// Rows of the card set, counted from 1, that hold a card other than cardId.
std::vector<qint32> otherRows(Recordset &cardSet, qint32 cardId)
{
    std::vector<qint32> rows;
    // The filter is cleared so every record is counted; an unknown count reads as 0 and yields no
    // rows.
    cardSet.clearFilter();
    const int rowCount = cardSet.RecordCount().value_or(0);
    cardSet.MoveFirst();
    // The row number and the cursor advance together, so the ID read belongs to the record at that
    // row.
    for (int row = 1; row <= rowCount; ++row) {
        if (cardSet.number(QStringLiteral("ID")) != cardId)
            rows.push_back(row);
        cardSet.MoveNext();
    }
    return rows;
}

std::optional<QString> textOfRow(Recordset &cardSet, qint32 row, const QString &field)
{
    cardSet.clearFilter();
    // Rows count from 1, so row n is reached by n - 1 steps from the first record; a failed move
    // gives no text.
    if (!cardSet.MoveFirst() || !cardSet.Move(row - 1))
        return std::nullopt;
    return cardSet.text(field);
}

std::optional<QString> textOfCard(Recordset &cardSet, qint32 cardId, const QString &field)
{
    // A card whose filter cannot be set gives no text.
    if (!cardSet.setFilterId(cardId))
        return std::nullopt;
    return cardSet.text(field);
}

} // namespace

DescriptionQuestion composeDescriptionQuestion(Recordset &cardSet, qint32 cardId, bool reversed,
                                               const OptionRange &range, RandomSource &random)
{
    DescriptionQuestion question;
    question.range = range;
    // The correct slot is drawn before the rows, so the same seed gives the same question back;
    // changing the order of the draws changes every question.
    question.correctOption = drawCorrectOption(range, random);

    // Each wrong option takes a row of its own, drawn among the rows still free.
    std::vector<qint32> freeRows = otherRows(cardSet, cardId);
    // Indexed from range.low with one entry per option; -1 stays for the correct option and for
    // any option left without a row when there are fewer other cards than wrong options.
    question.wrongRecords.assign(static_cast<std::size_t>(range.count()), -1);
    for (int i = range.low; i <= range.high; ++i) {
        if (i == question.correctOption || freeRows.empty())
            continue;
        const auto pick = freeRows.begin() + random.below(static_cast<int>(freeRows.size()));
        question.wrongRecords[static_cast<std::size_t>(i - range.low)] = *pick;
        // Removing the picked row keeps two wrong options from sharing a row.
        freeRows.erase(pick);
    }

    const QString field = meaningField(reversed);
    for (int i = range.low; i <= range.high; ++i) {
        const qint32 row = question.wrongRecords[static_cast<std::size_t>(i - range.low)];
        auto &caption = question.captions[static_cast<std::size_t>(i)];
        // The correct option takes the card's own text and a wrong one with a row takes that row's
        // text; one left without a row gets an empty caption, unlike options outside the range,
        // which stay nullopt.
        if (i == question.correctOption)
            caption = textOfCard(cardSet, cardId, field);
        else if (row > 0)
            caption = textOfRow(cardSet, row, field);
        else
            caption = QString();
    }
    question.cardName = textOfCard(cardSet, cardId, QStringLiteral("Name"));
    // The filter left by textOfCard is lifted, so the card set is handed back unfiltered.
    cardSet.clearFilter();
    return question;
}
