// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class PressableLabel;

// The small box that closes a memorize run, with its own drawn background and the
// message label that leads to the tests. Only the label reacts to clicks; from the keyboard it
// is pressed like a button.
class EndMessageBox : public QWidget
{
    Q_OBJECT
public:
    EndMessageBox(const QString &objectName, QWidget *parent);

    PressableLabel *lblMsg = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
};
