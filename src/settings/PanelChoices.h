// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <array>

// The eleven choices of the settings panel, in the order of its stored keys: "Show
// Description", the three meaning options, "Show Keyword", Major and Minor Arcana, and
// the suits Cups, Wands, Pentacles, Swords. True is a ticked box or the selected option.
using PanelChoices = std::array<bool, 11>;

// The panel as it first appears: every box ticked, "Both General And Reverse Meaning" selected.
PanelChoices firstStartChoices();

// What a restore of stored defaults leads to, starting from the current choices.
struct RestoredChoices
{
    PanelChoices choices{};
    bool mended = false; // a rule of the panel was broken and has been mended
};

// Each stored text that reads as a check state ("0" or "1") or an option state replaces its
// choice, an option selected later clearing the earlier ones; a text that reads as neither
// leaves its choice as it was. Then every rule of the panel the result breaks (a kind of
// content, a part of the deck, a suit, a meaning option) gets the first-start values of the
// choices it is about: stored values never lead to a state the user's clicks could not.
RestoredChoices restoredChoices(const PanelChoices &current, const std::array<QString, 11> &stored);
