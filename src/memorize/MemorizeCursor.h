#pragma once

#include <QtGlobal>

// Where a memorize run stands: the card whose screen comes next and which of its screens.
struct MemorizeCursor
{
    qint16 MemorizePos = 0;
    qint16 MemorizeStep = 0;
};
