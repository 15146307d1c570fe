// SPDX-License-Identifier: GPL-3.0-or-later
#include "MinorScene.h"

MinorScene swordsScene(int)
{
    return {};
}
