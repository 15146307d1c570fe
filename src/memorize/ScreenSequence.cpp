// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScreenSequence.h"

#include "settings/SettingsStore.h"
#include "settings/StoredSections.h"

namespace {

ScreenSequence descriptionScreens(MeaningChoice choice)
{
    // None, and any value outside the four, gives an empty sequence.
    switch (choice) {
    case MeaningChoice::General:
        return {ScreenKind::Normal};
    case MeaningChoice::Reverse:
        return {ScreenKind::Reverse};
    case MeaningChoice::Both:
        return {ScreenKind::Normal, ScreenKind::Reverse};
    case MeaningChoice::None:
        break;
    }
    return {};
}

// The first of "General", "Reverse", "Both" that reads True decides.
MeaningChoice storedMeaningChoice(const SettingsStore &store)
{
    const std::pair<const char *, MeaningChoice> keys[] = {
        {"General", MeaningChoice::General}, {"Reverse", MeaningChoice::Reverse}, {"Both", MeaningChoice::Both}};
    // The keys are checked in the order General, Reverse, Both. If General and Both both read
    // True, General wins.
    for (const auto &[key, choice] : keys)
        if (storedBool(store.Get(Sections::Memorize, key)).value_or(false))
            return choice;
    return MeaningChoice::None;
}

} // namespace

ScreenSequence screenSequenceFor(int showDescription, int showKeyword, MeaningChoice choice)
{
    // A keyword-only run: description off with keyword on gives one keyword screen per card.
    if (showDescription == 0 && showKeyword == 1)
        return {ScreenKind::Keyword};
    // Anything other than description 1 with keyword 0 or 1 gives no screens, for example
    // description 2, or both switches at 0.
    if (showDescription != 1 || (showKeyword != 0 && showKeyword != 1))
        return {};
    ScreenSequence screens = descriptionScreens(choice);
    // The keyword screen always comes last and needs at least one meaning screen before it. Both
    // with keyword on gives Normal, Reverse, Keyword; no meaning choice gives nothing even with
    // keyword on.
    if (showKeyword == 1 && !screens.empty())
        screens.push_back(ScreenKind::Keyword);
    return screens;
}

ScreenSequence storedScreenSequence(const SettingsStore &store)
{
    const auto showDescription = storedNumber(store.Get(Sections::Memorize, QStringLiteral("Meaning")));
    const auto showKeyword = storedNumber(store.Get(Sections::Memorize, QStringLiteral("Keyword")));
    if (!showDescription || !showKeyword)
        return {};
    // With the description off, the meaning keys are never read.
    if (*showDescription == 0)
        return screenSequenceFor(*showDescription, *showKeyword, MeaningChoice::None);
    return screenSequenceFor(*showDescription, *showKeyword, storedMeaningChoice(store));
}

QString screenCaption(ScreenKind kind)
{
    switch (kind) {
    case ScreenKind::Normal:
        return QStringLiteral("Normal Meaning");
    case ScreenKind::Reverse:
        return QStringLiteral("Reverse Meaning");
    case ScreenKind::Keyword:
        return QStringLiteral("Keyword");
    }
    // Reached only for a value outside the three kinds.
    return {};
}
