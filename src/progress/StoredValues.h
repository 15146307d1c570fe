// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MemoryModel.h"
#include "StudyTypes.h"

#include <QDateTime>
#include <QVariant>
#include <optional>

// The record's stored numbers read back as the program's values. A number no version of the
// program writes (a record edited by hand or damaged) reads as the nearest harmless value.
namespace StoredValues {

inline constexpr int flashCardKind = static_cast<int>(StudyKind::FlashCardRun);

inline QDateTime time(const QVariant &seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds.toLongLong(), Qt::UTC).toLocalTime();
}

inline StudyKind kind(const QVariant &value)
{
    const qint64 kind = value.toLongLong();
    return kind >= 0 && kind <= LastKind ? static_cast<StudyKind>(kind) : StudyKind::DescriptionTest;
}

inline CardSide side(const QVariant &value)
{
    const qint64 side = value.toLongLong();
    return side >= 0 && side < SideCount ? static_cast<CardSide>(side) : CardSide::Upright;
}

inline std::optional<bool> result(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    return value.toLongLong() == 1;
}

inline std::optional<MemoryModel::Grade> grade(const QVariant &value)
{
    const qint64 grade = value.toLongLong();
    if (value.isNull() || grade < 1 || grade > 4)
        return std::nullopt;
    return static_cast<MemoryModel::Grade>(grade);
}

} // namespace StoredValues
