// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionFrame.h"

#include "common/Theme.h"

#include <QPainter>

OptionFrame::OptionFrame(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    // Mouse events go to the widgets beneath the frame, so the frame never catches a click meant
    // for the option over it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OptionFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(Theme::orange, 1));
    // Shrunk by one pixel at the right and bottom, because a one-pixel pen would otherwise draw
    // those edges just outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
