// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Panel.h"

#include <QString>
#include <array>

class GoalPicture;
class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class MessageService;

// The panel with the user's two goals, each written in its own box and saved to its own file.
class GoalPanel : public Panel
{
    Q_OBJECT
public:
    // The goal files live in goalFolder.
    GoalPanel(const QString &goalFolder, MessageService &messages, QWidget *parent);

    // Reads both goal files into their boxes; a missing file is created empty.
    void loadGoals();

    void Check1_Click();
    void Check2_Click();
    void cmdSave1_Click();
    void cmdSave2_Click();

    // The file goal 1 or 2 is kept in.
    QString goalPath(int goal) const;

    QLabel *Label9 = nullptr;
    QLabel *Label10 = nullptr;
    GoalPicture *picGoal1 = nullptr;
    GoalPicture *picGoal2 = nullptr;
    QLabel *Label27 = nullptr;
    QLabel *Label28 = nullptr;
    QCheckBox *Check1 = nullptr;
    QCheckBox *Check2 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label1 = nullptr;
    QPlainTextEdit *txtGoal1 = nullptr;
    QPlainTextEdit *txtGoal2 = nullptr;
    QPushButton *cmdSave1 = nullptr;
    QPushButton *cmdSave2 = nullptr;

private:
    // The controls of one goal and the names they carry.
    struct GoalControls
    {
        GoalPicture *picture;
        QLabel *title;
        QCheckBox *check;
        QLabel *caption;
        QPlainTextEdit *box;
        QPushButton *save;
    };
    struct GoalNames
    {
        int goal;
        const char *title;
        const char *caption;
    };
    GoalControls buildGoal(const GoalNames &names, int left);

    void enableBox(const QCheckBox *check, QPlainTextEdit *box);
    void saveGoal(int goal, const QPlainTextEdit *box);
    void loadGoal(int goal, QPlainTextEdit *box);

    QString goalFolder_;
    MessageService &messages_;
    // The end of each goal too long to show, saved after the box's text so nothing is lost.
    std::array<QString, 2> heldBack_;
};
