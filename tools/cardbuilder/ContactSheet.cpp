// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include "ArtPalette.h"
#include "CardArt.h"
#include "CardBuilder.h"

#include <QPainter>
#include <cmath>

QImage contactSheet(const Deck &deck, int columns, double scale)
{
    const int gap = 6;
    const QSize card(std::lround(CardArt::pictureSize.width() * scale), std::lround(CardArt::pictureSize.height() * scale));
    const int rows = (int(deck.size()) + columns - 1) / columns;
    QImage sheet((card.width() + gap) * columns, (card.height() + gap) * rows, QImage::Format_RGB32);
    sheet.fill(ArtPalette::night);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const std::vector<int> ranks = ranksInGroups(deck);
    for (std::size_t i = 0; i < deck.size(); ++i) {
        const QPoint at(int(i) % columns * (card.width() + gap) + gap / 2, int(i) / columns * (card.height() + gap) + gap / 2);
        p.drawImage(QRect(at, card), CardArt::drawCard(deck[i], ranks[i]));
    }
    return sheet;
}
