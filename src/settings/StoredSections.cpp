// SPDX-License-Identifier: GPL-3.0-or-later
#include "StoredSections.h"

#include "SettingsStore.h"

#include <utility>

void writeTestDefaults(SettingsStore &store)
{
    static const std::pair<const char *, const char *> defaults[] = {
        {"Load", "True"}, {"Type", "0"},  {"General", "1"}, {"Reverse", "0"},   {"Both", "0"},
        {"Keyword", "1"}, {"Major", "1"}, {"Meaning", "0"}, {"Minor", "0"},     {"Cups", "1"},
        {"Wands", "0"},   {"Pentacles", "0"}, {"Swords", "0"}, {"Level", "0"}};
    // One batch around all fourteen Test keys, so the file is written once when it ends instead of
    // once per key; inside the main window's load batch this one only nests, and the write waits
    // for the outer batch to end.
    SettingsStore::Batch batch(store);
    for (const auto &[key, value] : defaults)
        store.Save(Sections::Test, key, value);
}

void writeMemorizeLoadValues(SettingsStore &store)
{
    static const std::pair<const char *, const char *> values[] = {
        {"MajorArcana", "1"}, {"MinorArcana", "0"}, {"Meaning", "1"}, {"Keyword", "0"}, {"General", "True"}};
    // The same single write, for the five Memorize values.
    SettingsStore::Batch batch(store);
    for (const auto &[key, value] : values)
        store.Save(Sections::Memorize, key, value);
}
