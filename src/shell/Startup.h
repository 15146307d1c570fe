// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Vestral.h"

// Where the program keeps its files on this machine.
Vestral::Paths defaultPaths();

// The program's start: refuses a second copy, otherwise shows the main window and runs.
int runVestral();
