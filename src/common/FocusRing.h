// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>

// The program's own focus mark, drawn around whichever control has the keyboard focus whatever
// the desktop's style: a gold line between two black ones. On any surroundings either the gold
// or the black stands out at least three to one, so the mark is seen on the night sky, on
// light boxes and on the card pictures alike.
class FocusRing : public QWidget
{
    Q_OBJECT
public:
    // Follows the focus of the whole program from now on; the ring belongs to the application.
    static void install();

    static constexpr int width = 4;
    static inline const QColor lineColour{255, 199, 6};
    static inline const QColor edgeColour{0, 0, 0};

    // The control the ring is drawn around, if any.
    static QWidget *target();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FocusRing();
    void follow(QWidget *control);
    void place();

    QPointer<QWidget> target_;
};
