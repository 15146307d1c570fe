// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemorizeCursor.h"

std::optional<ScreenPlace> stepForward(MemorizeCursor &cursor, int screensPerCard, int cardTotal)
{
    // The cursor reaches cardTotal only after the last card's last screen, and stays there.
    if (cursor.MemorizePos == cardTotal)
        return std::nullopt;
    const ScreenPlace shown{cursor.MemorizePos, cursor.MemorizeStep};
    // With 3 screens per card and the cursor at (0,2), screen (0,2) is shown and the cursor
    // becomes (1,0).
    if (cursor.MemorizeStep < screensPerCard - 1) {
        ++cursor.MemorizeStep;
    } else {
        cursor.MemorizeStep = 0;
        ++cursor.MemorizePos;
    }
    return shown;
}

std::optional<ScreenPlace> stepBack(MemorizeCursor &cursor, int screensPerCard)
{
    if (screensPerCard <= 0)
        return std::nullopt;
    // This is the index, from 0, of the screen on display. With 3 per card and the cursor at (1,1)
    // it is 3: the cursor becomes (1,0) and screen 2, that is (0,2), is returned.
    const int shown = shownScreenNumber(cursor, screensPerCard) - 1;
    if (shown <= 0)
        return std::nullopt;
    const auto placeOf = [screensPerCard](int screen) {
        return ScreenPlace{static_cast<qint16>(screen / screensPerCard), static_cast<qint16>(screen % screensPerCard)};
    };
    const ScreenPlace cursorAfter = placeOf(shown);
    cursor.MemorizePos = cursorAfter.slot;
    cursor.MemorizeStep = cursorAfter.step;
    return placeOf(shown - 1);
}

int shownScreenNumber(const MemorizeCursor &cursor, int screensPerCard)
{
    // Screens are laid out card after card, so this counts the screens already passed.
    return cursor.MemorizePos * screensPerCard + cursor.MemorizeStep;
}
