// SPDX-License-Identifier: GPL-3.0-or-later
#include "PanelChoices.h"

#include "SettingsStore.h"

#include <algorithm>
#include <vector>

namespace {

// Each Choice is the index of its value in PanelChoices and in the stored keys, so this order must
// follow theirs.
enum Choice { Meaning, General, Reverse, Both, Keyword, Major, Minor, Cups, Wands, Pentacles, Swords };

bool isOption(std::size_t choice)
{
    return choice >= General && choice <= Both;
}

// The groups of choices of which at least one must hold.
const std::vector<std::vector<Choice>> panelRules = {
    {Meaning, Keyword},
    {General, Reverse, Both},
    {Major, Minor},
    {Cups, Wands, Pentacles, Swords},
};

} // namespace

PanelChoices firstStartChoices()
{
    PanelChoices choices;
    choices.fill(true);
    choices[General] = false;
    choices[Reverse] = false;
    return choices;
}

RestoredChoices restoredChoices(const PanelChoices &current, const std::array<QString, 11> &stored)
{
    RestoredChoices result{current, false};
    PanelChoices &choices = result.choices;
    for (std::size_t i = 0; i < stored.size(); ++i) {
        if (isOption(i)) {
            // storedBool reads "True" and any nonzero number as selected. A selected option first
            // clears all three, so of several stored as selected the last in key order wins. One
            // stored as not selected clears only itself.
            const auto selected = storedBool(stored[i]);
            if (selected && *selected)
                choices[General] = choices[Reverse] = choices[Both] = false;
            if (selected)
                choices[i] = *selected;
        } else if (const auto state = storedNumber(stored[i]); state == 0 || state == 1) {
            choices[i] = *state == 1;
        }
    }

    const PanelChoices firstStart = firstStartChoices();
    for (const std::vector<Choice> &rule : panelRules) {
        // Only a rule with none of its choices holding is mended. All four suits cleared come back
        // all ticked; three cleared options come back as Both alone.
        if (std::any_of(rule.begin(), rule.end(), [&choices](Choice c) { return choices[c]; }))
            continue;
        for (const Choice c : rule)
            choices[c] = firstStart[c];
        result.mended = true;
    }
    return result;
}
