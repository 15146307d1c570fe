// SPDX-License-Identifier: GPL-3.0-or-later
#include "common/FocusRing.h"
#include "common/Theme.h"
#include "support/StudyPanels.h"

#include <QtTest>
#include <cmath>

using namespace KeyboardUser;

namespace {

double luminance(QRgb pixel)
{
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) + 0.0722 * channel(qBlue(pixel));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Along each side of the control, at ten places, the strongest change the focus makes in a band
// across the control's edge; the weakest of these, over all four sides.
double weakestMark(const QImage &focused, const QImage &unfocused, const QRect &control)
{
    constexpr int band = FocusRing::width;
    double weakest = 1e9;
    for (int side = 0; side < 4; ++side) {
        for (int k = 1; k <= 10; ++k) {
            double strongest = 1.0;
            for (int d = -band; d <= band; ++d) {
                const bool horizontal = side < 2;
                const int along = horizontal ? control.left() + control.width() * k / 11 : control.top() + control.height() * k / 11;
                const int edge = side == 0 ? control.top() : side == 1 ? control.bottom() : side == 2 ? control.left() : control.right();
                const QPoint p = horizontal ? QPoint(along, edge + d) : QPoint(edge + d, along);
                if (!focused.rect().contains(p))
                    continue;
                strongest = std::max(strongest, contrast(focused.pixel(p), unfocused.pixel(p)));
            }
            weakest = std::min(weakest, strongest);
        }
    }
    return weakest;
}

// Every stop of the window's Tab round, each with the weakest contrast of its focus mark.
QStringList weakMarks(QWidget *window, QStringList &stops)
{
    QStringList weak;
    QWidget *start = focused();
    if (!start)
        return {QStringLiteral("no focus")};
    for (int i = 0; i < 200; ++i) {
        QWidget *stop = focused();
        stops << stop->objectName();
        const QImage withFocus = window->grab().toImage();
        const QRect place(stop->mapTo(window, QPoint(0, 0)), stop->size());
        stop->clearFocus();
        const QImage without = window->grab().toImage();
        stop->setFocus(Qt::TabFocusReason);
        const double mark = weakestMark(withFocus, without, place);
        if (mark < 3.0)
            weak << QStringLiteral("%1 (%2:1)").arg(stop->objectName()).arg(mark, 0, 'f', 2);
        press(Qt::Key_Tab);
        if (focused() == start)
            break;
    }
    return weak;
}

} // namespace

class FocusMarkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The program's own look, as the program applies it at start.
        Theme::apply(*qApp);
    }

    void everyStopShowsAMarkThatStandsOut_data()
    {
        StudyPanels::addRows();
    }

    void everyStopShowsAMarkThatStandsOut()
    {
        QFETCH(int, panel);
        TestEnvironment env;
        QWidget *window = StudyPanels::open(env, panel);
        QVERIFY(window);
        // The ring follows the focus and is no object of its own for a screen reader.
        QCOMPARE(FocusRing::target(), focused());
        auto *ring = focused()->parentWidget()->findChild<FocusRing *>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(ring && ring->isVisible());
        QVERIFY(!announcedAsShown(ring));
        QStringList stops;
        const QStringList weak = weakMarks(window, stops);
        QVERIFY2(weak.isEmpty(), qPrintable(weak.join(QStringLiteral(", "))));
        if (panel == StudyPanels::Progress) {
            QVERIFY2(stops.contains(QStringLiteral("chartScores")), qPrintable(stops.join(u' ')));
            QVERIFY2(stops.contains(QStringLiteral("lstDeck")), qPrintable(stops.join(u' ')));
        }
    }
};

QTEST_MAIN(FocusMarkTest)
#include "tst_focusmark.moc"
