// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "carddata/CardPictureBox.h"

#include <QRectF>
#include <optional>

// A card picture that can be turned and can mark one place on it: the place of a symbol,
// given as fractions of the upright picture, follows the picture when it is turned.
class MarkedPicture : public CardPictureBox
{
    Q_OBJECT
public:
    explicit MarkedPicture(const QString &objectName, QWidget *parent = nullptr);

    void setCard(const QImage &upright, const QString &cardName);
    void setTurned(bool turned);
    bool isTurned() const { return turned_; }
    void setMark(const std::optional<QRectF> &place);
    const std::optional<QRectF> &mark() const { return mark_; }

    // The marked place in box pixels, turned with the picture; empty when nothing is marked.
    QRectF markRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void refresh();

    QImage upright_;
    QString cardName_;
    bool turned_ = false;
    std::optional<QRectF> mark_;
};
