// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

class QAbstractButton;
class QWidget;

// Enter or Return inside the scope presses the push button that has the focus, or else the
// first of the buttons that the user can see and press: a panel's Next works from any of its
// controls. Keys a control uses itself, such as Enter in a text box, stay with that control.
void pressOnEnter(QWidget *scope, const QList<QAbstractButton *> &buttons);
