// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QPainter;

// Draws the emblem of Major Arcana card number 0 (The Fool) to 21 (The World) in design
// units: 200 wide and 260 tall, centred on the origin. Each emblem is built from simple
// shapes and has a clear top (a sun, a crown, a star, a lightning bolt), so a turned card
// reads as upside down. Other numbers draw a plain eight-pointed star.
void drawMajorEmblem(QPainter &p, int number);

// The emblems of cards 0 to 10 and 11 to 21, kept in two files.
void drawEarlyMajorEmblem(QPainter &p, int number);
void drawLateMajorEmblem(QPainter &p, int number);
