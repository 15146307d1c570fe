#pragma once

#include "common/Panel.h"

class Vestral;

// The panel with the user's two goals.
class GoalPanel : public Panel
{
    Q_OBJECT
public:
    GoalPanel(Vestral &app, QWidget *parent);

    // Reads both goal files into their boxes.
    void loadGoals();

private:
    Vestral &app_;
};
