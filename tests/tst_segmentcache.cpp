// The segment display keeps finished module images from paint to paint. What
// it shows must not depend on that: after every change the pixels equal those
// of a display that keeps nothing, owner-drawn symbols still animate, a new
// pixel ratio is followed, and the images go with the display and within
// their budget.

#include "tests/TestSegmentDisplay.h"

#include <QApplication>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using Change = std::function<void(TSegmentDisplay &)>;

QImage render(TSegmentDisplay &display, qreal dpr = 1.0, const QRegion &region = QRegion())
{
    QImage image(display.size() * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::magenta);
    display.render(&image, QPoint(), region);
    return image;
}

// A display that shows a bit of everything: every module kind, a lit and an
// unlit point, digits, letters, a "-", owner-drawn symbols and inner glow.
std::unique_ptr<TestSegmentDisplay> makeDisplay(qsizetype budget)
{
    auto display = std::make_unique<TestSegmentDisplay>();
    display->resize(220, 44);
    display->SetModules(QStringLiteral("8.8.8:8_8.8"));
    display->SetText("1.A-:?x4.?");
    display->Design()->SetInnerGlow(true);
    display->ImageCache()->SetBudget(budget);
    QObject::connect(display.get(), &TSegmentDisplay::OnDrawSegments, display.get(),
                     [](TSegmentDisplay *, int index, TSegments &segments) {
                         segments = TSegments::FromMask(index == 6 ? 0x15 : 0x4A);
                     });
    return display;
}

// Shows "12?4" on four digits; while `change` is set, the handler that draws
// the "?" turns the bright colour green in the middle of the paint.
void changeDesignWhilePainting(TestSegmentDisplay &display, const bool &change)
{
    display.SetModules(QStringLiteral("8888"));
    display.SetText("12?4");
    QObject::connect(&display, &TSegmentDisplay::OnDrawSegments, &display,
                     [&change](TSegmentDisplay *sender, int, TSegments &segments) {
                         segments = {TSegments::SegG};
                         if (change)
                             sender->Design()->SetBrightColor(0x00FF00);
                     });
}

} // namespace

class tst_SegmentCache : public QObject
{
    Q_OBJECT

private slots:
    void pixelsEqualUncached_data();
    void pixelsEqualUncached();
    void repaintCopiesKeptImages();
    void ownerDrawnSymbolsAnimate();
    void designChangedWhilePainting();
    void pixelRatioFollowed();
    void cacheGoesWithTheDisplay();
    void budgetHoldsMemory();
    void hugeDisplayThroughSmallRegion();
    void canvasBegunByWholePaints();
    void canvasPaintsChangedModules_data();
    void canvasPaintsChangedModules();
    void canvasForgetsChangesWhilePainting();
    void paintInsideAPaint();
    void layoutFollowsEveryChange_data();
    void layoutFollowsEveryChange();
};

void tst_SegmentCache::pixelsEqualUncached_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<qreal>("dpr");
    const std::pair<const char *, Change> changes[] = {
        {"text", [](TSegmentDisplay &d) { d.SetText("8.8.8:8_8.8"); }},
        {"one digit", [](TSegmentDisplay &d) { d.SetText("1.A-:?x5.?"); }},
        {"modules", [](TSegmentDisplay &d) { d.SetModules(QStringLiteral("88:8.8.8")); }},
        {"padding", [](TSegmentDisplay &d) { d.SetPadding(7); }},
        {"gap ratio", [](TSegmentDisplay &d) { d.SetGapRatio(0.1f); }},
        {"alignment", [](TSegmentDisplay &d) { d.SetAlignment(TSegmentDisplay::taLeftJustify); }},
        {"size", [](TSegmentDisplay &d) { d.resize(200, 60); }},
        {"width only", [](TSegmentDisplay &d) { d.resize(150, 44); }},
        {"module ratio", [](TSegmentDisplay &d) { d.Design()->SetModuleRatio(1.2f); }},
        {"segment ratio", [](TSegmentDisplay &d) { d.Design()->SetSegmentRatio(0.2f); }},
        {"tilt ratio", [](TSegmentDisplay &d) { d.Design()->SetTiltRatio(-0.1f); }},
        {"slit ratio", [](TSegmentDisplay &d) { d.Design()->SetSlitRatio(0.05f); }},
        {"edge ratio", [](TSegmentDisplay &d) { d.Design()->SetEdgeRatio(0.3f); }},
        {"dark hidden", [](TSegmentDisplay &d) { d.Design()->SetDarkVisible(false); }},
        {"no glow", [](TSegmentDisplay &d) { d.Design()->SetInnerGlow(false); }},
        {"background", [](TSegmentDisplay &d) { d.Design()->SetBackgroundColor(0x203040); }},
        {"bright", [](TSegmentDisplay &d) { d.Design()->SetBrightColor(0x00FF00); }},
        {"dark", [](TSegmentDisplay &d) { d.Design()->SetDarkColor(0x400000); }},
        {"style block", [](TSegmentDisplay &d) { d.Design()->SetStyle(TDesign::ssBlock); }},
        {"style 80th", [](TSegmentDisplay &d) { d.Design()->SetStyle(TDesign::ss80th); }},
        {"whole design",
         [](TSegmentDisplay &d) {
             TDesign other;
             other.SetStyle(TDesign::ss80th);
             other.SetBrightColor(0x00FFFF);
             d.SetDesign(&other);
         }},
    };
    for (const auto &[name, change] : changes)
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("%s@%g", name, dpr) << change << dpr;
}

// Painted, changed and painted again, then changed back: each paint equals
// that of a display that keeps no images.
void tst_SegmentCache::pixelsEqualUncached()
{
    QFETCH(Change, change);
    QFETCH(qreal, dpr);
    auto cached = makeDisplay(TModuleImageCache::DefaultBudget);
    auto uncached = makeDisplay(0);
    const QImage before = render(*uncached, dpr);
    QCOMPARE(render(*cached, dpr), before);
    QCOMPARE(render(*cached, dpr), before); // from the kept images

    auto original = makeDisplay(0);
    change(*cached);
    change(*uncached);
    const QImage after = render(*uncached, dpr);
    QVERIFY(after != before); // the change shows
    QCOMPARE(render(*cached, dpr), after);
    QCOMPARE(render(*cached, dpr), after);
    QCOMPARE(uncached->ImageCache()->Count(), 0);

    // Back to where it started: the images kept before serve again.
    cached->resize(original->size());
    cached->SetText(original->Text());
    cached->SetModules(original->Modules());
    cached->SetPadding(original->Padding());
    cached->SetGapRatio(original->GapRatio());
    cached->SetAlignment(original->Alignment());
    cached->SetDesign(original->Design());
    QCOMPARE(render(*cached, dpr), before);
}

// A repaint that shows what the last one showed only copies; a new digit
// draws that one module.
void tst_SegmentCache::repaintCopiesKeptImages()
{
    auto display = makeDisplay(TModuleImageCache::DefaultBudget);
    TModuleImageCache *cache = display->ImageCache();
    render(*display);
    const int kept = cache->Count();
    QVERIFY(kept > 0);
    const qint64 misses = cache->Misses();
    const qint64 hits = cache->Hits();
    render(*display);
    QCOMPARE(cache->Misses(), misses);
    QCOMPARE(cache->Hits() - hits, qint64(7)); // every drawn module; not the spacer
    QCOMPARE(cache->Count(), kept);

    display->SetText("1.A-:?x5.?");
    render(*display);
    QCOMPARE(cache->Misses() - misses, qint64(1));
    QCOMPARE(cache->Count(), kept + 1);
}

// OnDrawSegments is asked on every paint for every "?", and what it answers
// shows, whether the image of that answer is kept or not.
void tst_SegmentCache::ownerDrawnSymbolsAnimate()
{
    TestSegmentDisplay cached;
    TestSegmentDisplay uncached;
    uncached.ImageCache()->SetBudget(0);
    int frame = 0;
    int asked = 0;
    for (TestSegmentDisplay *display : {&cached, &uncached}) {
        display->SetModules(QStringLiteral("8.8.88"));
        display->SetText("??.1?");
        QObject::connect(display, &TSegmentDisplay::OnDrawSegments, display,
                         [&frame, &asked](TSegmentDisplay *, int index, TSegments &segments) {
                             ++asked;
                             segments = TSegments::FromMask((1u << ((frame + index) % 7)) | (frame % 3 ? 0x40 : 0));
                         });
    }
    QList<QImage> frames;
    for (frame = 0; frame < 10; ++frame) {
        asked = 0;
        const QImage image = render(cached);
        QCOMPARE(asked, 3);
        QCOMPARE(image, render(uncached));
        if (!frames.isEmpty())
            QVERIFY2(image != frames.last(), qPrintable(QStringLiteral("frame %1").arg(frame)));
        frames.append(image);
    }
    // Frames come back: a kept image shows the answer again.
    frame = 0;
    QCOMPARE(render(cached), frames.first());
}

// A handler of OnDrawSegments changes the design in the middle of a paint:
// what that paint draws afterwards is not kept as the old design's.
void tst_SegmentCache::designChangedWhilePainting()
{
    TestSegmentDisplay cached;
    TestSegmentDisplay uncached;
    uncached.ImageCache()->SetBudget(0);
    bool change = false;
    for (TestSegmentDisplay *display : {&cached, &uncached})
        changeDesignWhilePainting(*display, change);
    change = true;
    render(cached); // the modules left of the "?" are drawn in green
    change = false;
    cached.Design()->SetBrightColor(0x0000FF);
    QCOMPARE(render(cached), render(uncached));
}

// The same display rendered at one ratio after another draws each at its own
// resolution, as a display that keeps nothing does.
void tst_SegmentCache::pixelRatioFollowed()
{
    auto cached = makeDisplay(TModuleImageCache::DefaultBudget);
    auto uncached = makeDisplay(0);
    for (qreal dpr : {1.0, 2.0, 1.5, 1.0, 2.0, 3.0}) {
        const QImage expected = render(*uncached, dpr);
        QCOMPARE(expected.size(), cached->size() * dpr);
        QCOMPARE(render(*cached, dpr), expected);
    }
    // The same at a ratio-2 render and a ratio-1 render differs in detail,
    // not just in size: the modules are drawn, not scaled.
    const QImage sharp = render(*cached, 2.0);
    const QImage scaled = render(*cached, 1.0).scaled(sharp.size());
    QVERIFY(sharp.convertToFormat(QImage::Format_RGB32) != scaled.convertToFormat(QImage::Format_RGB32));
}

void tst_SegmentCache::cacheGoesWithTheDisplay()
{
    const int before = TModuleImageCache::LiveCaches();
    {
        auto display = makeDisplay(TModuleImageCache::DefaultBudget);
        render(*display);
        QVERIFY(display->ImageCache()->Bytes() > 0);
        QCOMPARE(TModuleImageCache::LiveCaches(), before + 1);
    }
    QCOMPARE(TModuleImageCache::LiveCaches(), before);

    // Freed with its parent, too.
    auto parent = std::make_unique<QWidget>();
    auto *child = new TSegmentDisplay(parent.get());
    render(*child);
    QCOMPARE(TModuleImageCache::LiveCaches(), before + 1);
    parent.reset();
    QCOMPARE(TModuleImageCache::LiveCaches(), before);
}

// Many texts and designs: the kept images never pass the budget, and the
// pixels stay right as old images go.
void tst_SegmentCache::budgetHoldsMemory()
{
    for (qsizetype budget : {qsizetype(30000), TModuleImageCache::DefaultBudget}) {
        auto cached = makeDisplay(budget);
        auto uncached = makeDisplay(0);
        cached->resize(600, 120);
        uncached->resize(600, 120);
        TModuleImageCache *cache = cached->ImageCache();
        for (int i = 0; i < 60; ++i) {
            const QByteArray text = QByteArray::number(1234567 + i * 7919);
            const TGraphicsColor bright = TGraphicsColor(0x0000FF + (i % 5) * 0x2000);
            for (TestSegmentDisplay *d : {cached.get(), uncached.get()}) {
                d->SetText(text);
                d->Design()->SetBrightColor(bright);
            }
            const QImage image = render(*cached);
            QVERIFY2(cache->Bytes() <= budget, qPrintable(QString::number(cache->Bytes())));
            if (i % 10 == 0)
                QCOMPARE(image, render(*uncached));
        }
        QVERIFY(cache->Count() > 0);
        // A smaller budget lets images go at once.
        cache->SetBudget(budget / 2);
        QVERIFY(cache->Bytes() <= budget / 2);
    }
}

// A display of 10000 x 10000 pixels painted through a small region keeps
// images only of what the region shows.
void tst_SegmentCache::hugeDisplayThroughSmallRegion()
{
    for (qreal dpr : {1.0, 2.0}) {
        TestSegmentDisplay display;
        display.resize(10000, 10000);
        display.SetModules(QStringLiteral("8.8.:8"));
        display.SetText("1.2.:3");
        display.Design()->SetInnerGlow(true);
        const QRect region(5000, 4000, 120, 80);
        QImage image(region.size() * dpr, QImage::Format_RGB32);
        image.setDevicePixelRatio(dpr);
        display.render(&image, QPoint(), QRegion(region));
        const qsizetype regionBytes = qsizetype(region.width() * dpr) * qsizetype(region.height() * dpr) * 4;
        TModuleImageCache *cache = display.ImageCache();
        QVERIFY(cache->Count() > 0);
        QVERIFY2(cache->Bytes() <= regionBytes + cache->Count() * 1024, qPrintable(QString::number(cache->Bytes())));
        for (const auto &type : display.ModuleTypes())
            if (auto *bitmapType = dynamic_cast<TBitmapModuleType *>(type.get()))
                QVERIFY(bitmapType->Bitmap().Image().sizeInBytes() <= 2 * regionBytes);
    }
}

// The canvas of the whole display: begun by a paint of all of it, not of a
// part; it holds what the display shows, and a paint of a part afterwards
// copies from it what an uncached paint of that part shows. It is kept only
// at whole-number pixel ratios and within a quarter of the budget.
void tst_SegmentCache::canvasBegunByWholePaints()
{
    auto cached = makeDisplay(TModuleImageCache::DefaultBudget);
    auto uncached = makeDisplay(0);
    TModuleImageCache *cache = cached->ImageCache();
    const QRect part(60, 8, 50, 20);
    QCOMPARE(render(*cached, 1.0, part), render(*uncached, 1.0, part));
    QCOMPARE(cache->CanvasBytes(), 0);

    for (qreal dpr : {1.0, 2.0}) {
        const QImage whole = render(*cached, dpr);
        QCOMPARE(whole, render(*uncached, dpr));
        QVERIFY(cache->CanvasBytes() >= qsizetype(whole.sizeInBytes()));
        QCOMPARE(cache->CanvasImage(), whole);
        QVERIFY(cache->Bytes() <= cache->Budget());
        // A part after the whole comes from the canvas, also after a change.
        QCOMPARE(render(*cached, dpr, part), render(*uncached, dpr, part));
        for (TestSegmentDisplay *d : {cached.get(), uncached.get()})
            d->SetText("1.A-:?x9.?");
        QCOMPARE(render(*cached, dpr, part), render(*uncached, dpr, part));
        QCOMPARE(render(*cached, dpr), render(*uncached, dpr));
        QCOMPARE(cache->CanvasImage(), render(*uncached, dpr));
    }

    QCOMPARE(render(*cached, 1.5), render(*uncached, 1.5));
    QCOMPARE(cache->CanvasBytes(), 0);
    QCOMPARE(uncached->ImageCache()->CanvasBytes(), 0);

    // Within a quarter of the budget, or not at all.
    render(*cached);
    const qsizetype canvas = cache->CanvasBytes();
    QVERIFY(canvas > 0);
    cache->SetBudget(4 * canvas - 1);
    QCOMPARE(cache->CanvasBytes(), 0);
    QVERIFY(cache->Bytes() <= cache->Budget());
    QCOMPARE(render(*cached), render(*uncached));
    QCOMPARE(cache->CanvasBytes(), 0);
    cache->SetBudget(4 * canvas);
    QCOMPARE(render(*cached), render(*uncached));
    QCOMPARE(cache->CanvasBytes(), canvas);
    QVERIFY(cache->Bytes() <= cache->Budget());
    cache->Clear();
    QCOMPARE(cache->CanvasBytes(), 0);
    QCOMPARE(cache->Bytes(), 0);
}

void tst_SegmentCache::canvasPaintsChangedModules_data()
{
    QTest::addColumn<float>("gapRatio");
    QTest::addColumn<qreal>("dpr");
    // Apart, touching, and overlapping their neighbours (a module paints
    // over the one to its right).
    for (float gap : {0.15f, 0.0f, -0.2f, -0.45f})
        for (qreal dpr : {1.0, 2.0})
            QTest::addRow("gap %g@%g", double(gap), dpr) << gap << dpr;
}

// One module after another changes, the leftmost, the rightmost and those
// between, alone and together: each paint equals an uncached one.
void tst_SegmentCache::canvasPaintsChangedModules()
{
    QFETCH(float, gapRatio);
    QFETCH(qreal, dpr);
    auto cached = makeDisplay(TModuleImageCache::DefaultBudget);
    auto uncached = makeDisplay(0);
    const QByteArray texts[] = {"1.A-:?x4.?", "7.A-:?x4.?", "7.A-:?x4.3",  "7.A-:?x5.3", "7.A-:8x5.3", "7.A-:8x5.3",
                                "7.b-:8x5.3", "1.A-:?x4.?", "8.8.8:8_8.8", "  ",         "1.A-:?x4.?"};
    for (TestSegmentDisplay *d : {cached.get(), uncached.get()})
        d->SetGapRatio(gapRatio);
    for (const QByteArray &text : texts) {
        for (TestSegmentDisplay *d : {cached.get(), uncached.get()})
            d->SetText(text);
        QCOMPARE(render(*cached, dpr), render(*uncached, dpr));
        QVERIFY(cached->ImageCache()->CanvasBytes() > 0);
    }
}

// A handler of OnDrawSegments changes the design and the next paint comes
// after it is changed back: the canvas, painted in part with the other
// design, does not serve that paint.
void tst_SegmentCache::canvasForgetsChangesWhilePainting()
{
    TestSegmentDisplay cached;
    TestSegmentDisplay uncached;
    uncached.ImageCache()->SetBudget(0);
    bool change = false;
    for (TestSegmentDisplay *display : {&cached, &uncached})
        changeDesignWhilePainting(*display, change);
    const TGraphicsColor bright = cached.Design()->BrightColor();
    const QImage plain = render(uncached);
    render(cached);
    change = true;
    const QImage mixed = render(cached);
    QVERIFY(mixed != plain);
    change = false;
    cached.Design()->SetBrightColor(bright);
    QCOMPARE(render(cached), plain);
}

// A handler of OnDrawSegments renders the display at another pixel ratio
// while it paints: the paints after it show what uncached ones show.
void tst_SegmentCache::paintInsideAPaint()
{
    auto cached = makeDisplay(TModuleImageCache::DefaultBudget);
    auto uncached = makeDisplay(0);
    const QImage plain = render(*uncached);
    const QImage sharp = render(*uncached, 2.0);
    for (qreal inner : {2.0, 1.0}) {
        render(*cached);
        render(*cached, 2.0);
        int nested = 0;
        const QMetaObject::Connection connection =
            QObject::connect(cached.get(), &TSegmentDisplay::OnDrawSegments, cached.get(),
                             [&nested, inner](TSegmentDisplay *sender, int, TSegments &) {
                                 if (nested++ == 0)
                                     render(static_cast<TestSegmentDisplay &>(*sender), inner);
                             });
        render(*cached);
        QObject::disconnect(connection);
        QVERIFY(nested > 1);
        QCOMPARE(render(*cached, 2.0), sharp);
        QCOMPARE(render(*cached), plain);
    }
}

void tst_SegmentCache::layoutFollowsEveryChange_data()
{
    pixelsEqualUncached_data();
}

// The layout is kept from paint to paint: after a change a painted display
// shows what a new display with the same settings shows.
void tst_SegmentCache::layoutFollowsEveryChange()
{
    QFETCH(Change, change);
    QFETCH(qreal, dpr);
    for (qsizetype budget : {TModuleImageCache::DefaultBudget, qsizetype(0)}) {
        auto painted = makeDisplay(budget);
        const QImage before = render(*painted, dpr);
        change(*painted);
        auto fresh = makeDisplay(budget);
        change(*fresh);
        const QImage after = render(*fresh, dpr);
        QVERIFY(after != before);
        QCOMPARE(render(*painted, dpr), after);
    }
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    tst_SegmentCache test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_segmentcache.moc"
