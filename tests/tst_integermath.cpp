// Integer arithmetic of the core: division that rounds towards minus
// infinity, over the whole 64-bit range the controls' geometry uses.

#include "core/IntegerMath.h"

#include <QtTest>
#include <limits>

class tst_IntegerMath : public QObject
{
    Q_OBJECT

private slots:
    void floorDiv_data();
    void floorDiv();
};

void tst_IntegerMath::floorDiv_data()
{
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("exact") << qint64(12) << qint64(4) << qint64(3);
    QTest::newRow("positive remainder") << qint64(7) << qint64(2) << qint64(3);
    // -7 / 2 is -3.5. C++ division truncates it to -3, while floor division gives -4.
    QTest::newRow("negative remainder") << qint64(-7) << qint64(2) << qint64(-4);
    QTest::newRow("negative exact") << qint64(-8) << qint64(2) << qint64(-4);
    QTest::newRow("just below 0") << qint64(-1) << qint64(10) << qint64(-1);
    QTest::newRow("zero") << qint64(0) << qint64(7) << qint64(0);
    QTest::newRow("divisor 1") << qint64(-5) << qint64(1) << qint64(-5);
    QTest::newRow("larger divisor") << qint64(3) << qint64(10) << qint64(0);
    // kMin / 3 is about -3074457345618258602.67, so the floor is one below the truncated quotient.
    QTest::newRow("most negative") << kMin << qint64(3) << qint64(-3074457345618258603LL);
    QTest::newRow("most negative, exact") << kMin << qint64(2) << kMin / 2;
    QTest::newRow("largest") << kMax << kMax << qint64(1);
    // kMin / kMax is slightly below -1, so the floor is -2.
    QTest::newRow("most negative by the largest") << kMin << kMax << qint64(-2);
}

void tst_IntegerMath::floorDiv()
{
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(qint64, expected);
    QCOMPARE(DisplayControls::FloorDiv(a, b), expected);
}

QTEST_APPLESS_MAIN(tst_IntegerMath)
#include "tst_integermath.moc"
