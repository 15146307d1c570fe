// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QWidget>

// A card-sized picture box. Its picture is drawn fitted into the box (aspect kept,
// smooth scaling, anchored at the top-left), so pictures made larger than the box stay sharp.
class CardPictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit CardPictureBox(const QString &objectName, QWidget *parent = nullptr);

    const QImage &picture() const { return picture_; }
    bool hasPicture() const { return !picture_.isNull(); }
    void setPicture(const QImage &picture);
    void clearPicture() { setPicture(QImage()); }

    // The rectangle of the box the picture covers, in box pixels; empty when the picture
    // would be thinner than a pixel and so is not drawn at all.
    QRectF pictureRect() const;

    // What a screen reader says of the picture: the card's name and how it lies ("The Fool,
    // reversed"), and as description the meaning shown beside it, where one is shown.
    void describeCard(const QString &cardName, bool reversed, const QString &shownMeaning = {});

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture_;
};
