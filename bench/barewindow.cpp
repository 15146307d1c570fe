// SPDX-License-Identifier: GPL-3.0-or-later
// The baseline for start-up and memory: a Qt window that does nothing.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare Window"));
    window.resize(767, 430);
    window.show();
    return QApplication::exec();
}
