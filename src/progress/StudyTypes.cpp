// SPDX-License-Identifier: GPL-3.0-or-later
#include "StudyTypes.h"

#include <QStringList>

// A value that names none of the kinds falls through the switch to the empty text at the end.
// sideName and meaningName below do the same for their enumerations.
QString kindName(StudyKind kind)
{
    switch (kind) {
    case StudyKind::KeywordTest:
        return QStringLiteral("Keyword test");
    case StudyKind::DescriptionTest:
        return QStringLiteral("Description test");
    case StudyKind::BothMeaningsRun:
        return QStringLiteral("Both meanings test");
    case StudyKind::FlashCardRun:
        return QStringLiteral("Flash cards");
    case StudyKind::Review:
        return QStringLiteral("Review");
    }
    return QString();
}

QString sideName(CardSide side)
{
    switch (side) {
    case CardSide::Upright:
        return QStringLiteral("upright");
    case CardSide::Reversed:
        return QStringLiteral("reversed");
    case CardSide::Keywords:
        return QStringLiteral("keywords");
    }
    return QString();
}

QString meaningName(MeaningsAsked meaning)
{
    switch (meaning) {
    case MeaningsAsked::Upright:
        return QStringLiteral("upright");
    case MeaningsAsked::Reversed:
        return QStringLiteral("reversed");
    case MeaningsAsked::Both:
        return QStringLiteral("both");
    }
    return QString();
}

QString groupNames(GroupSet groups)
{
    // Names stand in bit order, so bit g picks names[g] and the set bits are joined in that order.
    // Groups 5 (bits 0 and 2) gives "Major Arcana, Wands". Bits above 4 are never looked at, and
    // no bit set gives an empty text.
    static const char *const names[] = {"Major Arcana", "Cups", "Wands", "Pentacles", "Swords"};
    QStringList chosen;
    for (int group = 0; group < 5; ++group)
        if (groups & groupBit(group))
            chosen << QString::fromLatin1(names[group]);
    return chosen.join(QStringLiteral(", "));
}

QString levelName(int level)
{
    static const char *const names[] = {"Beginner", "Intermediate", "Advanced"};
    // Levels 0 to 2 index the table; any other level, negative ones included, gives an empty text.
    return level >= 0 && level < 3 ? QString::fromLatin1(names[level]) : QString();
}
