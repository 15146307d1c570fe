// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardEntry.h"

// A name made only of spaces counts as no name. A real name is shown as stored, without trimming.
QString cardLabel(const CardEntry &card)
{
    return card.name.trimmed().isEmpty() ? QStringLiteral("card %1").arg(card.id)
                                         : QStringLiteral("card %1 \"%2\"").arg(card.id).arg(card.name);
}

namespace DeckShape {
QString groupName(int group)
{
    // The index into names is the group number, 0 to 4. Any other value is named by number
    // instead, e.g. "group 7".
    static const char *const names[] = {"Major Arcana", "Cups", "Wands", "Pentacles", "Swords"};
    return group >= 0 && group < groupCount ? QString::fromLatin1(names[group]) : QStringLiteral("group %1").arg(group);
}
} // namespace DeckShape
