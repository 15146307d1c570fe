// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// A panel of a window's panel stack (see FrontStack): panels sit at one place and only the
// one in front is shown. Each paints the program's own night-sky background.
class Panel : public QWidget
{
    Q_OBJECT
public:
    explicit Panel(const QString &objectName, QWidget *parent = nullptr);

    // Raising and lowering reorder the panel's stack, which shows only the panel in front.
    void bringToFront() { raise(); }
    void sendToBack() { lower(); }

    // The control that takes the focus when the panel comes to the front: by default the first
    // one Tab reaches.
    virtual QWidget *firstControl() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap background_; // drawn once per size: the sky is the same at every repaint
};
