// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewSettings.h"

#include "ItemSchedule.h"
#include "settings/SettingsStore.h"

#include <cmath>

namespace {

QString section()
{
    return QString::fromLatin1(ReviewSection);
}

// A value storedNumber can't read, or one outside lowest..highest, gives the fallback; callers
// pass the field's current default.
int storedInRange(const SettingsStore &store, const char *key, int lowest, int highest, int fallback)
{
    const std::optional<int> value = storedNumber(store.Get(section(), QString::fromLatin1(key)));
    return value && *value >= lowest && *value <= highest ? *value : fallback;
}

} // namespace

ReviewSettings ReviewSettings::read(const SettingsStore &store)
{
    ReviewSettings settings;
    bool ok = false;
    const double retention = store.Get(section(), QStringLiteral("DesiredRetention")).toDouble(&ok);
    // The 1e-9 margin lets a value at either bound pass despite floating-point error after the
    // round trip through text.
    if (ok && std::isfinite(retention) && retention >= LowestRetention - 1e-9 && retention <= HighestRetention + 1e-9)
        settings.desiredRetention = retention;
    settings.sessionSize = storedInRange(store, "SessionSize", 1, 200, settings.sessionSize);
    settings.newPerDay = storedInRange(store, "NewPerDay", 0, 50, settings.newPerDay);
    settings.level = storedInRange(store, "Level", 0, 2, settings.level);
    return settings;
}

void ReviewSettings::write(SettingsStore &store) const
{
    // Retention is written with two decimals, so a finer value comes back rounded to hundredths.
    store.Save(section(), QStringLiteral("DesiredRetention"), QString::number(desiredRetention, 'f', 2));
    store.Save(section(), QStringLiteral("SessionSize"), QString::number(sessionSize));
    store.Save(section(), QStringLiteral("NewPerDay"), QString::number(newPerDay));
    store.Save(section(), QStringLiteral("Level"), QString::number(level));
}
