// The picture an LED meter keeps between paints: after every change of a
// property the pixels equal those of a meter painted segment by segment (the
// picture switched off by a budget of 0), at device pixel ratio 1 and 2 and
// through partial repaints; a level change asks to repaint only the segments
// that change; the picture stays within its budget, is not made for a small
// part of a large meter and goes with the meter. Also the runs of lit and
// dark segments of the geometry, against IsLit segment by segment.

#include "controls/LedMeter.h"
#include "controls/ledmeter/LedMeterPicture.h"

#include <QtTest>
#include <functional>
#include <limits>

namespace {

const QColor kParent(0xE0, 0xE0, 0xE0);
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

class PictureMeter : public TLedMeter
{
public:
    using TLedMeter::paintCacheBytes;
    using TLedMeter::setPaintCacheBudget;
    using TLedMeter::TLedMeter;
};

using Change = std::function<void(PictureMeter &)>;

/// The meter drawn into an image of `ratio` filled with the parent's
/// colour; only `region` (client coordinates) when it is not empty, over
/// `image` as it is when one is given.
QImage render(TLedMeter &meter, qreal ratio = 1.0, const QRegion &region = QRegion(), QImage image = QImage())
{
    if (image.isNull()) {
        image = QImage(meter.size() * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(kParent);
    }
    meter.render(&image, region.boundingRect().topLeft(), region, QWidget::RenderFlags());
    return image;
}

/// A meter with its picture, and one that follows it painted segment by
/// segment (a budget of 0): every step is taken on both.
struct Twins
{
    PictureMeter cached;
    PictureMeter plain;

    Twins() { plain.setPaintCacheBudget(0); }
    void apply(const std::function<void(PictureMeter &)> &step)
    {
        step(cached);
        step(plain);
    }
};

/// Four bars of 19 segments, one or the other way, levels spread.
void setUp(PictureMeter &meter, bool horizontal)
{
    meter.resize(46, 100);
    if (horizontal)
        meter.SetOrientation(TLedMeter::loHorizontal); // 100 x 46
    meter.SetBarCount(4);
    meter.SetSegmentSize(4);
    meter.SetGapSize(1);
    meter.LoadColorScheme(2);
    const float levels[] = {0.1f, 0.5f, 0.9f, 0.3f};
    for (int i = 0; i < 4; ++i)
        meter.SetLevels(i, levels[i]);
}

/// The segments whose state differs between two levels, as the
/// rectangles around each run of them in bar `bar`: what a level change
/// must repaint.
QRegion changedRegion(const TLedMeter &meter, int bar, float from, float to)
{
    const TLedMeterGeometry g(meter.size(), meter);
    QRegion region;
    for (int k = 0; k < g.SegmentCount();) {
        if (g.IsLit(k, from) == g.IsLit(k, to)) {
            ++k;
            continue;
        }
        QRect run;
        for (; k < g.SegmentCount() && g.IsLit(k, from) != g.IsLit(k, to); ++k)
            run |= g.SegmentClientRect(bar, k);
        region += run;
    }
    return region;
}

class PaintRegions : public QObject
{
public:
    explicit PaintRegions(QWidget *widget) { widget->installEventFilter(this); }
    QRegion region;
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            region += static_cast<QPaintEvent *>(event)->region();
            ++count;
        }
        return false;
    }
};

/// A meter of the style, scale and segment count given, for the runs.
struct RunsCase
{
    TStyle style;
    float minLevel;
    int segments; // on a vertical bar 20 wide, segment size 4, gap 1
    int scheme;
};

} // namespace

Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(RunsCase)

class tst_LedMeterPicture : public QObject
{
    Q_OBJECT

private slots:
    void changeEqualsUncached_data();
    void changeEqualsUncached();
    void partialRepaintsEqualUncached_data();
    void partialRepaintsEqualUncached();
    void ratioFollowed_data();
    void ratioFollowed();
    void levelChangeRepaintsItsSpan_data();
    void levelChangeRepaintsItsSpan();
    void manyChangesRepaintTheirBounds();
    void overBudgetPaintsDirectly();
    void largeMeterThroughSmallRegion();
    void freedWithTheMeter();
    void runsMatchIsLit_data();
    void runsMatchIsLit();
};

void tst_LedMeterPicture::changeEqualsUncached_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("cached"); // whether the picture serves the meter after the change

    const QList<std::tuple<const char *, Change, bool>> changes = {
        {"level", [](PictureMeter &m) { m.SetLevels(2, 0.2f); }, true},
        {"on colour", [](PictureMeter &m) { m.ColorNodes()->Items(1)->SetOnColor(0x102030); }, true},
        {"off colour", [](PictureMeter &m) { m.ColorNodes()->Items(5)->SetOffColor(0x405060); }, true},
        {"node level", [](PictureMeter &m) { m.ColorNodes()->Items(2)->SetLevel(0.9f); }, true},
        {"node added", [](PictureMeter &m) { m.ColorNodes()->Add()->SetLevel(2.0f); }, true},
        {"node removed", [](PictureMeter &m) { m.ColorNodes()->Delete(0); }, true},
        {"scheme", [](PictureMeter &m) { m.LoadColorScheme(1); }, true},
        {"no nodes", [](PictureMeter &m) { m.LoadColorScheme(-1); }, false},
        {"more bars", [](PictureMeter &m) { m.SetBarCount(6); }, true},
        {"one bar", [](PictureMeter &m) { m.SetBarCount(1); }, true},
        {"segment size", [](PictureMeter &m) { m.SetSegmentSize(7); }, true},
        {"segment size 0", [](PictureMeter &m) { m.SetSegmentSize(0); }, true},
        {"gap 0", [](PictureMeter &m) { m.SetGapSize(0); }, true},
        {"gap 3", [](PictureMeter &m) { m.SetGapSize(3); }, true},
        {"negative gap", [](PictureMeter &m) { m.SetGapSize(-1); }, false},
        {"orientation",
         [](PictureMeter &m) { m.SetOrientation(m.Orientation() ? TLedMeter::loVertical : TLedMeter::loHorizontal); },
         true},
        {"bi-directional",
         [](PictureMeter &m) {
             m.SetStyle(TLedMeter::lsBiDirectional);
             m.SetLevels(1, -0.6f);
         },
         true},
        {"minimum level", [](PictureMeter &m) { m.SetMinLevel(0.4f); }, true},
        {"scale upside down", [](PictureMeter &m) { m.SetMinLevel(2.0f); }, true},
        {"disabled", [](PictureMeter &m) { m.setEnabled(false); }, true},
        {"enabled again",
         [](PictureMeter &m) {
             m.setEnabled(false);
             render(m);
             m.setEnabled(true);
         },
         true},
        {"larger", [](PictureMeter &m) { m.resize(m.size() + QSize(17, 23)); }, true},
        {"smaller", [](PictureMeter &m) { m.resize(m.size() - QSize(9, 13)); }, true},
        {"peaks",
         [](PictureMeter &m) {
             m.SetPeakHold(true);
             m.SetPeakHoldTime(0);
             m.SetLevels(0, 0.8f);
             m.SetLevels(0, 0.2f);
             m.SetLevels(3, 0.95f);
             m.SetLevels(3, 0.0f);
         },
         true},
        {"peaks reset",
         [](PictureMeter &m) {
             m.SetPeakHold(true);
             m.SetPeakHoldTime(0);
             m.SetLevels(0, 0.8f);
             m.SetLevels(0, 0.2f);
             render(m);
             m.ResetPeaks();
         },
         true},
        {"clip",
         [](PictureMeter &m) {
             m.SetClipLevel(0.85f);
             m.SetLevels(2, 0.95f);
         },
         true},
        {"clip colour",
         [](PictureMeter &m) {
             m.SetClipLevel(0.85f);
             m.SetLevels(2, 0.95f);
             render(m);
             m.SetClipColor(0x00FF00);
         },
         true},
        {"clip reset",
         [](PictureMeter &m) {
             m.SetClipLevel(0.85f);
             m.SetLevels(2, 0.95f);
             render(m);
             m.ResetClip();
         },
         true},
        {"bi-directional clip below",
         [](PictureMeter &m) {
             m.SetStyle(TLedMeter::lsBiDirectional);
             m.SetClipLevel(0.85f);
             m.SetPeakHold(true);
             m.SetLevels(1, -0.95f);
             m.SetLevels(1, 0.1f);
         },
         true},
        {"NaN level", [](PictureMeter &m) { m.SetLevels(1, kNaN); }, true},
        {"infinite level", [](PictureMeter &m) { m.SetLevels(1, -kInf); }, true},
    };
    for (bool horizontal : {false, true}) {
        for (const auto &[name, change, cached] : changes) {
            QTest::addRow("%s %s", horizontal ? "horizontal" : "vertical", name) << horizontal << change << cached;
        }
    }
}

void tst_LedMeterPicture::changeEqualsUncached()
{
    QFETCH(bool, horizontal);
    QFETCH(Change, change);
    QFETCH(bool, cached);
    Twins twins;
    twins.apply([horizontal](PictureMeter &m) { setUp(m, horizontal); });
    // The picture of the meter before the change.
    QCOMPARE(render(twins.cached), render(twins.plain));
    QVERIFY(twins.cached.paintCacheBytes() > 0);
    QCOMPARE(twins.plain.paintCacheBytes(), 0);

    twins.apply(change);
    const QImage image = render(twins.cached);
    QCOMPARE(twins.cached.paintCacheBytes() > 0 && cached, cached);
    QCOMPARE(image, render(twins.plain));
    // Once more, nothing changed.
    QCOMPARE(render(twins.cached), image);
}

void tst_LedMeterPicture::partialRepaintsEqualUncached_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0}) {
        for (bool horizontal : {false, true}) {
            for (TStyle style : {TLedMeter::lsNormal, TLedMeter::lsBiDirectional}) {
                QTest::addRow("%s %s x%g", horizontal ? "horizontal" : "vertical",
                              style == TLedMeter::lsNormal ? "normal" : "bi-directional", ratio)
                    << horizontal << style << ratio;
            }
        }
    }
}

void tst_LedMeterPicture::partialRepaintsEqualUncached()
{
    // Levels that change, each repainted only where the meter asks, over
    // what was shown before: what a screen shows.
    QFETCH(bool, horizontal);
    QFETCH(TStyle, style);
    QFETCH(qreal, ratio);
    Twins twins;
    twins.apply([horizontal, style](PictureMeter &m) {
        setUp(m, horizontal);
        m.SetStyle(style);
        m.SetPeakHold(true);
        m.SetPeakHoldTime(0);
        m.SetClipLevel(0.8f);
    });
    PictureMeter &meter = twins.cached;
    QImage shown = render(meter, ratio);
    QVERIFY(meter.paintCacheBytes() > 0);
    const float steps[][2] = {{0, 0.7f}, {2, -0.4f}, {0, 0.15f}, {3, 0.85f}, {1, -0.9f}, {3, 0.5f}, {2, 0.0f}};
    for (const auto &[bar, level] : steps) {
        const TLedMeterGeometry g(meter.size(), meter);
        const float from = meter.Levels(int(bar));
        twins.apply([&](PictureMeter &m) { m.SetLevels(int(bar), level); });
        // Where the level moved, with the peak and the clip indicator of
        // the bar (whose segments lie at the ends).
        QRegion region = changedRegion(meter, int(bar), from, level);
        region += g.SegmentClientRect(int(bar), g.PeakSegment(meter.Peak(int(bar))));
        region += g.SegmentClientRect(int(bar), 0);
        region += g.SegmentClientRect(int(bar), g.SegmentCount() - 1);
        shown = render(meter, ratio, region, shown);
        QCOMPARE(shown, render(twins.plain, ratio));
    }
    QVERIFY(meter.paintCacheBytes() > 0);
    // A whole paint after the partial ones; a change painted in part, then
    // whole; a paint with nothing changed: the picture holds only what
    // earlier paints brought up to date.
    QCOMPARE(render(meter, ratio), render(twins.plain, ratio));
    twins.apply([](PictureMeter &m) { m.SetLevels(0, 0.45f); });
    for (const QRect &part :
         {QRect(0, 0, meter.width(), meter.height() / 2), QRect(0, 0, meter.width() / 2, meter.height())})
        render(meter, ratio, QRegion(part), shown);
    QCOMPARE(render(meter, ratio), render(twins.plain, ratio));
    QCOMPARE(render(meter, ratio), render(twins.plain, ratio));
}

void tst_LedMeterPicture::ratioFollowed_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::newRow("vertical") << false;
    QTest::newRow("horizontal") << true;
}

void tst_LedMeterPicture::ratioFollowed()
{
    // The meter fills whole client pixels: at ratio 2 every pixel is two by
    // two, whichever ratio the picture was made for before.
    QFETCH(bool, horizontal);
    Twins twins;
    twins.apply([horizontal](PictureMeter &m) { setUp(m, horizontal); });
    PictureMeter &meter = twins.cached;
    const QImage once = render(meter, 1.0);
    QVERIFY(meter.paintCacheBytes() > 0);
    const qsizetype bytesAt1 = meter.paintCacheBytes();
    const QImage twice = render(meter, 2.0);
    QVERIFY(meter.paintCacheBytes() > bytesAt1); // made anew for ratio 2
    QImage scaled = once.scaled(once.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    scaled.setDevicePixelRatio(2.0);
    QCOMPARE(twice, scaled);
    QCOMPARE(twice, render(twins.plain, 2.0));
    // And back, and on.
    twins.apply([](PictureMeter &m) { m.SetLevels(1, 0.75f); });
    QCOMPARE(render(meter, 1.0), render(twins.plain, 1.0));
    QCOMPARE(render(meter, 3.0), render(twins.plain, 3.0));
}

void tst_LedMeterPicture::levelChangeRepaintsItsSpan_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<TStyle>("style");
    QTest::addColumn<float>("from");
    QTest::addColumn<float>("to");
    const TStyle normal = TLedMeter::lsNormal;
    const TStyle bi = TLedMeter::lsBiDirectional;
    for (bool horizontal : {false, true}) {
        const char *o = horizontal ? "horizontal" : "vertical";
        QTest::addRow("%s up", o) << horizontal << normal << 0.1f << 0.6f;
        QTest::addRow("%s down", o) << horizontal << normal << 0.9f << 0.35f;
        QTest::addRow("%s within a segment", o) << horizontal << normal << 0.5f << 0.51f;
        QTest::addRow("%s to NaN", o) << horizontal << normal << 0.7f << kNaN;
        QTest::addRow("%s bi-directional up", o) << horizontal << bi << 0.1f << 0.8f;
        QTest::addRow("%s bi-directional across zero", o) << horizontal << bi << 0.5f << -0.3f;
        QTest::addRow("%s bi-directional below", o) << horizontal << bi << -0.2f << -1.0f;
    }
}

void tst_LedMeterPicture::levelChangeRepaintsItsSpan()
{
    QFETCH(bool, horizontal);
    QFETCH(TStyle, style);
    QFETCH(float, from);
    QFETCH(float, to);
    PictureMeter meter;
    setUp(meter, horizontal);
    meter.SetStyle(style);
    meter.SetLevels(1, from);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    PaintRegions paints(&meter);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    paints.region = QRegion();
    paints.count = 0;

    meter.SetLevels(1, to);
    const QRegion expected = changedRegion(meter, 1, from, to);
    if (expected.isEmpty()) {
        QCoreApplication::processEvents();
        QCOMPARE(paints.count, 0);
        return;
    }
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(paints.region, expected);
}

void tst_LedMeterPicture::manyChangesRepaintTheirBounds()
{
    // Every bar changed before one paint: the rectangle around the changes
    // (a region of hundreds of pieces costs more to join than to paint).
    PictureMeter meter;
    meter.resize(400, 100);
    meter.SetBarCount(80);
    meter.SetGapSize(1);
    meter.SetSegmentSize(2);
    meter.show();
    QVERIFY(QTest::qWaitForWindowExposed(&meter));
    PaintRegions paints(&meter);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    paints.region = QRegion();
    paints.count = 0;

    QRect bounds;
    for (int b = 10; b < 70; ++b) {
        meter.SetLevels(b, 0.25f + 0.005f * float(b));
        bounds |= changedRegion(meter, b, 0.0f, meter.Levels(b)).boundingRect();
    }
    QTRY_VERIFY(paints.count > 0);
    QCOMPARE(paints.region.boundingRect(), bounds);
    QVERIFY(paints.region.rectCount() <= 17);
}

void tst_LedMeterPicture::overBudgetPaintsDirectly()
{
    PictureMeter meter;
    setUp(meter, false);
    meter.resize(300, 300);
    meter.setPaintCacheBudget(300 * 300 * 4); // the picture alone, not its rows
    const QImage image = render(meter);
    QCOMPARE(meter.paintCacheBytes(), 0);
    PictureMeter plain;
    setUp(plain, false);
    plain.resize(300, 300);
    plain.setPaintCacheBudget(0);
    QCOMPARE(image, render(plain));
    // A budget that a picture held exceeds frees it.
    meter.setPaintCacheBudget(TLedMeterPicture::DefaultBudget);
    render(meter);
    QVERIFY(meter.paintCacheBytes() > 0);
    QVERIFY(meter.paintCacheBytes() <= TLedMeterPicture::DefaultBudget);
    meter.setPaintCacheBudget(1024);
    QCOMPARE(meter.paintCacheBytes(), 0);
}

void tst_LedMeterPicture::largeMeterThroughSmallRegion()
{
    const qsizetype before = TLedMeterPicture::LiveBytes();
    {
        PictureMeter meter;
        meter.resize(10000, 10000);
        meter.SetBarCount(100);
        meter.SetGapSize(4);
        meter.SetSegmentSize(6);
        for (int b = 0; b < 100; ++b)
            meter.SetLevels(b, float(b) / 100.0f);
        // A corner of it, as a scrolled view or a small exposed part paints.
        const QRect corner(4980, 4990, 60, 40);
        QImage image(corner.size(), QImage::Format_RGB32);
        image.fill(kParent);
        meter.render(&image, QPoint(), QRegion(corner), QWidget::RenderFlags());
        QCOMPARE(meter.paintCacheBytes(), 0);
        QCOMPARE(TLedMeterPicture::LiveBytes(), before);
        // Some segments were painted.
        QVERIFY(image.pixelColor(image.rect().center()) != kParent || image.pixelColor(0, 0) != kParent);

        QImage uncached(corner.size(), QImage::Format_RGB32);
        uncached.fill(kParent);
        meter.setPaintCacheBudget(0);
        meter.render(&uncached, QPoint(), QRegion(corner), QWidget::RenderFlags());
        QCOMPARE(image, uncached);
    }
    {
        // Within the budget, a first picture waits for a paint of a good
        // part of the meter; then small paints use it.
        Twins twins;
        twins.apply([](PictureMeter &m) {
            setUp(m, false);
            m.resize(800, 600);
        });
        PictureMeter &meter = twins.cached;
        render(meter, 1.0, QRegion(10, 10, 30, 30));
        QCOMPARE(meter.paintCacheBytes(), 0);
        QImage shown = render(meter);
        QVERIFY(meter.paintCacheBytes() > 0);
        twins.apply([](PictureMeter &m) { m.SetLevels(2, 0.3f); });
        shown = render(meter, 1.0, changedRegion(meter, 2, 0.9f, 0.3f), shown);
        QCOMPARE(shown, render(twins.plain));
    }
}

void tst_LedMeterPicture::freedWithTheMeter()
{
    const qsizetype before = TLedMeterPicture::LiveBytes();
    auto *meter = new PictureMeter;
    setUp(*meter, false);
    render(*meter);
    QVERIFY(meter->paintCacheBytes() > 0);
    QCOMPARE(TLedMeterPicture::LiveBytes(), before + meter->paintCacheBytes());
    delete meter;
    QCOMPARE(TLedMeterPicture::LiveBytes(), before);
}

void tst_LedMeterPicture::runsMatchIsLit_data()
{
    QTest::addColumn<RunsCase>("c");
    QTest::addColumn<float>("level");
    const QList<std::pair<const char *, RunsCase>> meters = {
        {"normal", {TLedMeter::lsNormal, 0.0f, 19, 2}},
        {"normal one segment", {TLedMeter::lsNormal, 0.0f, 1, 1}},
        {"normal two segments", {TLedMeter::lsNormal, 0.0f, 2, 1}},
        {"upside down", {TLedMeter::lsNormal, 3.0f, 19, 1}},
        {"flat scale", {TLedMeter::lsNormal, 1.0f, 19, 1}},
        {"NaN minimum", {TLedMeter::lsNormal, kNaN, 19, 1}},
        {"infinite minimum", {TLedMeter::lsNormal, -kInf, 19, 1}},
        {"bi-directional", {TLedMeter::lsBiDirectional, 0.0f, 19, 2}},
        {"bi-directional one segment", {TLedMeter::lsBiDirectional, 0.0f, 1, 1}},
        {"bi-directional three", {TLedMeter::lsBiDirectional, 0.0f, 3, 1}},
        {"bi-directional no nodes", {TLedMeter::lsBiDirectional, 0.0f, 19, -1}},
    };
    const float levels[] = {-2.0f, -1.0f, -0.5f, -0.05f, 0.0f, 0.05f, 0.26f, 0.5f, 1.0f, 4.0f, kNaN, kInf, -kInf};
    for (const auto &[name, c] : meters)
        for (float level : levels)
            QTest::addRow("%s at %g", name, double(level)) << c << level;
}

void tst_LedMeterPicture::runsMatchIsLit()
{
    QFETCH(RunsCase, c);
    QFETCH(float, level);
    TLedMeter meter;
    meter.resize(20, c.segments * 5 - 1);
    meter.SetSegmentSize(4);
    meter.SetGapSize(1);
    meter.SetStyle(c.style);
    meter.SetMinLevel(c.minLevel);
    meter.LoadColorScheme(c.scheme);
    const TLedMeterGeometry g(meter.size(), meter);
    QCOMPARE(g.SegmentCount(), c.segments);

    // The runs cover the segments in order, neighbours differ, and each
    // segment's run says what IsLit says.
    const TLedMeterGeometry::TRuns runs = g.Runs(level);
    QVERIFY(runs.Count >= 1 && runs.Count <= TLedMeterGeometry::TRuns::MaxRuns);
    int next = 0;
    for (int i = 0; i < runs.Count; ++i) {
        const TLedMeterGeometry::TRun &run = runs.Run[i];
        QCOMPARE(run.First, next);
        QVERIFY(run.First < run.Last);
        if (i > 0)
            QVERIFY(run.Lit != runs.Run[i - 1].Lit);
        for (int k = run.First; k < run.Last; ++k)
            QVERIFY2(g.IsLit(k, level) == run.Lit, qPrintable(QStringLiteral("segment %1").arg(k)));
        next = run.Last;
    }
    QCOMPARE(next, g.SegmentCount());

    // The changed spans from every other level: exactly the segments whose
    // state differs, in runs that do not touch.
    const float others[] = {-1.0f, -0.3f, 0.0f, 0.3f, 0.77f, 1.0f, kNaN};
    for (float other : others) {
        const TLedMeterGeometry::TSpans spans = g.ChangedSpans(other, level);
        QVector<bool> changed(g.SegmentCount(), false);
        for (int i = 0; i < spans.Count; ++i) {
            QVERIFY(spans.Span[i].First < spans.Span[i].Last);
            if (i > 0)
                QVERIFY(spans.Span[i - 1].Last < spans.Span[i].First);
            for (int k = spans.Span[i].First; k < spans.Span[i].Last; ++k)
                changed[k] = true;
        }
        for (int k = 0; k < g.SegmentCount(); ++k)
            QVERIFY2(changed[k] == (g.IsLit(k, other) != g.IsLit(k, level)),
                     qPrintable(QStringLiteral("from %1, segment %2").arg(other).arg(k)));
    }
}

QTEST_MAIN(tst_LedMeterPicture)

#include "tst_ledmeterpicture.moc"
