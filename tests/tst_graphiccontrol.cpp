// Mouse positions of a graphic control: the pixel under the pointer, also
// for positions a window system or a caller reports far outside any screen.

#include "core/GraphicControl.h"

#include <QMouseEvent>
#include <QtTest>

#include <climits>
#include <limits>

class tst_GraphicControl : public QObject
{
    Q_OBJECT

private slots:
    void mousePositions_data();
    void mousePositions();
};

// Each position maps to the largest pixel not above it, clamped to the int range; NaN gives
// INT_MIN.
void tst_GraphicControl::mousePositions_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<int>("pixel");
    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("inside") << 5.0 << 5;
    QTest::newRow("fraction") << 5.75 << 5;
    // -0.25 gives -1, not 0: the conversion rounds towards minus infinity and does not truncate.
    QTest::newRow("negative fraction") << -0.25 << -1;
    QTest::newRow("last int") << 2147483647.5 << INT_MAX;
    QTest::newRow("first int") << -2147483648.0 << INT_MIN;
    // -2147483648.5 floors to -2147483649, which is below INT_MIN, so it is clamped.
    QTest::newRow("below the first int") << -2147483648.5 << INT_MIN;
    QTest::newRow("3e9") << 3e9 << INT_MAX;
    QTest::newRow("-3e9") << -3e9 << INT_MIN;
    QTest::newRow("1e300") << 1e300 << INT_MAX;
    QTest::newRow("-1e300") << -1e300 << INT_MIN;
    QTest::newRow("inf") << inf << INT_MAX;
    QTest::newRow("-inf") << -inf << INT_MIN;
    // No pixel at all: far outside the control.
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << INT_MIN;
}

void tst_GraphicControl::mousePositions()
{
    QFETCH(double, position);
    QFETCH(int, pixel);
    TGraphicControl control;
    // The control is 20 by 20, so 3 lies inside while most table positions lie far outside. Every
    // event is still delivered with its converted pixel.
    control.resize(20, 20);
    QList<QPoint> down, move, up;
    connect(&control, &TGraphicControl::OnMouseDown,
            [&](TGraphicControl *, Qt::MouseButton, TShiftState, int x, int y) { down.append(QPoint(x, y)); });
    connect(&control, &TGraphicControl::OnMouseMove,
            [&](TGraphicControl *, TShiftState, int x, int y) { move.append(QPoint(x, y)); });
    connect(&control, &TGraphicControl::OnMouseUp,
            [&](TGraphicControl *, Qt::MouseButton, TShiftState, int x, int y) { up.append(QPoint(x, y)); });

    const QPointF at(position, 3.0); // x far out, y inside
    const QPointF mirrored(3.0, position);
    // Each position is sent once as x and once as y, so both coordinates go through the same
    // conversion and each list ends with two points.
    for (QPointF p : {at, mirrored}) {
        QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent moved(QEvent::MouseMove, p, p, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        // sendEvent delivers at once, so the handlers have filled the lists before the comparisons
        // run.
        QApplication::sendEvent(&control, &press);
        QApplication::sendEvent(&control, &moved);
        QApplication::sendEvent(&control, &release);
    }
    const QList<QPoint> expected{QPoint(pixel, 3), QPoint(3, pixel)};
    QCOMPARE(down, expected);
    QCOMPARE(move, expected);
    QCOMPARE(up, expected);
}

QTEST_MAIN(tst_GraphicControl)
#include "tst_graphiccontrol.moc"
