#pragma once

#include "common/Panel.h"

class QPushButton;
class MainWindow;
class Vestral;

// The keyword test panel.
class KeywordPanel : public Panel
{
    Q_OBJECT
public:
    KeywordPanel(Vestral &app, MainWindow &window, QWidget *parent);

    void Command1_Click();

    QPushButton *Command1 = nullptr;

private:
    Vestral &app_;
    MainWindow &window_;
};
