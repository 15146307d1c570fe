#include "MemorizePanel.h"

MemorizePanel::MemorizePanel(Vestral &app, MainWindow &window, QWidget *parent)
    : Panel(QStringLiteral("picMemorize"), parent), app_(app), window_(window)
{
}

void MemorizePanel::Memorize_Cards()
{
}
