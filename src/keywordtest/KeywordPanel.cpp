#include "KeywordPanel.h"

#include "common/Twips.h"

#include <QPushButton>

KeywordPanel::KeywordPanel(Vestral &app, MainWindow &window, QWidget *parent)
    : Panel(QStringLiteral("picKeywords"), parent), app_(app), window_(window)
{
    Command1 = new QPushButton(QStringLiteral("Next Question"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void KeywordPanel::Command1_Click()
{
}
