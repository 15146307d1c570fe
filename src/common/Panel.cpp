#include "Panel.h"

#include "Backdrop.h"

#include <QPainter>

Panel::Panel(const QString &objectName, QWidget *parent) : QWidget(parent)
{
    setObjectName(objectName);
    setAutoFillBackground(false);
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Backdrop::paintNightSky(painter, rect(), qHash(objectName()));
}
