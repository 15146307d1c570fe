// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Panel.h"

#include <array>

class ClickableLabel;
class MessageService;
class Navigation;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SettingsStore;

// The panel on which the memorize choices are made and saved as defaults.
// The boxes are bare; the gold caption label over each box row stands for it and
// toggles it on a click. Every change of a box, by the user or in code, runs its
// handler, which keeps the choices consistent by ticking a cleared box again.
class SettingsPanel : public Panel
{
    Q_OBJECT
public:
    SettingsPanel(SettingsStore &settings, MessageService &messages, Navigation &navigation, QWidget *parent);

    // Stores the panel's eleven values into the section, in their fixed order.
    void storePanelState(const char *section);
    void cmdSaveSettings_Click();
    // Sets the controls from the stored defaults; each change runs its box's handler. Stored
    // values that break the panel's rules are mended quietly and the mended state is stored.
    void restoreDefaults();

    void chkMeaning_Click();
    void chkKeyword_Click();
    void chkMajor_Click();
    void chkMinor_Click();
    void chkGroup_Click(int index);
    void lblCaptions_Click(int index);

    // The box the caption label of that index stands for.
    QAbstractButton *captionedBox(int index) const { return boxes_.at(static_cast<std::size_t>(index)); }

    QLabel *Label16 = nullptr;
    QLabel *Label18 = nullptr;
    QLabel *Label21 = nullptr;
    QCheckBox *chkMeaning = nullptr;
    QRadioButton *opt1 = nullptr;
    QRadioButton *opt2 = nullptr;
    QRadioButton *opt3 = nullptr;
    QCheckBox *chkKeyword = nullptr;
    QCheckBox *chkMajor = nullptr;
    QCheckBox *chkMinor = nullptr;
    std::array<QCheckBox *, 4> chkGroup{};
    std::array<ClickableLabel *, 11> lblCaptions{};
    QPushButton *cmdMemorize = nullptr;
    QPushButton *cmdSaveSettings = nullptr;

private:
    void buildTexts();
    void buildChoices();
    void buildButtons();
    void connectHandlers();
    void showError(const QString &text);

    SettingsStore &settings_;
    MessageService &messages_;
    Navigation &navigation_;
    // The eleven boxes in the order of their caption labels and of the stored keys.
    std::array<QAbstractButton *, 11> boxes_{};
};
