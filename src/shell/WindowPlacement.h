// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

// Fixed-size windows without minimise and maximise buttons, centred on their screen.
// makeFixedDialogLike is cheapest called on a window that has no children yet.
void makeFixedDialogLike(QWidget *window);
void centreOnScreen(QWidget *window);
