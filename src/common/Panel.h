// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// A panel of a window's panel stack. Panels sit at one place; the one in front is
// the one shown. Each paints the program's own night-sky background.
class Panel : public QWidget
{
    Q_OBJECT
public:
    explicit Panel(const QString &objectName, QWidget *parent = nullptr);

    void bringToFront() { raise(); }
    void sendToBack() { lower(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap background_; // drawn once per size: the sky is the same at every repaint
};
