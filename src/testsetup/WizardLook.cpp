// SPDX-License-Identifier: GPL-3.0-or-later
#include "WizardLook.h"

#include "common/Theme.h"
#include "common/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace WizardLook {

namespace {
// One width, in twips, for headings and guidance, so their right edges line up on every page.
constexpr int textWidth = 8200;
}

// A bold 14-point gold line of fixed height 450 twips. It does not wrap, so a heading must fit
// within textWidth.
QLabel *heading(QWidget *page, const QString &name, const QString &text, int left, int top)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(name);
    Theme::makeGold(label, true);
    label->setFont(Theme::textFont(14, true));
    label->setGeometry(twRect(left, top, textWidth, 450));
    return label;
}

// Guidance wraps inside textWidth and sticks to the top-left, so a taller height only adds room
// below the text.
QLabel *guidance(QWidget *page, const QString &name, const QString &text, int left, int top, int height)
{
    auto *label = new QLabel(text, page);
    label->setObjectName(name);
    Theme::makeGold(label);
    label->setFont(Theme::textFont(9));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(twRect(left, top, textWidth, height));
    return label;
}

// Every wizard button has the same fixed size. The style sheet replaces the platform look,
// including the focus border, so focus stays visible on the gold.
QPushButton *button(QWidget *page, const QString &name, const QString &text, int left, int top)
{
    auto *button = new QPushButton(text, page);
    button->setObjectName(name);
    button->setGeometry(twRect(left, top, 1575, 375));
    button->setFont(Theme::textFont(8, true));
    // Gold buttons with dark lettering.
    button->setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(28,18,38); background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(255,221,96), stop:1 rgb(255,199,6)); border: 1px solid rgb(150,115,20);"
        " border-radius: 3px; }"
        "QPushButton:hover { background-color: rgb(255,214,70); }"
        "QPushButton:pressed { background-color: rgb(214,164,0); }"
        "QPushButton:focus { border: 1px solid rgb(255,244,200); }"));
    return button;
}

} // namespace WizardLook
