// SPDX-License-Identifier: GPL-3.0-or-later
// The memory model against values worked out by hand from its formulas and default weights.
//
// Weights used: w0 0.212, w1 1.2931, w2 2.3065, w4 6.4133, w5 0.8334, w6 3.0194, w7 0.001,
// w8 1.8722, w9 0.1666, w10 0.796, w11 1.4835, w12 0.0614, w13 0.2629, w14 1.6483,
// w15 0.6014, w17 0.5425, w18 0.0912, w19 0.0658, w20 0.1542.
//
// f = 0.9^(-1/w20) - 1 = e^(0.105361 / 0.1542) - 1 = e^0.683274 - 1 = 0.980346
// R(10, 2.3065) = (1 + 0.980346 * 10 / 2.3065)^-0.1542 = 5.250365^-0.1542 = e^(-0.1542 * 1.658298) = 0.774367
// I(10, 0.80) = 10 / 0.980346 * (0.8^(-1/0.1542) - 1) = 10.200480 * (e^(0.223144 / 0.1542) - 1)
//             = 10.200480 * (4.250802 - 1) = 33.1596
// I(10, 0.97) = 10.200480 * (e^(0.030459 / 0.1542) - 1) = 10.200480 * 0.218389 = 2.2277
// D0(G) = w4 - e^(w5 (G - 1)) + 1: D0(1) = 6.4133, D0(2) = 7.4133 - e^0.8334 = 7.4133 - 2.301129 = 5.112171,
//         D0(3) = 7.4133 - e^1.6668 = 7.4133 - 5.295196 = 2.118104, D0(4) = 7.4133 - e^2.5002 = -4.771631
//
// From S = 2.3065, D = 2.118104, three days later: R = (1 + 0.980346 * 3 / 2.3065)^-0.1542 = 0.880948.
//  Good: S' = S (e^w8 (11 - D) S^-w9 (e^(w10 (1 - R)) - 1) + 1)
//           = 2.3065 (6.502586 * 8.881896 * 0.870025 * (e^0.094765 - 1) + 1)
//           = 2.3065 (4.994754 + 1) = 13.8269
//        D' = w7 D0(4) + (1 - w7) (D + 0 * (10 - D) / 9) = 0.001 * -4.771631 + 0.999 * 2.118104 = 2.111214
//  Hard: the same growth times w15: S' = 2.3065 (4.994754 * 0.6014 + 1) = 9.2349;
//        D'' = D + 3.0194 * (10 - D) / 9 = 2.118104 + 2.644300 = 4.762404; D' = 0.001 * -4.771631 + 0.999 * 4.762404 = 4.752858
//  Again: S' = w11 D^-w12 ((S + 1)^w13 - 1) e^(w14 (1 - R)) = 1.4835 * 0.954964 * 0.369437 * 1.216811 = 0.636851,
//         below the cap S / e^(w17 w18) = 2.3065 / e^0.049476 = 2.195161;
//         D'' = D + 6.0388 (10 - D) / 9 = 7.406616; D' = 0.001 * -4.771631 + 0.999 * 7.406616 = 7.394503
// On the same day: S' = S e^(w17 (G - 3 + w18)) S^-w19;
//  Good: e^(0.5425 * 0.0912) * 2.3065^-0.0658 = 1.050720 * 0.946494 = 0.994500, raised to 1: S' = 2.3065
//  Again: e^(0.5425 * -1.9088) * 0.946472 = 0.355040 * 0.946494 = 0.336044: S' = 0.775084
#include "progress/MemoryModel.h"

#include <QtTest>

using namespace MemoryModel;

Q_DECLARE_METATYPE(MemoryModel::Grade)

class TestMemoryModel : public QObject
{
    Q_OBJECT
private slots:
    void recallAndInterval();
    void firstAnswer_data();
    void firstAnswer();
    void laterAnswer_data();
    void laterAnswer();
    void badNumbersStayInRange();
};

void TestMemoryModel::recallAndInterval()
{
    QCOMPARE(qRound(recall(5, 5) * 1e6), 900000); // stability is the time to 90 %
    QVERIFY(qAbs(recall(10, 2.3065) - 0.774367) < 1e-5);
    QCOMPARE(recall(-3, 2.3065), 1.0);
    QVERIFY(qAbs(intervalDays(10, 0.80) - 33.1596) < 1e-3);
    QVERIFY(qAbs(intervalDays(10, 0.97) - 2.2277) < 1e-3);
    QVERIFY(qAbs(intervalDays(10, 0.90) - 10.0) < 1e-9);
}

void TestMemoryModel::firstAnswer_data()
{
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::newRow("again") << Grade::Again << 0.212 << 6.4133;
    QTest::newRow("hard") << Grade::Hard << 1.2931 << 5.112171;
    QTest::newRow("good") << Grade::Good << 2.3065 << 2.118104;
    QTest::newRow("easy: difficulty held at 1") << Grade::Easy << 8.2956 << 1.0;
}

void TestMemoryModel::firstAnswer()
{
    QFETCH(Grade, grade);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    const Memory memory = first(grade);
    QVERIFY2(qAbs(memory.stability - stability) < 1e-6, qPrintable(QString::number(memory.stability)));
    QVERIFY2(qAbs(memory.difficulty - difficulty) < 1e-5, qPrintable(QString::number(memory.difficulty)));
}

void TestMemoryModel::laterAnswer_data()
{
    QTest::addColumn<double>("elapsed");
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<double>("stability");
    QTest::addColumn<double>("difficulty");
    QTest::newRow("good after three days") << 3.0 << Grade::Good << 13.8269 << 2.111214;
    QTest::newRow("hard after three days") << 3.0 << Grade::Hard << 9.2349 << 4.752858;
    QTest::newRow("again after three days") << 3.0 << Grade::Again << 0.636851 << 7.394503;
    QTest::newRow("good the same day") << 0.0 << Grade::Good << 2.3065 << 2.111214;
    QTest::newRow("again the same day") << 0.0 << Grade::Again << 0.775084 << 7.394503;
}

void TestMemoryModel::laterAnswer()
{
    QFETCH(double, elapsed);
    QFETCH(Grade, grade);
    QFETCH(double, stability);
    QFETCH(double, difficulty);
    const Memory after = next({2.3065, 2.118104}, elapsed, grade);
    QVERIFY2(qAbs(after.stability - stability) < 5e-4 * stability, qPrintable(QString::number(after.stability, 'f', 6)));
    QVERIFY2(qAbs(after.difficulty - difficulty) < 1e-5, qPrintable(QString::number(after.difficulty, 'f', 6)));
}

void TestMemoryModel::badNumbersStayInRange()
{
    const Memory fromNothing = next({0, 0}, 4, Grade::Good);
    QVERIFY(fromNothing.stability >= MinStability && fromNothing.stability <= MaxStability);
    QVERIFY(fromNothing.difficulty >= 1 && fromNothing.difficulty <= 10);
    const Memory fromHuge = next({1e12, 50}, 1e9, Grade::Easy);
    QVERIFY(std::isfinite(fromHuge.stability) && fromHuge.stability <= MaxStability);
    QVERIFY(fromHuge.difficulty >= 1 && fromHuge.difficulty <= 10);
}

QTEST_APPLESS_MAIN(TestMemoryModel)
#include "tst_memorymodel.moc"
