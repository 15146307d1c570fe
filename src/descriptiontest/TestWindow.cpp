#include "TestWindow.h"

#include "common/Twips.h"
#include "shell/AboutPanel.h"
#include "shell/Vestral.h"

#include <QLabel>
#include <QPushButton>

TestWindow::TestWindow(Vestral &app, QWidget *parent) : QWidget(parent), app_(app)
{
    setObjectName(QStringLiteral("frmTest"));
    setWindowTitle(QStringLiteral("Vestral v1.0"));
    setFixedSize(tw(12000), tw(16500));

    lblIsReversed = new QLabel(QStringLiteral("Reversed"), this);
    lblIsReversed->setObjectName(QStringLiteral("lblIsReversed"));
    lblIsReversed->setGeometry(twRect(540, 4140, 945, 195));

    lblQCount = new QLabel(QStringLiteral("Question 78 of 78"), this);
    lblQCount->setObjectName(QStringLiteral("lblQCount"));
    lblQCount->setGeometry(twRect(150, 4590, 1710, 195));

    picDescContainer = new QWidget(this);
    picDescContainer->setObjectName(QStringLiteral("picDescContainer"));
    picDescContainer->setGeometry(twRect(2160, 840, 9500, 15500));

    cmdNextQuestion = new QPushButton(QStringLiteral("Next Question"), this);
    cmdNextQuestion->setObjectName(QStringLiteral("cmdNextQuestion"));
    cmdNextQuestion->setGeometry(twRect(240, 5130, 1545, 345));
    connect(cmdNextQuestion, &QPushButton::clicked, this, [this] { cmdNextQuestion_Click(); });

    cmdNormalReverse = new QPushButton(QStringLiteral("Command1"), this);
    cmdNormalReverse->setObjectName(QStringLiteral("cmdNormalReverse"));
    cmdNormalReverse->setGeometry(twRect(240, 5130, 1545, 345));
    connect(cmdNormalReverse, &QPushButton::clicked, this, [this] { cmdNormalReverse_Click(); });

    picAbout = new AboutPanel(this);
    picAbout->setGeometry(twRect(1750, 1605, 8500, 6150));
    picAbout->hide();
    connect(picAbout, &AboutPanel::okClicked, this, [this] { cmdOK_Click(); });
}

void TestWindow::Form_Load()
{
    app_.openCardDatabase();
    OpenRecordset(app_.cards().rsCards, app_.cards().cnCards, app_.test().TestQuery);
}

void TestWindow::cmdNextQuestion_Click()
{
}

void TestWindow::cmdNormalReverse_Click()
{
}

void TestWindow::showAbout()
{
    picAbout->show();
    picAbout->raise();
}

void TestWindow::cmdOK_Click()
{
    picAbout->hide();
    picAbout->lower();
}
