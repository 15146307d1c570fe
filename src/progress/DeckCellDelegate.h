// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Draws one card of the deck grid: its picture, and under it three marks for its upright,
// reversed and keyword meanings, coloured by the chance of recalling each now (see RecallBand).
// A due card carries a gold corner.
class DeckCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    DeckCellDelegate(const QSize &cellSize, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    // The colour of a recall band (see RecallBand).
    static QColor bandColour(int band);
    static constexpr int markHeight = 4;

private:
    QSize cellSize_;
};
