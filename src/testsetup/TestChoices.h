// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/CardList.h"
#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"

#include <vector>

// The wizard's stored choices as the test start reads them: a choice counts only when
// its stored text is the number 1.
inline bool testChoiceIsOne(const SettingsStore &store, const QString &key)
{
    return storedNumber(store.Get(Sections::Test, key)) == 1;
}

// The groups of a test's cards in the order a selection grows: the Major Arcana, then the
// chosen suits, which count only with the Minor Arcana chosen.
inline std::vector<int> chosenTestGroups(const SettingsStore &store)
{
    std::vector<int> groups;
    if (testChoiceIsOne(store, QStringLiteral("Major")))
        groups.push_back(0);
    if (!testChoiceIsOne(store, QStringLiteral("Minor")))
        return groups;
    for (const SuitInRun &suit : SuitsInRunOrder)
        if (testChoiceIsOne(store, QString::fromLatin1(suit.key)))
            groups.push_back(suit.group);
    return groups;
}
