// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, drawn by the program: two fanned tarot cards, the front one violet
// with a gold crescent moon holding a star.
QImage programIconImage(int size);
QIcon programIcon();
