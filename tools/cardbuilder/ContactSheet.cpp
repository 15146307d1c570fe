// SPDX-License-Identifier: GPL-3.0-or-later
#include "ContactSheet.h"

#include "ArtPalette.h"
#include "CardArt.h"

#include <QPainter>
#include <cmath>

// Draws the pictures row-major into cells of pictureSize times scale, each followed by a 6-unit
// gap. Rows are the ceiling of count over columns, and never fewer than one, so an empty list
// gives a blank one-row sheet. For 78 cards in 10 columns, (78 + 9) / 10 = 8 rows. columns must be
// positive because it divides.
QImage contactSheet(const std::vector<QImage> &pictures, int columns, double scale)
{
    const int gap = 6;
    const QSize card(std::lround(CardArt::pictureSize.width() * scale), std::lround(CardArt::pictureSize.height() * scale));
    const int count = int(pictures.size());
    const int rows = std::max(1, (count + columns - 1) / columns);
    QImage sheet((card.width() + gap) * columns, (card.height() + gap) * rows, QImage::Format_RGB32);
    sheet.fill(ArtPalette::night);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < count; ++i) {
        // Column i % columns and row i / columns, each offset by half the gap so the margin is
        // split evenly around each card.
        const QPoint at(i % columns * (card.width() + gap) + gap / 2, i / columns * (card.height() + gap) + gap / 2);
        p.drawImage(QRect(at, card), pictures[i]);
    }
    return sheet;
}
