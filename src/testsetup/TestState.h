// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/GrowingArray.h"

#include <QString>
#include <array>
#include <vector>

// The state both tests work through: the card set's query, the meaning flags, the
// question cycle with its answer arrays, and the arrays of the run over both meanings.
// The shared card list (CardIDs, CardTotal, CardCount) lives in CardList.
struct TestState
{
    // Query of the test's card set.
    QString TestQuery;

    // Meaning flags, written by the wizard's meaning options.
    bool ReverseOnly = false;
    bool NormalAndReverse = false;

    // Question cycle.
    bool FirstQuestion = false;
    qint32 QuestionNumber = 0;
    qint32 CurrentCardID = 0;
    bool QuestionReversed = false;
    LongArray AskedCardIDs;
    LongArray AnswerResults;
    GrowingArray<bool> ReversedFlags;
    qint32 CorrectCount = 0;

    // Keyword question.
    std::vector<qint32> CorrectKeywordSlots;
    qint32 LastCorrectSlot = 0;
    qint32 LastKeywordBox = 0;
    qint32 KeywordSlot = 0;

    // Description question.
    qint32 OptionLow = 0;
    qint32 OptionHigh = 0;
    qint32 CorrectOption = 0;
    std::vector<qint32> WrongRecords;

    // Run over both meanings.
    std::vector<QString> CardNames;
    std::vector<QString> CardNormalMeanings;
    std::vector<QString> CardReversedMeanings;
    std::array<qint32, 8> OtherCardIDs{};
    std::array<QString, 8> OtherNormalMeanings;
    std::array<QString, 8> OtherReversedMeanings;
    qint32 OtherMeaningCount = 0;
    std::vector<QString> ChosenAnswers;
    bool ReversePending = false;
    qint16 BothCardIndex = 0;
    qint16 BothQuestionCount = 0;
    qint16 BothReportIndex = 0;
    qint16 BothCorrectCount = 0;
};
