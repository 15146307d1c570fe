// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the installed program keeps its data in: share/vestral beside the program's
// bin folder, so an install under any prefix finds it, else the folder the build was
// configured for.
QString installedDataFolder();
