// SPDX-License-Identifier: GPL-3.0-or-later
#include "DecorativePicture.h"

#include "common/Backdrop.h"

#include <QPainter>
#include <QPushButton>

namespace {
const char *const toolbarCaptions[] = {"&Settings", "&Memorize Cards", "&Test Options", "&Goal"};
}

ToolbarColumn::ToolbarColumn(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture1"));
}

QPushButton *ToolbarColumn::addButton(int index, const QRect &place)
{
    // index picks the caption from the table of four, so it must lie in 0..3; the & in a caption
    // marks the button's mnemonic letter.
    auto *button = new QPushButton(QString::fromLatin1(toolbarCaptions[index]), this);
    // Object names cmd_0 to cmd_3 follow the same index as the caption.
    button->setObjectName(QStringLiteral("cmd_%1").arg(index));
    button->setGeometry(place);
    return button;
}

void ToolbarColumn::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Each repaint fills the column's whole rectangle with the night sky; the fixed number is
    // passed to paintNightSky unchanged.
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
