#pragma once

#include "common/Panel.h"

class MainWindow;
class Vestral;

// The flash-card panel of a memorize run.
class MemorizePanel : public Panel
{
    Q_OBJECT
public:
    MemorizePanel(Vestral &app, MainWindow &window, QWidget *parent);

    // Builds the card list from the stored run choices and shows the first screen.
    void Memorize_Cards();

private:
    Vestral &app_;
    MainWindow &window_;
};
