// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutPanel.h"

#include "ProgramIcon.h"
#include "common/Theme.h"
#include "common/Twips.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>

AboutPanel::AboutPanel(QWidget *parent) : Panel(QStringLiteral("picAbout"), parent)
{
    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setGeometry(twRect(120, 240, 480, 480));
    // Drawn at the screen's pixel density so the icon stays sharp on dense screens.
    const qreal ratio = picIcon->devicePixelRatioF();
    // Example: at ratio 2 the image is 64 pixels wide, tagged with ratio 2, so it shows at 32
    // logical pixels.
    QImage icon = programIconImage(qRound(32 * ratio));
    icon.setDevicePixelRatio(ratio);
    picIcon->setPixmap(QPixmap::fromImage(icon));
    // A screen reader has no text on the label to read, so the description names the picture.
    picIcon->setAccessibleDescription(tr("Vestral icon"));

    Label5 = new QLabel(QStringLiteral("Vestral v1.0"), this);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(twRect(720, 480, 2265, 270));
    Theme::makeGold(Label5, true);
    Label5->setFont(Theme::textFont(10, true));

    // The label wraps and sits at the top-left of its fixed box, so a long description grows
    // downward.
    Label7 = new QLabel(aboutText(), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    Label7->setGeometry(twRect(120, 960, 8145, 1545));
    Label7->setWordWrap(true);
    Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Theme::makeGold(Label7);

    cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twRect(6720, 5625, 1575, 375));
    // The panel closes nothing itself; clicked is forwarded as okClicked for whoever shows the
    // panel to handle.
    connect(cmdOK, &QPushButton::clicked, this, &AboutPanel::okClicked);
    // Esc closes the panel as OK does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &AboutPanel::okClicked);
}

// Static, so the text can be read without building a panel.
QString AboutPanel::aboutText()
{
    return QStringLiteral(
        "Vestral is a \"do it yourself\" tarot learning and testing software. This software aims to make the "
        "concept of reading tarot cards easier to people who are interested in studying this method of "
        "divination. This not only helps you improve your psychic abilities but also answers a lot of queries "
        "to your problems and worries and prepares you for the worst.");
}

QWidget *AboutPanel::firstControl() const
{
    // The OK button is the control handed back as the panel's first.
    return cmdOK;
}
