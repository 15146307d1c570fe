// SPDX-License-Identifier: GPL-3.0-or-later
#include "GeneratedRecord.h"

#include "progress/StudyRecord.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

// The deck's groups as identifier ranges: the Major Arcana, then four suits of 14.
struct Group
{
    int first;
    int count;
};
// The index of each entry is its bit in FinishedTest::groups: bit 0 covers cards 1 to 22, bit 4
// covers 65 to 78, so 0x1f selects all 78.
const Group groups[] = {{1, 22}, {23, 14}, {37, 14}, {51, 14}, {65, 14}};

// Some cards are harder than others, the same ones every time.
double difficulty(int cardId)
{
    // (cardId * 37) % 11 lies in 0..10, so difficulty runs from 0 to 0.15; card 1 gives 37 % 11 =
    // 4, so 0.15 * 4 / 10 = 0.06.
    return 0.15 * ((cardId * 37) % 11) / 10.0;
}

} // namespace

FinishedTest wholeDeckBothMeaningsRun(const QDateTime &ended)
{
    FinishedTest test;
    test.kind = StudyKind::BothMeaningsRun;
    test.meaning = MeaningsAsked::Both;
    test.level = 2;
    // Set thirty minutes before the end, with every group bit set and level 2.
    test.started = ended.addSecs(-1800);
    test.ended = ended;
    test.groups = 0x1f;
    for (int card = 1; card <= 78; ++card)
        for (const CardSide side : {CardSide::Upright, CardSide::Reversed}) {
            // The outcome is a fixed pattern with no randomness, so the same ended time always
            // gives the same test.
            const bool right = (card + static_cast<int>(side)) % 3 != 0;
            test.cards.push_back({card, side, right, 0, 0});
            test.rightCount += right ? 1 : 0;
        }
    // Both counts equal the 78 × 2 = 156 entries pushed above.
    test.questionCount = test.askedCount = static_cast<int>(test.cards.size());
    test.score = QStringLiteral("%1 questions correct out of %2").arg(test.rightCount).arg(test.askedCount);
    return test;
}

int generateRecord(StudyRecord &record, int tests, int days, const QDate &lastDay, unsigned seed)
{
    // Every draw comes from this one engine, so the same seed replays the same history only while
    // the draws stay in the same order.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // firstDay is days − 1 days before lastDay, so the range covers exactly `days` days, both ends
    // included.
    const QDate firstDay = lastDay.addDays(1 - days);
    int answers = 0;
    for (int t = 0; t < tests; ++t) {
        // progress runs from 0 to 1 across the tests; a single test gets 1.0 to avoid dividing by
        // zero, which puts it on lastDay.
        const double progress = tests > 1 ? double(t) / (tests - 1) : 1.0;
        // For example, with 2000 tests over 400 days, t = 1000 gives progress ≈ 0.50025, and
        // 0.50025 × 399 ≈ 199.6 truncates to day 199.
        const QDate day = firstDay.addDays(qint64(progress * (days - 1)));
        // The hour falls in 8..19 and the minute in 0..59, because unit never returns 1.0.
        const QDateTime ended(day, QTime(8 + int(unit(random) * 12), int(unit(random) * 60)));

        FinishedTest test;
        const double kindDraw = unit(random);
        // The shares are 8% flash-card runs, 37% description tests, 35% keyword tests and 20%
        // both-meanings runs.
        test.kind = kindDraw < 0.08   ? StudyKind::FlashCardRun
                    : kindDraw < 0.45 ? StudyKind::DescriptionTest
                    : kindDraw < 0.8  ? StudyKind::KeywordTest
                                      : StudyKind::BothMeaningsRun;
        test.level = int(unit(random) * 3);
        // The extra draw happens only for kinds other than BothMeaningsRun; 30% of those ask
        // reversed meanings.
        test.meaning = test.kind == StudyKind::BothMeaningsRun ? MeaningsAsked::Both
                       : unit(random) < 0.3                    ? MeaningsAsked::Reversed
                                                               : MeaningsAsked::Upright;
        test.started = ended.addSecs(-600);
        test.ended = ended;
        // One to four groups, now and then the whole deck.
        std::array<int, 5> order{0, 1, 2, 3, 4};
        std::shuffle(order.begin(), order.end(), random);
        // A 10% draw gives all five groups; otherwise a second draw gives 1 to 4, taken from the
        // shuffled order so the bits are distinct.
        const int groupCount = unit(random) < 0.1 ? 5 : 1 + int(unit(random) * 4);
        test.groups = 0;
        for (int g = 0; g < groupCount; ++g)
            test.groups |= 1 << order[static_cast<std::size_t>(g)];

        // 3, 5 or 7 keywords to find for levels 0, 1 and 2.
        const int toFind = 3 + 2 * test.level;
        const double skill = 0.45 + 0.4 * progress;
        for (const Group &chosen : groups) {
            // The pointer difference is this group's array index, so it is the group's bit.
            if (!(test.groups & (1 << (&chosen - groups))))
                continue;
            for (int card = chosen.first; card < chosen.first + chosen.count; ++card) {
                // The noise is ±0.05. For example, skill 0.65 (mid-history) for card 1 (difficulty
                // 0.06) with no noise gives 0.59.
                const double chance = std::clamp(skill - difficulty(card) + 0.1 * (unit(random) - 0.5), 0.05, 0.98);
                switch (test.kind) {
                case StudyKind::FlashCardRun:
                    // Flash cards carry no verdict, and the counts are left at zero.
                    test.cards.push_back({card, CardSide::Upright, std::nullopt, 0, 0});
                    break;
                case StudyKind::KeywordTest: {
                    int ticks = 0;
                    for (int k = 0; k < toFind; ++k)
                        ticks += unit(random) < chance + 0.1 ? 1 : 0;
                    // A card counts as right only if every keyword was found, while the counts add
                    // choices: 5 of 7 found adds 5 to rightCount and 7 to askedCount.
                    test.cards.push_back({card, CardSide::Keywords, ticks == toFind, ticks, toFind});
                    test.rightCount += ticks;
                    test.askedCount += toFind;
                    break;
                }
                case StudyKind::DescriptionTest:
                case StudyKind::BothMeaningsRun:
                case StudyKind::Review: // never drawn: reviews are not generated
                    for (const CardSide side : {CardSide::Upright, CardSide::Reversed}) {
                        // With meaning Upright, the Upright side compares false == false and is
                        // asked, while the Reversed side compares true == false and is skipped.
                        const bool asked = test.kind == StudyKind::BothMeaningsRun
                                           || (side == CardSide::Reversed) == (test.meaning == MeaningsAsked::Reversed);
                        if (!asked)
                            continue;
                        const bool right = unit(random) < chance - (side == CardSide::Reversed ? 0.1 : 0.0);
                        test.cards.push_back({card, side, right, 0, 0});
                        test.rightCount += right ? 1 : 0;
                        test.askedCount += 1;
                    }
                    break;
                }
            }
        }
        // Keyword and flash runs have one entry per card; for the others, askedCount grows by one
        // per entry pushed.
        test.questionCount = test.kind == StudyKind::KeywordTest ? static_cast<int>(test.cards.size())
                                                                 : test.kind == StudyKind::FlashCardRun
                                                                     ? static_cast<int>(test.cards.size())
                                                                     : test.askedCount;
        if (test.kind == StudyKind::KeywordTest)
            test.score = QStringLiteral("%1/%2 choice(s) from %3 questions were correct")
                             .arg(test.rightCount).arg(test.askedCount).arg(test.questionCount);
        else if (test.kind != StudyKind::FlashCardRun)
            test.score = QStringLiteral("%1 out of %2 questions correct").arg(test.rightCount).arg(test.askedCount);
        // Every entry is counted, flash-card ones included, even though they carry no answer.
        answers += static_cast<int>(test.cards.size());
        record.record(test);
    }
    return answers;
}
