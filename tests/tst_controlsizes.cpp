// The controls in Qt layouts: their size hints and size policies, in a box
// layout beside Qt's own LCD number and progress bar and in a form made with
// uic; the meter's change of orientation.

#include "TestSegmentDisplay.h"
#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"
#include "controls/SignalStrength.h"
#include "ui_ControlsInLayout.h"

#include <QBoxLayout>
#include <QLCDNumber>
#include <QProgressBar>
#include <QtTest>
#include <functional>

namespace {

// Counts the requests for a new layout that a widget receives.
class LayoutRequestCounter : public QObject
{
public:
    int requests = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++requests;
        return QObject::eventFilter(watched, event);
    }
};

bool inside(const QRect &outer, const TLedMeterGeometry::TSegmentRect &r)
{
    return r.Left >= outer.left() && r.Top >= outer.top() && r.Right <= outer.right() + 1 &&
        r.Bottom <= outer.bottom() + 1;
}

// Every module of the display lies wholly on it, at the height its size
// leaves for modules.
void checkModulesShown(const TSegmentDisplay &display)
{
    const QList<TModule> modules = ModuleListOf(display);
    QVERIFY(!modules.isEmpty());
    for (const TModule &m : modules) {
        QVERIFY2(display.rect().contains(m.Rect),
                 qPrintable(QStringLiteral("module at %1..%2 on a display %3 wide")
                                .arg(m.Rect.left())
                                .arg(RightEdge(m.Rect))
                                .arg(display.width())));
        QCOMPARE(m.Rect.height(), display.height() - 2 * display.Padding());
    }
}

// The meter shows `segments` segments of every bar, each `barWidth` thick,
// all inside it.
void checkMeterShows(const TLedMeter &meter, qint64 barWidth, int segments)
{
    const TLedMeterGeometry g(meter.size(), meter);
    QCOMPARE(g.BarWidth(), barWidth);
    QCOMPARE(g.SegmentCount(), segments);
    for (int b = 0; b < g.BarCount(); ++b)
        for (int k = 0; k < g.SegmentCount(); ++k)
            QVERIFY(inside(meter.rect(), g.SegmentRect(b, k)));
}

// Every bar of the control is `barWidth` wide and inside it.
void checkBarsShown(const TSignalStrength &control, int barWidth)
{
    const TSignalStrengthGeometry g(control.size(), control.BarCount(), control.GapSize(), control.MinLevel(),
                                    control.MaxLevel(), control.Level());
    QCOMPARE(g.barWidth(), barWidth);
    for (int i = 0; i < g.barCount(); ++i)
        QVERIFY(control.rect().contains(g.barRect(i)));
}

// At least the control's minimum size, and a visible one.
void checkUsable(const QWidget &control)
{
    QVERIFY(!control.size().isEmpty());
    QVERIFY(control.width() >= control.minimumSizeHint().width());
    QVERIFY(control.height() >= control.minimumSizeHint().height());
}

using Settings = std::function<void(TSegmentDisplay &, TLedMeter &, TSignalStrength &)>;

} // namespace

Q_DECLARE_METATYPE(Settings)

class tst_ControlSizes : public QObject
{
    Q_OBJECT

private slots:
    void meterHints_data();
    void meterHints();
    void signalStrengthHints_data();
    void signalStrengthHints();
    void displayHints_data();
    void displayHints();
    void extremeSettingsGiveSaneHints();
    void policies();
    void rowBesideQtWidgets_data();
    void rowBesideQtWidgets();
    void hintChangesReachTheLayout_data();
    void hintChangesReachTheLayout();
    void orientationTransposes();
    void orientationKeepsAnOwnPolicy();
    void formFromUic();
};

void tst_ControlSizes::meterHints_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("segmentSize");
    QTest::addColumn<int>("gap");
    QTest::addColumn<TOrientation>("orientation");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("minimum");

    const TOrientation v = TLedMeter::loVertical;
    const TOrientation h = TLedMeter::loHorizontal;
    const TStyle normal = TLedMeter::lsNormal;
    const TStyle bi = TLedMeter::lsBiDirectional;
    QTest::newRow("new meter") << 1 << 8 << 2 << v << normal << QSize(20, 100) << QSize(4, 20);
    QTest::newRow("horizontal") << 1 << 8 << 2 << h << normal << QSize(100, 20) << QSize(20, 4);
    QTest::newRow("two bars") << 2 << 8 << 2 << v << normal << QSize(42, 100) << QSize(10, 20);
    QTest::newRow("two bars horizontal") << 2 << 8 << 2 << h << normal << QSize(100, 42) << QSize(20, 10);
    QTest::newRow("bi-directional") << 1 << 8 << 2 << v << bi << QSize(20, 110) << QSize(4, 30);
    QTest::newRow("square segments") << 1 << 0 << 2 << v << normal << QSize(20, 220) << QSize(4, 12);
    QTest::newRow("no gap") << 3 << 5 << 0 << h << normal << QSize(50, 60) << QSize(10, 12);
    QTest::newRow("negative gap") << 2 << 8 << -2 << v << normal << QSize(38, 64) << QSize(6, 16);
    QTest::newRow("long segments") << 1 << 30 << 1 << v << bi << QSize(20, 341) << QSize(4, 93);
}

// At its size hint the meter shows bars 20 pixels thick with 10 segments (11
// bi-directional), at its minimum size 4 pixels thick with 2 (3), all inside.
void tst_ControlSizes::meterHints()
{
    QFETCH(int, bars);
    QFETCH(int, segmentSize);
    QFETCH(int, gap);
    QFETCH(TOrientation, orientation);
    QFETCH(TStyle, style);
    QFETCH(QSize, hint);
    QFETCH(QSize, minimum);

    TLedMeter meter;
    meter.SetBarCount(bars);
    meter.SetSegmentSize(segmentSize);
    meter.SetGapSize(gap);
    meter.SetOrientation(orientation);
    meter.SetStyle(style);
    QCOMPARE(meter.sizeHint(), hint);
    QCOMPARE(meter.minimumSizeHint(), minimum);

    const bool bi = style == TLedMeter::lsBiDirectional;
    meter.resize(hint);
    checkMeterShows(meter, 20, bi ? 11 : 10);
    meter.resize(minimum);
    checkMeterShows(meter, 4, bi ? 3 : 2);
}

void tst_ControlSizes::signalStrengthHints_data()
{
    QTest::addColumn<int>("bars");
    QTest::addColumn<int>("gap");
    QTest::addColumn<QSize>("hint");
    QTest::addColumn<QSize>("minimum");

    QTest::newRow("new control") << 4 << 2 << QSize(30, 32) << QSize(14, 8);
    QTest::newRow("two bars, no gap") << 2 << 0 << QSize(12, 32) << QSize(4, 8);
    QTest::newRow("wide gaps") << 5 << 7 << QSize(58, 32) << QSize(38, 8);
    QTest::newRow("twenty bars") << 20 << 1 << QSize(139, 40) << QSize(59, 20);
}

// At its size hint every bar is 6 pixels wide, at its minimum size 2; the row
// fits exactly, and each bar rises above the one to its left.
void tst_ControlSizes::signalStrengthHints()
{
    QFETCH(int, bars);
    QFETCH(int, gap);
    QFETCH(QSize, hint);
    QFETCH(QSize, minimum);

    TSignalStrength control;
    control.SetBarCount(bars);
    control.SetGapSize(gap);
    QCOMPARE(control.sizeHint(), hint);
    QCOMPARE(control.minimumSizeHint(), minimum);

    for (const auto &[size, barWidth] : {std::pair(hint, 6), std::pair(minimum, 2)}) {
        control.resize(size);
        checkBarsShown(control, barWidth);
        const TSignalStrengthGeometry g(control.size(), bars, gap, 0.0f, 1.0f, 0.0f);
        QCOMPARE(g.left(), 0);
        for (int i = 1; i < bars; ++i)
            QVERIFY(g.barRect(i).top() < g.barRect(i - 1).top());
    }
}

void tst_ControlSizes::displayHints_data()
{
    QTest::addColumn<QString>("modules");
    QTest::addColumn<int>("padding");
    QTest::addColumn<float>("gapRatio");
    QTest::addColumn<TSegmentDisplay::TAlignment>("alignment");
    QTest::addColumn<int>("pixelSize"); // of the font; 0 keeps the default

    const auto right = TSegmentDisplay::taRightJustify;
    QTest::newRow("new display") << QStringLiteral("8.8.8.8.") << 4 << 0.0f << right << 0;
    QTest::newRow("clock") << QStringLiteral("88:88") << 4 << 0.0f << right << 0;
    QTest::newRow("eight digits, gaps") << QStringLiteral("8.8.8.8.8.8.8.8.") << 4 << 0.25f << right << 0;
    QTest::newRow("spacers, no padding") << QStringLiteral("8_8_8") << 0 << 0.1f << TSegmentDisplay::taCenter << 0;
    QTest::newRow("wide padding, left") << QStringLiteral("88") << 20 << 0.0f << TSegmentDisplay::taLeftJustify << 0;
    QTest::newRow("large font") << QStringLiteral("88:88") << 4 << 0.0f << right << 40;
    QTest::newRow("small font") << QStringLiteral("8.8.8") << 2 << 0.0f << right << 6;
}

// At its size hint and at its minimum size every module of the display is
// shown in full, modules at least 40 pixels high and twice the font's line
// at the hint, a line of the font at the minimum.
void tst_ControlSizes::displayHints()
{
    QFETCH(QString, modules);
    QFETCH(int, padding);
    QFETCH(float, gapRatio);
    QFETCH(TSegmentDisplay::TAlignment, alignment);
    QFETCH(int, pixelSize);

    TSegmentDisplay display;
    if (pixelSize > 0) {
        QFont font = display.font();
        font.setPixelSize(pixelSize);
        display.setFont(font);
    }
    display.SetModules(modules);
    display.SetPadding(padding);
    display.SetGapRatio(gapRatio);
    display.SetAlignment(alignment);

    const int line = display.fontMetrics().height();
    const int hintModules = std::max(40, 2 * line);
    QCOMPARE(display.sizeHint().height(), hintModules + 2 * padding);
    QCOMPARE(display.minimumSizeHint().height(), line + 2 * padding);
    QVERIFY(display.minimumSizeHint().width() <= display.sizeHint().width());

    for (const QSize &size : {display.sizeHint(), display.minimumSizeHint()}) {
        display.resize(size);
        checkModulesShown(display);
        // The hint wastes no width: the block and the padding fill it.
        const QList<TModule> m = ModuleListOf(display);
        QCOMPARE(RightEdge(m.last().Rect) - m.first().Rect.left() + 2 * padding, size.width());
    }
}

// No setting makes a hint empty, negative or larger than a widget may be.
void tst_ControlSizes::extremeSettingsGiveSaneHints()
{
    auto sane = [](const QSize &s) {
        return s.width() >= 1 && s.height() >= 1 && s.width() <= QWIDGETSIZE_MAX && s.height() <= QWIDGETSIZE_MAX;
    };
    for (int gap : {std::numeric_limits<int>::min(), -100, 0, std::numeric_limits<int>::max()})
        for (int segment : {0, 1, std::numeric_limits<int>::max()})
            for (int bars : {1, 7, TLedMeter::MaxBarCount}) {
                TLedMeter meter;
                meter.SetBarCount(bars);
                meter.SetGapSize(gap);
                meter.SetSegmentSize(segment);
                meter.SetStyle(TLedMeter::lsBiDirectional);
                QVERIFY(sane(meter.sizeHint()));
                QVERIFY(sane(meter.minimumSizeHint()));
            }
    for (int gap : {0, 3, std::numeric_limits<int>::max()})
        for (int bars : {2, 1000, std::numeric_limits<int>::max()}) {
            TSignalStrength control;
            control.SetBarCount(bars);
            control.SetGapSize(gap);
            QVERIFY(sane(control.sizeHint()));
            QVERIFY(sane(control.minimumSizeHint()));
        }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (int padding : {std::numeric_limits<int>::min(), -30, 0, std::numeric_limits<int>::max()})
        for (float gapRatio : {-1e30f, -1.0f, 0.0f, 1e30f, nan, inf})
            for (const QString &modules : {QString(), QStringLiteral("8"), QString(1000, u'8')}) {
                TSegmentDisplay display;
                display.SetModules(modules);
                display.SetPadding(padding);
                display.SetGapRatio(gapRatio);
                QVERIFY(sane(display.sizeHint()));
                QVERIFY(sane(display.minimumSizeHint()));
            }
}

// How each control grows: the display wider but not higher than its hint,
// the meter along its bars, the signal strength control any way.
void tst_ControlSizes::policies()
{
    TSegmentDisplay display;
    QCOMPARE(display.sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);
    QCOMPARE(display.sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    TLedMeter meter;
    QCOMPARE(meter.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(meter.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    TSignalStrength signal;
    QCOMPARE(signal.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(signal.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // None of them counts as set by the user: a meter may still transpose its own.
    for (const QWidget *w : std::initializer_list<const QWidget *>{&display, &meter, &signal})
        QVERIFY(!w->testAttribute(Qt::WA_WState_OwnSizePolicy));
}

void tst_ControlSizes::rowBesideQtWidgets_data()
{
    QTest::addColumn<Settings>("settings");
    QTest::addColumn<int>("pixelSize");  // of the window's font; 0 keeps the default
    QTest::addColumn<QSize>("resizeTo"); // after showing; invalid: no resize

    QTest::newRow("new controls") << Settings([](TSegmentDisplay &, TLedMeter &, TSignalStrength &) {}) << 0 << QSize();
    const Settings wide = [](TSegmentDisplay &d, TLedMeter &m, TSignalStrength &s) {
        d.SetModules(QStringLiteral("8.8.8.8.8.8.8.8."));
        d.SetText("-12.34567");
        d.SetGapRatio(0.2f);
        m.SetOrientation(TLedMeter::loHorizontal);
        m.SetBarCount(2);
        s.SetBarCount(8);
    };
    QTest::newRow("eight digits, stereo meter") << wide << 0 << QSize();
    QTest::newRow("large font") << Settings([](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) {
        d.SetModules(QStringLiteral("88:88"));
    }) << 36 << QSize();
    QTest::newRow("window made higher") << wide << 0 << QSize(0, 400);
    QTest::newRow("window made wider") << wide << 0 << QSize(2000, 0);
    QTest::newRow("window made small") << wide << 0 << QSize(1, 1);
}

// In a row beside a QLCDNumber and a QProgressBar every control gets at least
// its minimum size, the display shows all its modules, the meter whole
// segments and the signal strength control whole bars, however the window is
// resized.
void tst_ControlSizes::rowBesideQtWidgets()
{
    QFETCH(Settings, settings);
    QFETCH(int, pixelSize);
    QFETCH(QSize, resizeTo);

    QWidget window;
    if (pixelSize > 0) {
        QFont font = window.font();
        font.setPixelSize(pixelSize);
        window.setFont(font);
    }
    auto *row = new QHBoxLayout(&window);
    auto *lcd = new QLCDNumber;
    lcd->display(1234);
    auto *progress = new QProgressBar;
    progress->setValue(50);
    auto *display = new TSegmentDisplay;
    auto *meter = new TLedMeter;
    auto *signal = new TSignalStrength;
    settings(*display, *meter, *signal);
    for (QWidget *w : std::initializer_list<QWidget *>{lcd, progress, display, meter, signal})
        row->addWidget(w);
    // As large as the layout asks (show() alone keeps a window to a part of the screen).
    window.resize(window.sizeHint());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    if (resizeTo.isValid()) {
        // A window never gets smaller than its layout's minimum size.
        window.resize(resizeTo.width() > 0 ? resizeTo.width() : window.width(),
                      resizeTo.height() > 0 ? resizeTo.height() : window.height());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    for (const QWidget *w : std::initializer_list<const QWidget *>{display, meter, signal})
        checkUsable(*w);
    checkModulesShown(*display);
    QVERIFY(display->height() <= display->sizeHint().height());
    QVERIFY(display->width() >= display->sizeHint().width());
    const TLedMeterGeometry g(meter->size(), *meter);
    QVERIFY(g.BarWidth() >= 4);
    QVERIFY(g.SegmentCount() >= 2);
    for (int b = 0; b < g.BarCount(); ++b)
        for (int k = 0; k < g.SegmentCount(); ++k)
            QVERIFY(inside(meter->rect(), g.SegmentRect(b, k)));
    const TSignalStrengthGeometry bars(signal->size(), signal->BarCount(), signal->GapSize(), 0.0f, 1.0f, 0.0f);
    QVERIFY(bars.barWidth() >= 2);
    // Shown at its hint the window gives every control its hint.
    if (!resizeTo.isValid()) {
        QCOMPARE(display->size(), display->sizeHint());
        QCOMPARE(signal->width(), signal->sizeHint().width());
        if (meter->Orientation() == TLedMeter::loVertical)
            QCOMPARE(meter->width(), meter->sizeHint().width());
        else // as high as the row
            QVERIFY(meter->height() >= meter->sizeHint().height());
    }
}

void tst_ControlSizes::hintChangesReachTheLayout_data()
{
    QTest::addColumn<Settings>("change");
    QTest::addColumn<int>("control"); // 0 display, 1 meter, 2 signal strength

    auto row = [](const char *name, int control, Settings change) { QTest::newRow(name) << change << control; };
    row("display Modules", 0, [](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) { d.SetModules("88"); });
    row("display Padding", 0, [](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) { d.SetPadding(12); });
    row("display GapRatio", 0, [](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) { d.SetGapRatio(0.5f); });
    row("display ModuleRatio", 0,
        [](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) { d.Design()->SetModuleRatio(1.0f); });
    row("display TiltRatio", 0,
        [](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) { d.Design()->SetTiltRatio(0.5f); });
    row("display font", 0, [](TSegmentDisplay &d, TLedMeter &, TSignalStrength &) {
        QFont font = d.font();
        font.setPixelSize(50);
        d.setFont(font);
    });
    row("meter BarCount", 1, [](TSegmentDisplay &, TLedMeter &m, TSignalStrength &) { m.SetBarCount(3); });
    row("meter SegmentSize", 1, [](TSegmentDisplay &, TLedMeter &m, TSignalStrength &) { m.SetSegmentSize(3); });
    row("meter GapSize", 1, [](TSegmentDisplay &, TLedMeter &m, TSignalStrength &) { m.SetGapSize(5); });
    row("meter Style", 1,
        [](TSegmentDisplay &, TLedMeter &m, TSignalStrength &) { m.SetStyle(TLedMeter::lsBiDirectional); });
    row("meter Orientation", 1,
        [](TSegmentDisplay &, TLedMeter &m, TSignalStrength &) { m.SetOrientation(TLedMeter::loHorizontal); });
    row("signal BarCount", 2, [](TSegmentDisplay &, TLedMeter &, TSignalStrength &s) { s.SetBarCount(9); });
    row("signal GapSize", 2, [](TSegmentDisplay &, TLedMeter &, TSignalStrength &s) { s.SetGapSize(6); });
}

// A change of a setting that the hint depends on reaches a layout that has
// already placed the control: once it serves the request, the control has
// its new hint (Qt's layouts keep hints until told they changed).
void tst_ControlSizes::hintChangesReachTheLayout()
{
    QFETCH(Settings, change);
    QFETCH(int, control);

    // The window takes the control's hint as it is. It goes last: the
    // control, a child of it, leaves it when it goes.
    QWidget window;
    TSegmentDisplay display;
    TLedMeter meter;
    TSignalStrength signal;
    QWidget *const controls[] = {&display, &meter, &signal};
    QWidget *w = controls[control];
    auto *column = new QVBoxLayout(&window);
    column->setSizeConstraint(QLayout::SetFixedSize);
    column->addWidget(w);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(w->size(), w->sizeHint());

    const QSize before = w->sizeHint();
    change(display, meter, signal);
    QVERIFY(w->sizeHint() != before);
    QTRY_COMPARE(w->size(), w->sizeHint());
}

// Changing the meter's orientation transposes its hints and its policy, and
// asks the layout once for a new layout instead of running it; the layout
// then places it anew.
void tst_ControlSizes::orientationTransposes()
{
    QWidget window;
    auto *row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    auto *meter = new TLedMeter;
    meter->SetBarCount(2);
    row->addWidget(meter);
    row->addWidget(new QProgressBar);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(meter->geometry(), QRect(0, 0, 42, 200));

    const QSize hint = meter->sizeHint();
    const QSize minimum = meter->minimumSizeHint();
    const QSizePolicy policy = meter->sizePolicy();
    LayoutRequestCounter counter;
    window.installEventFilter(&counter);
    QSignalSpy changes(meter, &TLedMeter::OnChange);

    meter->SetOrientation(TLedMeter::loHorizontal);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(meter->sizeHint(), hint.transposed());
    QCOMPARE(meter->minimumSizeHint(), minimum.transposed());
    QSizePolicy transposed = policy;
    transposed.transpose();
    QCOMPARE(meter->sizePolicy(), transposed);
    QVERIFY(!meter->testAttribute(Qt::WA_WState_OwnSizePolicy));
    // The size is swapped as it was; the layout has not run yet.
    QCOMPARE(meter->size(), QSize(200, 42));
    QCOMPARE(counter.requests, 0);

    QCoreApplication::processEvents();
    QCOMPARE(counter.requests, 1);
    // Expanding along its bars now, the meter takes the row's spare width; it
    // is as high as the row.
    QCOMPARE(meter->height(), 200);
    QVERIFY(meter->width() > meter->sizeHint().width());

    meter->SetOrientation(TLedMeter::loHorizontal); // unchanged: nothing to do
    QCoreApplication::processEvents();
    QCOMPARE(counter.requests, 1);
    meter->SetOrientation(TLedMeter::loVertical);
    QCOMPARE(meter->sizePolicy(), policy);
    QCoreApplication::processEvents();
    QCOMPARE(counter.requests, 2);
    QCOMPARE(meter->geometry(), QRect(0, 0, 42, 200));
}

// A policy the user set stays as it is, as with QProgressBar.
void tst_ControlSizes::orientationKeepsAnOwnPolicy()
{
    TLedMeter meter;
    const QSizePolicy own(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    meter.setSizePolicy(own);
    meter.SetOrientation(TLedMeter::loHorizontal);
    QCOMPARE(meter.sizePolicy(), own);
    QCOMPARE(meter.sizeHint(), QSize(100, 20));
}

// A form made with uic from a .ui file that uses the controls as custom
// widgets: laid out, every control is usable and shows its content whole.
void tst_ControlSizes::formFromUic()
{
    QWidget window;
    Ui::ControlsInLayout form;
    form.setupUi(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.layout()->activate();

    QCOMPARE(form.segmentDisplay->Modules(), QStringLiteral("88:88.8"));
    QCOMPARE(form.ledMeter->BarCount(), 2);
    QCOMPARE(form.horizontalMeter->Orientation(), TLedMeter::loHorizontal);
    QCOMPARE(form.signalStrength->BarCount(), 5);

    for (const QWidget *w : std::initializer_list<const QWidget *>{form.segmentDisplay, form.ledMeter,
                                                                   form.horizontalMeter, form.signalStrength})
        checkUsable(*w);
    checkModulesShown(*form.segmentDisplay);
    // The horizontal meter took its orientation after construction: its
    // policy and hint followed, so the form gives it its length.
    QVERIFY(form.horizontalMeter->width() >= 100);
    QCOMPARE(form.horizontalMeter->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    const TLedMeterGeometry g(form.horizontalMeter->size(), *form.horizontalMeter);
    QVERIFY(g.SegmentCount() >= 10);
    QVERIFY(form.ledMeter->height() >= 100);
    QVERIFY(TSignalStrengthGeometry(form.signalStrength->size(), 5, 2, 0.0f, 1.0f, 0.0f).barWidth() >= 6);
}

QTEST_MAIN(tst_ControlSizes)
#include "tst_controlsizes.moc"
