// SPDX-License-Identifier: GPL-3.0-or-later
#include "CourtFigure.h"

#include "ArtPalette.h"
#include "ArtShapes.h"
#include "SuitSymbols.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

using namespace ArtPalette;
using ArtShapes::outline;

namespace {

const QPointF headCentre(0, -28);
constexpr double headRadius = 24;

void drawSeatOrBanner(QPainter &p, CourtRank rank, const QColor &accent)
{
    p.save();
    if (rank == CourtRank::Queen || rank == CourtRank::King) {
        // The high back of a throne, arched at the top.
        QPainterPath back(QPointF(-70, 130));
        back.lineTo(QPointF(-70, -60));
        back.quadTo(QPointF(0, -128), QPointF(70, -60));
        back.lineTo(QPointF(70, 130));
        back.closeSubpath();
        p.setPen(QPen(gold, 2));
        p.setBrush(QColor(accent.red() / 4, accent.green() / 4, accent.blue() / 4, 210));
        p.drawPath(back);
        p.setPen(QPen(deepGold, 1));
        for (int i = 0; i < 5; ++i)
            p.drawPolygon(ArtShapes::star(QPointF(-44 + i * 22, -76 + (i == 2 ? -10 : (i % 2 ? -6 : 4))), 4, 1.6, 4));
    } else if (rank == CourtRank::Knight) {
        // A pennant flying from a lance behind the rider.
        p.setPen(QPen(wood.lighter(120), 3));
        p.drawLine(QPointF(-62, 130), QPointF(-62, -118));
        QPainterPath pennant(QPointF(-62, -116));
        pennant.quadTo(QPointF(-30, -110), QPointF(-4, -98));
        pennant.quadTo(QPointF(-30, -92), QPointF(-62, -84));
        pennant.closeSubpath();
        p.setPen(outline(accent, 1));
        p.setBrush(accent);
        p.drawPath(pennant);
    } else {
        // Open country: a low hill and a far horizon.
        QPainterPath hill(QPointF(-100, 70));
        hill.quadTo(QPointF(-20, 40), QPointF(100, 80));
        hill.lineTo(QPointF(100, 130));
        hill.lineTo(QPointF(-100, 130));
        hill.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(accent.red() / 3, accent.green() / 3, accent.blue() / 3));
        p.drawPath(hill);
    }
    p.restore();
}

void drawRobe(QPainter &p, const QColor &accent, CourtRank rank)
{
    QLinearGradient cloth(-70, 0, 70, 0);
    cloth.setColorAt(0, accent.darker(260));
    cloth.setColorAt(0.45, accent.darker(120));
    cloth.setColorAt(1, accent.darker(300));
    QPainterPath robe(QPointF(-18, -2));
    robe.cubicTo(QPointF(-48, 2), QPointF(-58, 18), QPointF(-62, 44));
    robe.lineTo(QPointF(-78, 130));
    robe.lineTo(QPointF(78, 130));
    robe.lineTo(QPointF(62, 44));
    robe.cubicTo(QPointF(58, 18), QPointF(48, 2), QPointF(18, -2));
    robe.closeSubpath();
    p.setPen(outline(accent, 1.5));
    p.setBrush(cloth);
    p.drawPath(robe);
    // A gold hem down the front and, for a knight, steel shoulder plates.
    p.setPen(QPen(gold, 3));
    p.drawLine(QPointF(0, 8), QPointF(0, 130));
    p.setPen(QPen(gold, 2));
    p.drawArc(QRectF(-22, -16, 44, 30), 200 * 16, 140 * 16);
    if (rank == CourtRank::Knight) {
        p.setPen(outline(silver, 1.2));
        p.setBrush(silver.darker(115));
        p.drawChord(QRectF(-66, 0, 46, 44), 30 * 16, 150 * 16);
        p.drawChord(QRectF(20, 0, 46, 44), 0, 150 * 16);
    }
}

void drawHead(QPainter &p, CourtRank rank)
{
    if (rank == CourtRank::Queen) {
        // A veil falling behind the shoulders.
        QPainterPath veil(headCentre + QPointF(-22, -10));
        veil.cubicTo(QPointF(-44, 0), QPointF(-44, 30), QPointF(-38, 44));
        veil.lineTo(QPointF(38, 44));
        veil.cubicTo(QPointF(44, 30), QPointF(44, 0), headCentre + QPointF(22, -10));
        veil.closeSubpath();
        p.setPen(outline(ivory, 1));
        p.setBrush(QColor(230, 226, 240, 220));
        p.drawPath(veil);
    }
    p.setPen(outline(skin, 1.2));
    p.setBrush(skin);
    p.drawRect(QRectF(-7, headCentre.y() + 16, 14, 14));
    p.drawEllipse(headCentre, headRadius * 0.86, headRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 40, 50));
    p.drawEllipse(headCentre + QPointF(-8, -2), 2.2, 2.6);
    p.drawEllipse(headCentre + QPointF(8, -2), 2.2, 2.6);
    p.setPen(QPen(QColor(150, 80, 80), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(headCentre.x() - 6, headCentre.y() + 6, 12, 6), 200 * 16, 140 * 16);
    if (rank == CourtRank::King) {
        // A full beard.
        QPainterPath beard(headCentre + QPointF(-19, 4));
        beard.cubicTo(headCentre + QPointF(-18, 30), headCentre + QPointF(-6, 36), headCentre + QPointF(0, 40));
        beard.cubicTo(headCentre + QPointF(6, 36), headCentre + QPointF(18, 30), headCentre + QPointF(19, 4));
        beard.cubicTo(headCentre + QPointF(10, 16), headCentre + QPointF(-10, 16), headCentre + QPointF(-19, 4));
        p.setPen(outline(ivory, 1));
        p.setBrush(QColor(220, 214, 206));
        p.drawPath(beard);
    }
}

void drawCrown(QPainter &p, bool pointed)
{
    const double base = headCentre.y() - 16;
    QPainterPath crown(QPointF(-22, base));
    const int points = 5;
    for (int i = 0; i < points; ++i) {
        const double x = -22 + i * 44.0 / (points - 1);
        crown.lineTo(QPointF(x, base - (pointed ? 30 : 22)));
        if (i < points - 1)
            crown.lineTo(QPointF(x + 11, base - 10));
    }
    crown.lineTo(QPointF(22, base));
    crown.closeSubpath();
    p.setPen(outline(gold, 1.2));
    p.setBrush(gold);
    p.drawPath(crown);
    p.setBrush(pointed ? rose : QColor(250, 250, 255));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < points; ++i) {
        const QPointF tip(-22 + i * 11.0, base - (pointed ? 30 : 22));
        if (pointed)
            p.drawPolygon(ArtShapes::star(tip + QPointF(0, -3), 4, 1.5, 4));
        else
            p.drawEllipse(tip, 3.4, 3.4);
    }
    p.setBrush(QColor(120, 40, 160));
    p.drawEllipse(QPointF(0, base - 6), 3.5, 3.5);
}

void drawKnightHelm(QPainter &p)
{
    QPainterPath helm(headCentre + QPointF(-22, 22));
    helm.lineTo(headCentre + QPointF(-22, -6));
    helm.cubicTo(headCentre + QPointF(-22, -34), headCentre + QPointF(22, -34), headCentre + QPointF(22, -6));
    helm.lineTo(headCentre + QPointF(22, 22));
    helm.closeSubpath();
    QLinearGradient metal(-22, 0, 22, 0);
    metal.setColorAt(0, steel);
    metal.setColorAt(0.4, Qt::white);
    metal.setColorAt(1, steel.darker(130));
    p.setPen(outline(steel, 1.4));
    p.setBrush(metal);
    p.drawPath(helm);
    p.setPen(QPen(QColor(20, 20, 30), 3));
    p.drawLine(headCentre + QPointF(-15, -2), headCentre + QPointF(15, -2));
    p.setPen(QPen(steel.darker(150), 1));
    for (int i = -2; i <= 2; ++i)
        p.drawLine(headCentre + QPointF(i * 5, 6), headCentre + QPointF(i * 5, 16));
    // A plume streaming back from the crest.
    QPainterPath plume(headCentre + QPointF(0, -26));
    plume.cubicTo(headCentre + QPointF(20, -56), headCentre + QPointF(46, -50), headCentre + QPointF(54, -30));
    plume.cubicTo(headCentre + QPointF(38, -40), headCentre + QPointF(20, -34), headCentre + QPointF(6, -22));
    plume.closeSubpath();
    p.setPen(outline(rose, 1));
    p.setBrush(rose);
    p.drawPath(plume);
}

void drawPageCap(QPainter &p)
{
    p.setPen(outline(QColor(110, 50, 150), 1.2));
    p.setBrush(QColor(110, 50, 150));
    p.drawEllipse(headCentre + QPointF(-4, -20), 28, 11);
    QPainterPath feather(headCentre + QPointF(10, -26));
    feather.cubicTo(headCentre + QPointF(20, -54), headCentre + QPointF(40, -62), headCentre + QPointF(48, -66));
    feather.cubicTo(headCentre + QPointF(36, -48), headCentre + QPointF(26, -34), headCentre + QPointF(16, -24));
    feather.closeSubpath();
    p.setPen(outline(rose, 1));
    p.setBrush(rose);
    p.drawPath(feather);
}

} // namespace

void drawCourtFigure(QPainter &p, int group, CourtRank rank)
{
    const QColor accent = groupColours(group).robe;
    p.save();
    drawSeatOrBanner(p, rank, accent);
    drawRobe(p, accent, rank);
    if (rank == CourtRank::Knight) {
        p.setPen(outline(skin, 1.2));
        drawHead(p, rank);
        drawKnightHelm(p);
    } else {
        drawHead(p, rank);
        if (rank == CourtRank::Page)
            drawPageCap(p);
        else
            drawCrown(p, rank == CourtRank::King);
    }
    // The suit's symbol held up at the figure's side, the hand below it.
    const bool tall = group == 2 || group == 4;
    const QPointF symbol(48, tall ? 30 : 52);
    drawSuitSymbol(p, group, symbol, tall ? 118 : 64);
    p.setPen(outline(skin, 1.2));
    p.setBrush(skin);
    p.drawEllipse(symbol + QPointF(0, tall ? 34 : 30), 8, 7);
    p.restore();
}
