// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "progress/StudyTypes.h"

#include <QDateTime>
#include <QList>
#include <utility>

// Small finished tests for the record's tests: (card, right) pairs asked one way up.
namespace RecordFixture {

inline FinishedTest descriptionTest(const QDateTime &ended, const QList<std::pair<int, bool>> &answers,
                                    CardSide side = CardSide::Upright)
{
    FinishedTest test;
    test.kind = StudyKind::DescriptionTest;
    test.started = ended.addSecs(-300);
    test.ended = ended;
    test.level = 1;
    test.groups = groupBit(1);
    for (const auto &[card, right] : answers) {
        test.cards.push_back({card, side, right, 0, 0});
        test.rightCount += right ? 1 : 0;
    }
    test.questionCount = test.askedCount = static_cast<int>(answers.size());
    test.score = QStringLiteral("%1 out of %2 questions correct").arg(test.rightCount).arg(test.askedCount);
    return test;
}

} // namespace RecordFixture
