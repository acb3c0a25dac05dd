// No value a caller can pass to the LED meter may crash, hang or exhaust
// memory: NaN and infinite levels, levels far outside the scale, nodes out of
// order or none, absurd counts, sizes and gaps, tiny meters, and a long random
// sequence of writes, resizes, paints, LevelAt calls and auto-zero ticks.

#include "controls/LedMeter.h"
#include "tests/FuzzPosition.h"
#include "tests/TestLedMeter.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QtTest>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
// Covers NaN, both infinities, both signed zeros, a value near the smallest positive float and
// values near the float maximum. At 1e30 a step of 0.1 is lost in rounding, so the level cannot
// move by it.
const float kFloats[] = {kNaN, kInf,  -kInf,  0.0f,   -0.0f,   1.0f,     -1.0f,
                         0.5f, 1e30f, -1e30f, 1e-45f, 3.4e38f, -3.4e38f, 1000.0f};
// Counts, sizes, gaps, intervals and coordinates, including both limits of int. Any int arithmetic
// the meter does on them can reach those limits.
const int kInts[] = {std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max(),
                     -1000000,
                     -100,
                     -8,
                     -2,
                     -1,
                     0,
                     1,
                     2,
                     3,
                     8,
                     50,
                     1000,
                     2000000000};
// Widget sides from empty to far larger than any screen, used as width and height independently.
const int kSizes[] = {0, 1, 2, 3, 5, 20, 100, 333, 5000, 100000};

// Paints what a window of at most 300 x 200 pixels would show of the meter.
QImage paint(TLedMeter &meter)
{
    // The meter's size is cut to 300 x 200 and raised to at least 1 x 1, because a QImage with a
    // zero side is null. For example, a 0 x 100 meter paints into a 1 x 100 image and a 5000 x
    // 5000 meter into a 300 x 200 one.
    const QSize size = meter.size().boundedTo(QSize(300, 200)).expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_RGB32);
    // The returned image is never inspected by the callers here. Each paint is run only to drive
    // the meter's paint code with the current settings.
    image.fill(Qt::magenta);
    // Only the region inside the image is rendered, so the cost of a paint follows the visible
    // pixels; mostBarsOnABigMeter relies on this bound.
    meter.render(&image, QPoint(), QRegion(0, 0, size.width(), size.height()), QWidget::RenderFlags());
    return image;
}

// What must hold after any sequence of calls. A failed QVERIFY here returns only from this helper:
// the calling test goes on, but is still reported as failed.
void checkInvariants(TestLedMeter &meter)
{
    // BarCount is always kept within 1 to MaxBarCount, whatever count was requested.
    QVERIFY(meter.BarCount() >= 1 && meter.BarCount() <= TLedMeter::MaxBarCount);
    QVERIFY(meter.SegmentSize() >= 0);
    // The layout is rebuilt first, so that layoutGeometry and segmentNodes describe the current
    // settings and not a stale layout.
    meter.updateLayout();
    const int segments = meter.layoutGeometry().SegmentCount();
    QVERIFY(segments >= 1 && segments <= TLedMeter::MaxSegmentCount);
    // There is one node index per segment; both sides are cast to qsizetype so that QCOMPARE sees
    // one type.
    QCOMPARE(qsizetype(meter.segmentNodes().size()), qsizetype(segments));
    const int nodes = meter.ColorNodes()->Count();
    // With no nodes, std::max(nodes, 1) still admits index 0, so a meter without nodes may map
    // every segment to 0.
    for (int index : meter.segmentNodes())
        QVERIFY(index >= 0 && index < std::max(nodes, 1));
}

} // namespace

// Each slot feeds one kind of bad input. It passes if nothing crashes or hangs and the invariants
// still hold afterwards.
class tst_LedMeterBadInput : public QObject
{
    Q_OBJECT

private slots:
    void tinyMeters_data();
    void tinyMeters();
    void extremeLevels_data();
    void extremeLevels();
    void nodesOutOfOrderAndNone();
    void mostBarsOnABigMeter();
    void randomSequences();
};

void tst_LedMeterBadInput::tinyMeters_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<TOrientation>("orientation");
    // Five degenerate sizes (empty, one pixel, or zero on one side) times two styles times two
    // orientations gives 20 rows, named by size and enum values.
    for (QSize s : {QSize(0, 0), QSize(1, 1), QSize(0, 100), QSize(100, 0), QSize(1, 100)})
        for (TStyle st : {TLedMeter::lsNormal, TLedMeter::lsBiDirectional})
            for (TOrientation o : {TLedMeter::loVertical, TLedMeter::loHorizontal})
                QTest::addRow("%dx%d %d %d", s.width(), s.height(), int(st), int(o)) << s << st << o;
}

void tst_LedMeterBadInput::tinyMeters()
{
    QFETCH(QSize, size);
    QFETCH(TStyle, style);
    QFETCH(TOrientation, orientation);
    // TestLedMeter is used instead of TLedMeter because checkInvariants needs its layout
    // accessors.
    TestLedMeter meter;
    meter.SetOrientation(orientation);
    meter.SetStyle(style);
    meter.resize(size);
    // AutoZero is on, so the ticks below also start and stop the meter's own timer on these
    // degenerate sizes.
    meter.SetAutoZero(true);
    // Segment sizes 0 and 8, each with 1, 3 and MaxBarCount bars, give six layouts per row.
    for (int segmentSize : {0, 8}) {
        meter.SetSegmentSize(segmentSize);
        for (int bars : {1, 3, TLedMeter::MaxBarCount}) {
            meter.SetBarCount(bars);
            // This writes the last bar, the highest index valid for the current count.
            meter.SetLevels(bars - 1, 0.7f);
            paint(meter);
            checkInvariants(meter);
            int bar = -1, segment = -1;
            float level = 0;
            // Tested points are the top-left pixel, the bottom-right pixel, and a point outside.
            // For a 0 x 0 meter the bottom-right pixel is (-1, -1). LevelAt may refuse any of
            // these, but a hit must name a real bar and segment.
            for (QPoint p : {QPoint(0, 0), QPoint(size.width() - 1, size.height() - 1), QPoint(-1, -1)})
                if (meter.LevelAt(p.x(), p.y(), bar, segment, level)) {
                    QVERIFY(bar >= 0 && bar < meter.BarCount());
                    // The segment bound is taken from a fresh geometry for the current size, and a
                    // value equal to SegmentCount is accepted.
                    QVERIFY(segment >= 0 && segment <= TLedMeterGeometry(meter.size(), meter).SegmentCount());
                }
            // Twelve ticks run on every layout, so the fall from 0.7 is exercised even when
            // nothing can be drawn.
            for (int i = 0; i < 12; ++i)
                meter.AutoZeroTimer();
        }
    }
}

void tst_LedMeterBadInput::extremeLevels_data()
{
    QTest::addColumn<float>("level");
    // One row per value of kFloats.
    for (float f : kFloats)
        QTest::addRow("%g", double(f)) << f;
}

// Each row's level is paired with every kFloats value, used both as the other bar's level and as
// the minimum, in both styles. That is 28 meters per row and 392 over all 14 rows.
void tst_LedMeterBadInput::extremeLevels()
{
    QFETCH(float, level);
    for (TStyle style : {TLedMeter::lsNormal, TLedMeter::lsBiDirectional}) {
        for (float other : kFloats) {
            TestLedMeter meter;
            meter.SetStyle(style);
            meter.SetBarCount(2);
            meter.SetLevels(0, level);
            meter.SetLevels(1, other);
            meter.SetMinLevel(other);
            // Node 1 of the default nodes takes the row's level, so the scale itself can be NaN,
            // infinite, or out of order with its neighbours.
            meter.ColorNodes()->Items(1)->SetLevel(level);
            paint(meter);
            checkInvariants(meter);
            // Only whether LevelAt returns matters here, so its outputs are never read.
            int bar, segment;
            float at;
            meter.LevelAt(5, 50, bar, segment, at);
            // AutoZero goes on after the extreme values are in place, and one tick then runs the
            // fall on them.
            meter.SetAutoZero(true);
            meter.AutoZeroTimer();
        }
    }
}

void tst_LedMeterBadInput::nodesOutOfOrderAndNone()
{
    TestLedMeter meter;
    meter.resize(20, 200);
    // The node levels fall instead of rising: 0.8, then 0.3, then 0.1.
    meter.ColorNodes()->Items(0)->SetLevel(0.8f);
    meter.ColorNodes()->Items(1)->SetLevel(0.3f);
    meter.ColorNodes()->Items(2)->SetLevel(0.1f);
    meter.SetLevel(0.5f);
    paint(meter);
    checkInvariants(meter);
    // Every segment up to 0.8 takes the first node; the others the second,
    // which is reached first above 0.8, then the third.
    meter.updateLayout();
    const TLedMeterGeometry &L = meter.layoutGeometry();
    for (int k = 0; k < L.SegmentCount(); ++k) {
        // A segment exactly at 0.8 still takes node 0, because the comparison is <=; one at 0.9
        // expects index 2, not 1.
        const float v = L.SegmentLevel(k);
        QCOMPARE(meter.segmentNodes()[size_t(k)], v <= 0.8f ? 0 : 2);
    }
    // With every node removed, the meter must still lay out and paint in both styles, and
    // checkInvariants then allows only index 0.
    meter.ColorNodes()->Clear();
    paint(meter);
    checkInvariants(meter);
    meter.SetStyle(TLedMeter::lsBiDirectional);
    paint(meter);
    checkInvariants(meter);
}

void tst_LedMeterBadInput::mostBarsOnABigMeter()
{
    // The largest bar count with a segment per pixel row: a paint costs what
    // the pixels cost, not what the counts would.
    TestLedMeter meter;
    // A request for 2000000000 bars is clamped to MaxBarCount.
    meter.resize(4096, 4096);
    meter.SetBarCount(2000000000);
    QCOMPARE(meter.BarCount(), TLedMeter::MaxBarCount);
    // With no gap and one-pixel segments, a bar holds as many segments as the 4096-pixel side has
    // rows, within MaxSegmentCount.
    meter.SetGapSize(0);
    meter.SetSegmentSize(1);
    for (int i = 0; i < meter.BarCount(); ++i)
        meter.SetLevels(i, float(i % 100) / 100.0f);
    QElapsedTimer clock;
    clock.start();
    paint(meter); // 300 x 200 visible
    checkInvariants(meter);
    // The bound only catches a paint whose cost grows with the counts instead of with the 300 x
    // 200 pixels painted.
    QVERIFY2(clock.elapsed() < 20000, "a paint of the visible part takes seconds");
}

void tst_LedMeterBadInput::randomSequences()
{
    // TFuzzPosition gives the seed. Through At(run, step) it also decides how far the sequence
    // goes: a false answer ends the test there without a failure.
    TFuzzPosition position(20240611);
    // A seeded generator makes each sequence repeat exactly for a given seed.
    QRandomGenerator rng(position.Seed());
    // pick returns a random element of any of the fixed arrays above.
    auto pick = [&](const auto &values) { return values[rng.bounded(int(std::size(values)))]; };
    // Four runs, each on a fresh meter, of 600 steps.
    for (int run = 0; run < 4; ++run) {
        TestLedMeter meter;
        int changes = 0;
        // Counts OnChange signals; each run must see at least one by its end.
        connect(&meter, &TLedMeter::OnChange, this, [&] { ++changes; });
        for (int step = 0; step < 600; ++step) {
            if (!position.At(run, step))
                return;
            // Sixteen actions, with 9 and 10 both painting, so a paint is chosen twice as often as
            // any other action; 15 goes to the default case.
            switch (rng.bounded(16)) {
            case 0:
                // One time in three an extreme count is used; otherwise -2 to 11, so that zero,
                // negative and small counts recur often.
                meter.SetBarCount(rng.bounded(3) == 0 ? pick(kInts) : rng.bounded(-2, 12));
                break;
            case 1:
                meter.SetSegmentSize(pick(kInts));
                break;
            case 2:
                // Half the time an extreme gap is used, otherwise -12 to 11.
                meter.SetGapSize(rng.bounded(2) ? pick(kInts) : rng.bounded(-12, 12));
                break;
            case 3:
                meter.SetOrientation(rng.bounded(2) ? TLedMeter::loVertical : TLedMeter::loHorizontal);
                break;
            case 4:
                meter.SetStyle(rng.bounded(2) ? TLedMeter::lsNormal : TLedMeter::lsBiDirectional);
                break;
            case 5:
                meter.SetMinLevel(rng.bounded(2) ? pick(kFloats) : float(rng.bounded(-2.0)));
                break;
            case 6:
                // The bar index runs from -1 to BarCount, one past either end, so out-of-range
                // writes are made as well.
                meter.SetLevels(rng.bounded(-1, meter.BarCount() + 1),
                                rng.bounded(2) ? pick(kFloats) : float(rng.bounded(2.0)));
                break;
            case 7: {
                TColorNodeCollection *nodes = meter.ColorNodes();
                switch (rng.bounded(5)) {
                case 0:
                    nodes->Add()->SetLevel(pick(kFloats));
                    break;
                case 1:
                    // The index may be -1 or Count, one past either end.
                    nodes->Delete(rng.bounded(-1, nodes->Count() + 1));
                    break;
                case 2:
                    nodes->Clear();
                    break;
                case 3:
                    // The index can be -1 or Count here, so the node is used only if Items returns
                    // one.
                    if (TColorNode *node = nodes->Items(rng.bounded(-1, nodes->Count() + 1)))
                        node->SetLevel(rng.bounded(2) ? pick(kFloats) : float(rng.bounded(1.5)));
                    break;
                default:
                    // Scheme numbers run from -1 to 3.
                    meter.LoadColorScheme(rng.bounded(-1, 4));
                    break;
                }
                break;
            }
            case 8:
                // Width and height are picked independently, so one side can be 0 while the other
                // is 100000.
                meter.resize(pick(kSizes), pick(kSizes));
                break;
            case 9:
            case 10:
                paint(meter);
                break;
            case 11: {
                int bar, segment;
                float level;
                // One time in three an extreme coordinate is used; otherwise one within five
                // pixels of the widget on either side.
                const int x = rng.bounded(3) == 0 ? pick(kInts) : rng.bounded(-5, meter.width() + 5);
                const int y = rng.bounded(3) == 0 ? pick(kInts) : rng.bounded(-5, meter.height() + 5);
                if (meter.LevelAt(x, y, bar, segment, level)) {
                    QVERIFY(bar >= 0 && bar < meter.BarCount());
                    QVERIFY(segment >= 0 && segment <= TLedMeterGeometry(meter.size(), meter).SegmentCount());
                    // A hit feeds its level back as a write to that bar, so LevelAt's output
                    // becomes input as well.
                    meter.SetLevels(bar, level);
                }
                break;
            }
            case 12:
                meter.AutoZeroTimer();
                break;
            case 13:
                // The following steps also run with the widget disabled.
                meter.setEnabled(!meter.isEnabled());
                break;
            case 14:
                // bounded(2) gives 0 or 1, which converts to false or true.
                meter.SetAutoZero(rng.bounded(2));
                break;
            default:
                meter.SetAutoZeroInterval(pick(kInts));
                break;
            }
            // Invariants are checked every 50 steps, starting at step 0.
            if (step % 50 == 0)
                checkInvariants(meter);
        }
        // The position also decides whether the end-of-run checks are reached.
        if (!position.At(run, 600))
            return;
        checkInvariants(meter);
        QVERIFY(changes > 0);
    }
}

QTEST_MAIN(tst_LedMeterBadInput)
#include "tst_ledmeterbadinput.moc"
