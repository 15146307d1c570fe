// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLabel;

// The framed card behind one goal: a violet card with a thin gold frame whose top edge
// runs behind the goal's title, broken where the title stands.
class GoalPicture : public QWidget
{
    Q_OBJECT
public:
    explicit GoalPicture(const QString &objectName, QWidget *parent);

    // The label whose text breaks the frame's top edge.
    void setTitle(QLabel *title) { title_ = title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *title_ = nullptr;
};
