// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndMessageBox.h"

#include "common/ClickableLabel.h"
#include "common/Theme.h"
#include "common/Twips.h"

#include <QLinearGradient>
#include <QPainter>

EndMessageBox::EndMessageBox(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    // The hand cursor covers the whole box, not only the label.
    setCursor(Qt::PointingHandCursor);

    lblMsg = new ClickableLabel(QStringLiteral("Memorize Cards over. Please click here to take test."), this);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setGeometry(twRect(105, 120, 3495, 495));
    lblMsg->setWordWrap(true);
    lblMsg->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Theme::makeGold(lblMsg, true);
}

void EndMessageBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the one-pixel border lines on pixel centres, so they draw sharp
    // with antialiasing.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // The gradient runs from top to bottom: the lighter purple at the top, the darker at the
    // bottom.
    QLinearGradient fill(area.topLeft(), area.bottomLeft());
    fill.setColorAt(0.0, QColor(76, 48, 104));
    fill.setColorAt(1.0, QColor(30, 16, 44));
    painter.setBrush(fill);
    painter.setPen(QPen(Theme::gold, 1.0));
    painter.drawRoundedRect(area, 5, 5);
    // A second, inner outline in translucent gold (alpha 90 of 255), 2.5 pixels inside the outer
    // one, with a smaller corner radius so the two curves stay roughly parallel.
    painter.setPen(QPen(QColor(255, 199, 6, 90), 1.0));
    // No brush, so the inner outline leaves the gradient showing.
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(area.adjusted(2.5, 2.5, -2.5, -2.5), 3, 3);
}
