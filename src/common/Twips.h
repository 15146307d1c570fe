// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

// Layout measures are kept in twips; 15 twips make one logical pixel.
constexpr int tw(int twips) { return (twips + 7) / 15; }
inline QRect twRect(int left, int top, int width, int height) { return QRect(tw(left), tw(top), tw(width), tw(height)); }
