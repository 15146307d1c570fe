// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <optional>

// Where a memorize run stands: the card whose screen comes next and which of its screens.
// The screens of a run form one line; the cursor stands just past the screen on display.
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

// A step back: the screen before the one on display, with the cursor moved back past it, so
// a change of direction never shows the same screen twice. On the first screen there is none
// and the cursor stays.
std::optional<ScreenPlace> stepBack(MemorizeCursor &cursor, int screensPerCard);

// The number of the screen on display counted from 1, and the number of screens of the run.
int shownScreenNumber(const MemorizeCursor &cursor, int screensPerCard);
