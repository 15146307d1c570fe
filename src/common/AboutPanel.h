// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "common/Panel.h"

class QLabel;
class QPushButton;

// The program's icon, title and description, with an OK button that closes the panel.
class AboutPanel : public Panel
{
    Q_OBJECT
public:
    explicit AboutPanel(QWidget *parent);

    static QString aboutText();

    QLabel *picIcon = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *cmdOK = nullptr;

signals:
    void okClicked();
};
