// SPDX-License-Identifier: GPL-3.0-or-later
#include "Theme.h"

#include "FocusRing.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace Theme {

QFont textFont(int pointSize, bool bold)
{
    // The family is asked for by name; when it is not installed Qt substitutes another face.
    QFont font(QStringLiteral("DejaVu Sans"), pointSize);
    font.setBold(bold);
    return font;
}

QFont fixedFont(int pointSize)
{
    QFont font(QStringLiteral("DejaVu Sans Mono"), pointSize);
    // The style hint and fixed pitch steer that substitution towards another monospaced face when
    // DejaVu Sans Mono is missing.
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

void apply(QApplication &app)
{
    FocusRing::install();
    app.setFont(textFont());
    // Starting from the application's palette keeps the roles not set here; a colour set without a
    // group applies to every colour group.
    QPalette palette = app.palette();
    palette.setColor(QPalette::Window, night);
    palette.setColor(QPalette::WindowText, gold);
    palette.setColor(QPalette::Base, QColor(22, 18, 30));
    palette.setColor(QPalette::Text, QColor(240, 232, 210));
    palette.setColor(QPalette::Button, QColor(44, 30, 58));
    palette.setColor(QPalette::ButtonText, gold);
    palette.setColor(QPalette::Highlight, QColor(120, 90, 10));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    // Set after the all-group colours above, these override only the Disabled group; set before
    // them they would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(120, 110, 90));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 110, 90));
    app.setPalette(palette);
    // The style sheet's rules override the palette for the widgets they name; its gold,
    // rgb(255,199,6), is written out and is the same colour as Theme::gold, so changing one means
    // changing the other.
    app.setStyleSheet(QStringLiteral(
        "QPushButton { color: rgb(255,199,6); background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(70,46,92), stop:1 rgb(36,22,50)); border: 1px solid rgb(150,115,20);"
        " border-radius: 3px; padding: 2px 8px; }"
        "QPushButton:hover { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
        " stop:0 rgb(96,64,124), stop:1 rgb(50,30,70)); }"
        "QPushButton:pressed { background-color: rgb(30,18,40); }"
        "QPushButton:disabled { color: rgb(120,110,90); border-color: rgb(70,60,40); }"
        "QPushButton:focus { border: 1px solid rgb(255,199,6); }"
        // Tabs edged in dark gold, so the focus mark drawn over their edge stands out from it.
        "QTabBar::tab { color: rgb(255,199,6); background-color: rgb(24,16,32);"
        " border: 1px solid rgb(120,90,10); border-bottom: none; padding: 2px 8px; }"
        "QTabBar::tab:selected { background-color: rgb(70,46,92); }"
        "QTabBar::tab:disabled { color: rgb(120,110,90); }"
        "QMenuBar { background-color: rgb(24,16,32); color: rgb(255,199,6); }"
        "QMenuBar::item:selected { background-color: rgb(70,46,92); }"
        "QMenu { background-color: rgb(24,16,32); color: rgb(255,199,6); border: 1px solid rgb(120,90,10); }"
        "QMenu::item:selected { background-color: rgb(70,46,92); }"
        "QMenu::separator { height: 1px; background: rgb(120,90,10); margin: 3px 6px; }"));
}

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    // The disabled colour is made the same, so a disabled widget keeps this colour instead of
    // taking the grey set in apply.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, colour);
    widget->setPalette(palette);
}

void makeGold(QWidget *label, bool bold)
{
    label->setFont(textFont(8, bold));
    setTextColour(label, gold);
    // The font is always 8 point; the translucent background lets the panel picture beneath show
    // through.
    label->setAttribute(Qt::WA_TranslucentBackground);
}

} // namespace Theme
