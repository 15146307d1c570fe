// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QPainter;

// The program's own backgrounds, drawn rather than loaded.
namespace Backdrop {

// A deep violet sky with a faint gold frame and a scatter of stars placed by the seed.
void paintNightSky(QPainter &painter, const QRect &area, unsigned seed);

// The emblem of the toolbar column: a crescent moon holding a star, above a card fan.
void paintEmblem(QPainter &painter, const QRect &area);

} // namespace Backdrop
