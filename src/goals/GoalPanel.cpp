#include "GoalPanel.h"

GoalPanel::GoalPanel(Vestral &app, QWidget *parent) : Panel(QStringLiteral("picGoal"), parent), app_(app)
{
}

void GoalPanel::loadGoals()
{
}
