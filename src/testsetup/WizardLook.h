// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The look of the wizard's pages: gold texts and gold buttons over the night sky.
namespace WizardLook {

// Page heading at the given place (twips).
QLabel *heading(QWidget *page, const QString &name, const QString &text, int left, int top);
// A line of guidance text at the given place (twips); long ones wrap.
QLabel *guidance(QWidget *page, const QString &name, const QString &text, int left, int top, int height = 360);
// "Next >>" or "<< Back", 1575 x 375 twips.
QPushButton *button(QWidget *page, const QString &name, const QString &text, int left, int top);

} // namespace WizardLook
