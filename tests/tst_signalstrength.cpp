// The signal strength control: defaults, setter rules and
// notifications, its geometry (layout and bar heights) and that painting
// follows it, the lighting and its rounding, the reversed scale, the
// colour-set table and AddCustomColors.

#include "configurator_kit/ColorDialog.h"
#include "controls/SignalStrength.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QtTest>

// The control with its geometry in reach.
class TestSignalStrength : public TSignalStrength
{
public:
    using TSignalStrength::barGeometry;
    using TSignalStrength::TSignalStrength;
};

namespace {

// Any pixel still equal to this value after painting is one the control left untouched, so the
// checks below expect the bar colours to map to other pixel values.
constexpr QRgb kBackground = 0xFFFF00FF; // magenta: what shows through

// Turns a TGraphicsColor into the pixel value that painting produces, so expected colours can be
// compared directly with QImage::pixel results.
QRgb pixelOf(TGraphicsColor c)
{
    return DisplayControls::ColorToOpaquePixel(c);
}

// The control painted on a magenta background, at its own size.
QImage paint(TSignalStrength &control)
{
    // The 1 x 1 minimum keeps a zero-sized control from giving a null image; Format_RGB32 has no
    // alpha, so pixels compare as opaque values. Rendering with only DrawChildren leaves out the
    // widget's own background fill, so the magenta stays wherever the paint event draws nothing.
    QImage image(control.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(kBackground);
    control.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    // Tests reset this to zero before a change and then wait for it to rise, so it counts only the
    // paints that follow.
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        // The event is counted, not consumed: the base class returns false, so the widget still
        // receives and handles its paint event.
        return QObject::eventFilter(watched, event);
    }
};

// The bars of the geometry, left to right.
QList<QRect> barsOf(const TSignalStrengthGeometry &g)
{
    // Collects every bar rectangle so two geometries can be compared as one list, before and after
    // a change.
    QList<QRect> bars;
    for (int i = 0; i < g.barCount(); ++i)
        bars << g.barRect(i);
    return bars;
}

// The bottom row of the painted control shows the bars where the geometry
// puts them, and the gaps between them.
void compareBottomRow(TestSignalStrength &control)
{
    const TSignalStrengthGeometry g = control.barGeometry();
    const QImage image = paint(control);
    // One bar plus one gap is a stride. For the 32 x 32 default (left 1, width 6, gap 2, stride
    // 8), x = 9 gives offset 8, which is in bar 1, and x = 7 gives offset 6, which is in the gap.
    const int stride = g.barWidth() + g.gap();
    for (int x = 0; x < image.width(); ++x) {
        const int offset = x - g.left();
        const bool inBar = offset >= 0 && offset % stride < g.barWidth() && offset / stride < g.barCount();
        // The expected colour comes from the bar index the column falls in. It is worked out for
        // gap columns too, but only used where inBar holds.
        const QRgb colour = pixelOf(offset / stride < g.litCount() ? control.OnColor() : control.OffColor());
        QCOMPARE(image.pixel(x, image.height() - 1), inBar ? colour : kBackground);
    }
}

} // namespace

// QtTest runs the private slots in declaration order, and each *_data slot feeds its rows to the
// test of the same name.
class tst_SignalStrength : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void publishedProperties();
    void colorSets();

    void setterRules_data();
    void setterRules();
    void boundsNeverEqual();
    void repaintsOnlyOnChange();

    void layout_data();
    void layout();
    void barHeights_data();
    void barHeights();
    void nothingElsePainted();
    void geometryFollowsChanges();
    void geometryOfHiddenControl();

    void lighting_data();
    void lighting();
    void reversedScale();

    void addCustomColorsEmpty();
    void addCustomColorsAppends();
    void addCustomColorsInColorDialog();
};

void tst_SignalStrength::defaults()
{
    TestSignalStrength control;
    // The later pixel checks at fixed coordinates rely on this 32 x 32 default size.
    QCOMPARE(control.size(), QSize(32, 32));
    QCOMPARE(control.Level(), 0.0f);
    QCOMPARE(control.MinLevel(), 0.0f);
    QCOMPARE(control.MaxLevel(), 1.0f);
    QCOMPARE(control.BarCount(), 4);
    QCOMPARE(control.GapSize(), 2);
    QCOMPARE(control.OnColor(), TGraphicsColor(0xFFFFA4));
    QCOMPARE(control.OffColor(), TGraphicsColor(0x303018));
    // Its bars from the start: 6 wide from x = 1, none lit.
    const TSignalStrengthGeometry g = control.barGeometry();
    QCOMPARE(g.barCount(), 4);
    QCOMPARE(g.barWidth(), 6);
    QCOMPARE(g.gap(), 2);
    QCOMPARE(g.left(), 1);
    QCOMPARE(g.litCount(), 0);
}

// The published properties, in the order they are declared.
void tst_SignalStrength::publishedProperties()
{
    // Starting at propertyOffset skips the properties inherited from QObject and QWidget, leaving
    // only the control's own.
    const QMetaObject &mo = TSignalStrength::staticMetaObject;
    QStringList own;
    for (int i = mo.propertyOffset(); i < mo.propertyCount(); ++i)
        own << QString::fromLatin1(mo.property(i).name());
    // The colours also as QColor, for Qt Designer.
    QCOMPARE(own,
             (QStringList{"BarCount", "MinLevel", "MaxLevel", "Level", "GapSize", "OnColor", "OffColor", "OnQColor",
                          "OffQColor"}));

    TSignalStrength control;
    QSignalSpy spy(&control, &TSignalStrength::OnChanged);
    // Both writes go through the meta-object to the setters, so each emits OnChanged once; the spy
    // expects exactly two.
    QVERIFY(control.setProperty("Level", 0.25f));
    QVERIFY(control.setProperty("OnColor", QVariant::fromValue(TGraphicsColor(0x123456))));
    QCOMPARE(control.Level(), 0.25f);
    QCOMPARE(control.property("OnColor").value<TGraphicsColor>(), TGraphicsColor(0x123456));
    QCOMPARE(spy.count(), 2);
    // OnChanged carries the control that changed as its only argument.
    QCOMPARE(spy.at(0).at(0).value<TSignalStrength *>(), &control);
}

void tst_SignalStrength::colorSets()
{
    // Eight on/off pairs in table order. AddCustomColors and the colour dialog test depend on this
    // same order.
    const TSignalStrengthColorSet expected[] = {
        {0x0000FF, 0x000040}, {0x91FF96, 0x1E3019}, {0x0FE4F0, 0x002040}, {0xFFFFA4, 0x303018},
        {0x54BFFE, 0x000810}, {0xFEFEFE, 0x181818}, {0x000000, 0xABBEB9}, {0xFFF2DD, 0xFF2D2D},
    };
    QCOMPARE(SignalStrengthColorSets.size(), std::size(expected));
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        QCOMPARE(SignalStrengthColorSets[k].OnColor, expected[k].OnColor);
        QCOMPARE(SignalStrengthColorSets[k].OffColor, expected[k].OffColor);
    }
    // Set 3 holds the control's own defaults.
    TSignalStrength control;
    QCOMPARE(control.OnColor(), SignalStrengthColorSets[3].OnColor);
    QCOMPARE(control.OffColor(), SignalStrengthColorSets[3].OffColor);
}

void tst_SignalStrength::setterRules_data()
{
    // accepted means the setter stored the value and emitted OnChanged exactly once; movesBars
    // means at least one bar rectangle changed.
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("movesBars");

    QTest::newRow("Level same") << QByteArray("Level") << QVariant(0.0f) << false << false;
    QTest::newRow("Level new") << QByteArray("Level") << QVariant(0.5f) << true << false;
    // Level is not clamped to the bounds: values outside them are stored as given.
    QTest::newRow("Level beyond max") << QByteArray("Level") << QVariant(7.0f) << true << false;
    QTest::newRow("Level below min") << QByteArray("Level") << QVariant(-7.0f) << true << false;
    QTest::newRow("MinLevel same") << QByteArray("MinLevel") << QVariant(0.0f) << false << false;
    // A bound equal to the other bound is rejected, but one beyond it is accepted and reverses the
    // scale.
    QTest::newRow("MinLevel = MaxLevel") << QByteArray("MinLevel") << QVariant(1.0f) << false << false;
    QTest::newRow("MinLevel new") << QByteArray("MinLevel") << QVariant(0.25f) << true << false;
    QTest::newRow("MinLevel above max") << QByteArray("MinLevel") << QVariant(5.0f) << true << false;
    QTest::newRow("MaxLevel same") << QByteArray("MaxLevel") << QVariant(1.0f) << false << false;
    QTest::newRow("MaxLevel = MinLevel") << QByteArray("MaxLevel") << QVariant(0.0f) << false << false;
    QTest::newRow("MaxLevel new") << QByteArray("MaxLevel") << QVariant(2.0f) << true << false;
    QTest::newRow("MaxLevel below min") << QByteArray("MaxLevel") << QVariant(-2.0f) << true << false;
    QTest::newRow("BarCount same") << QByteArray("BarCount") << QVariant(4) << false << false;
    // Bar counts below 2 are ignored, and so are negative gaps (below); a gap of 0 is allowed.
    QTest::newRow("BarCount 1") << QByteArray("BarCount") << QVariant(1) << false << false;
    QTest::newRow("BarCount 0") << QByteArray("BarCount") << QVariant(0) << false << false;
    QTest::newRow("BarCount -3") << QByteArray("BarCount") << QVariant(-3) << false << false;
    QTest::newRow("BarCount 2") << QByteArray("BarCount") << QVariant(2) << true << true;
    QTest::newRow("BarCount 6") << QByteArray("BarCount") << QVariant(6) << true << true;
    QTest::newRow("GapSize same") << QByteArray("GapSize") << QVariant(2) << false << false;
    QTest::newRow("GapSize -1") << QByteArray("GapSize") << QVariant(-1) << false << false;
    QTest::newRow("GapSize 0") << QByteArray("GapSize") << QVariant(0) << true << true;
    QTest::newRow("GapSize 7") << QByteArray("GapSize") << QVariant(7) << true << true;
    QTest::newRow("OnColor same") << QByteArray("OnColor") << QVariant::fromValue(TGraphicsColor(0xFFFFA4)) << false
                                  << false;
    QTest::newRow("OnColor new") << QByteArray("OnColor") << QVariant::fromValue(TGraphicsColor(0x0000FF)) << true
                                 << false;
    QTest::newRow("OffColor same") << QByteArray("OffColor") << QVariant::fromValue(TGraphicsColor(0x303018)) << false
                                   << false;
    QTest::newRow("OffColor new") << QByteArray("OffColor") << QVariant::fromValue(TGraphicsColor(0x000040)) << true
                                  << false;
}

void tst_SignalStrength::setterRules()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, accepted);
    QFETCH(bool, movesBars);

    TestSignalStrength control;
    // Kept so a rejected write can be shown to leave the stored value unchanged.
    const QVariant before = control.property(property);
    const QList<QRect> barsBefore = barsOf(control.barGeometry());
    QSignalSpy spy(&control, &TSignalStrength::OnChanged);

    // setProperty returns true whenever the property exists and the value converts, even when the
    // setter ignores it. A rejection shows only in the spy and the value read back.
    QVERIFY(control.setProperty(property, value));
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    QCOMPARE(control.property(property), accepted ? value : before);
    // Only the bar count and the gap move bars. Levels and colours change lighting, not the
    // rectangles.
    QCOMPARE(barsOf(control.barGeometry()) != barsBefore, movesBars);

    // Writing the same value again fires nothing.
    QVERIFY(control.setProperty(property, control.property(property)));
    QCOMPARE(spy.count(), accepted ? 1 : 0);
}

// Setting one bound to the other is ignored, in both directions and
// after the scale has been reversed.
void tst_SignalStrength::boundsNeverEqual()
{
    TSignalStrength control;
    QSignalSpy spy(&control, &TSignalStrength::OnChanged);
    // From 0 ... 1 each write equals the other bound, so both are ignored and no signal fires.
    control.SetMinLevel(1.0f);
    control.SetMaxLevel(0.0f);
    QCOMPARE(spy.count(), 0);
    // Moving MaxLevel to 2 first lets MinLevel become 1; then MaxLevel 0 differs from 1 and is
    // accepted, for three signals.
    control.SetMaxLevel(2.0f);
    control.SetMinLevel(1.0f);
    control.SetMaxLevel(0.0f);
    QCOMPARE(spy.count(), 3);
    QCOMPARE(control.MinLevel(), 1.0f);
    QCOMPARE(control.MaxLevel(), 0.0f);
    // Now 1 ... 0, so MinLevel 0 equals MaxLevel and MaxLevel 1 equals MinLevel; both are ignored
    // and the count stays 3.
    control.SetMinLevel(0.0f);
    control.SetMaxLevel(1.0f);
    QCOMPARE(spy.count(), 3);
    QVERIFY(control.MinLevel() != control.MaxLevel());
}

// An accepted change repaints; a value equal to the current one does not.
void tst_SignalStrength::repaintsOnlyOnChange()
{
    // A shown top-level parent makes real paint events reach the control, unlike render(), which
    // the counter would not see.
    QWidget window;
    window.resize(100, 100);
    auto *control = new TSignalStrength(&window);
    PaintCounter counter;
    control->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the first exposure paint so it is not counted as one caused by a setter.
    QTRY_VERIFY(counter.paints > 0);

    // Resets the count and processes events on both sides of a short wait, so any update() a
    // setter scheduled has time to paint; returns the number of paints seen.
    auto settle = [&] {
        counter.paints = 0;
        QCoreApplication::processEvents();
        QTest::qWait(20);
        QCoreApplication::processEvents();
        return counter.paints;
    };
    settle();
    // Each of these writes either the current value or a rejected one (BarCount 1, GapSize -1), so
    // none may schedule a repaint.
    control->SetLevel(0.0f);
    control->SetBarCount(4);
    control->SetGapSize(2);
    control->SetMinLevel(0.0f);
    control->SetMaxLevel(1.0f);
    control->SetOnColor(0xFFFFA4);
    control->SetOffColor(0x303018);
    control->SetBarCount(1);
    control->SetGapSize(-1);
    QCOMPARE(settle(), 0);
    // 0.75 * 4 = 3 lit bars instead of 0, a visible change.
    control->SetLevel(0.75f);
    QVERIFY(settle() > 0);
    // A colour change repaints even though the geometry stays the same.
    control->SetOffColor(0x000040);
    QVERIFY(settle() > 0);
}

void tst_SignalStrength::layout_data()
{
    // Bar width is Round((width - (n - 1) * gap) / n), with ties to even. left is (width - row) /
    // 2 in integers, truncated toward zero, where row = n * barWidth + (n - 1) * gap.
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<int>("gap");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<int>("left");

    // Round(26 / 4) = Round(6.5) = 6; the row is 30 wide, moved right by 1.
    QTest::newRow("new control") << QSize(32, 32) << 4 << 2 << 6 << 1;
    // Round(23.5) = 24: the row is 102 wide, at x = -1, over both edges.
    QTest::newRow("100 wide") << QSize(100, 40) << 4 << 2 << 24 << -1;
    // (34 - 6) / 4 = 7 exactly; the row is 34 wide, so left is 0.
    QTest::newRow("exact fit") << QSize(34, 20) << 4 << 2 << 7 << 0;
    // Round(6.75) = 7: the row is one pixel too wide; -1 / 2 truncates to 0.
    QTest::newRow("one too wide") << QSize(33, 20) << 4 << 2 << 7 << 0;
    // 25 / 4 = 6.25 rounds to 6; the row is 30 wide and 1 / 2 truncates to 0.
    QTest::newRow("one too narrow") << QSize(31, 20) << 4 << 2 << 6 << 0;
    // With gap 0: 7.5 to 8 gives a row of 32 and left -1; 4.5 to 4 gives 16 and left 1; 5.5 to 6
    // gives 24 and left -1.
    QTest::newRow("tie 7.5 to 8") << QSize(30, 20) << 4 << 0 << 8 << -1;
    QTest::newRow("tie 4.5 to 4") << QSize(18, 20) << 4 << 0 << 4 << 1;
    QTest::newRow("tie 5.5 to 6") << QSize(22, 20) << 4 << 0 << 6 << -1;
    // (60 - 12) / 5 = 9.6 rounds to 10; the row is 62 wide, so left is -1.
    QTest::newRow("five bars gap 3") << QSize(60, 40) << 5 << 3 << 10 << -1;
    QTest::newRow("two bars") << QSize(54, 54) << 2 << 2 << 26 << 0;
    // (200 - 55) / 12 = 12.08 rounds to 12; the row is 199 wide, and 1 / 2 truncates to 0.
    QTest::newRow("twelve bars") << QSize(200, 50) << 12 << 5 << 12 << 0;
}

void tst_SignalStrength::layout()
{
    QFETCH(QSize, size);
    QFETCH(int, barCount);
    QFETCH(int, gap);
    QFETCH(int, barWidth);
    QFETCH(int, left);

    TestSignalStrength control;
    control.resize(size);
    control.SetBarCount(barCount);
    control.SetGapSize(gap);
    // Level 1 lights every bar, so each bar column in the bottom row must show the on colour.
    control.SetLevel(1.0f);
    const QImage image = paint(control);

    const TSignalStrengthGeometry g = control.barGeometry();
    QCOMPARE(g.barWidth(), barWidth);
    QCOMPARE(g.gap(), gap);
    QCOMPARE(g.left(), left);

    // Every bar where the layout puts it, all lit; the bottom row shows the
    // bars and the gaps between them.
    const int bottom = size.height() - 1;
    // The same stride arithmetic as compareBottomRow, but driven by the expected left and width
    // instead of the geometry.
    for (int x = 0; x < size.width(); ++x) {
        const int offset = x - left;
        const bool inBar = offset >= 0 && offset % (barWidth + gap) < barWidth && offset / (barWidth + gap) < barCount;
        QCOMPARE(image.pixel(x, bottom), inBar ? pixelOf(control.OnColor()) : kBackground);
    }
    for (int i = 0; i < barCount; ++i) {
        const QRect r = g.barRect(i);
        QCOMPARE(r.left(), left + i * (barWidth + gap));
        QCOMPARE(r.width(), barWidth);
        // Every bar stands on the bottom edge: its y plus its height is the control's height.
        QCOMPARE(r.y() + r.height(), size.height());
    }
}

void tst_SignalStrength::barHeights_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("barCount");
    QTest::addColumn<QList<int>>("heights");

    // A bar's top is Round(height - height * (i + 1) / n), with ties to even, and its height is
    // what remains down to the bottom; 32 and 40 divide evenly.
    QTest::newRow("new control") << QSize(32, 32) << 4 << QList<int>{8, 16, 24, 32};
    // 30 - 7.5 = 22.5 rounds to 22 and 30 - 22.5 = 7.5 to 8.
    QTest::newRow("ties to even") << QSize(40, 30) << 4 << QList<int>{8, 15, 22, 30};
    // In single precision 10 * (1 / 3) = 3.3333335: top 7; 10 * (2 / 3): top 3.
    QTest::newRow("thirds") << QSize(40, 10) << 3 << QList<int>{3, 7, 10};
    QTest::newRow("five of 40") << QSize(60, 40) << 5 << QList<int>{8, 16, 24, 32, 40};
    // 54 - 13.5 = 40.5 rounds to 40 and 54 - 40.5 = 13.5 to 14, giving heights 14 and 40.
    QTest::newRow("preview 54") << QSize(54, 54) << 4 << QList<int>{14, 27, 40, 54};
    // 1 - 0.25 = 0.75 rounds to a top of 1, leaving height 0; 1 - 0.5 = 0.5 rounds to a top of 0,
    // so the other bars fill the single row.
    QTest::newRow("height 1") << QSize(40, 1) << 4 << QList<int>{0, 1, 1, 1};
}

void tst_SignalStrength::barHeights()
{
    QFETCH(QSize, size);
    QFETCH(int, barCount);
    QFETCH(QList<int>, heights);

    // At level 0 every bar is off and at 1 every bar is on, so the heights are checked in both
    // colours and cannot depend on the level.
    for (float level : {0.0f, 1.0f}) {
        TestSignalStrength control;
        control.resize(size);
        control.SetBarCount(barCount);
        control.SetLevel(level);
        const QImage image = paint(control);
        const QRgb colour = pixelOf(level > 0.0f ? control.OnColor() : control.OffColor());
        for (int i = 0; i < barCount; ++i) {
            const QRect r = control.barGeometry().barRect(i);
            QCOMPARE(r.height(), heights[i]);
            // The pixel column in the middle of the bar: bar colour from the
            // top down, background above.
            const int x = r.left() + r.width() / 2;
            // A zero-height bar has its top at the control's height, so its whole column shows
            // background.
            for (int y = 0; y < size.height(); ++y)
                QCOMPARE(image.pixel(x, y), y >= r.top() ? colour : kBackground);
        }
    }
}

// Between and above the bars the parent shows through.
void tst_SignalStrength::nothingElsePainted()
{
    // The parent's own blue background is rendered with it, so blue shows wherever the control
    // paints nothing.
    QWidget parent;
    parent.resize(60, 60);
    parent.setAutoFillBackground(true);
    QPalette palette = parent.palette();
    palette.setColor(QPalette::Window, QColor(0, 0, 255));
    parent.setPalette(palette);
    auto *control = new TSignalStrength(&parent);
    control->setGeometry(10, 10, 32, 32);
    // 0.5 * 4 = 2: the first two bars are on, the last two off.
    control->SetLevel(0.5f);

    QImage image(60, 60, QImage::Format_RGB32);
    parent.render(&image);
    const QRgb blue = qRgb(0, 0, 255);
    // Bars at x = 1, 9, 17, 25 of the control, 6 wide, 8, 16, 24, 32 high.
    QCOMPARE(image.pixel(10 + 0, 41), blue); // left of the first bar
    QCOMPARE(image.pixel(10 + 1, 41), pixelOf(0xFFFFA4));
    QCOMPARE(image.pixel(10 + 7, 41), blue); // gap
    QCOMPARE(image.pixel(10 + 9, 41), pixelOf(0xFFFFA4));
    QCOMPARE(image.pixel(10 + 17, 41), pixelOf(0x303018));
    QCOMPARE(image.pixel(10 + 25, 41), pixelOf(0x303018));
    QCOMPARE(image.pixel(10 + 31, 41), blue);     // right of the last bar
    // Parent row 33 is control row 23; the first bar, 8 high in a 32-high control, begins at row
    // 24.
    QCOMPARE(image.pixel(10 + 1, 10 + 23), blue); // above the first bar
    QCOMPARE(image.pixel(10 + 1, 10 + 24), pixelOf(0xFFFFA4));
    // The fourth bar is full height, so it already covers the control's top row.
    QCOMPARE(image.pixel(10 + 25, 10), pixelOf(0x303018));
}

// The geometry follows every resize and every change of the bar count or
// the gap at once, and the next paint shows it; changes of levels and colours
// leave the bars where they are.
void tst_SignalStrength::geometryFollowsChanges()
{
    QWidget window;
    window.resize(200, 100);
    auto *control = new TestSignalStrength(&window);
    PaintCounter counter;
    control->installEventFilter(&counter);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY(counter.paints > 0);
    // Still the 32-wide default before any resize.
    QCOMPARE(control->barGeometry().barWidth(), 6);

    // The geometry is checked right after resize returns, without waiting for events.
    control->resize(100, 40);
    QCOMPARE(control->barGeometry().barWidth(), 24);
    QCOMPARE(control->barGeometry().left(), -1);
    const QList<QRect> bars = barsOf(control->barGeometry());

    // 0.3 * 4 = 1.2 lights 1 bar; neither change may move a rectangle.
    control->SetLevel(0.3f);
    control->SetOnColor(0x00FF00);
    QCOMPARE(barsOf(control->barGeometry()), bars);
    // render() paints directly, independent of the paint counter.
    compareBottomRow(*control);

    counter.paints = 0;
    control->SetBarCount(5);
    QCOMPARE(control->barGeometry().barWidth(), 18); // Round((100 - 8) / 5) = Round(18.4)
    // The setter only schedules a repaint, so the paint is awaited, not expected at once.
    QTRY_VERIFY(counter.paints > 0);
    compareBottomRow(*control);

    counter.paints = 0;
    control->SetGapSize(0);
    // 100 / 5 = 20 exactly, so the row fills the width and left is 0.
    QCOMPARE(control->barGeometry().barWidth(), 20);
    QTRY_VERIFY(counter.paints > 0);
    compareBottomRow(*control);
}

// A hidden control gets its resize event only when shown; its geometry
// follows the new size and every property at once all the same.
void tst_SignalStrength::geometryOfHiddenControl()
{
    TestSignalStrength control;
    QCOMPARE(control.barGeometry().barWidth(), 6);
    control.resize(100, 40);
    // The client size follows resize() even though no resize event reaches a hidden widget.
    QCOMPARE(control.barGeometry().clientSize(), QSize(100, 40));
    QCOMPARE(control.barGeometry().barWidth(), 24);
    // left -1 plus 3 strides of 26 gives 77; the bar is full height, 40, from y 0.
    QCOMPARE(control.barGeometry().barRect(3), QRect(77, 0, 24, 40));
    QCOMPARE(control.LitCount(), 0);
    control.SetLevel(0.75f);
    QCOMPARE(control.LitCount(), 3);
    control.SetMaxLevel(2.0f); // Round(0.75 * 4 / 2) = Round(1.5) = 2
    QCOMPARE(control.LitCount(), 2);
    control.SetMinLevel(0.5f); // Round(0.25 * 4 / 1.5) = Round(0.67) = 1
    QCOMPARE(control.LitCount(), 1);
    control.SetGapSize(0);
    // With no gaps, 100 / 4 = 25.
    QCOMPARE(control.barGeometry().barWidth(), 25);
    control.SetBarCount(5);
    QCOMPARE(control.barGeometry().barWidth(), 20);
    QCOMPARE(control.barGeometry().barCount(), 5);
}

void tst_SignalStrength::lighting_data()
{
    // The lit count is Round((level - min) * n / (max - min)), with ties to even; bars whose index
    // is below it are painted in the on colour.
    QTest::addColumn<float>("minLevel");
    QTest::addColumn<float>("maxLevel");
    QTest::addColumn<float>("level");
    QTest::addColumn<int>("lit");

    // Four bars, 0 ... 1: the ties round to even.
    QTest::newRow("0.125: 0.5 rounds to 0") << 0.0f << 1.0f << 0.125f << 0;
    QTest::newRow("0.375: 1.5 rounds to 2") << 0.0f << 1.0f << 0.375f << 2;
    QTest::newRow("0.625: 2.5 rounds to 2") << 0.0f << 1.0f << 0.625f << 2;
    QTest::newRow("0.875: 3.5 rounds to 4") << 0.0f << 1.0f << 0.875f << 4;
    QTest::newRow("1.0") << 0.0f << 1.0f << 1.0f << 4;
    QTest::newRow("0.5") << 0.0f << 1.0f << 0.5f << 2;
    QTest::newRow("0.0") << 0.0f << 1.0f << 0.0f << 0;
    QTest::newRow("0.25") << 0.0f << 1.0f << 0.25f << 1;
    // 0.3749 * 4 = 1.4996, just under the tie, rounds down to 1.
    QTest::newRow("0.3749") << 0.0f << 1.0f << 0.3749f << 1;
    // The count is not clamped: -0.5 * 4 = -2 and 2 * 4 = 8. A negative count lights no bar and
    // one above n lights all.
    QTest::newRow("-0.5 lights none") << 0.0f << 1.0f << -0.5f << -2;
    QTest::newRow("2 lights all") << 0.0f << 1.0f << 2.0f << 8;
    // (2.5 - 2) * 4 / 2 = 1; (0 + 10) * 4 / 20 = 2.
    QTest::newRow("range 2 ... 4") << 2.0f << 4.0f << 2.5f << 1;
    QTest::newRow("range -10 ... 10") << -10.0f << 10.0f << 0.0f << 2;
    // Reversed: from 1 down to 0.
    QTest::newRow("reversed 0") << 1.0f << 0.0f << 0.0f << 4;
    QTest::newRow("reversed 1") << 1.0f << 0.0f << 1.0f << 0;
    QTest::newRow("reversed 0.25") << 1.0f << 0.0f << 0.25f << 3;
}

void tst_SignalStrength::lighting()
{
    QFETCH(float, minLevel);
    QFETCH(float, maxLevel);
    QFETCH(float, level);
    QFETCH(int, lit);

    TestSignalStrength control;
    control.resize(32, 32);
    // Without this, a minLevel equal to the default MaxLevel of 1 would be rejected as equal to
    // the other bound.
    control.SetMaxLevel(1e9f); // out of the way of either bound
    control.SetMinLevel(minLevel);
    control.SetMaxLevel(maxLevel);
    // Confirms neither bound write was ignored, so the row really tests these bounds.
    QCOMPARE(control.MinLevel(), minLevel);
    QCOMPARE(control.MaxLevel(), maxLevel);
    control.SetLevel(level);
    QCOMPARE(control.LitCount(), lit);

    const QImage image = paint(control);
    for (int i = 0; i < 4; ++i) {
        const QRect r = control.barGeometry().barRect(i);
        // Each bar reaches the bottom row, so its left pixel in row 31 shows whether it is lit.
        QCOMPARE(image.pixel(r.left(), 31), pixelOf(i < lit ? control.OnColor() : control.OffColor()));
    }
}

// From the defaults, MaxLevel 2, MinLevel 1, MaxLevel 0 reverse the
// scale; the bar heights stay.
void tst_SignalStrength::reversedScale()
{
    TestSignalStrength control;
    const QList<QRect> before = barsOf(control.barGeometry());

    // Setting MinLevel 1 directly would equal the default MaxLevel 1 and be ignored, so MaxLevel
    // moves to 2 first.
    control.SetMaxLevel(2.0f);
    control.SetMinLevel(1.0f);
    control.SetMaxLevel(0.0f);
    QCOMPARE(control.MinLevel(), 1.0f);
    QCOMPARE(control.MaxLevel(), 0.0f);

    // Level 0 is now the top of the scale: (0 - 1) * 4 / (0 - 1) = 4 lit.
    control.SetLevel(0.0f);
    QImage image = paint(control);
    QCOMPARE(control.LitCount(), 4);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control.barGeometry().barRect(i), before[i]);
        // A bar's top-left pixel lies inside the bar, so it shows the bar's colour.
        QCOMPARE(image.pixel(before[i].topLeft()), pixelOf(control.OnColor()));
    }
    // Level 1 equals MinLevel, so no bar is lit.
    control.SetLevel(1.0f);
    image = paint(control);
    QCOMPARE(control.LitCount(), 0);
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(control.barGeometry().barRect(i), before[i]);
        QCOMPARE(image.pixel(before[i].topLeft()), pixelOf(control.OffColor()));
    }
}

void tst_SignalStrength::addCustomColorsEmpty()
{
    // One line per colour, lettered A to P: the off colour, then the on colour, of each set in
    // table order.
    QStringList lines;
    AddCustomColors(lines);
    QCOMPARE(lines,
             (QStringList{
                 "ColorA=000040",
                 "ColorB=0000FF",
                 "ColorC=1E3019",
                 "ColorD=91FF96",
                 "ColorE=002040",
                 "ColorF=0FE4F0",
                 "ColorG=303018",
                 "ColorH=FFFFA4",
                 "ColorI=000810",
                 "ColorJ=54BFFE",
                 "ColorK=181818",
                 "ColorL=FEFEFE",
                 "ColorM=ABBEB9",
                 "ColorN=000000",
                 "ColorO=FF2D2D",
                 "ColorP=FFF2DD",
             }));
}

void tst_SignalStrength::addCustomColorsAppends()
{
    // Existing lines stay in front and are never replaced, even when a letter repeats, as ColorA
    // does here.
    QStringList lines{"first", "ColorA=123456"};
    AddCustomColors(lines);
    QCOMPARE(lines.size(), 18);
    QCOMPARE(lines[0], QStringLiteral("first"));
    QCOMPARE(lines[1], QStringLiteral("ColorA=123456"));
    QCOMPARE(lines[2], QStringLiteral("ColorA=000040"));
    QCOMPARE(lines.last(), QStringLiteral("ColorP=FFF2DD"));
    // Twice: sixteen more.
    AddCustomColors(lines);
    // No duplicates are removed: a second call appends another sixteen lines, starting at index
    // 18.
    QCOMPARE(lines.size(), 34);
    QCOMPARE(lines[18], QStringLiteral("ColorA=000040"));
}

// After the call the colour dialog's custom colours A ... P are the off and
// on colours of the eight sets; Q ... T keep the standard ones.
void tst_SignalStrength::addCustomColorsInColorDialog()
{
    TColorDialog dialog;
    dialog.SetCustomColors(TColorDialog::StandardCustomColors());
    AddCustomColors(dialog.CustomColors());
    // The standard list holds 20 lines, plus the 16 appended ones.
    QCOMPARE(dialog.CustomColors().size(), 36);
    // The appended A ... P lines come after the standard ones, and the resolved values show them
    // taking effect; indexes 16 and 19 are the untouched Q and T.
    const auto colours = dialog.ResolvedCustomColors();
    for (int k = 0; k < 8; ++k) {
        QCOMPARE(colours[std::size_t(2 * k)], qint64(SignalStrengthColorSets[std::size_t(k)].OffColor));
        QCOMPARE(colours[std::size_t(2 * k + 1)], qint64(SignalStrengthColorSets[std::size_t(k)].OnColor));
    }
    QCOMPARE(colours[16], qint64(0xC0DCC0));
    QCOMPARE(colours[19], qint64(0xA4A0A0));
}

// Creates the application the widgets need and runs every private slot; the .moc include is needed
// because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(tst_SignalStrength)
#include "tst_signalstrength.moc"
