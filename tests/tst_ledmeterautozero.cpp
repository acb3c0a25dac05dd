// Auto-zero of the LED meter: the timer that exists exactly while AutoZero is
// on, the fall of the levels tick by tick (driven directly, no sleeping),
// idle and running states, and ticks from a real timer.

#include "controls/LedMeter.h"
#include "tests/TestLedMeter.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool running(const TLedMeter &meter)
{
    return meter.AutoZeroTimerObject() && meter.AutoZeroTimerObject()->isActive();
}

} // namespace

class tst_LedMeterAutoZero : public QObject
{
    Q_OBJECT

private slots:
    void timerExistsExactlyWhileOn();
    void interval();
    void normalFallsInTenTicks();
    void belowMinimumGoesStraightToMinimum();
    void bidirectionalFallsFromBothSides();
    void onChangeOncePerMovingBar();
    void idleUntilALevelChanges();
    void levelsThatCannotFall_data();
    void levelsThatCannotFall();
    void farAboveTheScaleFallsStepByStep();
    void handlersChangeTheMeterDuringATick();
    void realTimer();
    void switchedOffFromItsOwnTick();
    void destroyedWhileRunning();
};

void tst_LedMeterAutoZero::timerExistsExactlyWhileOn()
{
    TestLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    meter.updateLayout();
    meter.SetAutoZero(true);
    QVERIFY(meter.AutoZero());
    QTimer *timer = meter.AutoZeroTimerObject();
    QVERIFY(timer);
    QVERIFY(timer->isActive()); // running from the moment it is created
    QVERIFY(!timer->isSingleShot());
    QCOMPARE(timer->interval(), 50);
    QVERIFY(!timer->parent());
    QCOMPARE(changes.count(), 1);
    QVERIFY(meter.layoutStale());

    meter.SetAutoZero(true);
    QCOMPARE(meter.AutoZeroTimerObject(), timer);
    QCOMPARE(changes.count(), 1);

    QPointer<QTimer> watched(timer);
    meter.SetAutoZero(false);
    QVERIFY(!meter.AutoZero());
    QVERIFY(!meter.AutoZeroTimerObject());
    QVERIFY(watched.isNull()); // destroyed, not just stopped
    QCOMPARE(changes.count(), 2);
}

void tst_LedMeterAutoZero::interval()
{
    TLedMeter meter;
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    meter.SetAutoZeroInterval(80);
    QCOMPARE(meter.AutoZeroInterval(), 80);
    meter.SetAutoZero(true);
    QCOMPARE(meter.AutoZeroTimerObject()->interval(), 80);
    meter.SetAutoZeroInterval(20);
    QCOMPARE(meter.AutoZeroTimerObject()->interval(), 20);
    // Negative intervals are refused.
    meter.SetAutoZeroInterval(-5);
    QCOMPARE(meter.AutoZeroInterval(), 20);
    QCOMPARE(meter.AutoZeroTimerObject()->interval(), 20);
    meter.SetAutoZeroInterval(0);
    QCOMPARE(meter.AutoZeroTimerObject()->interval(), 0);
    QCOMPARE(changes.count(), 1); // only switching AutoZero on
    // An interval change leaves an idle timer idle.
    meter.AutoZeroTimer(); // every bar at rest: idle
    QVERIFY(!running(meter));
    meter.SetAutoZeroInterval(30);
    QVERIFY(!running(meter));
}

void tst_LedMeterAutoZero::normalFallsInTenTicks()
{
    TLedMeter meter;
    meter.SetAutoZero(true);
    meter.SetLevel(meter.MaxLevel());
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    float expected = 1.0f;
    int ticks = 0;
    while (meter.Level() != 0.0f && ticks < 20) {
        QVERIFY(running(meter));
        meter.AutoZeroTimer();
        ++ticks;
        expected = expected - 0.1f <= 0.0f ? 0.0f : expected - 0.1f;
        QCOMPARE(meter.Level(), expected);
    }
    QVERIFY2(ticks == 10 || ticks == 11, qPrintable(QString::number(ticks)));
    QCOMPARE(changes.count(), ticks);
    QVERIFY(!running(meter)); // the timer switched itself off
    QVERIFY(meter.AutoZero());
    // A tick at rest changes nothing.
    meter.AutoZeroTimer();
    QCOMPARE(changes.count(), ticks);
}

void tst_LedMeterAutoZero::belowMinimumGoesStraightToMinimum()
{
    TLedMeter meter;
    meter.SetMinLevel(0.2f);
    meter.SetAutoZero(true);
    meter.SetLevel(-5.0f);
    meter.AutoZeroTimer();
    QCOMPARE(meter.Level(), 0.2f);
    QVERIFY(!running(meter));
}

void tst_LedMeterAutoZero::bidirectionalFallsFromBothSides()
{
    TLedMeter meter;
    meter.SetStyle(TLedMeter::lsBiDirectional);
    meter.SetBarCount(3);
    meter.SetAutoZero(true);
    meter.SetLevels(0, 1.0f);
    meter.SetLevels(1, -1.0f);
    meter.SetLevels(2, 0.05f);
    meter.AutoZeroTimer();
    QCOMPARE(meter.Levels(0), 0.9f);
    QCOMPARE(meter.Levels(1), -0.9f);
    QCOMPARE(meter.Levels(2), 0.0f); // would pass zero: stops there
    QVERIFY(running(meter));
    int ticks = 1;
    while ((meter.Levels(0) != 0.0f || meter.Levels(1) != 0.0f) && ticks < 20) {
        meter.AutoZeroTimer();
        ++ticks;
    }
    QVERIFY(ticks == 10 || ticks == 11);
    QVERIFY(!running(meter));
}

void tst_LedMeterAutoZero::onChangeOncePerMovingBar()
{
    TLedMeter meter;
    meter.SetBarCount(3);
    meter.SetLevels(0, 1.0f);
    meter.SetLevels(2, 0.5f);
    QSignalSpy changes(&meter, &TLedMeter::OnChange);
    meter.AutoZeroTimer(); // also without the timer, a tick moves the levels
    QCOMPARE(changes.count(), 2);
    QCOMPARE(meter.Levels(0), 0.9f);
    QCOMPARE(meter.Levels(1), 0.0f);
    QCOMPARE(meter.Levels(2), 0.4f);
}

void tst_LedMeterAutoZero::idleUntilALevelChanges()
{
    TLedMeter meter;
    meter.SetAutoZero(true);
    meter.AutoZeroTimer();
    QVERIFY(!running(meter));
    meter.SetLevel(0.0f); // unchanged: stays idle
    QVERIFY(!running(meter));
    meter.SetLevel(0.3f);
    QVERIFY(running(meter));
    // Writes while running do not restart the countdown.
    QTimer *timer = meter.AutoZeroTimerObject();
    const int remaining = timer->remainingTime();
    meter.SetLevel(0.4f);
    QVERIFY(timer->remainingTime() <= remaining);
}

void tst_LedMeterAutoZero::levelsThatCannotFall_data()
{
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<float>("minLevel");
    QTest::addColumn<int>("scheme");     // 7: no nodes
    QTest::addColumn<float>("topLevel"); // level of the last node, when there are nodes
    QTest::addColumn<float>("level");
    QTest::addColumn<float>("rest");

    QTest::newRow("NaN level") << TLedMeter::lsNormal << 0.0f << 1 << 1.0f << kNaN << 0.0f;
    QTest::newRow("infinite level") << TLedMeter::lsNormal << 0.0f << 1 << 1.0f << kInf << 0.0f;
    QTest::newRow("step lost against the level") << TLedMeter::lsNormal << 0.0f << 1 << 1.0f << 1e30f << 0.0f;
    QTest::newRow("no nodes: step 0") << TLedMeter::lsNormal << 0.0f << 7 << 0.0f << 0.5f << 0.0f;
    QTest::newRow("minimum above the top") << TLedMeter::lsNormal << 2.0f << 1 << 1.0f << 3.0f << 2.0f;
    QTest::newRow("NaN minimum") << TLedMeter::lsNormal << kNaN << 1 << 1.0f << 0.5f << kNaN;
    QTest::newRow("NaN top") << TLedMeter::lsNormal << 0.0f << 1 << kNaN << 0.5f << 0.0f;
    QTest::newRow("infinite top") << TLedMeter::lsNormal << 0.0f << 1 << kInf << 0.5f << 0.0f;
    QTest::newRow("bi NaN level") << TLedMeter::lsBiDirectional << 0.0f << 1 << 1.0f << kNaN << 0.0f;
    QTest::newRow("bi infinite level") << TLedMeter::lsBiDirectional << 0.0f << 1 << 1.0f << kInf << 0.0f;
    QTest::newRow("bi -infinite level") << TLedMeter::lsBiDirectional << 0.0f << 1 << 1.0f << -kInf << 0.0f;
    QTest::newRow("bi negative top") << TLedMeter::lsBiDirectional << 0.0f << 1 << -1.0f << 0.5f << 0.0f;
    QTest::newRow("bi negative top, negative level")
        << TLedMeter::lsBiDirectional << 0.0f << 1 << -1.0f << -0.5f << 0.0f;
    QTest::newRow("bi no nodes") << TLedMeter::lsBiDirectional << 0.0f << 7 << 0.0f << -0.5f << 0.0f;
}

// A level that a step cannot bring nearer to rest goes to rest at once, so
// that the timer always comes to a stop.
void tst_LedMeterAutoZero::levelsThatCannotFall()
{
    QFETCH(TStyle, style);
    QFETCH(float, minLevel);
    QFETCH(int, scheme);
    QFETCH(float, topLevel);
    QFETCH(float, level);
    QFETCH(float, rest);
    TLedMeter meter;
    meter.SetStyle(style);
    meter.SetMinLevel(minLevel);
    meter.LoadColorScheme(scheme);
    if (meter.ColorNodes()->Count() > 0)
        meter.ColorNodes()->Items(meter.ColorNodes()->Count() - 1)->SetLevel(topLevel);
    meter.SetAutoZero(true);
    meter.SetLevel(level);
    meter.AutoZeroTimer();
    if (std::isnan(rest))
        QVERIFY(std::isnan(meter.Level()));
    else
        QCOMPARE(meter.Level(), rest);
    QVERIFY(!running(meter));
}

void tst_LedMeterAutoZero::farAboveTheScaleFallsStepByStep()
{
    TLedMeter meter;
    meter.SetAutoZero(true);
    meter.SetLevel(1000.0f);
    meter.AutoZeroTimer();
    QCOMPARE(meter.Level(), 1000.0f - 0.1f);
    QVERIFY(running(meter));
}

void tst_LedMeterAutoZero::handlersChangeTheMeterDuringATick()
{
    TLedMeter meter;
    meter.SetBarCount(3);
    for (int i = 0; i < 3; ++i)
        meter.SetLevels(i, 1.0f);
    meter.SetAutoZero(true);
    int calls = 0;
    QMetaObject::Connection c = connect(&meter, &TLedMeter::OnChange, this, [&](TLedMeter *m) {
        ++calls;
        m->SetBarCount(1);
        m->SetAutoZero(false);
        m->SetStyle(TLedMeter::lsBiDirectional);
    });
    meter.AutoZeroTimer();
    disconnect(c);
    QVERIFY(calls >= 1);
    QCOMPARE(meter.BarCount(), 1);
    QVERIFY(!meter.AutoZero());
}

void tst_LedMeterAutoZero::realTimer()
{
    TLedMeter meter;
    meter.SetBarCount(2);
    meter.SetAutoZeroInterval(1);
    meter.SetAutoZero(true);
    meter.SetLevels(0, 1.0f);
    meter.SetLevels(1, 0.5f);
    QTRY_COMPARE(meter.Levels(0), 0.0f);
    QTRY_COMPARE(meter.Levels(1), 0.0f);
    QTRY_VERIFY(!running(meter));
    meter.SetLevel(0.2f);
    QVERIFY(running(meter));
    QTRY_COMPARE(meter.Level(), 0.0f);
}

void tst_LedMeterAutoZero::switchedOffFromItsOwnTick()
{
    // The handler destroys the timer while the timer's signal is being
    // delivered; the sanitizer build watches.
    TLedMeter meter;
    meter.SetAutoZeroInterval(1);
    meter.SetAutoZero(true);
    meter.SetLevel(1.0f);
    int ticks = 0;
    connect(&meter, &TLedMeter::OnChange, this, [&](TLedMeter *m) {
        if (m->AutoZero()) {
            ++ticks;
            m->SetAutoZero(false);
        }
    });
    QTRY_VERIFY(!meter.AutoZero());
    QCOMPARE(ticks, 1);
    QCOMPARE(meter.Level(), 0.9f);
    QTest::qWait(20);
    QCOMPARE(meter.Level(), 0.9f);
}

void tst_LedMeterAutoZero::destroyedWhileRunning()
{
    auto *meter = new TLedMeter;
    meter->SetAutoZeroInterval(1);
    meter->SetAutoZero(true);
    // Far above the scale: ten thousand ticks to rest, so the timer is still
    // running when the meter goes.
    meter->SetLevel(1000.0f);
    QPointer<QTimer> timer = meter->AutoZeroTimerObject();
    QTRY_VERIFY(meter->Level() < 1000.0f);
    QVERIFY(running(*meter));
    delete meter;
    // The timer went with the meter: no tick can reach the freed meter
    // (the sanitizer build would report one).
    QVERIFY(timer.isNull());
    QTest::qWait(10);
}

QTEST_MAIN(tst_LedMeterAutoZero)
#include "tst_ledmeterautozero.moc"
