#include "DecorativePicture.h"

#include "common/Backdrop.h"

#include <QPainter>

ToolbarColumn::ToolbarColumn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
}

void ToolbarColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Backdrop::paintNightSky(painter, rect(), 1789u);
}

DecorativePicture::DecorativePicture(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture2"));
    setAccessibleDescription(tr("Vestral emblem: a crescent moon over a fan of cards"));
}

void DecorativePicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    Backdrop::paintEmblem(painter, rect());
}
