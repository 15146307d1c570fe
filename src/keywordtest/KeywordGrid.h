// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <Qt>

// The keyword boxes stand in two columns of ten: boxes 0 to 9 down the first, 10 to 19 down
// the second. Up and Down step to the box before or after in that order; Right moves from the first
// column to the same row of the second, Left back. Only boxes 0 to lastBox are in use. Returns the box the
// arrow key leads to, or -1 when there is none that way.
int neighbourKeywordBox(int box, Qt::Key key, int lastBox);
