// What assistive technology learns of the controls: their interfaces, roles,
// names, values and bars, and the events that report their changes: one per
// change, none for a paint or an unchanged value.

#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"
#include "controls/SignalStrength.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <QVBoxLayout>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// One event the update handler saw: its type, and the control it is about
// (for a bar, the meter) with the bar's number, or -1.
struct Seen
{
    QAccessible::Event type;
    QObject *control;
    int bar;
    QVariant value;
};

QList<Seen> seenEvents;

void recordEvent(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    QObject *control = event->object();
    int bar = -1;
    if (!control && iface && iface->parent()) {
        control = iface->parent()->object();
        bar = iface->parent()->indexOfChild(iface);
    }
    QVariant value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent *>(event)->value();
    seenEvents.append({event->type(), control, bar, value});
}

// The events about `control` of the types that report its content.
QList<Seen> eventsAbout(const QObject *control)
{
    QList<Seen> events;
    for (const Seen &e : std::as_const(seenEvents))
        if (e.control == control &&
            (e.type == QAccessible::ValueChanged || e.type == QAccessible::NameChanged ||
             e.type == QAccessible::DescriptionChanged))
            events.append(e);
    return events;
}

// Switches the platform's accessibility on or off, as the platform does when
// a screen reader starts or ends; Qt passes events on only while it is on.
void setAccessibilityActive(bool active)
{
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

QAccessibleValueInterface *valueOf(QAccessibleInterface *iface)
{
    return iface ? iface->valueInterface() : nullptr;
}

using DisplayChange = std::function<void(TSegmentDisplay &)>;
using SignalChange = std::function<void(TSignalStrength &)>;

} // namespace

Q_DECLARE_METATYPE(DisplayChange)
Q_DECLARE_METATYPE(SignalChange)

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void segmentDisplayShowsItsText_data();
    void segmentDisplayShowsItsText();
    void segmentDisplayNames();
    void segmentDisplayEvents_data();
    void segmentDisplayEvents();

    void singleBarMeter();
    void meterBars();
    void meterBarsFollowTheBarCount();
    void meterEvents();
    void meterBarCountEvents();

    void signalStrength_data();
    void signalStrength();
    void signalStrengthEvents_data();
    void signalStrengthEvents();

    void paintsSendNothing();
    void inactiveSendsNothing();
    void interfacesGoWithTheirControls();

private:
    // A window that shows the control (events are about visible controls).
    std::unique_ptr<QWidget> m_window;
    QWidget *show(QWidget *control);
};

void tst_Accessibility::initTestCase()
{
    QAccessible::installUpdateHandler(recordEvent);
    setAccessibilityActive(true);
    QVERIFY(QAccessible::isActive());
}

void tst_Accessibility::init()
{
    m_window.reset();
    seenEvents.clear();
}

void tst_Accessibility::cleanupTestCase()
{
    m_window.reset();
    setAccessibilityActive(false);
    QAccessible::installUpdateHandler(nullptr);
}

QWidget *tst_Accessibility::show(QWidget *control)
{
    m_window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_window.get());
    layout->addWidget(control);
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        return nullptr;
    seenEvents.clear();
    return control;
}

void tst_Accessibility::segmentDisplayShowsItsText_data()
{
    QTest::addColumn<QString>("modules");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("new display") << QStringLiteral("8.8.8.8.") << QByteArray("    ") << QString();
    QTest::newRow("point lit") << QStringLiteral("8.8.8.8.") << QByteArray("12.3") << QStringLiteral("12.3");
    QTest::newRow("comma lights the point") << QStringLiteral("8.8.8.8.") << QByteArray("1,5") << QStringLiteral("1.5");
    QTest::newRow("too long: the left end drops")
        << QStringLiteral("8888") << QByteArray("123456") << QStringLiteral("3456");
    QTest::newRow("short: blanks at the left") << QStringLiteral("8888") << QByteArray("7") << QStringLiteral("7");
    QTest::newRow("point on a plain digit shows nothing")
        << QStringLiteral("8888") << QByteArray("1.5") << QStringLiteral("15");
    QTest::newRow("clock") << QStringLiteral("88:88") << QByteArray("12:34") << QStringLiteral("12:34");
    QTest::newRow("colon off") << QStringLiteral("88:88") << QByteArray("12 34") << QStringLiteral("12 34");
    QTest::newRow("spacer takes a character")
        << QStringLiteral("88_88") << QByteArray("1234") << QStringLiteral("1 34");
    QTest::newRow("hex upper case only") << QStringLiteral("8888") << QByteArray("AbCF") << QStringLiteral("ACF");
    QTest::newRow("minus and symbols") << QStringLiteral("8888") << QByteArray("-?x1") << QStringLiteral("-?1");
    QTest::newRow("leading point") << QStringLiteral("8.8.") << QByteArray(".") << QStringLiteral(".");
    QTest::newRow("no modules") << QString() << QByteArray("123") << QString();
    QTest::newRow("8-bit bytes show nothing") << QStringLiteral("8888")
                                              << QByteArray("\xc3\xa9"
                                                            "42")
                                              << QStringLiteral("42");
}

// The display is static text whose name and value are what its modules show.
void tst_Accessibility::segmentDisplayShowsItsText()
{
    QFETCH(QString, modules);
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);

    TSegmentDisplay display;
    display.SetModules(modules);
    display.SetText(text);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&display);
    QVERIFY(iface);
    QVERIFY(iface->isValid());
    QCOMPARE(iface->object(), &display);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), shown);
    QCOMPARE(iface->text(QAccessible::Value), shown);
    QCOMPARE(iface->childCount(), 0);
}

// An accessible name, or a label that names the display as its buddy, is its
// name; the value stays the shown text.
void tst_Accessibility::segmentDisplayNames()
{
    QWidget window;
    auto *label = new QLabel(QStringLiteral("&Frequency"), &window);
    auto *display = new TSegmentDisplay(&window);
    display->SetText("88.5");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(display);
    label->setBuddy(display);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Frequency"));
    display->setAccessibleName(QStringLiteral("Radio"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Radio"));
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("88.5"));
}

void tst_Accessibility::segmentDisplayEvents_data()
{
    QTest::addColumn<DisplayChange>("change");
    QTest::addColumn<bool>("named");   // the display has an accessible name
    QTest::addColumn<int>("expected"); // 0 none, 1 a name change, 2 a value change

    auto row = [](const char *name, DisplayChange change, bool named, int expected) {
        QTest::newRow(name) << change << named << expected;
    };
    row(
        "text", [](TSegmentDisplay &d) { d.SetText("1234"); }, false, 1);
    row(
        "text, named", [](TSegmentDisplay &d) { d.SetText("1234"); }, true, 2);
    row(
        "same text", [](TSegmentDisplay &d) { d.SetText("12.3"); }, false, 0);
    row(
        "text that shows the same", [](TSegmentDisplay &d) { d.SetText("x12.3"); }, false, 0);
    row(
        "text of blanks", [](TSegmentDisplay &d) { d.SetText("  12.3"); }, false, 0);
    row(
        "modules that drop a digit", [](TSegmentDisplay &d) { d.SetModules("8.8."); }, false, 1);
    row(
        "modules that show the same", [](TSegmentDisplay &d) { d.SetModules("8.8.8.8.8."); }, false, 0);
    row(
        "design", [](TSegmentDisplay &d) { d.Design()->SetBrightColor(DisplayControls::clLime); }, false, 0);
    row(
        "design assigned",
        [](TSegmentDisplay &d) {
            TDesign other;
            other.SetStyle(TDesign::ss80th);
            d.SetDesign(&other);
        },
        false, 0);
    row(
        "padding", [](TSegmentDisplay &d) { d.SetPadding(9); }, false, 0);
}

// A change of what the display shows sends one event: a name change, or a
// value change when the display has a name of its own. Other changes send
// nothing.
void tst_Accessibility::segmentDisplayEvents()
{
    QFETCH(DisplayChange, change);
    QFETCH(bool, named);
    QFETCH(int, expected);

    auto *display = new TSegmentDisplay;
    display->SetText("12.3");
    if (named)
        display->setAccessibleName(QStringLiteral("Clock"));
    QVERIFY(show(display));
    QAccessible::queryAccessibleInterface(display);

    const QString before = QAccessible::queryAccessibleInterface(display)->text(QAccessible::Value);
    change(*display);
    const QList<Seen> events = eventsAbout(display);
    QCOMPARE(events.size(), expected == 0 ? 0 : 1);
    if (expected == 1)
        QCOMPARE(events[0].type, QAccessible::NameChanged);
    if (expected == 2) {
        QCOMPARE(events[0].type, QAccessible::ValueChanged);
        QCOMPARE(events[0].value.toString(), QStringLiteral("1234"));
    }
    const QString after = QAccessible::queryAccessibleInterface(display)->text(QAccessible::Value);
    QCOMPARE(after != before, expected != 0);
}

// A meter of one bar is a progress bar with its level and scale.
void tst_Accessibility::singleBarMeter()
{
    TLedMeter meter;
    meter.SetLevel(0.25f);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&meter);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("LED meter"));
    QCOMPARE(iface->childCount(), 0);
    QAccessibleValueInterface *value = valueOf(iface);
    QVERIFY(value);
    QCOMPARE(value->currentValue().toFloat(), 0.25f);
    QCOMPARE(value->minimumValue().toFloat(), 0.0f);
    QCOMPARE(value->maximumValue().toFloat(), 1.0f);
    QCOMPARE(value->minimumStepSize().toFloat(), 1.0f / 9.0f); // 10 segments on 20 x 100
    value->setCurrentValue(0.9f);                              // read only
    QCOMPARE(meter.Level(), 0.25f);

    meter.SetStyle(TLedMeter::lsBiDirectional);
    QCOMPARE(value->minimumValue().toFloat(), -1.0f);
    meter.setAccessibleName(QStringLiteral("Input"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Input"));
}

// A meter of several bars is a group of progress bars, one per bar, each
// with its level, at the bar's place on the screen.
void tst_Accessibility::meterBars()
{
    auto *meter = new TLedMeter;
    meter->SetBarCount(3);
    meter->SetLevels(0, 0.1f);
    meter->SetLevels(1, 0.5f);
    meter->SetLevels(2, 0.9f);
    meter->SetMinLevel(-0.5f);
    QVERIFY(show(meter));
    m_window->resize(200, 300);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(meter);
    QCOMPARE(iface->role(), QAccessible::Grouping);
    QVERIFY(!valueOf(iface));
    QCOMPARE(iface->childCount(), 3);
    QVERIFY(!iface->child(3));
    QVERIFY(!iface->child(-1));
    const TLedMeterGeometry g(meter->size(), *meter);
    const float levels[] = {0.1f, 0.5f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        QAccessibleInterface *bar = iface->child(i);
        QVERIFY(bar);
        QCOMPARE(iface->child(i), bar); // made once
        QVERIFY(bar->isValid());
        QCOMPARE(bar->role(), QAccessible::ProgressBar);
        QCOMPARE(bar->parent(), iface);
        QCOMPARE(iface->indexOfChild(bar), i);
        QCOMPARE(bar->text(QAccessible::Name), QStringLiteral("Bar %1").arg(i + 1));
        QCOMPARE(bar->text(QAccessible::Value), QLocale().toString(double(levels[i])));
        QAccessibleValueInterface *value = valueOf(bar);
        QVERIFY(value);
        QCOMPARE(value->currentValue().toFloat(), levels[i]);
        QCOMPARE(value->minimumValue().toFloat(), -0.5f);
        QCOMPARE(value->maximumValue().toFloat(), 1.0f);
        // Its segments, on the screen; the point in its middle finds it.
        const QRect r = bar->rect();
        const QPoint origin = meter->mapToGlobal(QPoint(0, 0));
        QCOMPARE(r.left() - origin.x(), int(g.BarStart(i)));
        QCOMPARE(r.width(), int(g.BarWidth()));
        QVERIFY(r.height() > meter->height() / 2);
        QCOMPARE(iface->childAt(r.center().x(), r.center().y()), bar);
        QVERIFY(bar->window());
    }
}

// Fewer bars: the children beyond them are no longer valid and no longer
// found; one bar: no children, the meter has the value itself.
void tst_Accessibility::meterBarsFollowTheBarCount()
{
    TLedMeter meter;
    meter.SetBarCount(4);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&meter);
    QAccessibleInterface *last = iface->child(3);
    QVERIFY(last && last->isValid());
    meter.SetBarCount(2);
    QCOMPARE(iface->childCount(), 2);
    QVERIFY(!last->isValid());
    QCOMPARE(iface->indexOfChild(last), -1);
    QVERIFY(!iface->child(3));
    meter.SetBarCount(1);
    QCOMPARE(iface->childCount(), 0);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QVERIFY(valueOf(iface));
    meter.SetBarCount(4);
    QCOMPARE(iface->child(3), last); // the same interface, valid again
    QVERIFY(last->isValid());
}

// Every level change sends one value change: of the meter with one bar, of
// the bar's child with several; none for a level set to its value.
void tst_Accessibility::meterEvents()
{
    auto *meter = new TLedMeter;
    QVERIFY(show(meter));
    meter->SetLevel(0.5f);
    QList<Seen> events = eventsAbout(meter);
    QCOMPARE(events.size(), 1);
    QCOMPARE(events[0].type, QAccessible::ValueChanged);
    QCOMPARE(events[0].bar, -1);
    QCOMPARE(events[0].value.toFloat(), 0.5f);
    meter->SetLevel(0.5f);
    QCOMPARE(eventsAbout(meter).size(), 1);

    meter->SetBarCount(3);
    meter->SetLevels(1, 0.75f);
    meter->SetLevels(1, 0.75f);
    meter->SetLevels(2, 0.25f);
    events = eventsAbout(meter);
    QCOMPARE(events.size(), 3);
    QCOMPARE(events[1].bar, 1);
    QCOMPARE(events[1].value.toFloat(), 0.75f);
    QCOMPARE(events[2].bar, 2);
    QCOMPARE(events[2].value.toFloat(), 0.25f);

    // Settings other than the levels send nothing.
    meter->SetGapSize(4);
    meter->SetStyle(TLedMeter::lsBiDirectional);
    meter->LoadColorScheme(2);
    meter->SetMinLevel(-1.0f);
    QCOMPARE(eventsAbout(meter).size(), 3);

    // An auto-zero tick moves every bar that is not at rest: one event each.
    meter->AutoZeroTimer();
    QCOMPARE(eventsAbout(meter).size(), 3 + 3);
}

// A new bar count tells that the meter's bars changed: one event per change
// that changes the count, none while the meter is hidden.
void tst_Accessibility::meterBarCountEvents()
{
    auto reorders = [](const QObject *control) {
        return std::count_if(seenEvents.cbegin(), seenEvents.cend(), [control](const Seen &e) {
            return e.control == control && e.type == QAccessible::ObjectReorder;
        });
    };
    auto *meter = new TLedMeter;
    QVERIFY(show(meter));
    meter->SetBarCount(3);
    QCOMPARE(reorders(meter), 1);
    meter->SetBarCount(3);
    meter->SetBarCount(0); // clamped to one bar: a change
    QCOMPARE(reorders(meter), 2);
    meter->SetBarCount(1);
    QCOMPARE(reorders(meter), 2);
    QVERIFY(eventsAbout(meter).isEmpty()); // no value or name changes with it
    meter->hide();
    meter->SetBarCount(5);
    QCOMPARE(reorders(meter), 2);
}

void tst_Accessibility::signalStrength_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<float>("minLevel");
    QTest::addColumn<float>("maxLevel");
    QTest::addColumn<float>("level");
    QTest::addColumn<QString>("barsText");

    QTest::newRow("new control") << 4 << 0.0f << 1.0f << 0.0f << QStringLiteral("0 of 4 bars");
    QTest::newRow("half") << 4 << 0.0f << 1.0f << 0.5f << QStringLiteral("2 of 4 bars");
    QTest::newRow("ties to even") << 4 << 0.0f << 1.0f << 0.625f << QStringLiteral("2 of 4 bars");
    QTest::newRow("five bars") << 5 << 0.0f << 1.0f << 0.6f << QStringLiteral("3 of 5 bars");
    QTest::newRow("above the scale") << 4 << 0.0f << 1.0f << 2.0f << QStringLiteral("4 of 4 bars");
    QTest::newRow("below the scale") << 4 << 0.0f << 1.0f << -1.0f << QStringLiteral("0 of 4 bars");
    QTest::newRow("reversed scale") << 3 << 1.0f << 0.0f << 0.0f << QStringLiteral("3 of 3 bars");
    QTest::newRow("NaN") << 4 << 0.0f << 1.0f << std::numeric_limits<float>::quiet_NaN()
                         << QStringLiteral("0 of 4 bars");
}

// The control is a progress bar with its level and scale; its value text and
// description say how many bars are lit.
void tst_Accessibility::signalStrength()
{
    QFETCH(int, bars);
    QFETCH(float, minLevel);
    QFETCH(float, maxLevel);
    QFETCH(float, level);
    QFETCH(QString, barsText);

    TSignalStrength control;
    control.SetBarCount(bars);
    control.SetMaxLevel(2.0f); // so that the bounds may take any values
    control.SetMinLevel(minLevel);
    control.SetMaxLevel(maxLevel);
    control.SetLevel(level);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(&control);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::ProgressBar);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Signal strength"));
    QCOMPARE(iface->text(QAccessible::Value), barsText);
    QCOMPARE(iface->text(QAccessible::Description), barsText);
    QAccessibleValueInterface *value = valueOf(iface);
    QVERIFY(value);
    if (std::isnan(level))
        QVERIFY(std::isnan(value->currentValue().toFloat()));
    else
        QCOMPARE(value->currentValue().toFloat(), level);
    QCOMPARE(value->minimumValue().toFloat(), minLevel);
    QCOMPARE(value->maximumValue().toFloat(), maxLevel);
    QCOMPARE(value->minimumStepSize().toFloat(), 1.0f / float(bars));

    control.setAccessibleDescription(QStringLiteral("Wi-Fi"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Wi-Fi"));
    QCOMPARE(iface->text(QAccessible::Value), barsText);
}

void tst_Accessibility::signalStrengthEvents_data()
{
    QTest::addColumn<SignalChange>("change");
    QTest::addColumn<int>("expected"); // 0 none, 1 a value change, 2 a description change

    auto row = [](const char *name, SignalChange change, int expected) { QTest::newRow(name) << change << expected; };
    row(
        "level", [](TSignalStrength &s) { s.SetLevel(0.6f); }, 1);
    row(
        "level, same bars", [](TSignalStrength &s) { s.SetLevel(0.55f); }, 1);
    row(
        "same level", [](TSignalStrength &s) { s.SetLevel(0.5f); }, 0);
    row(
        "bar count", [](TSignalStrength &s) { s.SetBarCount(6); }, 2);
    row(
        "refused bar count", [](TSignalStrength &s) { s.SetBarCount(1); }, 0);
    row(
        "max level", [](TSignalStrength &s) { s.SetMaxLevel(2.0f); }, 2);
    row(
        "max level, same bars", [](TSignalStrength &s) { s.SetMaxLevel(1.1f); }, 0);
    row(
        "min level", [](TSignalStrength &s) { s.SetMinLevel(0.4f); }, 2);
    row(
        "gap", [](TSignalStrength &s) { s.SetGapSize(5); }, 0);
    row(
        "colour", [](TSignalStrength &s) { s.SetOnColor(DisplayControls::clRed); }, 0);
}

// A level change sends one value change; a change of the bars or the scale
// sends one description change when the lit bars or their number changed;
// nothing else sends anything.
void tst_Accessibility::signalStrengthEvents()
{
    QFETCH(SignalChange, change);
    QFETCH(int, expected);

    auto *control = new TSignalStrength;
    control->SetLevel(0.5f);
    QVERIFY(show(control));
    QAccessible::queryAccessibleInterface(control);
    change(*control);
    const QList<Seen> events = eventsAbout(control);
    QCOMPARE(events.size(), expected == 0 ? 0 : 1);
    if (expected == 1) {
        QCOMPARE(events[0].type, QAccessible::ValueChanged);
        QCOMPARE(events[0].value.toFloat(), control->Level());
    }
    if (expected == 2)
        QCOMPARE(events[0].type, QAccessible::DescriptionChanged);
}

// Painting, however it is asked for, sends no event.
void tst_Accessibility::paintsSendNothing()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *display = new TSegmentDisplay;
    display->SetText("1?3");
    connect(display, &TSegmentDisplay::OnDrawSegments, display,
            [](TSegmentDisplay *, int, TSegments &s) { s = {TSegments::SegG}; });
    auto *meter = new TLedMeter;
    meter->SetBarCount(2);
    auto *signal = new TSignalStrength;
    for (QWidget *w : std::initializer_list<QWidget *>{display, meter, signal})
        layout->addWidget(w);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (QWidget *w : std::initializer_list<QWidget *>{display, meter, signal})
        QAccessible::queryAccessibleInterface(w);
    seenEvents.clear();
    for (QWidget *w : std::initializer_list<QWidget *>{display, meter, signal}) {
        w->repaint();
        w->update();
        (void)w->grab();
    }
    QCoreApplication::processEvents();
    for (QWidget *w : std::initializer_list<QWidget *>{display, meter, signal})
        QCOMPARE(eventsAbout(w).size(), 0);
}

// While no assistive technology is active, changes send nothing.
void tst_Accessibility::inactiveSendsNothing()
{
    auto *display = new TSegmentDisplay;
    auto *meter = new TLedMeter;
    meter->SetBarCount(2);
    QVERIFY(show(display));
    auto *signal = new TSignalStrength(m_window.get());
    meter->setParent(m_window.get());
    meter->show();
    signal->show();
    seenEvents.clear();

    setAccessibilityActive(false);
    display->SetText("42");
    meter->SetLevels(1, 0.5f);
    signal->SetLevel(1.0f);
    signal->SetBarCount(7);
    setAccessibilityActive(true);
    QCOMPARE(seenEvents.size(), 0);

    // Nor for a hidden control, though technology is active.
    display->hide();
    display->SetText("43");
    QCOMPARE(eventsAbout(display).size(), 0);
}

// A control's interface and those of its bars go when the control goes.
void tst_Accessibility::interfacesGoWithTheirControls()
{
    auto meter = std::make_unique<TLedMeter>();
    meter->SetBarCount(2);
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(meter.get());
    const QAccessible::Id meterId = QAccessible::uniqueId(iface);
    const QAccessible::Id barId = QAccessible::uniqueId(iface->child(1));
    QVERIFY(QAccessible::accessibleInterface(barId));
    meter.reset();
    QVERIFY(!QAccessible::accessibleInterface(meterId));
    QVERIFY(!QAccessible::accessibleInterface(barId));
}

QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
