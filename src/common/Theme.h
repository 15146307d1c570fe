// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QWidget;

namespace Theme {

inline const QColor gold{255, 199, 6};
inline const QColor silver{210, 204, 207};
inline const QColor orange{255, 128, 0};
inline const QColor night{10, 8, 16};

QFont textFont(int pointSize = 8, bool bold = false);
QFont fixedFont(int pointSize = 9);

// Fonts, palette and button look for the whole program.
void apply(QApplication &app);

// Gold text on a transparent background, for labels drawn over the panel pictures.
void makeGold(QWidget *label, bool bold = false);
void setTextColour(QWidget *widget, const QColor &colour);

} // namespace Theme
