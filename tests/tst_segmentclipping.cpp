// An outline that reaches far beyond what a paint shows is clipped before it
// is filled, so that a paint costs in proportion to what it shows. The oracle
// is the unclipped fill: every pixel that is shown must come out the same.
// And a module that later modules paint over entirely is not drawn, while it
// still takes its characters and asks OnDrawSegments for its "?".

#include "controls/segmentdisplay/ModuleBitmap.h"
#include "tests/TestSegmentDisplay.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

namespace {

struct TDesignCase
{
    const char *name;
    float segment = TDesign::DefaultSegmentRatio;
    float edge = TDesign::DefaultEdgeRatio;
    float slit = TDesign::DefaultSlitRatio;
    float tilt = TDesign::DefaultTiltRatio;
    float module = TDesign::DefaultModuleRatio;
};

// Designs whose outlines reach a little or a long way past the modules.
const TDesignCase kDesigns[] = {
    {"default"},
    {"segment 1.5", 1.5f},
    {"segment 20", 20.0f},
    {"edge 2", TDesign::DefaultSegmentRatio, 2.0f},
    {"edge 40", TDesign::DefaultSegmentRatio, 40.0f},
    {"slit 3", TDesign::DefaultSegmentRatio, TDesign::DefaultEdgeRatio, 3.0f},
    {"segment 3 edge 5 slit 1", 3.0f, 5.0f, 1.0f},
    {"upright segment 4", 4.0f, TDesign::DefaultEdgeRatio, TDesign::DefaultSlitRatio, 0.0f},
    {"tilt 2 segment 2", 2.0f, TDesign::DefaultEdgeRatio, TDesign::DefaultSlitRatio, 2.0f},
    {"tilt -0.3 edge 6", TDesign::DefaultSegmentRatio, 6.0f, TDesign::DefaultSlitRatio, -0.3f},
    {"wide modules", 0.5f, 0.5f, TDesign::DefaultSlitRatio, 0.4f, 0.08f},
};

// Renders the region of the display (all of it when empty) into an image of
// the region's size at the given pixel ratio.
QImage render(TSegmentDisplay &display, const QRect &region, qreal dpr)
{
    const QRect r = region.isEmpty() ? display.rect() : region;
    QImage image(r.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    display.render(&image, QPoint(), QRegion(r));
    return image;
}

enum class TExpect { Clipping, NoClipping, Either };

// Renders once with clipping and once without; both must be the same. Both
// draw every module: the display's kept module images are dropped first.
void compareClippedWithUnclipped(TSegmentDisplay &display, const QRect &region, qreal dpr, TExpect expect)
{
    constexpr auto imageCache = &TestSegmentDisplay::ImageCache;
    (display.*imageCache)()->Clear();
    TModuleBitmap::SetClipOutlines(false);
    const QImage unclipped = render(display, region, dpr);
    (display.*imageCache)()->Clear();
    TModuleBitmap::SetClipOutlines(true);
    const int before = TModuleBitmap::ClippedOutlines();
    const QImage clipped = render(display, region, dpr);
    if (expect != TExpect::Either)
        QCOMPARE(TModuleBitmap::ClippedOutlines() > before, expect == TExpect::Clipping);
    QCOMPARE(clipped, unclipped);
}

// A closed polygon of `corners` random points around the middle of a
// width x height window, some of them up to `reach` pixels away, with no
// edge flatter than 1 : 2048 (the clipper cuts those without keeping their
// anti-aliasing exactly).
QPainterPath randomOutline(QRandomGenerator &random, int width, int height, double reach, int corners)
{
    QPolygonF polygon;
    while (polygon.size() < corners) {
        const double r = random.bounded(3) == 0 ? 40.0 : reach;
        const QPointF p(width / 2.0 + (random.generateDouble() * 2 - 1) * r,
                        height / 2.0 + (random.generateDouble() * 2 - 1) * r);
        const QPointF q = polygon.isEmpty() ? p : polygon.last();
        if (!polygon.isEmpty() && std::abs(p.x() - q.x()) > 2000 * std::abs(p.y() - q.y()))
            continue;
        polygon << p;
    }
    if (std::abs(polygon.first().x() - polygon.last().x()) > 2000 * std::abs(polygon.first().y() - polygon.last().y()))
        polygon.last().ry() += 1.0;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
}

std::unique_ptr<TestSegmentDisplay> stackedDisplay(int count, const QByteArray &text)
{
    auto display = std::make_unique<TestSegmentDisplay>();
    display->resize(124, 48);
    display->SetModules(QString(count, u'8'));
    display->SetText(text);
    // A gap of minus the module width puts every module on the same pixels.
    const int height = display->height() - 2 * display->Padding();
    const int width = display->ModuleTypes()[1]->CalcWidth(height);
    display->SetGapRatio(-float(width) / float(height));
    return display;
}

} // namespace

class tst_SegmentClipping : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TModuleBitmap::SetClipOutlines(true); }

    void displayPixelsUnchanged_data();
    void displayPixelsUnchanged();
    void fillPixelsUnchanged_data();
    void fillPixelsUnchanged();
    void ellipsePixelsUnchanged();
    void saneDesignNotClipped();
    void glowBandsPixelsUnchanged_data();
    void glowBandsPixelsUnchanged();
    void extremeDesignsPaint_data();
    void extremeDesignsPaint();

    void coveredModulesShowTheTopOne_data();
    void coveredModulesShowTheTopOne();
    void partlyCoveredModuleIsDrawn();
    void drawSegmentsAskedForEveryModule();
};

void tst_SegmentClipping::displayPixelsUnchanged_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("glow");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<qreal>("dpr");
    const QRect regions[] = {QRect(), QRect(150, 23, 61, 37), QRect(0, 90, 500, 19)};
    const char *styles[] = {"classic", "block", "80th"};
    for (int d = 0; d < int(std::size(kDesigns)); ++d)
        for (int style = 0; style < 3; ++style)
            for (bool glow : {false, true})
                for (int r = 0; r < int(std::size(regions)); ++r)
                    for (qreal dpr : {1.0, 2.0, 1.25}) {
                        if (dpr != 1.0 && (glow || r == 2))
                            continue;
                        QTest::addRow("%s, %s, %s, region %d, dpr %g", kDesigns[d].name, styles[style],
                                      glow ? "glow" : "flat", r, dpr)
                            << d << style << glow << regions[r] << dpr;
                    }
}

// Over styles, tilts, glow and ratios that make the outlines reach a little or
// far past the modules, painted whole and through regions (whose windows are
// smaller than the outlines even of the default design).
void tst_SegmentClipping::displayPixelsUnchanged()
{
    QFETCH(int, design);
    QFETCH(int, style);
    QFETCH(bool, glow);
    QFETCH(QRect, region);
    QFETCH(qreal, dpr);
    const TDesignCase &c = kDesigns[design];

    TSegmentDisplay display;
    display.resize(500, 120);
    display.SetModules(QStringLiteral("8.8:8_88"));
    display.SetText("8.2:? 5-");
    connect(&display, &TSegmentDisplay::OnDrawSegments, this, [](TSegmentDisplay *, int, TSegments &s) {
        s = {TSegments::SegA, TSegments::SegC, TSegments::SegF, TSegments::SegG};
    });
    TDesign *d = display.Design();
    d->SetStyle(TSegmentStyle(style));
    d->SetInnerGlow(glow);
    d->SetSegmentRatio(c.segment);
    d->SetEdgeRatio(c.edge);
    d->SetSlitRatio(c.slit);
    d->SetTiltRatio(c.tilt);
    d->SetModuleRatio(c.module);

    // Every design reaches past a region's window; the default one never
    // reaches past the whole display's when its modules fit in.
    if (design == 0)
        QVERIFY(display.sizeHint().width() <= display.width());
    const TExpect expect = !region.isEmpty() ? TExpect::Clipping : design == 0 ? TExpect::NoClipping : TExpect::Either;
    compareClippedWithUnclipped(display, region, dpr, expect);
}

void tst_SegmentClipping::fillPixelsUnchanged_data()
{
    QTest::addColumn<double>("reach");
    QTest::addColumn<qreal>("dpr");
    QTest::addColumn<bool>("glow");
    for (double reach : {60.0, 400.0, 5000.0})
        for (qreal dpr : {1.0, 2.0})
            for (bool glow : {false, true})
                QTest::addRow("reach %g, dpr %g, %s", reach, dpr, glow ? "glow" : "flat") << reach << dpr << glow;
}

// Random outlines straight through the bitmap's fill, whose edges run at
// every angle, not just those of the segments.
void tst_SegmentClipping::fillPixelsUnchanged()
{
    QFETCH(double, reach);
    QFETCH(qreal, dpr);
    QFETCH(bool, glow);
    QRandomGenerator random(20240611 + int(reach) + int(dpr * 10) + glow);
    const SegmentDrawing::TRadialGradient gradient(0x00FFFF, 0x101010, QPointF(1.2, 1.2));
    TModuleBitmap bitmap;
    bitmap.SetSize(400, 300);
    int clipped = 0;
    for (int i = 0; i < 60; ++i) {
        const int left = int(random.bounded(200));
        const int top = int(random.bounded(150));
        const int right = left + 20 + int(random.bounded(180));
        const int bottom = top + 10 + int(random.bounded(150));
        const QRect w = RectFromEdges(left, top, right, bottom);
        const QPainterPath path = randomOutline(random, 400, 300, reach, 3 + int(random.bounded(6)));
        const float dx = float(random.generateDouble() * 3);
        const float dy = float(random.generateDouble() * 3);
        const QTransform toBitmap = QTransform::fromScale(90, 40) * QTransform::fromTranslate(200, 150);
        QImage images[2];
        for (bool clip : {false, true}) {
            TModuleBitmap::SetClipOutlines(clip);
            const int before = TModuleBitmap::ClippedOutlines();
            bitmap.SetWindow(w, dpr);
            bitmap.Fill(0x203040);
            if (glow)
                bitmap.FillPath(path, dx, dy, gradient, toBitmap);
            else
                bitmap.FillPath(path, dx, dy, 0x00C0FF);
            clipped += TModuleBitmap::ClippedOutlines() - before;
            images[clip] = bitmap.Image().copy(0, 0, int(std::ceil(w.width() * dpr)), int(std::ceil(w.height() * dpr)));
        }
        QVERIFY2(images[0] == images[1], qPrintable(QStringLiteral("outline %1").arg(i)));
    }
    QVERIFY(clipped > 20);
}

// The points and the colon's dots: ellipses far larger than the window.
void tst_SegmentClipping::ellipsePixelsUnchanged()
{
    QRandomGenerator random(77);
    TModuleBitmap bitmap;
    bitmap.SetSize(300, 200);
    int clipped = 0;
    for (int i = 0; i < 200; ++i) {
        const qreal dpr = i % 3 == 0 ? 2.0 : 1.0;
        const int edges[4] = {int(random.bounded(100)), int(random.bounded(100)), 150 + int(random.bounded(150)),
                              110 + int(random.bounded(90))};
        const QRect w = RectFromEdges(edges[0], edges[1], edges[2], edges[3]);
        const float r = float(random.bounded(i % 2 ? 3000.0 : 300.0)) + 1.0f;
        const float cx = float(random.bounded(600.0) - 150.0);
        const float cy = float(random.bounded(400.0) - 100.0);
        QImage images[2];
        for (bool clip : {false, true}) {
            TModuleBitmap::SetClipOutlines(clip);
            const int before = TModuleBitmap::ClippedOutlines();
            bitmap.SetWindow(w, dpr);
            bitmap.Fill(0x000000);
            bitmap.FillEllipse(cx, cy, r, r, 0x0000FF);
            clipped += TModuleBitmap::ClippedOutlines() - before;
            images[clip] = bitmap.Image().copy(0, 0, int(std::ceil(w.width() * dpr)), int(std::ceil(w.height() * dpr)));
        }
        QVERIFY2(images[0] == images[1], qPrintable(QStringLiteral("ellipse %1").arg(i)));
    }
    QVERIFY(clipped > 50);
}

// A display at sane settings, painted whole, is filled exactly as before:
// nothing is clipped.
void tst_SegmentClipping::saneDesignNotClipped()
{
    for (int style = 0; style < 3; ++style) {
        TSegmentDisplay display;
        display.resize(600, 200);
        display.SetModules(QStringLiteral("88:88.8"));
        display.SetText("12:34.5");
        display.Design()->SetStyle(TSegmentStyle(style));
        display.Design()->SetInnerGlow(style != 1);
        display.resize(display.sizeHint());
        compareClippedWithUnclipped(display, QRect(), 1.0, TExpect::NoClipping);
    }
}

void tst_SegmentClipping::glowBandsPixelsUnchanged_data()
{
    QTest::addColumn<int>("design");
    QTest::addColumn<int>("style");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("dpr");
    const char *styles[] = {"classic", "block", "80th"};
    const int designs[] = {0, 7, 8, 9, 10};
    for (int d : designs)
        for (int style = 0; style < 3; ++style)
            for (const QSize size : {QSize(1200, 200), QSize(300, 61)})
                for (qreal dpr : {1.0, 2.0, 1.5}) {
                    if (dpr == 1.5 && size.height() > 100)
                        continue;
                    QTest::addRow("%s, %s, %dx%d, dpr %g", kDesigns[d].name, styles[style], size.width(), size.height(),
                                  dpr)
                        << d << style << size << dpr;
                }
}

// A glowing outline is filled band by band, each band clipped to its rows:
// the pixels are those of one fill of the whole outline, at every ratio, for
// outlines many bands high and for those of a band or two.
void tst_SegmentClipping::glowBandsPixelsUnchanged()
{
    QFETCH(int, design);
    QFETCH(int, style);
    QFETCH(QSize, size);
    QFETCH(qreal, dpr);
    const TDesignCase &c = kDesigns[design];

    TSegmentDisplay display;
    display.resize(size);
    display.SetModules(QStringLiteral("888:88:88.8"));
    display.SetText("188:23:45.6");
    TDesign *d = display.Design();
    d->SetStyle(TSegmentStyle(style));
    d->SetInnerGlow(true);
    d->SetSegmentRatio(c.segment);
    d->SetEdgeRatio(c.edge);
    d->SetSlitRatio(c.slit);
    d->SetTiltRatio(c.tilt);
    d->SetModuleRatio(c.module);
    compareClippedWithUnclipped(display, QRect(), dpr, TExpect::Either);
}

void tst_SegmentClipping::extremeDesignsPaint_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<float>("value");
    QTest::addColumn<QSize>("size");
    QTest::newRow("EdgeRatio 4095") << QByteArray("EdgeRatio") << 4095.0f << QSize(600, 400);
    QTest::newRow("SlitRatio 65536") << QByteArray("SlitRatio") << 65536.0f << QSize(124, 48);
    QTest::newRow("SegmentRatio 8000") << QByteArray("SegmentRatio") << 8000.0f << QSize(210, 500);
    QTest::newRow("SegmentRatio 20") << QByteArray("SegmentRatio") << 20.0f << QSize(600, 400);
    QTest::newRow("SegmentRatio 1e30") << QByteArray("SegmentRatio") << 1e30f << QSize(600, 400);
    QTest::newRow("EdgeRatio 1e30") << QByteArray("EdgeRatio") << 1e30f << QSize(600, 400);
    QTest::newRow("TiltRatio 1e30") << QByteArray("TiltRatio") << 1e30f << QSize(600, 400);
    QTest::newRow("TiltRatio 5000") << QByteArray("TiltRatio") << 5000.0f << QSize(600, 400);
}

// Designs whose outlines reach millions of pixels (or beyond the raster
// engine's range) paint, in every style, with glow, and show something of
// what they draw where their outlines cross the display.
void tst_SegmentClipping::extremeDesignsPaint()
{
    QFETCH(QByteArray, property);
    QFETCH(float, value);
    QFETCH(QSize, size);
    for (int style = 0; style < 3; ++style) {
        TSegmentDisplay display;
        display.resize(size);
        display.SetModules(QStringLiteral("8.8.:8"));
        display.SetText("8.8.:8");
        display.Design()->SetStyle(TSegmentStyle(style));
        display.Design()->SetInnerGlow(true);
        QVERIFY(display.Design()->setProperty(property, value));
        const int before = TModuleBitmap::ClippedOutlines();
        const QImage image = render(display, QRect(), 1.0);
        QCOMPARE(image.size(), size);
        QVERIFY(TModuleBitmap::ClippedOutlines() > before);
    }
}

void tst_SegmentClipping::coveredModulesShowTheTopOne_data()
{
    QTest::addColumn<qreal>("dpr");
    QTest::newRow("dpr 1") << 1.0;
    QTest::newRow("dpr 1.25") << 1.25;
    QTest::newRow("dpr 2") << 2.0;
}

// Modules on the same pixels: the one drawn last (the leftmost in the list)
// is all that shows, exactly as a display of that module alone shows it.
void tst_SegmentClipping::coveredModulesShowTheTopOne()
{
    QFETCH(qreal, dpr);
    auto stacked = stackedDisplay(5, "12345");
    TSegmentDisplay single;
    single.resize(stacked->size());
    single.SetModules(QStringLiteral("8"));
    single.SetText("1");
    QCOMPARE(stacked->ModuleList().size(), 5);
    const QImage image = render(*stacked, QRect(), dpr);
    for (const TModule &m : stacked->ModuleList())
        QCOMPARE(m.Rect, stacked->ModuleList().first().Rect);
    QCOMPARE(image, render(single, QRect(), dpr));
}

// A module that the next one covers all but a few columns of still shows
// those columns.
void tst_SegmentClipping::partlyCoveredModuleIsDrawn()
{
    TestSegmentDisplay pair;
    pair.resize(124, 48);
    pair.SetModules(QStringLiteral("88"));
    pair.SetText("18");
    const int height = pair.height() - 2 * pair.Padding();
    const int width = pair.ModuleTypes()[1]->CalcWidth(height);
    const int shown = 8;
    pair.SetGapRatio(-float(width - shown) / float(height));
    TSegmentDisplay single;
    single.resize(pair.size());
    single.SetModules(QStringLiteral("8"));
    single.SetText("8");

    const QImage image = render(pair, QRect(), 1.0);
    const QRect right = pair.ModuleList().last().Rect;
    QCOMPARE(RightEdge(pair.ModuleList().first().Rect), RightEdge(right) - shown);
    const QRect strip(RightEdge(right) - shown, right.top(), shown, right.height());
    QCOMPARE(image.copy(strip), render(single, QRect(), 1.0).copy(strip));
    // The strip shows lit segments of the "8", not just background.
    bool lit = false;
    for (int y = strip.top(); y <= strip.bottom() && !lit; ++y)
        for (int x = strip.left(); x <= strip.right() && !lit; ++x)
            lit = (image.pixel(x, y) & 0xFFFFFF) ==
                (DisplayControls::ColorToOpaquePixel(pair.Design()->BrightColor()) & 0xFFFFFF);
    QVERIFY(lit);
}

// OnDrawSegments fires once per paint for every "?", whether its module is
// shown, covered by others or off the display.
void tst_SegmentClipping::drawSegmentsAskedForEveryModule()
{
    // 40 modules on the same pixels, then a long row that runs off the left.
    for (bool stacked : {true, false}) {
        std::unique_ptr<TestSegmentDisplay> display =
            stacked ? stackedDisplay(40, QByteArray(40, '?')) : std::make_unique<TestSegmentDisplay>();
        if (!stacked) {
            display->SetModules(QString(40, u'8'));
            display->SetText(QByteArray(40, '?'));
        }
        QList<int> asked;
        connect(display.get(), &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *, int index, TSegments &s) {
            asked << index;
            s = {TSegments::SegG};
        });
        for (int paint = 0; paint < 2; ++paint) {
            asked.clear();
            render(*display, QRect(), 1.0);
            QList<int> expected;
            for (int i = 40; i >= 1; --i)
                expected << i;
            QCOMPARE(asked, expected);
        }
    }
}

QTEST_MAIN(tst_SegmentClipping)
#include "tst_segmentclipping.moc"
