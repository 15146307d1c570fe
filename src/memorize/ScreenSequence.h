// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <vector>

class SettingsStore;

// The three kinds of flash-card screen a card can get.
enum class ScreenKind { Normal, Reverse, Keyword };

// The screens every card of a run gets, in order. Empty when the choices give none.
using ScreenSequence = std::vector<ScreenKind>;

enum class MeaningChoice { None, General, Reverse, Both };

// The sequence for the description and keyword switches (compared with 1 and 0) and the meaning choice.
ScreenSequence screenSequenceFor(int showDescription, int showKeyword, MeaningChoice choice);

// The sequence of the run choices stored in the "Memorize" section. A switch that is no
// number gives no sequence; a meaning key that is no yes/no counts as not chosen.
ScreenSequence storedScreenSequence(const SettingsStore &store);

// What the screen's kind line says: "Normal Meaning", "Reverse Meaning" or "Keyword".
QString screenCaption(ScreenKind kind);
