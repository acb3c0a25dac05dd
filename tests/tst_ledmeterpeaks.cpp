// Peak hold, the clip indicator and the time-based fall of the LED meter:
// peaks that rise, hold and fall on an injected clock, clip indicators that
// latch once and are reset by a call or a click, the same fall at any tick
// interval, NaN and infinite levels, bar count changes, the slots through
// the meta-object system, and what is painted and repainted.

#include "controls/LedMeter.h"
#include "tests/TestLedMeter.h"

#include <QApplication>
#include <QPaintEvent>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

// A quiet NaN is the meter's "nothing" value in these tests: ClipLevel starts as NaN and clipping
// is then off. A level of NaN raises no peak. A NaN expected peak in a script means Peak() must
// return NaN.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
// Used as a level, a clip level and a fall rate, and negated for minus infinity, to check that the
// meter settles on finite values at the edges.
constexpr float kInf = std::numeric_limits<float>::infinity();
// In a list of levels: a call of ResetClip() instead of a level.
constexpr float kReset = -999.0f;
// render() fills the image with this colour before the meter paints, so any pixel the meter leaves
// alone still shows it.
const QColor kParent(0xFF, 0x00, 0xFF);

// A clock the test moves by hand.
struct ManualClock
{
    // The time the meter reads, in the milliseconds the scripts count in. The tests set it before
    // each call that reads the clock.
    qint64 now = 0;
    // The lambda captures this and reads now on each call, so moving now takes effect without
    // handing the meter a new clock. The ManualClock must therefore live as long as the meter uses
    // it.
    std::function<qint64()> function()
    {
        return [this] { return now; };
    }
};

// One step of a peak script: at time `at`, write `level` to bar 0 (or, for
// a NaN `level` with `tick` set, run one tick of the peak timer), then
// expect bar 0's peak to be `peak`.
struct Step
{
    // The clock time the step runs at, in milliseconds.
    qint64 at = 0;
    // When set, the step runs peakFallTimer() and ignores level.
    bool tick = false;
    float level = 0.0f;
    // The value Peak(0) must equal exactly once the step has run. NaN means Peak(0) must be NaN.
    float peak = 0.0f;
};

// A step that writes level to bar 0 at time at and then expects peak.
Step write(qint64 at, float level, float peak)
{
    return {at, false, level, peak};
}

// A step that runs one peak tick at time at. Its level field stays 0 and is never written.
Step tick(qint64 at, float peak)
{
    return {at, true, 0.0f, peak};
}

// How peakScript makes a released peak come down. AtOnce sets neither a fall rate nor auto-zero,
// so the peak drops straight to the level. AutoZeroStep turns auto-zero on with its timer stopped,
// so each peak tick takes one auto-zero step. Rate sets a fall rate of 0.5 level units per second.
enum class Fall { AtOnce, AutoZeroStep, Rate };

QImage render(TLedMeter &meter)
{
    // The image has the meter's own size, so pixel coordinates equal the geometry's client
    // coordinates.
    QImage image(meter.size(), QImage::Format_RGB32);
    image.fill(kParent);
    // With an empty region the whole widget is rendered. The flags leave out DrawWindowBackground,
    // so only what the meter paints covers the kParent fill. The meter need not be shown for this.
    meter.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

QPoint centre(const QRect &r)
{
    // Sampling at a segment's centre keeps the pixel away from the gaps and edges between
    // segments.
    return r.center();
}

// The region a widget is asked to paint, gathered over its paint events.
class TPaintRegions : public QObject
{
public:
    // The filter is installed at construction, so paints before that are never counted. Call
    // clear() to drop those after it.
    explicit TPaintRegions(QWidget *widget) { widget->installEventFilter(this); }
    QRegion region() const { return m_region; }
    int count() const { return m_count; }
    void clear()
    {
        // Resets both the region and the count, so the next check sees only paints that come after
        // this call.
        m_region = QRegion();
        m_count = 0;
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Each paint event's region is added to the union, so several events for one change still
        // add up to the full area repainted.
        if (event->type() == QEvent::Paint) {
            m_region += static_cast<QPaintEvent *>(event)->region();
            ++m_count;
        }
        // Returning false lets the paint event go on to the meter, so painting itself is not
        // disturbed.
        return false;
    }

private:
    QRegion m_region;
    int m_count = 0;
};

// The rectangle of segment `segment` of bar `bar` of the meter as it is.
QRect segmentRect(const TLedMeter &meter, int bar, int segment)
{
    // The geometry is built from the meter's current size and settings, so call this after any
    // change of size, style or bar count.
    return TLedMeterGeometry(meter.size(), meter).SegmentClientRect(bar, segment);
}

} // namespace

// These declarations let QTest data columns hold Step, inside QList<Step>, and Fall.
Q_DECLARE_METATYPE(Step)
Q_DECLARE_METATYPE(Fall)

class tst_LedMeterPeaks : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setters_data();
    void setters();
    void peakScript_data();
    void peakScript();
    void peakTimerRunsOnlyWhileAPeakWaits();
    void peakFallsOnARealTimer();
    void resetPeaks();

    void clipLatchesOncePerLatch_data();
    void clipLatchesOncePerLatch();
    void clipOffClearsIt();
    void clipResetByClick_data();
    void clipResetByClick();

    void fallRateAtAnyInterval_data();
    void fallRateAtAnyInterval();
    void noTimeNoFall();
    void fallRateExtremes_data();
    void fallRateExtremes();

    void barCountChanges();
    void handlersChangeTheBarCount();
    void slotsThroughTheMetaObject();

    void peakSegment_data();
    void peakSegment();
    void clipSegment();
    void paintsPeakAndClip_data();
    void paintsPeakAndClip();
    void disabledMeterIsDark();
    void offPaintsAsBefore();
    void repaintsOnlyTheSegment();

    void docsPicture();
};

void tst_LedMeterPeaks::defaults()
{
    TLedMeter meter;
    QCOMPARE(meter.PeakHold(), false);
    // The default hold is one second, and the constant below must agree with it.
    QCOMPARE(meter.PeakHoldTime(), 1000);
    QCOMPARE(meter.PeakHoldTime(), TLedMeter::DefaultPeakHoldTime);
    QVERIFY(std::isnan(meter.ClipLevel()));
    QCOMPARE(meter.ClipColor(), TLedMeter::DefaultClipColor);
    QCOMPARE(TLedMeter::DefaultClipColor, TGraphicsColor(0x0000FF));
    QCOMPARE(meter.ClipResetOnClick(), false);
    QCOMPARE(meter.FallRate(), 0.0f);
    // Before any level is written, no peak is held and Peak reports NaN.
    QVERIFY(std::isnan(meter.Peak(0)));
    QVERIFY(!meter.Clipped(0));
    // Published for a host's form storage.
    for (const char *name : {"PeakHold", "PeakHoldTime", "ClipLevel", "ClipColor", "ClipResetOnClick", "FallRate"}) {
        // Each property must be known to the meta-object and writable, or a host could not store
        // it with a form.
        const int index = meter.metaObject()->indexOfProperty(name);
        QVERIFY2(index >= 0, name);
        QVERIFY2(meter.metaObject()->property(index).isWritable(), name);
    }
    // setProperty returns true only for a declared property, so this also proves PeakHoldTime is
    // published.
    QVERIFY(meter.setProperty("PeakHoldTime", 250));
    QCOMPARE(meter.PeakHoldTime(), 250);
    QVERIFY(meter.setProperty("ClipLevel", 0.9f));
    QCOMPARE(meter.property("ClipLevel").toFloat(), 0.9f);
}

void tst_LedMeterPeaks::setters_data()
{
    // Columns: the property written, the value written, the value expected back, and whether
    // exactly one OnChange must fire.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("fires");

    QTest::newRow("PeakHold on") << QByteArray("PeakHold") << QVariant(true) << QVariant(true) << true;
    QTest::newRow("PeakHold unchanged") << QByteArray("PeakHold") << QVariant(false) << QVariant(false) << false;
    QTest::newRow("PeakHoldTime") << QByteArray("PeakHoldTime") << QVariant(40) << QVariant(40) << true;
    QTest::newRow("PeakHoldTime 0") << QByteArray("PeakHoldTime") << QVariant(0) << QVariant(0) << true;
    // A negative hold time is stored as 0. The stored value still changes from the default 1000,
    // so OnChange fires.
    QTest::newRow("PeakHoldTime negative") << QByteArray("PeakHoldTime") << QVariant(-5) << QVariant(0) << true;
    QTest::newRow("PeakHoldTime min int")
        << QByteArray("PeakHoldTime") << QVariant(std::numeric_limits<int>::min()) << QVariant(0) << true;
    QTest::newRow("PeakHoldTime unchanged") << QByteArray("PeakHoldTime") << QVariant(1000) << QVariant(1000) << false;
    QTest::newRow("ClipLevel") << QByteArray("ClipLevel") << QVariant(0.9f) << QVariant(0.9f) << true;
    QTest::newRow("ClipLevel negative") << QByteArray("ClipLevel") << QVariant(-3.0f) << QVariant(-3.0f) << true;
    // Writing NaN over the default NaN must fire nothing, although NaN compares unequal to itself.
    QTest::newRow("ClipLevel NaN unchanged") << QByteArray("ClipLevel") << QVariant(kNaN) << QVariant(kNaN) << false;
    QTest::newRow("ClipLevel infinite") << QByteArray("ClipLevel") << QVariant(kInf) << QVariant(kInf) << true;
    QTest::newRow("ClipColor") << QByteArray("ClipColor") << QVariant::fromValue(TGraphicsColor(0x00FFFF))
                               << QVariant::fromValue(TGraphicsColor(0x00FFFF)) << true;
    QTest::newRow("ClipColor unchanged") << QByteArray("ClipColor") << QVariant::fromValue(TLedMeter::DefaultClipColor)
                                         << QVariant::fromValue(TLedMeter::DefaultClipColor) << false;
    QTest::newRow("ClipResetOnClick") << QByteArray("ClipResetOnClick") << QVariant(true) << QVariant(true) << true;
    QTest::newRow("FallRate") << QByteArray("FallRate") << QVariant(20.0f) << QVariant(20.0f) << true;
    QTest::newRow("FallRate infinite") << QByteArray("FallRate") << QVariant(kInf) << QVariant(kInf) << true;
    // A refused fall rate leaves 0 in place and fires no OnChange.
    QTest::newRow("FallRate negative refused") << QByteArray("FallRate") << QVariant(-1.0f) << QVariant(0.0f) << false;
    QTest::newRow("FallRate NaN refused") << QByteArray("FallRate") << QVariant(kNaN) << QVariant(0.0f) << false;
    QTest::newRow("FallRate unchanged") << QByteArray("FallRate") << QVariant(0.0f) << QVariant(0.0f) << false;
}

void tst_LedMeterPeaks::setters()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);
    QFETCH(bool, fires);
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    QVERIFY(meter.setProperty(property, value));
    const QVariant actual = meter.property(property);
    // QCOMPARE of two NaN floats would fail because NaN never equals itself, so a NaN expectation
    // is checked with isnan instead.
    if (stored.typeId() == QMetaType::Float && std::isnan(stored.toFloat()))
        QVERIFY(std::isnan(actual.toFloat()));
    else
        QCOMPARE(actual, stored);
    // Exactly one OnChange for a change and none for an unchanged or refused value, never more.
    QCOMPARE(changes.count(), fires ? 1 : 0);
}

void tst_LedMeterPeaks::peakScript_data()
{
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<Fall>("fall");
    QTest::addColumn<int>("holdTime");
    QTest::addColumn<QList<Step>>("steps");

    const TStyle normal = TLedMeter::lsNormal;
    const TStyle bi = TLedMeter::lsBiDirectional;
    // The peak follows each rise, 0.3 then 0.7, and stays at 0.7 when the level drops to 0.5. At
    // 500 ms the 1000 ms hold has not ended.
    QTest::newRow("rises, holds below") << normal << Fall::AtOnce << 1000
                                        << QList<Step>{write(0, 0.3f, 0.3f), write(5, 0.7f, 0.7f), write(9, 0.5f, 0.7f),
                                                       tick(500, 0.7f)};
    // The hold counts from time 0, when 0.8 became the peak, not from the lower write at 10. So
    // 999 still holds and 1000 drops the peak to 0.2. That dropped peak is not held again, so a
    // tick at 1150 takes it on to 0.1.
    QTest::newRow("at once after the hold")
        << normal << Fall::AtOnce << 1000
        << QList<Step>{write(0, 0.8f, 0.8f), write(10, 0.2f, 0.8f),   tick(999, 0.8f),
                       tick(1000, 0.2f),     write(1100, 0.1f, 0.2f), tick(1150, 0.1f)};
    // From 1000 ms each tick lowers the peak by 0.1, even ticks 1 ms apart. The expected values
    // repeat the meter's float subtractions. At 1250 the next step, 0.3 - 0.1, would pass below
    // the level 0.25, so the peak stops at 0.25.
    QTest::newRow("auto-zero's step per tick") << normal << Fall::AutoZeroStep << 1000
                                               << QList<Step>{write(0, 0.8f, 0.8f),
                                                              write(10, 0.25f, 0.8f),
                                                              tick(999, 0.8f),
                                                              tick(1000, 0.8f - 0.1f),
                                                              tick(1001, 0.8f - 0.1f - 0.1f),
                                                              tick(1100, 0.8f - 0.1f - 0.1f - 0.1f),
                                                              tick(1150, 0.8f - 0.1f - 0.1f - 0.1f - 0.1f),
                                                              tick(1200, 0.8f - 0.1f - 0.1f - 0.1f - 0.1f - 0.1f),
                                                              tick(1250, 0.25f)};
    // The fall runs from the end of the hold at 1000, not from the tick at 500. At 1500 that is
    // 500 ms at 0.5 units per second, a drop of 0.25, and at 2000 another 0.25. At 2500 the peak
    // would reach 0.05, below the level 0.2, so it stops at 0.2.
    QTest::newRow("fall rate, from the end of the hold") << normal << Fall::Rate << 1000
                                                         << QList<Step>{write(0, 0.8f, 0.8f),
                                                                        write(10, 0.2f, 0.8f),
                                                                        tick(500, 0.8f),
                                                                        tick(1500, 0.8f - 0.25f),
                                                                        tick(2000, 0.8f - 0.25f - 0.25f),
                                                                        tick(2500, 0.2f)};
    // The level reaches 0.8 again at 900 and the hold restarts there. The tick at 1500 still
    // holds, and 1900, which is 900 plus 1000, releases the peak to the level 0.3.
    QTest::newRow("reaching the peak again holds it anew")
        << normal << Fall::AtOnce << 1000
        << QList<Step>{write(0, 0.8f, 0.8f),   write(10, 0.2f, 0.8f), write(900, 0.8f, 0.8f),
                       write(910, 0.3f, 0.8f), tick(1500, 0.8f),      tick(1900, 0.3f)};
    // The hold ends at 100 and the tick at 600 has fallen 500 ms, a drop of 0.25. The write of 0.9
    // at 601 is above that falling peak, so it becomes the peak and is held from 601. At 700 it is
    // still held. At 702 one millisecond of fall, since 701, takes off 0.0005.
    QTest::newRow("a level that rises into a falling peak takes it")
        << normal << Fall::Rate << 100
        << QList<Step>{write(0, 1.0f, 1.0f),
                       write(1, 0.0f, 1.0f),
                       tick(600, 1.0f - 0.25f),
                       write(601, 0.9f, 0.9f),
                       write(602, 0.1f, 0.9f),
                       tick(700, 0.9f),
                       tick(702, 0.9f - 0.5f * (1.0f / 1000.0f))};
    // A hold time of 0 means no tick ever releases the peak, however late.
    QTest::newRow("hold time 0 holds until reset")
        << normal << Fall::AtOnce << 0 << QList<Step>{write(0, 0.8f, 0.8f), write(10, 0.2f, 0.8f), tick(1000000, 0.8f)};
    // The peak is released to the level of -5, but it stops at 0.0, the bottom of the scale, not
    // at -5.
    QTest::newRow("below the minimum falls to the minimum")
        << normal << Fall::AtOnce << 10 << QList<Step>{write(0, 0.6f, 0.6f), write(1, -5.0f, 0.6f), tick(20, 0.0f)};
    // NaN neither creates nor replaces a peak. After the 10 ms hold, a tick with NaN as the last
    // level brings the peak down to 0.0.
    QTest::newRow("NaN raises nothing") << normal << Fall::AtOnce << 10
                                        << QList<Step>{write(0, kNaN, kNaN), write(1, 0.4f, 0.4f), write(2, kNaN, 0.4f),
                                                       tick(50, 0.0f)};
    // An infinite peak cannot fall at a finite rate, so after the hold it drops straight to the
    // level 0.5. Then the level is minus infinity. The expected value at 40 counts 19 ms at 0.5
    // per second, from the write at 21, and the peak is not clamped toward the infinite level.
    QTest::newRow("infinity") << normal << Fall::Rate << 10
                              << QList<Step>{write(0, kInf, kInf), write(1, 0.5f, kInf), tick(20, 0.5f),
                                             write(21, -kInf, 0.5f), tick(40, 0.5f - 0.5f * (19.0f / 1000.0f))};
    // In step mode too, an infinite peak drops straight to the level instead of stepping by 0.1.
    QTest::newRow("infinity, step per tick") << normal << Fall::AutoZeroStep << 10
                                             << QList<Step>{write(0, kInf, kInf), write(1, 0.5f, kInf), tick(20, 0.5f)};
    // In bi-directional style the peak is the level with the larger magnitude, and it keeps that
    // level's sign. -0.8 holds against 0.5, 0.9 replaces it, and -0.9 of equal magnitude takes
    // over. At 1003, the hold from 3 ends, so the peak drops to -0.2. Then 0.4 and -0.6 each
    // replace it.
    QTest::newRow("bi-directional: magnitude, on its side")
        << bi << Fall::AtOnce << 1000
        << QList<Step>{write(0, -0.8f, -0.8f),  write(1, 0.5f, -0.8f),    write(2, 0.9f, 0.9f),
                       write(3, -0.9f, -0.9f),  write(4, -0.2f, -0.9f),   tick(1003, -0.2f),
                       write(1004, 0.4f, 0.4f), write(1005, -0.6f, -0.6f)};
    // The hold ends at 100, and 1000 ms at 0.5 per second brings 0.8 down to 0.3. Falling on, the
    // peak stops at the centre, 0.0, and does not cross to the level -0.3 on the other side.
    QTest::newRow("bi-directional: falls no further than the centre")
        << bi << Fall::Rate << 100
        << QList<Step>{write(0, 0.8f, 0.8f), write(1, -0.3f, 0.8f), tick(1100, 0.8f - 0.5f), tick(1800, 0.0f)};
    // A negative peak steps toward the centre, each tick adding the 0.1 step, once the 100 ms hold
    // is over.
    QTest::newRow("bi-directional: a negative peak falls upwards")
        << bi << Fall::AutoZeroStep << 100
        << QList<Step>{write(0, -0.8f, -0.8f), write(1, 0.0f, -0.8f), tick(200, -0.8f + 0.1f),
                       tick(250, -0.8f + 0.1f + 0.1f)};
    // Minus infinity is released after a 1 ms hold. With the level 0.1 on the other side, the peak
    // stops at the centre, 0.0.
    QTest::newRow("bi-directional: -infinity")
        << bi << Fall::AtOnce << 1 << QList<Step>{write(0, -kInf, -kInf), write(1, 0.1f, -kInf), tick(5, 0.0f)};
}

void tst_LedMeterPeaks::peakScript()
{
    QFETCH(TStyle, style);
    QFETCH(Fall, fall);
    QFETCH(int, holdTime);
    QFETCH(QList<Step>, steps);

    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.SetStyle(style);
    meter.SetPeakHold(true);
    meter.SetPeakHoldTime(holdTime);
    if (fall == Fall::Rate)
        meter.SetFallRate(0.5f); // level units per second
    if (fall == Fall::AutoZeroStep) {
        meter.SetAutoZero(true); // a step of a tenth of the top level
        // The auto-zero timer is stopped so that the written levels stay put. Only the script's
        // own ticks move anything.
        meter.AutoZeroTimerObject()->stop();
    }
    for (int i = 0; i < steps.size(); ++i) {
        const Step &s = steps[i];
        clock.now = s.at;
        if (s.tick) {
            // Runs one peak tick at clock.now directly, without waiting for the real timer.
            meter.peakFallTimer();
        } else {
            meter.SetLevel(s.level);
            // The timer object is checked first because it can be null. When auto-zero is on, each
            // write starts the timer again, so it is stopped after every write.
            if (meter.AutoZeroTimerObject())
                meter.AutoZeroTimerObject()->stop(); // the levels stay where they are written
        }
        const QByteArray where = QByteArray("step ") + QByteArray::number(i);
        const float peak = meter.Peak(0);
        if (std::isnan(s.peak))
            QVERIFY2(std::isnan(peak), where);
        else
            QVERIFY2(peak == s.peak,
                     where + ": " + QByteArray::number(peak, 'g', 9) + " != " + QByteArray::number(s.peak, 'g', 9));
    }
}

void tst_LedMeterPeaks::peakTimerRunsOnlyWhileAPeakWaits()
{
    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.SetBarCount(2);
    meter.SetLevels(0, 0.9f);
    // With peak hold off there is no peak timer object at all.
    QVERIFY(!meter.peakTimerObject()); // no peak hold, no timer
    meter.SetPeakHold(true);
    meter.SetPeakHoldTime(100);
    meter.SetLevels(0, 0.9f);
    // When the peak equals the level, no peak waits to fall, so no timer is created.
    QVERIFY(!meter.peakTimerObject()); // the peak is the level: nothing to wait for
    meter.SetLevels(0, 0.1f);
    QVERIFY(meter.peakTimerObject());
    QVERIFY(meter.peakTimerObject()->isActive());
    // The peak timer ticks at the auto-zero interval, and the next lines show that it follows
    // later changes of that interval.
    QCOMPARE(meter.peakTimerObject()->interval(), meter.AutoZeroInterval());
    meter.SetAutoZeroInterval(20);
    QCOMPARE(meter.peakTimerObject()->interval(), 20);
    clock.now = 50;
    meter.peakFallTimer();
    // At 50 ms the 100 ms hold has not ended, so the timer keeps running.
    QVERIFY(meter.peakTimerObject()->isActive()); // still held
    clock.now = 100;
    meter.peakFallTimer();
    QCOMPARE(meter.Peak(0), 0.1f);
    // Once the last waiting peak is down, the timer stops but the object stays.
    QVERIFY(!meter.peakTimerObject()->isActive()); // every peak is down
    // A hold until reset needs no timer.
    meter.SetPeakHoldTime(0);
    meter.SetLevels(1, 0.8f);
    meter.SetLevels(1, 0.0f);
    // Bar 1 holds 0.8 forever under a hold time of 0, so nothing waits and the timer stays off.
    QVERIFY(!meter.peakTimerObject()->isActive());
    // A hold time again: the waiting peak starts the timer.
    meter.SetPeakHoldTime(10);
    // Bar 1's held peak now waits to fall, so setting a hold time starts the timer at once.
    QVERIFY(meter.peakTimerObject()->isActive());
    // Peak hold off: no timer.
    meter.SetPeakHold(false);
    // Turning peak hold off deletes the timer and clears every peak to NaN.
    QVERIFY(!meter.peakTimerObject());
    QVERIFY(std::isnan(meter.Peak(1)));
}

void tst_LedMeterPeaks::peakFallsOnARealTimer()
{
    // The default clock and the meter's own timer: the peak comes down by
    // itself.
    TLedMeter meter;
    // A short interval and hold keep the real-time wait small. QTRY_COMPARE processes events and
    // polls until the peak falls or its timeout passes.
    meter.SetAutoZeroInterval(5);
    meter.SetPeakHold(true);
    meter.SetPeakHoldTime(10);
    meter.SetLevel(0.9f);
    meter.SetLevel(0.2f);
    QCOMPARE(meter.Peak(0), 0.9f);
    QTRY_COMPARE(meter.Peak(0), 0.2f);
}

void tst_LedMeterPeaks::resetPeaks()
{
    TestLedMeter meter;
    meter.SetBarCount(3);
    meter.SetPeakHold(true);
    for (int b = 0; b < 3; ++b) {
        // Bars 0 to 2 get peaks of 0.3, 0.6 and 0.9, and each level falls back to 0.
        meter.SetLevels(b, 0.3f * float(b + 1));
        meter.SetLevels(b, 0.0f);
    }
    // Written as 0.3f * 3.0f so the expected float is the same product the bar was given.
    QCOMPARE(meter.Peak(2), 0.3f * 3.0f);
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    meter.ResetPeaks();
    for (int b = 0; b < 3; ++b)
        QVERIFY(std::isnan(meter.Peak(b)));
    QVERIFY(!meter.peakTimerObject()->isActive());
    // ResetPeaks changes no property, so it fires no OnChange.
    QCOMPARE(changes.count(), 0); // no property changed
    // The next level is the new peak, even a lower one.
    meter.SetLevels(1, 0.1f);
    // After a reset the peak is NaN, so any next level, even one lower than before, becomes the
    // peak.
    QCOMPARE(meter.Peak(1), 0.1f);
}

void tst_LedMeterPeaks::clipLatchesOncePerLatch_data()
{
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<float>("clipLevel");
    // Each level in a row is written in turn, and each clipped entry is Clipped(0) right after
    // that write. latches is the number of OnClip signals.
    QTest::addColumn<QList<float>>("levels"); // kReset stands for ResetClip()
    QTest::addColumn<QList<bool>>("clipped");
    QTest::addColumn<int>("latches");

    const float reset = kReset;
    const TStyle normal = TLedMeter::lsNormal;
    const TStyle bi = TLedMeter::lsBiDirectional;
    // With a NaN clip level nothing ever latches, not even infinity.
    QTest::newRow("off by default") << normal << kNaN << QList<float>{0.5f, 1.0f, kInf}
                                    << QList<bool>{false, false, false} << 0;
    // 0.9 equal to the clip level latches. The latch survives the drop to 0.2, and the later 1.0
    // fires no second OnClip.
    QTest::newRow("latches once") << normal << 0.9f << QList<float>{0.5f, 0.9f, 0.2f, 1.0f}
                                  << QList<bool>{false, true, true, true} << 1;
    QTest::newRow("reset, latches again")
        << normal << 0.9f << QList<float>{1.0f, reset, 0.5f, 0.95f} << QList<bool>{true, false, false, true} << 2;
    // The clip test runs on every write, so rewriting the same 1.0 after a reset latches again.
    QTest::newRow("an unchanged level latches again after a reset")
        << normal << 0.9f << QList<float>{1.0f, reset, 1.0f} << QList<bool>{true, false, true} << 2;
    // The test lowers the minimum to -20, so -6 lies on the scale and, being equal to the clip
    // level, latches.
    QTest::newRow("negative clip level") << normal << -6.0f << QList<float>{-10.0f, -6.0f} << QList<bool>{false, true}
                                         << 1;
    QTest::newRow("infinity") << normal << 0.9f << QList<float>{kInf} << QList<bool>{true} << 1;
    QTest::newRow("minus infinity") << normal << 0.9f << QList<float>{-kInf} << QList<bool>{false} << 0;
    QTest::newRow("NaN") << normal << 0.9f << QList<float>{kNaN} << QList<bool>{false} << 0;
    QTest::newRow("bi-directional above") << bi << 0.9f << QList<float>{0.5f, 0.9f} << QList<bool>{false, true} << 1;
    // In bi-directional style magnitude counts: -0.9 latches, and 0.95 while latched adds no
    // signal. After the reset, minus infinity latches, which makes two signals.
    QTest::newRow("bi-directional below, then above") << bi << 0.9f << QList<float>{-0.5f, -0.9f, 0.95f, reset, -kInf}
                                                      << QList<bool>{false, true, true, false, true} << 2;
    // Only the clip level's magnitude, 0.9, counts: 0.5 stays below it and -0.95 latches.
    QTest::newRow("bi-directional, negative clip level counts its magnitude")
        << bi << -0.9f << QList<float>{0.0f, 0.5f, -0.95f} << QList<bool>{false, false, true} << 1;
}

void tst_LedMeterPeaks::clipLatchesOncePerLatch()
{
    QFETCH(TStyle, style);
    QFETCH(float, clipLevel);
    QFETCH(QList<float>, levels);
    QFETCH(QList<bool>, clipped);
    QFETCH(int, latches);

    TLedMeter meter;
    meter.SetStyle(style);
    // A minimum of -20 keeps the negative levels in the rows on the scale in both styles.
    meter.SetMinLevel(-20.0f);
    meter.SetClipLevel(clipLevel);
    QSignalSpy clips(&meter, &TLedMeter::OnClip);
    for (int i = 0; i < levels.size(); ++i) {
        if (levels[i] == kReset)
            meter.ResetClip();
        else
            meter.SetLevel(levels[i]);
        QVERIFY2(meter.Clipped(0) == clipped[i], qPrintable(QString::number(i)));
    }
    QCOMPARE(clips.count(), latches);
    // Every OnClip signal passes the meter itself and bar 0, the only bar here.
    for (const QList<QVariant> &args : clips) {
        QCOMPARE(args.at(0).value<TLedMeter *>(), &meter);
        QCOMPARE(args.at(1).toInt(), 0);
    }
}

void tst_LedMeterPeaks::clipOffClearsIt()
{
    TLedMeter meter;
    meter.SetBarCount(2);
    meter.SetClipLevel(0.5f);
    meter.SetLevels(1, 0.7f);
    QVERIFY(meter.Clipped(1));
    // Another finite clip level keeps the latch, even though 0.7 is below the new 0.8.
    meter.SetClipLevel(0.8f); // another level keeps the latch
    QVERIFY(meter.Clipped(1));
    // A NaN clip level clears every latch, and no level latches afterwards.
    meter.SetClipLevel(kNaN);
    QVERIFY(!meter.Clipped(1));
    meter.SetLevels(1, 5.0f);
    QVERIFY(!meter.Clipped(1));
}

void tst_LedMeterPeaks::clipResetByClick_data()
{
    QTest::addColumn<bool>("resetOnClick");
    QTest::addColumn<bool>("handlerSetsALevel");
    QTest::addColumn<bool>("clippedAfter");
    QTest::addColumn<int>("latches");

    // Columns: whether clicks reset the latch, whether an OnMouseDown handler writes 1.0, the
    // latch after the click, and the total OnClip count.
    QTest::newRow("reset on click") << true << false << false << 1;
    QTest::newRow("not reset") << false << false << true << 1;
    // The click clears first; the level a handler sets then latches anew.
    QTest::newRow("a handler's level latches again") << true << true << true << 2;
}

void tst_LedMeterPeaks::clipResetByClick()
{
    QFETCH(bool, resetOnClick);
    QFETCH(bool, handlerSetsALevel);
    QFETCH(bool, clippedAfter);
    QFETCH(int, latches);

    TLedMeter meter;
    meter.SetClipLevel(0.9f);
    meter.SetClipResetOnClick(resetOnClick);
    if (handlerSetsALevel) {
        // The handler runs during the click. In the third row the reset happens before it, so its
        // write of 1.0 latches a second time.
        connect(&meter, &TGraphicControl::OnMouseDown, &meter,
                [&meter](TGraphicControl *, Qt::MouseButton, TShiftState, int, int) { meter.SetLevel(1.0f); });
    }
    QSignalSpy clips(&meter, &TLedMeter::OnClip);
    meter.SetLevel(1.0f);
    QVERIFY(meter.Clipped(0));
    // (10, 50) lies inside the meter's default 20 x 100 client area.
    QTest::mouseClick(&meter, Qt::LeftButton, {}, QPoint(10, 50));
    QCOMPARE(meter.Clipped(0), clippedAfter);
    QCOMPARE(clips.count(), latches);
}

void tst_LedMeterPeaks::fallRateAtAnyInterval_data()
{
    QTest::addColumn<int>("interval");
    QTest::addColumn<TStyle>("style");
    // Each interval is tried in both styles. All of them must give the same result after one
    // second.
    for (int interval : {1, 50, 500, 1000}) {
        QTest::addRow("%d ms", interval) << interval << TLedMeter::lsNormal;
        QTest::addRow("%d ms, bi-directional", interval) << interval << TLedMeter::lsBiDirectional;
    }
}

void tst_LedMeterPeaks::fallRateAtAnyInterval()
{
    // 0.4 level units per second for one second, in ticks of any length:
    // the levels and the released peaks come down by 0.4 either way.
    QFETCH(int, interval);
    QFETCH(TStyle, style);
    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.SetStyle(style);
    meter.SetBarCount(3);
    meter.SetFallRate(0.4f);
    meter.SetAutoZeroInterval(interval);
    meter.SetAutoZero(true);
    meter.SetPeakHold(true);
    meter.SetPeakHoldTime(100);
    meter.SetLevels(0, 0.9f);
    // In bi-directional style bar 1 starts at -0.6, so its fall toward the centre runs upward.
    meter.SetLevels(1, style == TLedMeter::lsNormal ? 0.6f : -0.6f);
    // Bar 2 holds a peak of 1.0 from time 0; its level stays at 0.
    meter.SetLevels(2, 1.0f);
    meter.SetLevels(2, 0.0f);
    // Both timers are stopped so only the hand-made ticks below move levels and peaks.
    meter.AutoZeroTimerObject()->stop(); // ticks by hand only
    meter.peakTimerObject()->stop();
    // The levels come down in many small steps, one per tick, and the rounding differs with the
    // interval, so the check allows a small tolerance.
    const float tolerance = 1e-4f;
    // The peak falls from the end of its hold: 100 ms to 1100 ms.
    for (qint64 t = interval; t <= 1100; t += interval) {
        clock.now = t;
        meter.peakFallTimer();
        if (t <= 1000) {
            meter.AutoZeroTimer();
            meter.SetLevels(2, 0.0f); // only the peak of bar 2 moves
        }
    }
    // With intervals of 500 and 1000 the loop stops at 1000, so one more peak tick at 1100
    // completes the peak's second of fall.
    if (1100 % interval != 0) { // the last tick of a long interval lands after 1100
        clock.now = 1100;
        meter.peakFallTimer();
    }
    QVERIFY2(std::fabs(meter.Levels(0) - 0.5f) < tolerance, QByteArray::number(meter.Levels(0), 'g', 9));
    const float bar1 = style == TLedMeter::lsNormal ? 0.2f : -0.2f;
    QVERIFY2(std::fabs(meter.Levels(1) - bar1) < tolerance, QByteArray::number(meter.Levels(1), 'g', 9));
    QVERIFY2(std::fabs(meter.Peak(2) - 0.6f) < tolerance, QByteArray::number(meter.Peak(2), 'g', 9));
}

void tst_LedMeterPeaks::noTimeNoFall()
{
    // Two ticks in the same millisecond: the second moves nothing, and no
    // level jumps to rest for want of a step.
    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.SetFallRate(1.0f);
    meter.SetAutoZero(true);
    // The level is written at time 0, so the first tick below counts 100 ms.
    meter.SetLevel(0.5f);
    clock.now = 100;
    meter.AutoZeroTimer();
    // 100 ms at 1.0 per second lowers 0.5 by 0.1.
    QCOMPARE(meter.Level(), 0.4f);
    meter.AutoZeroTimer();
    QCOMPARE(meter.Level(), 0.4f);
    // A tick that moved nothing leaves the timer running, because the level is not yet at rest.
    QVERIFY(meter.AutoZeroTimerObject()->isActive());
    // A clock that runs backwards moves nothing either.
    clock.now = 50;
    meter.AutoZeroTimer();
    QCOMPARE(meter.Level(), 0.4f);
    // Without a fall rate the step per tick is back.
    meter.SetFallRate(0.0f);
    clock.now = 400;
    meter.AutoZeroTimer();
    // With the rate back at 0, a tick takes the fixed step of 0.1, however much time has passed.
    QCOMPARE(meter.Level(), 0.4f - 0.1f);
    // A rate set while the timer runs counts from the last tick, not from
    // when the timer started.
    meter.SetFallRate(1.0f);
    clock.now = 450;
    meter.AutoZeroTimer();
    // The new rate counts the 50 ms since the tick at 400: 1.0 per second times 50 ms is 0.05.
    QCOMPARE(meter.Level(), 0.4f - 0.1f - 0.05f);
}

void tst_LedMeterPeaks::fallRateExtremes_data()
{
    QTest::addColumn<float>("rate");
    QTest::addColumn<float>("level");
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<float>("expected");

    // In every row one tick must bring the level to 0.0 and stop the auto-zero timer.
    QTest::newRow("infinite rate") << kInf << 0.5f << qint64(1) << 0.0f;
    QTest::newRow("huge rate") << std::numeric_limits<float>::max() << 0.5f << qint64(1000000) << 0.0f;
    QTest::newRow("infinite level") << 1.0f << kInf << qint64(10) << 0.0f;
    QTest::newRow("NaN level") << 1.0f << kNaN << qint64(10) << 0.0f;
    // 1e-30 per second over 10 ms cannot change 0.5 in float, so the meter puts the level at rest
    // at once rather than leaving it stuck.
    QTest::newRow("a tiny rate") << 1e-30f << 0.5f << qint64(10) << 0.0f; // cannot move it: rest at once
    // A huge elapsed time must not overflow the fall computation.
    QTest::newRow("years") << 1.0f << 0.5f << std::numeric_limits<qint64>::max() / 2 << 0.0f;
}

void tst_LedMeterPeaks::fallRateExtremes()
{
    QFETCH(float, rate);
    QFETCH(float, level);
    QFETCH(qint64, elapsed);
    QFETCH(float, expected);
    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.SetFallRate(rate);
    meter.SetAutoZero(true);
    meter.SetPeakHold(true);
    // A 1 ms hold, so the peak tick below always comes after the hold has ended.
    meter.SetPeakHoldTime(1);
    meter.SetLevel(level);
    clock.now = elapsed;
    meter.AutoZeroTimer();
    QCOMPARE(meter.Level(), expected);
    QVERIFY(!meter.AutoZeroTimerObject()->isActive());
    // Half as much time again, plus 1 ms, still fits in qint64 for the largest elapsed value in
    // the rows.
    clock.now = elapsed + elapsed / 2 + 1;
    meter.peakFallTimer();
    // A NaN level leaves no peak, so there is nothing to compare.
    if (!std::isnan(level))
        QCOMPARE(meter.Peak(0), expected);
}

void tst_LedMeterPeaks::barCountChanges()
{
    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.resize(60, 100);
    meter.SetPeakHold(true);
    meter.SetClipLevel(0.9f);
    meter.SetBarCount(4);
    for (int b = 0; b < 4; ++b) {
        meter.SetLevels(b, 1.0f);
        // Each bar holds a peak of 1.0 and a latched clip, then falls back to 0, 0.25, 0.5 or
        // 0.75.
        meter.SetLevels(b, 0.25f * float(b));
    }
    QVERIFY(meter.Clipped(3));
    // Shrinking to two bars drops the peaks and latches of bars 2 and 3. Bars 0 and 1 keep theirs.
    meter.SetBarCount(2);
    QVERIFY(!meter.Clipped(3));
    QVERIFY(std::isnan(meter.Peak(3)));
    QCOMPARE(meter.Peak(1), 1.0f);
    QVERIFY(meter.Clipped(1));
    // Growing back keeps bars 0 and 1. The new bars, 2 and 3 included, start with NaN peaks and no
    // latch.
    meter.SetBarCount(TLedMeter::MaxBarCount);
    QCOMPARE(meter.Peak(0), 1.0f);
    QVERIFY(meter.Clipped(0));
    for (int b : {2, 3, TLedMeter::MaxBarCount - 1}) {
        QVERIFY(std::isnan(meter.Peak(b)));
        QVERIFY(!meter.Clipped(b));
    }
    // A level of 2.0, above the top, still latches and becomes the peak.
    meter.SetLevels(TLedMeter::MaxBarCount - 1, 2.0f);
    QVERIFY(meter.Clipped(TLedMeter::MaxBarCount - 1));
    QCOMPARE(meter.Peak(TLedMeter::MaxBarCount - 1), 2.0f);
    // Painting every bar at the largest bar count must work with the peaks and latches just set.
    render(meter);
    // At 5000 ms the default one-second hold has ended, so this tick releases the peaks. A second
    // tick after the shrink must cope with the single bar left.
    clock.now = 5000;
    meter.peakFallTimer();
    meter.SetBarCount(1);
    meter.peakFallTimer();
    meter.ResetClip();
    render(meter);
    QVERIFY(!meter.Clipped(0));
    // Bar 0's level is 0, so its released peak has dropped to 0.0.
    QCOMPARE(meter.Peak(0), 0.0f);
}

void tst_LedMeterPeaks::handlersChangeTheBarCount()
{
    // Handlers of OnClip and OnChange that shrink the meter while a level
    // write is under way (the sanitizer build watches the arrays).
    TLedMeter meter;
    meter.SetBarCount(8);
    meter.SetPeakHold(true);
    meter.SetClipLevel(0.5f);
    int clips = 0;
    // The handler cuts the bar count down to the bar that clipped, clears the latches, and writes
    // 1.0 to the bar below. That write can latch and call the handler again while the first write
    // is still running.
    connect(&meter, &TLedMeter::OnClip, &meter, [&](TLedMeter *sender, int bar) {
        ++clips;
        sender->SetBarCount(bar);
        sender->ResetClip();
        sender->SetLevels(bar - 1, 1.0f);
    });
    meter.SetLevels(7, 1.0f);
    QVERIFY(clips >= 1);
    QVERIFY(meter.BarCount() < 8);
    // From here on every change shrinks the meter to one bar, even the change that SetBarCount
    // below makes.
    connect(&meter, &TLedMeter::OnChange, &meter, [](TLedMeter *sender) { sender->SetBarCount(1); });
    meter.SetBarCount(3);
    meter.SetLevels(0, 0.2f);
    QCOMPARE(meter.BarCount(), 1);
    // Painting after the handlers have shrunk the meter must still work.
    render(meter);
}

void tst_LedMeterPeaks::slotsThroughTheMetaObject()
{
    TLedMeter meter;
    meter.SetBarCount(2);
    meter.SetPeakHold(true);
    meter.SetClipLevel(0.5f);
    meter.SetLevels(1, 0.75f);
    meter.SetLevels(1, 0.25f);

    bool clipped = false;
    // invokeMethod by name only works if Clipped is known to the meta-object. Q_RETURN_ARG brings
    // back its result.
    QVERIFY(QMetaObject::invokeMethod(&meter, "Clipped", Q_RETURN_ARG(bool, clipped), Q_ARG(int, 1)));
    QVERIFY(clipped);
    float peak = 0.0f;
    QVERIFY(QMetaObject::invokeMethod(&meter, "Peak", Q_RETURN_ARG(float, peak), Q_ARG(int, 1)));
    QCOMPARE(peak, 0.75f);
    QVERIFY(QMetaObject::invokeMethod(&meter, "ResetClip"));
    QVERIFY(QMetaObject::invokeMethod(&meter, "Clipped", Q_RETURN_ARG(bool, clipped), Q_ARG(int, 1)));
    QVERIFY(!clipped);
    // A queued call runs only when events are processed, so the peak is still 0.75 until
    // processEvents.
    QVERIFY(QMetaObject::invokeMethod(&meter, "ResetPeaks", Qt::QueuedConnection));
    QCOMPARE(meter.Peak(1), 0.75f);
    QCoreApplication::processEvents();
    QVERIFY(std::isnan(meter.Peak(1)));
    // Out of range through the meta-object system as well.
    QVERIFY(QMetaObject::invokeMethod(&meter, "Clipped", Q_RETURN_ARG(bool, clipped), Q_ARG(int, -1)));
    QVERIFY(!clipped);
    QVERIFY(QMetaObject::invokeMethod(&meter, "Peak", Q_RETURN_ARG(float, peak), Q_ARG(int, 2)));
    QVERIFY(std::isnan(peak));
    // The slots connect like any other.
    QTimer::singleShot(0, &meter, &TLedMeter::ResetClip);
    meter.SetLevels(0, 0.6f);
    QVERIFY(meter.Clipped(0));
    QCoreApplication::processEvents();
    QVERIFY(!meter.Clipped(0));
}

void tst_LedMeterPeaks::peakSegment_data()
{
    // A 20 x 100 meter: 10 segments with a step of 1/9 (normal), 9 with a
    // centre of 4 and a step of 1/4 (bi-directional).
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<float>("minLevel");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("segment");

    const TStyle normal = TLedMeter::lsNormal;
    const TStyle bi = TLedMeter::lsBiDirectional;
    // Each row gives the segment PeakSegment must return, -1 for none. For example 0.5 over steps
    // of 1/9 is 4.5 steps, so segment 4. In bi-directional style 0.5 is two steps of 1/4 above the
    // centre, 4 + 2 = 6.
    QTest::newRow("NaN: no peak") << normal << 0.0f << kNaN << -1;
    QTest::newRow("0") << normal << 0.0f << 0.0f << 0;
    // Any level that is not NaN lights at least segment 0, even one below the scale.
    QTest::newRow("below the scale") << normal << 0.0f << -3.0f << 0;
    QTest::newRow("0.5") << normal << 0.0f << 0.5f << 4;
    QTest::newRow("exactly a segment's level") << normal << 0.0f << 5.0f * (1.0f / 9.0f) << 5;
    // One float below 5/9 no longer reaches segment 5, so the boundary itself belongs to the upper
    // segment.
    QTest::newRow("just below it") << normal << 0.0f << std::nextafter(5.0f * (1.0f / 9.0f), 0.0f) << 4;
    QTest::newRow("top") << normal << 0.0f << 1.0f << 9;
    QTest::newRow("infinity") << normal << 0.0f << kInf << 9;
    QTest::newRow("-infinity") << normal << 0.0f << -kInf << 0;
    // With the minimum above the top level, a level that reaches the minimum lights up to the top,
    // and any lower level only segment 0.
    QTest::newRow("scale upside down, lit") << normal << 2.0f << 2.0f << 9;
    QTest::newRow("scale upside down, unlit") << normal << 2.0f << 0.5f << 0;
    QTest::newRow("bi 0") << bi << 0.0f << 0.0f << 4;
    QTest::newRow("bi 0.5") << bi << 0.0f << 0.5f << 6;
    // 0.6 is 2.4 steps above the centre, which still gives segment 6. -0.6 gives segment 2 below
    // it.
    QTest::newRow("bi 0.6") << bi << 0.0f << 0.6f << 6;
    QTest::newRow("bi -0.5") << bi << 0.0f << -0.5f << 2;
    QTest::newRow("bi -0.6") << bi << 0.0f << -0.6f << 2;
    QTest::newRow("bi -1") << bi << 0.0f << -1.0f << 0;
    // Infinity in bi-directional style lands on the last of the 9 segments, 8.
    QTest::newRow("bi infinity") << bi << 0.0f << kInf << 8;
    QTest::newRow("bi -infinity") << bi << 0.0f << -kInf << 0;
}

void tst_LedMeterPeaks::peakSegment()
{
    QFETCH(TStyle, style);
    QFETCH(float, minLevel);
    QFETCH(float, level);
    QFETCH(int, segment);
    TLedMeter meter;
    meter.SetStyle(style);
    meter.SetMinLevel(minLevel);
    const TLedMeterGeometry g(meter.size(), meter);
    QCOMPARE(g.PeakSegment(level), segment);
    // It is the furthest of the segments the level lights.
    if (segment >= 0) {
        QVERIFY(g.IsLit(segment, level));
        const int dir = style == TLedMeter::lsBiDirectional && level < 0.0f ? -1 : 1;
        for (int k = segment + dir; k >= 0 && k < g.SegmentCount(); k += dir)
            QVERIFY2(!g.IsLit(k, level), qPrintable(QString::number(k)));
    }
}

void tst_LedMeterPeaks::clipSegment()
{
    TLedMeter meter;
    // In normal style the clip indicator is always the top segment, whatever the flag.
    QCOMPARE(TLedMeterGeometry(meter.size(), meter).ClipSegment(false), 9);
    QCOMPARE(TLedMeterGeometry(meter.size(), meter).ClipSegment(true), 9);
    meter.SetStyle(TLedMeter::lsBiDirectional);
    // In bi-directional style the flag picks the side: false gives the top segment 8, true gives
    // segment 0.
    QCOMPARE(TLedMeterGeometry(meter.size(), meter).ClipSegment(false), 8);
    QCOMPARE(TLedMeterGeometry(meter.size(), meter).ClipSegment(true), 0);
    const TLedMeterGeometry g(meter.size(), meter);
    QCOMPARE(g.SegmentClientRect(0, 8), QRect(0, 7, 20, 8)); // offset 5, pitch 10
    QCOMPARE(g.SegmentClientRect(0, 0), QRect(0, 87, 20, 8));
    // A segment or bar outside the meter gives an empty rectangle, not an error.
    QVERIFY(g.SegmentClientRect(0, 9).isEmpty());
    QVERIFY(g.SegmentClientRect(1, 0).isEmpty());
    QVERIFY(g.SegmentClientRect(-1, 0).isEmpty());
    // A segment partly outside the client area gives its visible part.
    meter.SetStyle(TLedMeter::lsNormal);
    meter.resize(20, 5);
    const TLedMeterGeometry tiny(meter.size(), meter);
    // Only one segment fits in a 5-pixel height, and its rectangle is cut to the client area.
    QCOMPARE(tiny.SegmentCount(), 1);
    QCOMPARE(tiny.SegmentClientRect(0, 0), QRect(0, 0, 20, 5));
}

void tst_LedMeterPeaks::paintsPeakAndClip_data()
{
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<float>("peakLevel");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("peakSegment");
    QTest::addColumn<int>("clipSegment");

    // The peak level is written first and then the lower level, so the peak is held. In normal
    // style 0.95 is 8.55 steps of 1/9, which gives segment 8, and the clip segment is 9.
    QTest::newRow("vertical") << TLedMeter::loVertical << TLedMeter::lsNormal << 0.95f << 0.3f << 8 << 9;
    QTest::newRow("horizontal") << TLedMeter::loHorizontal << TLedMeter::lsNormal << 0.95f << 0.3f << 8 << 9;
    // -0.95 is 3.8 steps of 1/4 below the centre 4, which gives segment 1, and the clip indicator
    // is on segment 0. Above the centre 0.95 gives segment 7, with the clip on segment 8.
    QTest::newRow("bi-directional below")
        << TLedMeter::loVertical << TLedMeter::lsBiDirectional << -0.95f << 0.3f << 1 << 0;
    QTest::newRow("bi-directional above, horizontal")
        << TLedMeter::loHorizontal << TLedMeter::lsBiDirectional << 0.95f << -0.3f << 7 << 8;
}

void tst_LedMeterPeaks::paintsPeakAndClip()
{
    QFETCH(TOrientation, orientation);
    QFETCH(TStyle, style);
    QFETCH(float, peakLevel);
    QFETCH(float, level);
    QFETCH(int, peakSegment);
    QFETCH(int, clipSegment);
    TestLedMeter meter;
    meter.SetOrientation(orientation);
    meter.SetStyle(style);
    meter.SetPeakHold(true);
    // A hold time of 0 keeps the peak in place for both renders.
    meter.SetPeakHoldTime(0);
    meter.SetClipColor(0xFF0000); // blue
    meter.SetLevel(peakLevel);
    meter.SetLevel(level);
    // The clip level is still NaN here, so this image shows the peak without any clip indicator.
    const QImage unclipped = render(meter);
    // The two writes are repeated after the clip level is set, so that the peak level latches the
    // indicator.
    meter.SetClipLevel(0.9f);
    meter.SetLevel(peakLevel);
    meter.SetLevel(level);
    QVERIFY(meter.Clipped(0));
    const QImage image = render(meter);
    // Brings the layout up to date before its geometry and the segment colour nodes are read.
    meter.updateLayout();
    const TLedMeterGeometry &g = meter.layoutGeometry();
    const std::vector<int> &nodes = meter.segmentNodes();
    for (int k = 0; k < g.SegmentCount(); ++k) {
        const QPoint p = centre(g.SegmentClientRect(0, k));
        // segmentNodes maps each segment to the index of the colour node that colours it.
        const TColorNode *node = meter.ColorNodes()->Items(nodes[size_t(k)]);
        // A segment is lit if the level reaches it or if it is the peak segment.
        const bool lit = g.IsLit(k, level) || k == peakSegment;
        const QColor expected = DisplayControls::ColorToQColor(lit ? node->OnColor() : node->OffColor());
        QCOMPARE(unclipped.pixelColor(p), expected);
        // The latched clip segment shows the clip colour in place of its lit or unlit colour.
        // Every other segment is unchanged by clipping.
        QCOMPARE(image.pixelColor(p), k == clipSegment ? QColor(Qt::blue) : expected);
    }
}

void tst_LedMeterPeaks::disabledMeterIsDark()
{
    TLedMeter meter;
    meter.SetPeakHold(true);
    meter.SetClipLevel(0.5f);
    meter.SetLevel(1.0f);
    meter.SetLevel(0.0f);
    // The meter is disabled after its peak and latch are set, so the render shows both features in
    // the disabled look.
    meter.setEnabled(false);
    const QImage image = render(meter);
    const TLedMeterGeometry g(meter.size(), meter);
    QCOMPARE(image.pixelColor(centre(g.SegmentClientRect(0, 9))), QColor(0x40, 0, 0)); // the dark red
    QCOMPARE(image.pixelColor(centre(g.SegmentClientRect(0, 0))), QColor(0x19, 0x30, 0x1E));
}

void tst_LedMeterPeaks::offPaintsAsBefore()
{
    // Switched off again, the features leave nothing behind.
    TLedMeter plain;
    plain.SetLevel(0.4f);
    TLedMeter meter;
    meter.SetPeakHold(true);
    meter.SetClipLevel(0.5f);
    meter.SetLevel(1.0f);
    meter.SetLevel(0.4f);
    // The peak and the latch visibly change the picture at the same level of 0.4.
    QVERIFY(render(meter) != render(plain));
    meter.SetPeakHold(false);
    meter.SetClipLevel(kNaN);
    // With both features off again, the picture must match a plain meter's exactly.
    QCOMPARE(render(meter), render(plain));
}

void tst_LedMeterPeaks::repaintsOnlyTheSegment()
{
    ManualClock clock;
    TestLedMeter meter;
    meter.setClock(clock.function());
    meter.SetPeakHold(true);
    meter.SetPeakHoldTime(10);
    // Over 10 ms this rate is 6.5/9 level units, six and a half segment steps.
    meter.SetFallRate(6.5f / 9.0f * 100.0f); // six and a half segments in 10 ms
    meter.SetClipLevel(0.9f);
    meter.SetLevel(1.0f);
    meter.SetLevel(0.1f);
    // The meter is shown so that update requests produce real paint events.
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    TPaintRegions paints(&meter);
    // Posted events and the first paints are flushed before clearing, so only the changes below
    // are measured.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    paints.clear();

    // The hold ends; the peak falls from segment 9 to segment 2. The clip
    // indicator lies on segment 9 as well, and stays.
    clock.now = 20;
    meter.peakFallTimer();
    QTRY_VERIFY(paints.count() > 0);
    // The hold ended at 10, so 10 ms of fall leaves 1 - 6.5/9. That is 2.5 steps, which gives
    // segment 2.
    QCOMPARE(meter.Peak(0), 1.0f - 6.5f / 9.0f);
    QCOMPARE(paints.region(), QRegion(segmentRect(meter, 0, 9)) + segmentRect(meter, 0, 2));

    // A clip reset: the indicator's segment only.
    paints.clear();
    meter.ResetClip();
    QTRY_VERIFY(paints.count() > 0);
    QCOMPARE(paints.region(), QRegion(segmentRect(meter, 0, 9)));

    // An unchanged level that latches the indicator again: its segment only.
    paints.clear();
    // Setting the clip level repaints on its own, so those paints are cleared before the write
    // that latches.
    meter.SetClipLevel(0.1f);
    QTRY_VERIFY(paints.count() > 0);
    paints.clear();
    meter.SetLevel(0.1f);
    QTRY_VERIFY(paints.count() > 0);
    QVERIFY(meter.Clipped(0));
    QCOMPARE(paints.region(), QRegion(segmentRect(meter, 0, 9)));

    // A level change repaints the segments between the two levels: from
    // 0.1 (segment 0 lit) to 0.5 (segments 0 to 4), which takes the peak
    // from segment 2 to segment 4 with it.
    paints.clear();
    meter.SetLevel(0.5f);
    QTRY_VERIFY(paints.count() > 0);
    QCOMPARE(meter.Peak(0), 0.5f);
    // QRect's operator | gives the bounding rectangle, so the region is one rectangle over
    // segments 1 to 4, gaps included. The peak's move from segment 2 to 4 lies inside it.
    QCOMPARE(paints.region(), QRegion(segmentRect(meter, 0, 4) | segmentRect(meter, 0, 1)));
}

// The README's picture of peaks and latched clip indicators, written to the
// file DC_DOCS_PICTURE names (scripts/ledmeter-peaks-picture.sh); skipped
// without it.
void tst_LedMeterPeaks::docsPicture()
{
    // Without the variable the test is skipped, so ordinary runs write no file.
    const QString path = qEnvironmentVariable("DC_DOCS_PICTURE");
    if (path.isEmpty())
        QSKIP("DC_DOCS_PICTURE names no file to write");
    TLedMeter meter;
    meter.resize(236, 240);
    meter.SetBarCount(8);
    meter.SetSegmentSize(6);
    meter.SetGapSize(3);
    meter.LoadColorScheme(0); // all green: the peaks and the red indicators stand out
    meter.SetPeakHold(true);
    meter.SetPeakHoldTime(0);
    meter.SetClipLevel(0.95f);
    // Only bars 2 and 5 have peaks above the clip level 0.95, so only they latch. The check below
    // confirms that bar 4, at 0.9, does not.
    const float peaks[] = {0.62f, 0.81f, 0.97f, 0.74f, 0.9f, 1.0f, 0.55f, 0.68f};
    const float levels[] = {0.35f, 0.52f, 0.71f, 0.44f, 0.6f, 0.83f, 0.3f, 0.41f};
    for (int i = 0; i < 8; ++i) {
        meter.SetLevels(i, peaks[i]);
        meter.SetLevels(i, levels[i]);
    }
    QVERIFY(meter.Clipped(2) && meter.Clipped(5) && !meter.Clipped(4));
    const int margin = 12;
    // A black border of 12 pixels on each side surrounds the meter in the saved image.
    QImage image(meter.size() + QSize(2 * margin, 2 * margin), QImage::Format_RGB32);
    image.fill(Qt::black);
    meter.render(&image, QPoint(margin, margin), QRegion(), QWidget::RenderFlags());
    // A failed save fails the test and reports the path.
    QVERIFY2(image.save(path), qPrintable(path));
}

// QTEST_MAIN builds a QApplication, because QApplication is included, so widgets can be created
// and shown.
QTEST_MAIN(tst_LedMeterPeaks)

#include "tst_ledmeterpeaks.moc"
