// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemorizeCursor.h"

std::optional<ScreenPlace> stepForward(MemorizeCursor &cursor, int screensPerCard, int cardTotal)
{
    if (cursor.MemorizePos == cardTotal)
        return std::nullopt;
    const ScreenPlace shown{cursor.MemorizePos, cursor.MemorizeStep};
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
    if (cursor.MemorizeStep == 0) {
        if (cursor.MemorizePos - 1 < 0) {
            cursor.MemorizePos = 0;
            return std::nullopt;
        }
        --cursor.MemorizePos;
        cursor.MemorizeStep = static_cast<qint16>(screensPerCard - 1);
    } else {
        --cursor.MemorizeStep;
    }
    return ScreenPlace{cursor.MemorizePos, cursor.MemorizeStep};
}
