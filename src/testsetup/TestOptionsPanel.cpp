#include "TestOptionsPanel.h"

TestOptionsPanel::TestOptionsPanel(Vestral &app, MainWindow &window, QWidget *parent)
    : Panel(QStringLiteral("picTestOptions"), parent), app_(app), window_(window)
{
}

void TestOptionsPanel::showPage(int)
{
}

void TestOptionsPanel::Test_Options()
{
}

void TestOptionsPanel::resetLabelColours()
{
}
