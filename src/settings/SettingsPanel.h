#pragma once

#include "common/Panel.h"

class MainWindow;
class Vestral;

// The panel on which the memorize choices are made and saved as defaults.
class SettingsPanel : public Panel
{
    Q_OBJECT
public:
    SettingsPanel(Vestral &app, MainWindow &window, QWidget *parent);

    // Stores the panel's eleven values into the section, in their fixed order.
    void storePanelState(const char *section);
    void cmdSaveSettings_Click();
    // Sets the controls from the stored defaults; each change runs its box's handler.
    void restoreDefaults();

private:
    Vestral &app_;
    MainWindow &window_;
};
