// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ClickableLabel;

// The small box that closes a memorize run, with its own drawn background and the
// message label that leads to the tests. Only the label reacts to clicks.
class EndMessageBox : public QWidget
{
    Q_OBJECT
public:
    EndMessageBox(const QString &objectName, QWidget *parent);

    ClickableLabel *lblMsg = nullptr;

protected:
    void paintEvent(QPaintEvent *event) override;
};
