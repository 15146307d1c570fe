// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <optional>

// Where a memorize run stands: the card whose screen comes next and which of its screens.
// The screens of a run form one line; the cursor stands between two of them.
struct MemorizeCursor
{
    qint16 MemorizePos = 0;
    qint16 MemorizeStep = 0;
};

// One screen of a run: the slot of its card in the card list and its place in the card's sequence.
struct ScreenPlace
{
    qint16 slot = 0;
    qint16 step = 0;

    friend bool operator==(const ScreenPlace &, const ScreenPlace &) = default;
};

// A step forward: the screen after the cursor, with the cursor moved past it. At the end
// of the run (the cursor past the last card) there is none and the cursor stays.
std::optional<ScreenPlace> stepForward(MemorizeCursor &cursor, int screensPerCard, int cardTotal);

// A step back: the cursor moved back one screen, and the screen after it. At the start
// of the run there is none and the cursor stays.
std::optional<ScreenPlace> stepBack(MemorizeCursor &cursor, int screensPerCard);
