#pragma once

#include "common/Panel.h"

class MainWindow;
class Vestral;

// The three-page test options wizard.
class TestOptionsPanel : public Panel
{
    Q_OBJECT
public:
    TestOptionsPanel(Vestral &app, MainWindow &window, QWidget *parent);

    // Brings wizard page 1, 2 or 3 to the front.
    void showPage(int page);
    // Fills the wizard from the stored test choices.
    void Test_Options();
    // The load step's colours of the page-1 labels.
    void resetLabelColours();

private:
    Vestral &app_;
    MainWindow &window_;
};
