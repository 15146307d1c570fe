// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class SettingsStore;

// Section and key names of the store.
namespace Sections {
inline constexpr const char *Settings = "Settings";
inline constexpr const char *Memorize = "Memorize";
inline constexpr const char *Test = "Test";
} // namespace Sections

// The eleven keys the settings panel is stored under, in the order they are always written.
inline constexpr const char *PanelKeys[] = {"Meaning", "General", "Reverse", "Both", "Keyword", "MajorArcana",
                                            "MinorArcana", "Cups", "Wands", "Pentacles", "Swords"};

// Writes the test wizard's fixed defaults, as every load of the main window does.
void writeTestDefaults(SettingsStore &store);

// Writes the fixed memorize values of every load after the first one.
void writeMemorizeLoadValues(SettingsStore &store);
