// No value a caller can give the signal strength control may crash, hang,
// invoke undefined behaviour or exhaust memory: NaN and infinite levels and
// bounds, bounds whose single-precision difference overflows or underflows,
// huge bar counts and gaps, degenerate sizes, and random sequences of all
// that with resizes and paints (run under ASan and UBSan by the sanitizer
// build).

#include "controls/SignalStrength.h"
#include "core/Rounding.h"
#include "tests/FuzzPosition.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>
#include <limits>

// The control with its geometry in reach.
class TestSignalStrength : public TSignalStrength
{
public:
    using TSignalStrength::barGeometry;
    using TSignalStrength::TSignalStrength;
};

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();
constexpr float kDenorm = std::numeric_limits<float>::denorm_min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
const float kExtremes[] = {kNaN, kInf,  -kInf,   kMax,     -kMax,  1e30f, -1e30f,
                           0.0f, -0.0f, kDenorm, -kDenorm, 1e-38f, 1.0f,  0.5f};

// Paints at most the top left 300 x 200 pixels of the control, as a window of
// that size would show it.
QImage paint(TSignalStrength &control)
{
    const QSize size = control.size().boundedTo(QSize(300, 200));
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    control.render(&image, QPoint(), QRegion(0, 0, size.width(), size.height()), QWidget::DrawChildren);
    return image;
}

QRgb pixelOf(TGraphicsColor c)
{
    return DisplayControls::ColorToOpaquePixel(c);
}

// The painted image shows the bars where the geometry puts them: pixel
// (x, y) is covered exactly when a bar spans column x and reaches down
// from row y or above (to the bottom of the control). Checked along row y.
void compareRow(const QImage &image, int y, const TSignalStrengthGeometry &g)
{
    const qint64 barWidth = g.barWidth();
    const qint64 stride = barWidth + g.gap();
    for (int x = 0; x < image.width(); ++x) {
        const qint64 offset = qint64(x) - g.left();
        bool inBar = barWidth > 0 && offset >= 0 && offset % stride < barWidth && offset / stride < g.barCount();
        if (inBar)
            inBar = g.barRect(int(offset / stride)).top() <= y;
        QCOMPARE(image.pixel(x, y) != qRgb(255, 0, 255), inBar);
    }
}

// Sets both bounds of a new control.
void setBounds(TSignalStrength &control, float minLevel, float maxLevel)
{
    control.SetMaxLevel(54321.0f); // out of the way of either bound
    control.SetMinLevel(minLevel);
    control.SetMaxLevel(maxLevel);
}

} // namespace

class tst_SignalStrengthBadInput : public QObject
{
    Q_OBJECT

private slots:
    void nonFiniteLevels_data();
    void nonFiniteLevels();
    void nanLevelAlwaysChanges();
    void extremeBounds_data();
    void extremeBounds();
    void equalBoundsInScaledRound();
    void hugeBarCounts_data();
    void hugeBarCounts();
    void hugeGaps_data();
    void hugeGaps();
    void degenerateSizes_data();
    void degenerateSizes();
    void randomSequences();
};

void tst_SignalStrengthBadInput::nonFiniteLevels_data()
{
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("lit");
    QTest::addColumn<int>("litBars");
    QTest::newRow("NaN") << kNaN << 0 << 0;
    QTest::newRow("+inf") << kInf << kIntMax << 4;
    QTest::newRow("-inf") << -kInf << kIntMin << 0;
    QTest::newRow("max float") << kMax << kIntMax << 4;
    QTest::newRow("-max float") << -kMax << kIntMin << 0;
    QTest::newRow("1e9") << 1e9f << kIntMax << 4;
    QTest::newRow("-1e9") << -1e9f << kIntMin << 0;
    QTest::newRow("3e8") << 3e8f << 1200000000 << 4;
}

void tst_SignalStrengthBadInput::nonFiniteLevels()
{
    QFETCH(float, level);
    QFETCH(int, lit);
    QFETCH(int, litBars);
    TestSignalStrength control;
    control.SetLevel(level);
    QCOMPARE(control.LitCount(), lit);
    const QImage image = paint(control);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(image.pixel(control.barGeometry().barRect(i).left(), 31),
                 pixelOf(i < litBars ? control.OnColor() : control.OffColor()));
}

// A NaN never equals the stored value, so every write of it counts as a change.
void tst_SignalStrengthBadInput::nanLevelAlwaysChanges()
{
    TSignalStrength control;
    QSignalSpy spy(&control, &TSignalStrength::OnChanged);
    control.SetLevel(kNaN);
    control.SetLevel(kNaN);
    QCOMPARE(spy.count(), 2);
    QVERIFY(std::isnan(control.Level()));
    control.SetMinLevel(kNaN);
    control.SetMaxLevel(kNaN);
    QCOMPARE(spy.count(), 4);
    QCOMPARE(control.LitCount(), 0);
    paint(control);
}

// Bounds whose difference overflows single precision, is subnormal, or is a
// NaN: the lit count falls back to double precision and the bar heights to
// the range-free formula, so the picture stays what the bounds mean.
void tst_SignalStrengthBadInput::extremeBounds_data()
{
    QTest::addColumn<float>("minLevel");
    QTest::addColumn<float>("maxLevel");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("lit");

    QTest::newRow("difference overflows, middle") << -kMax << kMax << 0.0f << 2;
    QTest::newRow("difference overflows, top") << -kMax << kMax << kMax << 4;
    QTest::newRow("difference overflows, bottom") << -kMax << kMax << -kMax << 0;
    QTest::newRow("difference overflows, 3/4") << -kMax << kMax << kMax / 2 << 3;
    QTest::newRow("numerator overflows") << 0.0f << kMax << kMax / 2 << 2;
    QTest::newRow("reversed overflow") << kMax << -kMax << kMax << 0;
    QTest::newRow("subnormal range, top") << 0.0f << kDenorm << kDenorm << 4;
    QTest::newRow("subnormal range, bottom") << 0.0f << kDenorm << 0.0f << 0;
    QTest::newRow("one ulp apart") << 1.0f << std::nextafter(1.0f, 2.0f) << std::nextafter(1.0f, 2.0f) << 4;
    QTest::newRow("one ulp apart, below") << 1.0f << std::nextafter(1.0f, 2.0f) << 1.0f << 0;
    QTest::newRow("infinite max") << 0.0f << kInf << 1e30f << 0;
    QTest::newRow("infinite max, inf level") << 0.0f << kInf << kInf << 0;
    QTest::newRow("infinite min") << -kInf << 0.0f << -1.0f << 0;
    QTest::newRow("both infinite") << -kInf << kInf << 0.0f << 0;
    QTest::newRow("NaN min") << kNaN << 1.0f << 0.5f << 0;
    QTest::newRow("NaN max") << 0.0f << kNaN << 0.5f << 0;
}

void tst_SignalStrengthBadInput::extremeBounds()
{
    QFETCH(float, minLevel);
    QFETCH(float, maxLevel);
    QFETCH(float, level);
    QFETCH(int, lit);

    TestSignalStrength control;
    control.resize(40, 32);
    setBounds(control, minLevel, maxLevel);
    QCOMPARE(control.MinLevel() == minLevel || (std::isnan(minLevel) && std::isnan(control.MinLevel())), true);
    QCOMPARE(control.MaxLevel() == maxLevel || (std::isnan(maxLevel) && std::isnan(control.MaxLevel())), true);
    control.SetLevel(level);
    QCOMPARE(control.LitCount(), lit);

    const QImage image = paint(control);
    // The heights do not depend on the bounds: 8, 16, 24 and 32.
    for (int i = 0; i < 4; ++i) {
        const QRect r = control.barGeometry().barRect(i);
        QCOMPARE(r.top(), 32 - 8 * (i + 1));
        QCOMPARE(image.pixel(r.topLeft()), pixelOf(i < lit ? control.OnColor() : control.OffColor()));
    }
}

// The setters never let the bounds become equal; the shared rounding helper
// answers a zero range with a step instead of dividing by zero.
void tst_SignalStrengthBadInput::equalBoundsInScaledRound()
{
    QCOMPARE(TSignalStrengthGeometry::scaledRound(0.5f, 1.0f, 1.0f, 4.0f), kIntMin);
    QCOMPARE(TSignalStrengthGeometry::scaledRound(1.0f, 1.0f, 1.0f, 4.0f), 0);
    QCOMPARE(TSignalStrengthGeometry::scaledRound(1.5f, 1.0f, 1.0f, 4.0f), kIntMax);
    QCOMPARE(TSignalStrengthGeometry::scaledRound(kNaN, 1.0f, 1.0f, 4.0f), 0);
    QCOMPARE(TSignalStrengthGeometry::scaledRound(0.555f, 0.0f, 1.0f, 100.0f), 56);
    QCOMPARE(TSignalStrengthGeometry::scaledRound(0.6f, 0.2f, 1.0f, 100.0f), 50);
}

void tst_SignalStrengthBadInput::hugeBarCounts_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("barWidth");

    QTest::newRow("max count, 32 wide") << QSize(32, 32) << kIntMax << 2 << -2;
    QTest::newRow("max count, gap 0") << QSize(32, 32) << kIntMax << 0 << 0;
    QTest::newRow("max count, max gap") << QSize(32, 32) << kIntMax << kIntMax << -(kIntMax - 1);
    QTest::newRow("max count, widest") << QSize(QWIDGETSIZE_MAX, 50) << kIntMax << 0 << 0;
    // Ten million bars of 2 pixels on a control 16 million pixels wide: only
    // the few hundred in the painted part are drawn.
    QTest::newRow("ten million visible bars") << QSize(16000000, 50) << 10000000 << 0 << 2;
    QTest::newRow("a million bars with gaps") << QSize(QWIDGETSIZE_MAX, 50) << 1000000 << 5 << 12;
}

void tst_SignalStrengthBadInput::hugeBarCounts()
{
    QFETCH(QSize, size);
    QFETCH(int, barCount);
    QFETCH(int, gap);
    QFETCH(int, barWidth);

    TestSignalStrength control;
    control.resize(size);
    QCOMPARE(control.size(), size);
    control.SetGapSize(gap);
    control.SetBarCount(barCount);
    control.SetLevel(0.5f);
    QElapsedTimer timer;
    timer.start();
    const QImage image = paint(control);
    QVERIFY2(timer.elapsed() < 5000, qPrintable(QString::number(timer.elapsed())));
    const TSignalStrengthGeometry g = control.barGeometry();
    QCOMPARE(g.barWidth(), barWidth);
    // n enters the single-precision product as a float: 2^31 - 1 becomes 2^31.
    QCOMPARE(control.LitCount(), DisplayControls::Round(0.5f * float(barCount)));
    // The row is within half a pixel per bar of the control's width.
    const qint64 row = qint64(barCount - 1) * gap + qint64(barCount) * barWidth;
    QCOMPARE(g.left(), int((size.width() - row) / 2));

    // What can be seen is what the geometry says: the bottom row shows the
    // bars that are at least a pixel high, and the gaps between them.
    compareRow(image, image.height() - 1, g);
}

void tst_SignalStrengthBadInput::hugeGaps_data()
{
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("barCount");
    for (int gap : {kIntMax, kIntMax - 1, 1 << 30, 100000, 101})
        for (int count : {2, 3, 1000, kIntMax})
            QTest::addRow("gap %d, %d bars", gap, count) << gap << count;
}

void tst_SignalStrengthBadInput::hugeGaps()
{
    QFETCH(int, gap);
    QFETCH(int, barCount);
    TestSignalStrength control;
    control.resize(100, 40);
    control.SetGapSize(gap);
    control.SetBarCount(barCount);
    control.SetLevel(1.0f);
    const QImage image = paint(control);
    // Bars that do not fit are not drawn at all.
    QVERIFY(control.barGeometry().barWidth() <= 0);
    for (int x = 0; x < 100; ++x)
        QCOMPARE(image.pixel(x, 39), qRgb(255, 0, 255));
}

void tst_SignalStrengthBadInput::degenerateSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("barCount");
    for (int count : {2, 4, 100}) {
        QTest::addRow("0 x 0, %d bars", count) << QSize(0, 0) << count;
        QTest::addRow("1 x 1, %d bars", count) << QSize(1, 1) << count;
        QTest::addRow("1 x 10000, %d bars", count) << QSize(1, 10000) << count;
        QTest::addRow("10000 x 1, %d bars", count) << QSize(10000, 1) << count;
        QTest::addRow("2 x 2, %d bars", count) << QSize(2, 2) << count;
    }
}

void tst_SignalStrengthBadInput::degenerateSizes()
{
    QFETCH(QSize, size);
    QFETCH(int, barCount);
    for (int gap : {0, 2}) {
        TestSignalStrength control;
        control.resize(size);
        control.SetBarCount(barCount);
        control.SetGapSize(gap);
        control.SetLevel(0.7f);
        paint(control);
        // The row is centred on the whole client area, and every bar stands
        // on its bottom edge.
        const TSignalStrengthGeometry g = control.barGeometry();
        const qint64 row = qint64(barCount - 1) * gap + qint64(barCount) * g.barWidth();
        QCOMPARE(g.left(), int((size.width() - row) / 2));
        for (int i = 0; i < barCount; ++i) {
            const QRect r = g.barRect(i);
            QVERIFY(r.top() >= 0 && r.top() <= size.height());
            QCOMPARE(r.y() + r.height(), size.height());
        }
    }
}

void tst_SignalStrengthBadInput::randomSequences()
{
    TFuzzPosition position(20261216);
    QRandomGenerator random(position.Seed());
    auto pickFloat = [&]() -> float {
        switch (random.bounded(4)) {
        case 0:
            return kExtremes[random.bounded(int(std::size(kExtremes)))];
        case 1:
            return float(random.bounded(2.0));
        case 2:
            return float(random.bounded(2.0) - 1.0);
        default:
            return float(random.bounded(200.0) - 100.0);
        }
    };
    auto pickInt = [&]() -> int {
        switch (random.bounded(4)) {
        case 0:
            return int(random.generate());
        case 1:
            return random.bounded(-3, 12);
        case 2:
            return random.bounded(2) ? kIntMax : kIntMin;
        default:
            return random.bounded(0, 1 << 20);
        }
    };

    for (int run = 0; run < 8; ++run) {
        QWidget parent;
        auto *control = new TestSignalStrength(run % 2 ? &parent : nullptr);
        std::unique_ptr<TestSignalStrength> owned(run % 2 ? nullptr : control);
        int changes = 0;
        connect(control, &TSignalStrength::OnChanged, this, [&](TSignalStrength *sender) {
            QCOMPARE(sender, control);
            ++changes;
            // A handler that reads everything while the change is going on.
            (void)sender->LitCount();
            (void)control->barGeometry().barRect(random.bounded(3));
        });
        for (int step = 0; step < 500; ++step) {
            if (!position.At(run, step))
                return;
            switch (random.bounded(11)) {
            case 0:
                control->SetLevel(pickFloat());
                break;
            case 1:
                control->SetMinLevel(pickFloat());
                break;
            case 2:
                control->SetMaxLevel(pickFloat());
                break;
            case 3:
                control->SetBarCount(pickInt());
                break;
            case 4:
                control->SetGapSize(pickInt());
                break;
            case 5:
                control->SetOnColor(random.generate());
                control->SetOffColor(random.bounded(2) ? control->OnColor() : random.generate());
                break;
            case 6:
                control->resize(random.bounded(0, 400), random.bounded(0, 200));
                break;
            case 7:
                control->resize(random.bounded(2) ? QWIDGETSIZE_MAX : random.bounded(0, 3),
                                random.bounded(2) ? random.bounded(0, 100000) : random.bounded(0, 3));
                break;
            case 8:
                if (run % 2) {
                    parent.resize(random.bounded(1, 300), random.bounded(1, 300));
                    QImage image(parent.size(), QImage::Format_RGB32);
                    parent.render(&image);
                }
                break;
            default: {
                // The picture is what the geometry says, in the lowest row
                // painted.
                const QImage image = paint(*control);
                const bool visible = pixelOf(control->OnColor()) != qRgb(255, 0, 255) &&
                    pixelOf(control->OffColor()) != qRgb(255, 0, 255);
                if (!control->size().isEmpty() && visible)
                    compareRow(image, image.height() - 1, control->barGeometry());
                break;
            }
            }
            QVERIFY(control->MinLevel() != control->MaxLevel());
            QVERIFY(control->BarCount() >= 2);
            QVERIFY(control->GapSize() >= 0);
        }
        if (!position.At(run, 500))
            return;
        paint(*control);
        QVERIFY(changes > 0);
    }
}

QTEST_MAIN(tst_SignalStrengthBadInput)
#include "tst_signalstrengthbadinput.moc"
