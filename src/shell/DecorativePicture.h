#pragma once

#include <QWidget>

// The toolbar column of a window and the emblem picture inside it.
class ToolbarColumn : public QWidget
{
    Q_OBJECT
public:
    explicit ToolbarColumn(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

class DecorativePicture : public QWidget
{
    Q_OBJECT
public:
    explicit DecorativePicture(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};
