// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// The orange rectangle drawn around an answer option. It takes no clicks.
class OptionFrame : public QWidget
{
    Q_OBJECT
public:
    OptionFrame(const QString &objectName, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
