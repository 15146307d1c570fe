// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

// What the study record holds about one finished test or flash-card run. The numbers of
// the enumerations are stored in the record file: never renumber them.

enum class StudyKind { KeywordTest = 0, DescriptionTest = 1, BothMeaningsRun = 2, FlashCardRun = 3, Review = 4 };
inline constexpr StudyKind ScoredKinds[] = {StudyKind::KeywordTest, StudyKind::DescriptionTest,
                                            StudyKind::BothMeaningsRun, StudyKind::Review};
inline constexpr int LastKind = static_cast<int>(StudyKind::Review);

// The meaning of a card a question asked (or a flash card showed). Each side of a card has
// its own place in the spaced review.
enum class CardSide { Upright = 0, Reversed = 1, Keywords = 2 };
inline constexpr CardSide AllSides[] = {CardSide::Upright, CardSide::Reversed, CardSide::Keywords};
inline constexpr int SideCount = 3;

// The wizard's (or the flash-card run's) choice of meanings.
enum class MeaningsAsked { Upright = 0, Reversed = 1, Both = 2 };

// Bit g stands for card group g (0 Major Arcana, 1 Cups, 2 Wands, 3 Pentacles, 4 Swords).
using GroupSet = int;
inline constexpr GroupSet groupBit(int group) { return 1 << group; }

// One question of a finished test, or one card side a flash-card run showed.
struct StudiedCard
{
    int cardId = 0;
    CardSide side = CardSide::Upright;
    // Empty for a card that was only looked at.
    std::optional<bool> right;
    // Keyword questions only: the card's own keywords ticked, out of those to find.
    int ticks = 0;
    int ticksAsked = 0;
    // Description questions answered wrong: the card whose description was picked (0: unknown).
    int pickedCardId = 0;

    friend bool operator==(const StudiedCard &, const StudiedCard &) = default;
};

struct FinishedTest
{
    QDateTime started;
    QDateTime ended;
    StudyKind kind = StudyKind::DescriptionTest;
    int level = 0; // 0 beginner, 1 intermediate, 2 advanced; 0 for a flash-card run
    MeaningsAsked meaning = MeaningsAsked::Upright;
    GroupSet groups = 0;
    int questionCount = 0; // as the report counts its questions; the cards of a flash-card run
    QString score;         // the report's score line; empty for a flash-card run
    int rightCount = 0;    // what the score counts as right, out of askedCount
    int askedCount = 0;
    std::vector<StudiedCard> cards;

    bool isScored() const { return kind != StudyKind::FlashCardRun && askedCount > 0; }
    double percent() const { return askedCount > 0 ? 100.0 * rightCount / askedCount : 0.0; }
};

// Names the learner reads (chart legend, history, exported file).
QString kindName(StudyKind kind);
QString sideName(CardSide side);
QString meaningName(MeaningsAsked meaning);
QString groupNames(GroupSet groups);
QString levelName(int level);
