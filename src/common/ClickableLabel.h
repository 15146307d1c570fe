// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that reports clicks, even while the control it stands for is disabled.
class ClickableLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Draws the label dimmed while the control is disabled, as the control itself is; the
    // label still takes clicks then.
    void dimWhileDisabled(QWidget *control);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followEnabledState(const QWidget *control);
};
