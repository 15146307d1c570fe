// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeywordGrid.h"

namespace {
constexpr int rowsPerColumn = 10;
}

// For example, box 12 with Left gives 2. Box 9 with Down gives 10, continuing into the second
// column. Box 5 with Right and lastBox 9 gives 15, which is past lastBox, so the result is -1.
int neighbourKeywordBox(int box, Qt::Key key, int lastBox)
{
    if (box < 0 || box > lastBox)
        return -1;
    int next = -1;
    switch (key) {
    case Qt::Key_Up:
        next = box - 1;
        break;
    case Qt::Key_Down:
        next = box + 1;
        break;
    case Qt::Key_Left:
        next = box >= rowsPerColumn ? box - rowsPerColumn : -1;
        break;
    case Qt::Key_Right:
        next = box < rowsPerColumn ? box + rowsPerColumn : -1;
        break;
    default:
        return -1;
    }
    return next >= 0 && next <= lastBox ? next : -1;
}
