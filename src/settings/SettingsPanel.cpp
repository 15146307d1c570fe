#include "SettingsPanel.h"

#include "StoredSections.h"

SettingsPanel::SettingsPanel(Vestral &app, MainWindow &window, QWidget *parent)
    : Panel(QStringLiteral("picSettings"), parent), app_(app), window_(window)
{
}

void SettingsPanel::storePanelState(const char *)
{
}

void SettingsPanel::cmdSaveSettings_Click()
{
    storePanelState(Sections::Settings);
}

void SettingsPanel::restoreDefaults()
{
}
