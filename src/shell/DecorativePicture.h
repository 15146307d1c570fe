// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPushButton;

// The toolbar column of a window and the emblem picture inside it.
class ToolbarColumn : public QWidget
{
    Q_OBJECT
public:
    explicit ToolbarColumn(QWidget *parent);

    // Toolbar button `cmd(index)`: 0 "&Settings", 1 "&Memorize Cards", 2 "&Test Options", 3 "&Goal".
    QPushButton *addButton(int index, const QRect &place);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class DecorativePicture : public QWidget
{
    Q_OBJECT
public:
    explicit DecorativePicture(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
