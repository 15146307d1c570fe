// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ClickableLabel.h"

// A text the user presses like a button: it takes the keyboard focus, Enter or Space press it,
// and a screen reader announces it as a button with the label's text.
class PressableLabel : public ClickableLabel
{
    Q_OBJECT
public:
    explicit PressableLabel(const QString &text, QWidget *parent = nullptr);

    void press() { emit clicked(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
