// SPDX-License-Identifier: GPL-3.0-or-later
#include "Panel.h"

#include "Backdrop.h"

#include <QPaintEvent>
#include <QPainter>

Panel::Panel(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    // The panel covers its whole area, so the panels stacked behind it need no painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::paintEvent(QPaintEvent *event)
{
    const qreal ratio = devicePixelRatioF();
    if (background_.size() != size() * ratio) {
        background_ = QPixmap(size() * ratio);
        background_.setDevicePixelRatio(ratio);
        QPainter sky(&background_);
        Backdrop::paintNightSky(sky, rect(), qHash(objectName()));
    }
    QPainter painter(this);
    painter.drawPixmap(event->rect(), background_, QRectF(QPointF(event->rect().topLeft()) * ratio,
                                                           QSizeF(event->rect().size()) * ratio));
}
