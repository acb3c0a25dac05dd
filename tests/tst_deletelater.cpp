// A control may be deleted from inside its own signals with deleteLater():
// it goes once control is back in the event loop, and nothing touches it
// afterwards (the sanitizer build checks that).

#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"
#include "controls/SignalStrength.h"

#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

QImage render(QWidget &w)
{
    QImage image(w.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    w.render(&image);
    return image;
}

// Waits until the object is gone; false when it is still there after a while.
bool goesAway(const QPointer<QObject> &object)
{
    return QTest::qWaitFor([&] { return object.isNull(); }, 2000);
}

} // namespace

class tst_DeleteLater : public QObject
{
    Q_OBJECT

private slots:
    void ledMeterFromLoadColorScheme();
    void ledMeterFromItsAutoZeroTick();
    void segmentDisplayFromOnChanged();
    void segmentDisplayFromOnDrawSegments();
    void signalStrengthFromOnChanged();
};

void tst_DeleteLater::ledMeterFromLoadColorScheme()
{
    auto *meter = new TLedMeter;
    QPointer<QObject> alive = meter;
    int changes = 0;
    connect(meter, &TLedMeter::OnChange, [&](TLedMeter *sender) {
        ++changes;
        sender->deleteLater();
    });
    meter->LoadColorScheme(2);
    QVERIFY(alive);
    QCOMPARE(meter->ColorNodes()->Count(), 6); // the scheme is loaded in full
    QVERIFY(changes > 6);
    QVERIFY(goesAway(alive));
}

void tst_DeleteLater::ledMeterFromItsAutoZeroTick()
{
    auto *meter = new TLedMeter;
    meter->SetBarCount(8);
    meter->SetAutoZeroInterval(1);
    meter->SetAutoZero(true);
    for (int i = 0; i < 8; ++i)
        meter->SetLevels(i, 1.0f);
    QPointer<QObject> alive = meter;
    connect(meter, &TLedMeter::OnChange, [](TLedMeter *sender) {
        if (sender->AutoZeroTicking())
            sender->deleteLater();
    });
    QVERIFY(goesAway(alive));
}

void tst_DeleteLater::segmentDisplayFromOnChanged()
{
    auto *display = new TSegmentDisplay;
    QPointer<QObject> alive = display;
    connect(display, &TSegmentDisplay::OnChanged, [](TSegmentDisplay *sender) { sender->deleteLater(); });
    display->SetText("12.34");
    display->Design()->SetStyle(TDesign::ssBlock); // through the design's signal
    display->SetModules("88:88");
    QVERIFY(alive);
    QVERIFY(goesAway(alive));
}

void tst_DeleteLater::segmentDisplayFromOnDrawSegments()
{
    auto *display = new TSegmentDisplay;
    display->SetText("????");
    QPointer<QObject> alive = display;
    int asked = 0;
    connect(display, &TSegmentDisplay::OnDrawSegments, [&](TSegmentDisplay *sender, int, TSegments &segments) {
        ++asked;
        segments = TSegments{TSegments::SegA, TSegments::SegD};
        sender->deleteLater();
    });
    render(*display);
    QCOMPARE(asked, 4); // the paint went on to the end
    QVERIFY(goesAway(alive));
}

void tst_DeleteLater::signalStrengthFromOnChanged()
{
    auto *signal = new TSignalStrength;
    QPointer<QObject> alive = signal;
    connect(signal, &TSignalStrength::OnChanged, [](TSignalStrength *sender) { sender->deleteLater(); });
    signal->SetLevel(0.5f);
    signal->SetBarCount(6);
    QVERIFY(alive);
    render(*signal);
    QVERIFY(goesAway(alive));
}

QTEST_MAIN(tst_DeleteLater)
#include "tst_deletelater.moc"
