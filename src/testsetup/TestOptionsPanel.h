// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Panel.h"

#include <QString>
#include <array>
#include <vector>

class QAbstractButton;
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ClickableLabel;
class FrontStack;
class MessageService;
class Navigation;
class SettingsStore;
struct TestState;

// The three-page test options wizard: test type, cards and meanings, level. Every
// choice is stored in the "Test" section the moment it is made; a choice that would
// leave the test without a kind or without cards is refused and undone at once.
class TestOptionsPanel : public Panel
{
    Q_OBJECT
public:
    TestOptionsPanel(SettingsStore &settings, TestState &test, MessageService &messages, Navigation &navigation,
                     QWidget *parent);

    // Brings wizard page 1, 2 or 3 to the front.
    void showPage(int page);
    // Fills the wizard from the stored test choices; stops at a value that is not a number.
    void Test_Options();
    // The load step's colours of the page-2 labels that follow the test type.
    void resetLabelColours();
    // The query of the test's card set: the stored Major Arcana choice and the suits
    // whose boxes are ticked and enabled.
    QString testQuery() const;

    void cmdTestNext1_Click();
    void cmdTestNext2_Click();
    void cmdTestBack2_Click();
    void cmdTestBack3_Click();
    void cmdTestNext3_Click();
    void optTestType1_Click(int index);
    void opt11_Click();
    void opt22_Click();
    void opt33_Click();
    void chkMeaning1_Click();
    void chkKeyword1_Click();
    void chkMajor1_Click();
    void chkMinor1_Click();
    void chkGroup1_Click(int index);
    void optDifficulty1_Click(int index);
    void lblTestType_Click(int index);
    void lblTestOptions_Click(int index);
    void lblTestLevel_Click(int index);

    Panel *picTestOptions1 = nullptr;
    Panel *picTestOptions2 = nullptr;
    Panel *picTestOptions3 = nullptr;

    // Page 1: test type.
    QLabel *Label3 = nullptr;
    QLabel *Label12 = nullptr;
    std::array<QRadioButton *, 2> optTestType1{};
    std::array<ClickableLabel *, 2> lblTestType{};
    QPushButton *cmdTestNext1 = nullptr;

    // Page 2: meanings and cards.
    QLabel *Label6 = nullptr;
    QLabel *Label13 = nullptr;
    QCheckBox *chkMeaning1 = nullptr;
    QRadioButton *opt11 = nullptr;
    QRadioButton *opt22 = nullptr;
    QRadioButton *opt33 = nullptr;
    QCheckBox *chkKeyword1 = nullptr;
    QCheckBox *chkMajor1 = nullptr;
    QCheckBox *chkMinor1 = nullptr;
    std::array<QCheckBox *, 4> chkGroup1{};
    std::array<ClickableLabel *, 11> lblTestOptions{};
    QPushButton *cmdTestBack2 = nullptr;
    QPushButton *cmdTestNext2 = nullptr;

    // Page 3: level.
    QLabel *Label4 = nullptr;
    QLabel *Label19 = nullptr;
    QLabel *Label11 = nullptr;
    QLabel *Label14 = nullptr;
    std::array<QRadioButton *, 3> optDifficulty1{};
    std::array<ClickableLabel *, 3> lblTestLevel{};
    QPushButton *cmdTestBack3 = nullptr;
    QPushButton *cmdTestNext3 = nullptr;

private:
    void buildTypePage();
    void buildOptionsPage();
    void buildLevelPage();
    // A bare square and the label of its row, which shows its text and acts on it.
    ClickableLabel *addRow(QWidget *page, QAbstractButton *box, const QString &boxName, const QString &labelName,
                           const QString &caption, int left, int top);

    void store(const char *key, const QString &value);
    void refuse(const QString &message);
    void setMeaningOptionsEnabled(bool enabled);
    void paintTypeLabels(bool descriptionActive);

    SettingsStore &settings_;
    TestState &test_;
    MessageService &messages_;
    Navigation &navigation_;
    FrontStack *pages_ = nullptr;
};
