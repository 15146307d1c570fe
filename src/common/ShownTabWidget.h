// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabBar>
#include <QTabWidget>

// A tab bar whose tabs a screen reader finds only while the bar can be seen. Qt tells the current
// tab as focused even when the bar is hidden with the panel behind the front one; here a hidden
// bar's tabs are hidden and none of them is focused. The tabs keep their names and can be pressed.
class ShownTabBar : public QTabBar
{
    Q_OBJECT
public:
    explicit ShownTabBar(QWidget *parent = nullptr);
};

// A tab widget whose tab bar is a ShownTabBar.
class ShownTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit ShownTabWidget(QWidget *parent = nullptr);
};
