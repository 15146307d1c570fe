// SPDX-License-Identifier: GPL-3.0-or-later
#include "MajorEmblems.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "SuitSymbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using namespace ArtShapes;

namespace {

void drawTower(QPainter &p, QRectF body, const QColor &colour)
{
    p.setPen(outline(colour, 1.2));
    p.setBrush(colour);
    p.drawRect(body);
    const double w = body.width() / 5;
    for (int i = 0; i < 5; i += 2)
        p.drawRect(QRectF(body.left() + i * w, body.top() - w, w, w));
    p.setBrush(QColor(255, 220, 120));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(body.center().x() - w / 2, body.top() + w, w, w * 1.6), w / 2, w / 2);
}

void justice(QPainter &p)
{
    // The upright sword through the middle, point to the sky.
    drawGlow(p, QPointF(0, -60), 70, QColor(255, 230, 150, 110));
    drawSuitSymbol(p, 4, QPointF(0, -10), 236);
    // The scales hung from a beam across the blade.
    p.setPen(QPen(gold, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-72, -40), QPointF(72, -40));
    for (int side : {-1, 1}) {
        const QPointF end(side * 72, -40);
        const QPointF pan(side * 72, 24);
        p.setPen(QPen(gold, 1.5));
        p.drawLine(end, pan + QPointF(-20, 0));
        p.drawLine(end, pan + QPointF(20, 0));
        p.setPen(outline(gold, 1.2));
        p.setBrush(gold);
        p.drawChord(QRectF(pan.x() - 24, pan.y() - 12, 48, 26), 180 * 16, 180 * 16);
    }
    p.setBrush(gold);
    p.drawEllipse(QPointF(0, -40), 6, 6);
}

void hangedMan(QPainter &p)
{
    // Two living trunks and the beam between them.
    p.setPen(outline(wood, 1.4));
    p.setBrush(wood);
    p.drawRect(QRectF(-78, -96, 14, 226));
    p.drawRect(QRectF(64, -96, 14, 226));
    p.drawRect(QRectF(-84, -108, 168, 14));
    p.setPen(Qt::NoPen);
    p.setBrush(leafGreen);
    for (int i = 0; i < 5; ++i) {
        p.drawPath(leaf(QPointF(-70 + i * 35, -108), 16, 5, -20 + i * 10));
        p.drawPath(leaf(QPointF(-71, -40 + i * 30), 14, 4, -70));
        p.drawPath(leaf(QPointF(71, -52 + i * 30), 14, 4, 70));
    }
    // The man hangs by one foot, the other leg crossed behind: a calm figure four.
    const QColor tunic(70, 110, 200);
    p.setPen(QPen(QColor(200, 60, 60), 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -86), QPointF(0, -20));
    p.drawLine(QPointF(0, -50), QPointF(26, -42));
    p.drawLine(QPointF(26, -42), QPointF(2, -20));
    p.setPen(QPen(QColor(120, 80, 60), 2));
    p.drawLine(QPointF(0, -94), QPointF(0, -86));
    p.setPen(outline(tunic, 1.2));
    p.setBrush(tunic);
    p.drawRoundedRect(QRectF(-16, -22, 32, 60), 10, 10);
    p.setPen(QPen(skin, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-14, 30), QPointF(-22, 48));
    p.drawLine(QPointF(14, 30), QPointF(22, 48));
    drawGlow(p, QPointF(0, 60), 44, QColor(255, 220, 120, 200));
    p.setPen(QPen(gold, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 60), 22, 22);
    p.setPen(outline(skin, 1.2));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, 56), 13, 14);
}

void death(QPainter &p)
{
    // Dawn between two far towers.
    drawGlow(p, QPointF(0, 96), 70, QColor(255, 190, 90, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(gold);
    p.drawChord(QRectF(-20, 78, 40, 40), 0, 180 * 16);
    drawTower(p, QRectF(-66, 70, 26, 28), stone.darker(130));
    drawTower(p, QRectF(40, 70, 26, 28), stone.darker(130));
    p.setBrush(QColor(30, 24, 40));
    p.drawRect(QRectF(-100, 98, 200, 32));
    // The black banner with its white rose.
    p.setPen(QPen(wood.lighter(110), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-62, -122), QPointF(-62, 124));
    QPainterPath banner(QPointF(-60, -116));
    banner.lineTo(QPointF(58, -108));
    banner.quadTo(QPointF(46, -70), QPointF(60, -28));
    banner.lineTo(QPointF(-60, -34));
    banner.closeSubpath();
    p.setPen(QPen(gold, 2));
    p.setBrush(QColor(16, 12, 20));
    p.drawPath(banner);
    drawRose(p, QPointF(0, -72), 26, ivory, gold);
    // A skull below the banner, plain and unafraid.
    const QPointF skull(10, 22);
    p.setPen(outline(ivory, 1.2));
    p.setBrush(ivory);
    p.drawEllipse(skull, 26, 24);
    p.drawRoundedRect(QRectF(skull.x() - 14, skull.y() + 14, 28, 18), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 16, 24));
    p.drawEllipse(skull + QPointF(-10, 2), 7, 8);
    p.drawEllipse(skull + QPointF(10, 2), 7, 8);
    QPolygonF nose;
    nose << skull + QPointF(0, 10) << skull + QPointF(-4, 18) << skull + QPointF(4, 18);
    p.drawPolygon(nose);
    p.setPen(QPen(QColor(20, 16, 24), 1.5));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(skull + QPointF(i * 5, 22), skull + QPointF(i * 5, 31));
}

void temperance(QPainter &p)
{
    // Angel wings behind, the sign of a triangle in a square above.
    for (int side : {-1, 1})
        for (int f = 0; f < 4; ++f) {
            p.setPen(outline(QColor(200, 90, 110), 1));
            p.setBrush(f % 2 ? QColor(210, 100, 120) : QColor(240, 150, 150));
            p.drawPath(leaf(QPointF(side * 10, -40), 96 - f * 14, 12, side * (20 + f * 22)));
        }
    p.setPen(QPen(gold, 3));
    p.setBrush(QColor(250, 250, 255));
    p.drawRect(QRectF(-16, -122, 32, 32));
    p.setBrush(gold);
    QPolygonF triangle;
    triangle << QPointF(0, -118) << QPointF(12, -96) << QPointF(-12, -96);
    p.drawPolygon(triangle);
    // Water poured from a high cup into a low one, in an unbroken arc.
    p.save();
    p.translate(-46, -10);
    p.rotate(-40);
    drawSuitSymbol(p, 1, QPointF(0, 0), 60);
    p.restore();
    drawSuitSymbol(p, 1, QPointF(48, 74), 60);
    QPainterPath stream(QPointF(-30, -30));
    stream.cubicTo(QPointF(0, -40), QPointF(50, -10), QPointF(48, 52));
    p.setPen(QPen(QColor(140, 200, 255, 230), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stream);
    p.setPen(QPen(QColor(230, 245, 255), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(stream);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 200, 200));
    p.drawEllipse(QPointF(-30, 116), 60, 12);
}

void devil(QPainter &p)
{
    // The reversed star above and the horns that frame it.
    p.setPen(QPen(rose, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPolygonF points = star(QPointF(0, -82), 30, 12, 5, 180);
    QPolygonF pentagram;
    for (int i = 0; i < 5; ++i)
        pentagram << points[(i * 4) % 10];
    p.drawPolygon(pentagram);
    p.drawEllipse(QPointF(0, -82), 32, 32);
    for (int side : {-1, 1}) {
        QPainterPath horn(QPointF(side * 26, -44));
        horn.cubicTo(QPointF(side * 46, -60), QPointF(side * 58, -100), QPointF(side * 48, -126));
        horn.cubicTo(QPointF(side * 44, -96), QPointF(side * 34, -70), QPointF(side * 14, -46));
        horn.closeSubpath();
        p.setPen(outline(ivory, 1));
        p.setBrush(QColor(200, 180, 150));
        p.drawPath(horn);
    }
    // Bat wings spread wide.
    for (int side : {-1, 1}) {
        QPainterPath wing(QPointF(side * 10, -30));
        wing.cubicTo(QPointF(side * 50, -70), QPointF(side * 90, -60), QPointF(side * 100, -30));
        for (int s = 0; s < 3; ++s)
            wing.quadTo(QPointF(side * (86 - s * 28), -22 + s * 4), QPointF(side * (72 - s * 26), 4 + s * 2));
        wing.lineTo(QPointF(side * 10, 0));
        wing.closeSubpath();
        p.setPen(outline(QColor(150, 30, 40), 1.2));
        p.setBrush(QColor(110, 20, 34));
        p.drawPath(wing);
    }
    // The dark block and the loose chains hanging from it.
    p.setPen(outline(stone, 1.2));
    p.setBrush(QColor(40, 34, 46));
    p.drawRect(QRectF(-34, -8, 68, 52));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        for (int link = 0; link < 6; ++link) {
            const QPointF at(side * (20 + link * 8), 50 + link * 12);
            p.setPen(QPen(silver.darker(130), 2.5));
            if (link % 2)
                p.drawEllipse(at, 3, 7);
            else
                p.drawEllipse(at, 7, 3);
        }
        p.setPen(QPen(silver, 3));
        p.drawEllipse(QPointF(side * 72, 120), 10, 10);
    }
}

void tower(QPainter &p)
{
    // Lightning from the upper corner.
    QPolygonF bolt;
    bolt << QPointF(-96, -130) << QPointF(-40, -96) << QPointF(-52, -90) << QPointF(8, -62) << QPointF(-20, -82)
         << QPointF(-8, -88) << QPointF(-84, -126);
    drawGlow(p, QPointF(-30, -90), 60, QColor(255, 255, 200, 120));
    p.setPen(QPen(QColor(255, 250, 200), 1.5));
    p.setBrush(QColor(255, 236, 120));
    p.drawPolygon(bolt);
    // The tower on its rock, windows aflame, crown knocked off.
    QPainterPath rock(QPointF(-100, 130));
    rock.lineTo(QPointF(-60, 96));
    rock.lineTo(QPointF(60, 92));
    rock.lineTo(QPointF(100, 130));
    rock.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 50, 70));
    p.drawPath(rock);
    QLinearGradient wall(-30, 0, 30, 0);
    wall.setColorAt(0, stone.darker(150));
    wall.setColorAt(0.5, stone.lighter(110));
    wall.setColorAt(1, stone.darker(170));
    p.setPen(outline(stone, 1.2));
    p.setBrush(wall);
    p.drawRect(QRectF(-30, -40, 60, 136));
    for (const QPointF window : {QPointF(-12, -14), QPointF(12, 16), QPointF(-10, 48)}) {
        p.setBrush(flame);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(window.x() - 6, window.y() - 9, 12, 18), 5, 5);
        p.setBrush(QColor(255, 170, 40, 200));
        p.drawPolygon(star(window + QPointF(0, -14), 10, 4, 5));
    }
    p.save();
    p.translate(44, -58);
    p.rotate(32);
    QPainterPath crown(QPointF(-22, 10));
    crown.lineTo(QPointF(-24, -12));
    crown.lineTo(QPointF(-10, 0));
    crown.lineTo(QPointF(0, -16));
    crown.lineTo(QPointF(10, 0));
    crown.lineTo(QPointF(24, -12));
    crown.lineTo(QPointF(22, 10));
    crown.closeSubpath();
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPath(crown);
    p.restore();
    // Sparks of fire falling on both sides.
    p.setPen(Qt::NoPen);
    p.setBrush(flame);
    const QPointF sparks[] = {{-64, -40}, {-54, 0}, {-72, 36}, {58, -10}, {70, 28}, {52, 60}, {-60, 70}};
    for (const QPointF &spark : sparks)
        p.drawPolygon(star(spark, 6, 2.5, 4));
}

void starCard(QPainter &p)
{
    const QPointF great(0, -52);
    drawGlow(p, great, 90, QColor(255, 230, 140, 170));
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPolygon(star(great, 54, 20, 8));
    p.setBrush(paleGold);
    p.drawPolygon(star(great, 30, 12, 8, 22.5));
    p.setBrush(ivory);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 7; ++i)
        p.drawPolygon(star(polar(great, 84, -126 + i * 42), 9, 3.5, 8));
    // The pool refreshed by her pouring, with its ripples.
    p.setBrush(QColor(50, 100, 190));
    p.drawEllipse(QPointF(0, 108), 84, 20);
    p.setPen(QPen(QColor(170, 210, 255), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(10, 106), 30, 6);
    p.drawEllipse(QPointF(10, 106), 50, 11);
    QPainterPath pour(QPointF(-24, 40));
    pour.quadTo(QPointF(-4, 60), QPointF(8, 102));
    p.setPen(QPen(QColor(170, 210, 255), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(pour);
    p.save();
    p.translate(-30, 36);
    p.rotate(-100);
    p.setPen(outline(gold, 1));
    p.setBrush(gold.darker(110));
    p.drawRoundedRect(QRectF(-10, -14, 20, 28), 8, 8);
    p.restore();
}

void moon(QPainter &p)
{
    const QPointF face(0, -66);
    drawGlow(p, face, 80, QColor(210, 210, 255, 140));
    drawRays(p, face, 46, 58, 24, QColor(230, 230, 255, 200), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 240, 255));
    p.drawEllipse(face, 42, 42);
    p.setBrush(QColor(190, 190, 230));
    p.drawPath(crescent(face, 42, 26));
    // Dew falling from the moon.
    p.setBrush(gold);
    const QPointF drops[] = {{-40, -6}, {-18, 4}, {6, -4}, {28, 6}, {46, -8}};
    for (const QPointF &drop : drops) {
        QPainterPath yod(drop + QPointF(0, -7));
        yod.quadTo(drop + QPointF(6, 4), drop);
        yod.quadTo(drop + QPointF(-6, 4), drop + QPointF(0, -7));
        p.drawPath(yod);
        p.drawEllipse(drop + QPointF(0, 1), 3.4, 3.4);
    }
    // Two towers and the path winding between them from the pool.
    drawTower(p, QRectF(-92, 14, 26, 86), stone.darker(120));
    drawTower(p, QRectF(66, 14, 26, 86), stone.darker(120));
    QPainterPath path(QPointF(-14, 130));
    path.cubicTo(QPointF(30, 100), QPointF(-34, 70), QPointF(0, 30));
    path.cubicTo(QPointF(-24, 70), QPointF(40, 100), QPointF(14, 130));
    p.setBrush(QColor(200, 180, 130));
    p.drawPath(path);
    p.setBrush(QColor(40, 80, 160));
    p.drawChord(QRectF(-100, 108, 200, 44), 0, 180 * 16);
}

void sun(QPainter &p)
{
    const QPointF centre(0, -44);
    drawGlow(p, centre, 110, QColor(255, 210, 90, 170));
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 30.0;
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        QPolygonF ray;
        ray << polar(centre, 44, angle - 7) << polar(centre, 84, angle) << polar(centre, 44, angle + 7);
        p.drawPolygon(ray);
        QPainterPath wavy(polar(centre, 44, angle + 15));
        wavy.quadTo(polar(centre, 58, angle + 11), polar(centre, 64, angle + 15));
        wavy.quadTo(polar(centre, 70, angle + 19), polar(centre, 76, angle + 15));
        p.setPen(QPen(paleGold, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wavy);
    }
    p.setPen(outline(gold, 1.4));
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(centre, 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 100, 0));
    p.drawEllipse(centre + QPointF(-14, -6), 4, 4);
    p.drawEllipse(centre + QPointF(14, -6), 4, 4);
    p.setPen(QPen(QColor(170, 100, 0), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(centre.x() - 16, centre.y() - 4, 32, 22), 200 * 16, 140 * 16);
    // A garden wall with sunflowers looking up over it.
    p.setPen(QPen(QColor(80, 40, 30), 1));
    p.setBrush(QColor(150, 80, 60));
    p.drawRect(QRectF(-100, 96, 200, 34));
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 9; ++col)
            p.drawRect(QRectF(-100 + col * 24 + (row % 2) * 12, 96 + row * 12, 24, 12));
    for (int i = 0; i < 4; ++i) {
        const QPointF head(-66 + i * 44, 70 - (i % 2) * 10);
        p.setPen(QPen(leafGreen.darker(120), 3));
        p.drawLine(head, head + QPointF(0, 30));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 200, 30));
        p.drawPolygon(star(head, 15, 7, 12));
        p.setBrush(QColor(110, 60, 20));
        p.drawEllipse(head, 6.5, 6.5);
    }
}

void judgement(QPainter &p)
{
    // The angel's trumpet sounding from the clouds, its banner with a cross.
    drawGlow(p, QPointF(-20, -96), 70, QColor(255, 230, 170, 130));
    drawCloud(p, QPointF(-30, -92), 130, QColor(220, 215, 240));
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    QPainterPath trumpet(QPointF(-12, -80));
    trumpet.lineTo(QPointF(40, -20));
    trumpet.lineTo(QPointF(58, -28));
    trumpet.lineTo(QPointF(48, 4));
    trumpet.lineTo(QPointF(26, -6));
    trumpet.lineTo(QPointF(34, -16));
    trumpet.lineTo(QPointF(-18, -74));
    trumpet.closeSubpath();
    p.drawPath(trumpet);
    QPolygonF flag;
    flag << QPointF(6, -58) << QPointF(36, -58) << QPointF(30, -24) << QPointF(0, -24);
    p.setPen(outline(ivory, 1));
    p.setBrush(ivory);
    p.drawPolygon(flag);
    p.setPen(QPen(rose, 4));
    p.drawLine(QPointF(18, -56), QPointF(16, -26));
    p.drawLine(QPointF(4, -42), QPointF(32, -42));
    // Figures rising from their coffins with open arms.
    for (int i = 0; i < 3; ++i) {
        const QPointF base(-60 + i * 60, 104 - (i == 1 ? 10 : 0));
        p.setPen(outline(stone, 1));
        p.setBrush(QColor(90, 80, 100));
        p.drawRect(QRectF(base.x() - 22, base.y(), 44, 18));
        p.setPen(QPen(QColor(200, 200, 210), 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(base + QPointF(0, 4), base + QPointF(0, -24));
        p.drawLine(base + QPointF(0, -20), base + QPointF(-14, -38));
        p.drawLine(base + QPointF(0, -20), base + QPointF(14, -38));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 200, 210));
        p.drawEllipse(base + QPointF(0, -32), 7, 7);
    }
    p.setBrush(QColor(40, 70, 140));
    p.drawRect(QRectF(-100, 120, 200, 10));
}

void world(QPainter &p)
{
    // The laurel wreath bound with ribbons.
    const QPointF centre(0, 0);
    for (int i = 0; i < 36; ++i) {
        const double angle = i * 10.0;
        const QPointF at(centre.x() + 62 * std::sin(angle * M_PI / 180), centre.y() - 92 * std::cos(angle * M_PI / 180));
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? leafGreen : leafGreen.darker(130));
        p.drawPath(leaf(at, 16, 5, angle + 60));
    }
    p.setPen(QPen(rose, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-12, -98), QPointF(12, -86));
    p.drawLine(QPointF(-12, -86), QPointF(12, -98));
    p.drawLine(QPointF(-12, 86), QPointF(12, 98));
    p.drawLine(QPointF(-12, 98), QPointF(12, 86));
    // The dancer inside: a sash, two wands and a raised knee.
    p.setPen(QPen(skin, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(0, -18), QPointF(-26, -40));
    p.drawLine(QPointF(0, -18), QPointF(26, 6));
    p.drawLine(QPointF(0, 32), QPointF(-6, 70));
    p.drawLine(QPointF(0, 32), QPointF(14, 52));
    p.drawLine(QPointF(14, 52), QPointF(-2, 66));
    p.setPen(outline(QColor(150, 60, 190), 1));
    p.setBrush(QColor(150, 60, 190));
    QPainterPath sash(QPointF(-10, -22));
    sash.cubicTo(QPointF(20, -10), QPointF(-20, 20), QPointF(12, 40));
    sash.lineTo(QPointF(-6, 40));
    sash.cubicTo(QPointF(-26, 20), QPointF(6, -4), QPointF(-14, -14));
    sash.closeSubpath();
    p.drawPath(sash);
    p.setPen(outline(skin, 1));
    p.setBrush(skin);
    p.drawEllipse(QPointF(0, -34), 10, 11);
    p.setPen(QPen(gold, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-34, -52), QPointF(-20, -28));
    p.drawLine(QPointF(22, -6), QPointF(32, 18));
    // The four living creatures in the corners: angel, eagle, bull and lion.
    const struct { QPointF at; QColor colour; } creatures[] = {
        {{-80, -108}, ivory}, {{80, -108}, QColor(140, 110, 80)}, {{-80, 108}, QColor(170, 120, 70)}, {{80, 108}, flame}};
    for (const auto &creature : creatures) {
        drawGlow(p, creature.at, 22, QColor(255, 230, 160, 120));
        p.setPen(outline(creature.colour, 1));
        p.setBrush(creature.colour);
        p.drawEllipse(creature.at, 11, 11);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(gold, 1.5));
    p.drawEllipse(QPointF(-80, -108), 15, 5);
    p.setPen(QPen(QColor(140, 110, 80), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(80, -110), QPointF(64, -120));
    p.drawLine(QPointF(80, -110), QPointF(96, -120));
    p.setPen(QPen(ivory, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(-98, 92, 14, 14), 60 * 16, 100 * 16);
    p.drawArc(QRectF(-76, 92, 14, 14), 20 * 16, 100 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(flame.darker(130));
    p.drawPolygon(star(QPointF(80, 108), 16, 11, 12));
    p.setBrush(QColor(246, 180, 80));
    p.drawEllipse(QPointF(80, 108), 9, 9);
}

} // namespace

void drawLateMajorEmblem(QPainter &p, int number)
{
    switch (number) {
    case 11: justice(p); break;
    case 12: hangedMan(p); break;
    case 13: death(p); break;
    case 14: temperance(p); break;
    case 15: devil(p); break;
    case 16: tower(p); break;
    case 17: starCard(p); break;
    case 18: moon(p); break;
    case 19: sun(p); break;
    case 20: judgement(p); break;
    case 21: world(p); break;
    default: break;
    }
}

void drawMajorEmblem(QPainter &p, int number)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (number >= 0 && number <= 10)
        drawEarlyMajorEmblem(p, number);
    else if (number >= 11 && number <= 21)
        drawLateMajorEmblem(p, number);
    else {
        p.setPen(ArtShapes::outline(gold, 1.2));
        p.setBrush(gold);
        p.drawPolygon(ArtShapes::star(QPointF(0, -20), 60, 24, 8));
    }
    p.restore();
}
