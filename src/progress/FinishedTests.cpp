// SPDX-License-Identifier: GPL-3.0-or-later
#include "FinishedTests.h"

#include "common/CardList.h"
#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"
#include "testsetup/BothMeaningsRun.h"
#include "testsetup/TestState.h"

#include <QRegularExpression>
#include <algorithm>

namespace {

// The level as the question builders read it back from their own state: 3, 5 or 7 options
// (or keywords to find) end at slot 2, 4 or 6.
int levelOfLastSlot(int lastSlot)
{
    // For example, slot 2 gives 2/2 - 1 = 0, slot 4 gives 1 and slot 6 gives 2. Any other slot is
    // clamped into 0 to 2.
    return qBound(0, lastSlot / 2 - 1, 2);
}

MeaningsAsked wizardMeaning(const TestState &test)
{
    // When both flags are set, the run over both meanings wins over "Reverse Meaning Only".
    if (test.NormalAndReverse)
        return MeaningsAsked::Both;
    return test.ReverseOnly ? MeaningsAsked::Reversed : MeaningsAsked::Upright;
}

FinishedTest testHeader(StudyKind kind, const TestState &test, const TestEnding &ending)
{
    FinishedTest finished;
    finished.kind = kind;
    finished.started = ending.started;
    finished.ended = ending.ended;
    finished.score = ending.scoreLine;
    finished.groups = groupsOfTestQuery(test.TestQuery);
    finished.meaning = wizardMeaning(test);
    return finished;
}

bool isOne(const SettingsStore &store, const char *key)
{
    // A choice counts as on only when its stored value reads as the number 1.
    return storedNumber(store.Get(Sections::Memorize, QString::fromLatin1(key))) == 1;
}

// The card of the run (or of its pool of other cards) whose description of that side is the
// chosen text; 0 when none is, or when the text is its own card's.
int cardDescribedBy(const TestState &test, const CardList &cards, const QString &chosen, bool reversed, int ownCard)
{
    // An empty chosen text gives 0 at once, without searching.
    if (chosen.isEmpty())
        return 0;
    const std::vector<QString> &texts = reversed ? test.CardReversedMeanings : test.CardNormalMeanings;
    // The run's own cards are searched first, slot by slot, then the pool of other cards. The
    // first match that is not the asked card is returned.
    for (int slot = 0; slot < static_cast<int>(texts.size()) && slot < cards.CardTotal; ++slot)
        if (texts[static_cast<std::size_t>(slot)] == chosen && cards.idAt(slot) != ownCard)
            return cards.idAt(slot);
    const auto &others = reversed ? test.OtherReversedMeanings : test.OtherNormalMeanings;
    for (int other = 0; other < test.OtherMeaningCount && other < static_cast<int>(others.size()); ++other)
        if (others[static_cast<std::size_t>(other)] == chosen && test.OtherCardIDs[static_cast<std::size_t>(other)] != ownCard)
            return test.OtherCardIDs[static_cast<std::size_t>(other)];
    return 0;
}

} // namespace

GroupSet groupsOfTestQuery(const QString &query)
{
    // This matches "Group=3" or "[Group]=3" in any letter case, taking one digit each. For
    // example, "[Group]=0 OR Group=2" sets the bits of groups 0 and 2.
    static const QRegularExpression condition(QStringLiteral("\\[?Group\\]?=(\\d)"),
                                              QRegularExpression::CaseInsensitiveOption);
    GroupSet groups = 0;
    for (const QRegularExpressionMatch &match : condition.globalMatch(query))
        groups |= groupBit(match.captured(1).toInt());
    return groups;
}

FinishedTest finishedDescriptionTest(const TestState &test, const TestEnding &ending)
{
    FinishedTest finished = testHeader(StudyKind::DescriptionTest, test, ending);
    finished.level = levelOfLastSlot(test.OptionHigh);
    const int answered = test.AskedCardIDs.size();
    for (int k = 0; k < answered; ++k) {
        // Only a result of exactly 1 counts as right.
        const bool right = test.AnswerResults.value(k) == 1;
        const CardSide side = test.ReversedFlags.value(k) ? CardSide::Reversed : CardSide::Upright;
        finished.cards.push_back({test.AskedCardIDs.value(k), side, right, 0, 0});
        finished.rightCount += right ? 1 : 0;
    }
    finished.questionCount = answered;
    finished.askedCount = answered;
    return finished;
}

FinishedTest finishedBothMeaningsRun(const TestState &test, const CardList &cards, const TestEnding &ending)
{
    FinishedTest finished = testHeader(StudyKind::BothMeaningsRun, test, ending);
    finished.meaning = MeaningsAsked::Both;
    finished.level = levelOfLastSlot(test.OptionHigh);
    // Questions alternate card by card: question 2k is slot k upright and 2k + 1 is slot k
    // reversed. For example, question 5 is slot 2 reversed.
    const int questions = 2 * cards.CardTotal;
    for (int question = 0; question < questions; ++question) {
        const int slot = question / 2;
        const bool reversed = question % 2 == 1;
        const bool right = bothMeaningsAnswerIsRight(test, question);
        const int cardId = cards.idAt(slot);
        // The chosen card is looked up only for a wrong answer. It stays 0 when the answer is
        // right or the text matches no other card.
        const int picked = right ? 0 : cardDescribedBy(test, cards, textAt(test.ChosenAnswers, question), reversed, cardId);
        finished.cards.push_back({cardId, reversed ? CardSide::Reversed : CardSide::Upright, right, 0, 0, picked});
        finished.rightCount += right ? 1 : 0;
    }
    finished.questionCount = questions;
    finished.askedCount = questions;
    return finished;
}

FinishedTest finishedKeywordTest(const TestState &test, const TestEnding &ending)
{
    FinishedTest finished = testHeader(StudyKind::KeywordTest, test, ending);
    // The pictures of a keyword test are turned for "Reverse Meaning Only"; the keywords are
    // the same either way, and the run over both meanings never applies to it.
    finished.meaning = test.ReverseOnly ? MeaningsAsked::Reversed : MeaningsAsked::Upright;
    finished.level = levelOfLastSlot(test.LastCorrectSlot);
    // LastCorrectSlot is the last slot of the card's own keywords, so slot 4 means 5 keywords to
    // find, at level 1.
    const int toFind = test.LastCorrectSlot + 1;
    const int answered = test.AskedCardIDs.size();
    for (int k = 0; k < answered; ++k) {
        const int ticks = test.AnswerResults.value(k);
        // Ticks and the number to find are kept with each question, so that a partly found card
        // can later be graded between right and wrong.
        finished.cards.push_back({test.AskedCardIDs.value(k), CardSide::Keywords, ticks >= toFind, ticks, toFind});
        finished.rightCount += ticks;
    }
    finished.questionCount = answered;
    // The score is counted in keywords, not questions: 4 questions with 5 keywords each give 20
    // asked, against which rightCount, the sum of ticks, is set.
    finished.askedCount = answered * toFind;
    return finished;
}

FinishedTest finishedFlashCardRun(const CardList &cards, const std::vector<CardSide> &sidesShown,
                                  const SettingsStore &store, const QDateTime &started, const QDateTime &ended)
{
    FinishedTest finished;
    finished.kind = StudyKind::FlashCardRun;
    finished.started = started;
    finished.ended = ended;
    const auto shows = [&](CardSide side) {
        return std::find(sidesShown.begin(), sidesShown.end(), side) != sidesShown.end();
    };
    // If neither condition holds, only upright or keyword screens were shown, and meaning keeps
    // FinishedTest's default.
    if (shows(CardSide::Upright) && shows(CardSide::Reversed))
        finished.meaning = MeaningsAsked::Both;
    else if (shows(CardSide::Reversed))
        finished.meaning = MeaningsAsked::Reversed;

    // Group 0 comes from the MajorArcana choice. Suits are added only when MinorArcana is on and
    // the suit's own choice is on too.
    if (isOne(store, "MajorArcana"))
        finished.groups |= groupBit(0);
    if (isOne(store, "MinorArcana"))
        for (const SuitInRun &suit : SuitsInRunOrder)
            if (isOne(store, suit.key))
                finished.groups |= groupBit(suit.group);

    // One entry is made per card per side shown, with no right or wrong, since a flash-card run
    // has no answers. questionCount counts cards, not entries.
    for (int slot = 0; slot < cards.CardTotal; ++slot)
        for (const CardSide side : sidesShown)
            finished.cards.push_back({cards.idAt(slot), side, std::nullopt, 0, 0});
    finished.questionCount = cards.CardTotal;
    return finished;
}
