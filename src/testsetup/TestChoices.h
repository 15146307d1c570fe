// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"

// The wizard's stored choices as the test start reads them: a choice counts only when
// its stored text is the number 1.
inline bool testChoiceIsOne(const SettingsStore &store, const QString &key)
{
    return storedNumber(store.Get(Sections::Test, key)) == 1;
}
