// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Lock files as QLockFile makes them: a running holder keeps its lock file open under an
// exclusive flock, which the system drops when the holder ends, however it ends. Whether
// that hold can be had tells a live lock from a leftover, whatever the file says inside
// and whichever process now wears the number it names.

// True when a running process holds the lock file at path.
bool lockHeldByRunningProcess(const QString &path);

// Removes a lock file that nobody holds, or an empty folder standing in its place.
// Empty on success (or when nothing was there), else a sentence saying why not.
QString removeLeftoverLock(const QString &path);
