// No value a caller can pass may crash, hang or exhaust memory: extreme
// ratios, paddings and gaps, huge strings, degenerate sizes, handlers that
// change the display while it paints, and long random sequences of all that.

#include "tests/FuzzPosition.h"
#include "tests/TestSegmentDisplay.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>
#include <limits>

namespace {

// The values most likely to upset float arithmetic: NaN, both infinities, magnitudes near the
// float limits, zero, tiny values of both signs, 1e-45f (about the smallest subnormal float) and
// 3.4e38f (close to the float maximum).
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kExtremes[] = {kNaN, kInf, -kInf, 1e30f, -1e30f, 0.0f, 1e-30f, -1e-30f, 1e-45f, 3.4e38f};

// Paints the display into an image of at most 300 x 200 pixels (the part at
// the top left), as a window of that size would show it.
QImage paint(TestSegmentDisplay &display)
{
    // Only the top-left 300 x 200 at most is painted, so a 10000 x 10000 display costs no more
    // than a small one.
    const QSize size = display.size().boundedTo(QSize(300, 200));
    // A 0 x 0 display would give a null image that cannot be rendered into, so the image is never
    // smaller than 1 x 1; the region still keeps the empty size, so nothing is painted then.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Magenta marks pixels the display left unpainted; checkPaint compares off-module probes with
    // the background, so any leftover magenta fails there.
    image.fill(Qt::magenta);
    display.render(&image, QPoint(), QRegion(0, 0, size.width(), size.height()));
    return image;
}

// The largest pixel buffer any module type holds after a paint.
qsizetype largestBitmap(const TestSegmentDisplay &display)
{
    // Only module types that are bitmap types hold pixels; for any other type the dynamic_cast
    // gives null and adds nothing.
    qsizetype largest = 0;
    for (const auto &type : display.ModuleTypes())
        if (auto *bitmapType = dynamic_cast<TBitmapModuleType *>(type.get()))
            largest = std::max(largest, bitmapType->Bitmap().Image().sizeInBytes());
    return largest;
}

// What holds whatever was set: Modules reads back as module codes only, and
// the design kept no value its setters refuse.
void checkProperties(const TestSegmentDisplay &display)
{
    // Only "8.", "8", ":" and "_" may follow one another; the empty string also matches, so a
    // display without modules passes.
    static const QRegularExpression codes(QStringLiteral("^(8\\.|8|:|_)*$"));
    QVERIFY2(codes.match(display.Modules()).hasMatch(), qPrintable(display.Modules()));
    const TDesign *d = display.Design();
    // Written negated, these let a NaN ratio pass; they refuse only a kept ratio at or below zero,
    // or below zero for slit and edge.
    QVERIFY(!(d->ModuleRatio() <= 0.0f));
    QVERIFY(!(d->SegmentRatio() <= 0.0f));
    QVERIFY(!(d->SlitRatio() < 0.0f));
    QVERIFY(!(d->EdgeRatio() < 0.0f));
}

// What holds after any paint: the module types hold pixels only for what was
// painted, and the display covered all of it, with its background wherever
// no module stands.
void checkPaint(TestSegmentDisplay &display)
{
    const QImage image = paint(display);
    // For RGB32 the bound is 300 * 200 * 4 = 240000 bytes, the painted area at most.
    QVERIFY(largestBitmap(display) <= qsizetype(300) * 200 * 4);
    // With an empty size, the image is the 1 x 1 magenta placeholder, so there is nothing to
    // compare.
    if (display.size().isEmpty())
        return;
    // The OR sets the alpha byte of the read pixel, so it compares with the opaque background
    // pixel whatever alpha the image reports.
    const QRgb background = DisplayControls::ColorToOpaquePixel(display.Design()->BackgroundColor());
    // The four corners and the centre of the painted image.
    const QPoint probes[] = {{0, 0},
                             {image.width() - 1, 0},
                             {0, image.height() - 1},
                             {image.width() - 1, image.height() - 1},
                             {image.width() / 2, image.height() / 2}};
    const QList<TModule> modules = display.ModuleList();
    for (QPoint p : probes) {
        // Compared with <, RightEdge and BottomEdge are treated as the first coordinates past the
        // rect.
        const bool onModule = std::any_of(modules.begin(), modules.end(), [p](const TModule &m) {
            return p.x() >= m.Rect.left() && p.x() < RightEdge(m.Rect) && p.y() >= m.Rect.top() &&
                p.y() < BottomEdge(m.Rect);
        });
        // A probe on a module may show any lit or dark segment colour, so only probes off every
        // module are held to the background.
        if (!onModule)
            QCOMPARE(image.pixel(p) | 0xFF000000, background);
    }
}

} // namespace

class tst_SegmentBadInput : public QObject
{
    Q_OBJECT

private slots:
    void extremeRatios_data();
    void extremeRatios();
    void extremePaddingAndGap_data();
    void extremePaddingAndGap();
    void hugeModuleStaysWithinWhatIsSeen();
    void longStrings();
    void degenerateSizes_data();
    void degenerateSizes();
    void handlerChangesDisplayWhilePainting();
    void randomSequences();
};

void tst_SegmentBadInput::extremeRatios_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<float>("value");
    // Six properties times ten extreme values give 60 rows, each painted in all three styles.
    for (const char *name : {"ModuleRatio", "SegmentRatio", "TiltRatio", "SlitRatio", "EdgeRatio", "GapRatio"})
        for (float v : kExtremes)
            QTest::addRow("%s %g", name, double(v)) << QByteArray(name) << v;
}

void tst_SegmentBadInput::extremeRatios()
{
    QFETCH(QByteArray, property);
    QFETCH(float, value);
    for (int style : {int(TDesign::ssClassic), int(TDesign::ssBlock), int(TDesign::ss80th)}) {
        TestSegmentDisplay display;
        display.resize(300, 100);
        display.SetModules(QStringLiteral("8.8:8_8"));
        display.SetText("1.2:3 ?");
        display.Design()->SetStyle(TSegmentStyle(style));
        display.Design()->SetInnerGlow(true);
        // Every module is forced to draw segments A and D, so segment drawing runs whatever the
        // text shows.
        connect(&display, &TSegmentDisplay::OnDrawSegments, this, [](TSegmentDisplay *, int, TSegments &s) {
            s = {TSegments::SegA, TSegments::SegD};
        });
        // GapRatio is set on the display; the other ratios are set on its design.
        QObject *target = property == "GapRatio" ? static_cast<QObject *>(&display) : display.Design();
        // setProperty returns true only for a declared property, so a misspelt name fails here
        // instead of silently making a dynamic property.
        QVERIFY(target->setProperty(property, value));
        const QImage image = paint(display);
        QCOMPARE(image.size(), QSize(300, 100));
        QVERIFY(largestBitmap(display) <= qsizetype(300) * 100 * 4);
    }
}

void tst_SegmentBadInput::extremePaddingAndGap_data()
{
    QTest::addColumn<int>("padding");
    QTest::addColumn<float>("gapRatio");
    // Both int limits and a large negative padding, each crossed with five gap ratios: 30 rows,
    // each run with three alignments.
    const int paddings[] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1000000, -60, 24, 25};
    for (int padding : paddings)
        for (float gap : {0.0f, 1e30f, -1e30f, 1000.0f, -1000.0f})
            QTest::addRow("padding %d gap %g", padding, double(gap)) << padding << gap;
}

void tst_SegmentBadInput::extremePaddingAndGap()
{
    QFETCH(int, padding);
    QFETCH(float, gapRatio);
    for (int alignment :
         {int(TSegmentDisplay::taLeftJustify), int(TSegmentDisplay::taRightJustify), int(TSegmentDisplay::taCenter)}) {
        TestSegmentDisplay display;
        // The display keeps its default size; paint clips it to 300 x 200 at most.
        display.SetModules(QStringLiteral("88:88.8_8"));
        display.SetText("12:34.5 6");
        display.SetAlignment(TSegmentDisplay::TAlignment(alignment));
        display.SetPadding(padding);
        display.SetGapRatio(gapRatio);
        paint(display);
        for (const TModule &m : display.ModuleList()) {
            // Whatever padding and gap push them to, module rects must stay within plus or minus
            // 2^29 (536870912).
            QVERIFY(m.Rect.left() >= -(1 << 29) && RightEdge(m.Rect) <= (1 << 29));
            QVERIFY(m.Rect.top() >= -(1 << 29) && BottomEdge(m.Rect) <= (1 << 29));
        }
        // 124 * 48 * 4 = 23808 bytes.
        QVERIFY(largestBitmap(display) <= qsizetype(124) * 48 * 4);
        // Even with int-limit padding, the size hint keeps a width and height that are not
        // negative.
        QVERIFY(display.sizeHint().isValid());
    }
}

// A tiny module ratio makes modules far wider than the display; only what
// can be seen of them is ever allocated and drawn.
void tst_SegmentBadInput::hugeModuleStaysWithinWhatIsSeen()
{
    TestSegmentDisplay display;
    display.resize(200, 80);
    display.Design()->SetModuleRatio(1e-6f);
    display.SetAlignment(TSegmentDisplay::taCenter);
    display.SetText("8.8.8.8.");
    const QImage image = paint(display);
    // The first module is more than a million pixels wide in a 200-pixel window.
    QVERIFY(display.ModuleList().first().Rect.width() > 1000000);
    // 200 * 80 * 4 = 64000 bytes: the bitmap holds only the visible area, never the whole module.
    QVERIFY(largestBitmap(display) <= qsizetype(200) * 80 * 4);
    // The visible part is still drawn: the display is not all background.
    bool drawn = false;
    // Row 40 is the vertical middle of the 80-pixel display; any pixel other than the black
    // background counts as drawn.
    for (int x = 0; x < image.width() && !drawn; ++x)
        drawn = image.pixel(x, 40) != qRgb(0, 0, 0);
    QVERIFY(drawn);
}

void tst_SegmentBadInput::longStrings()
{
    TestSegmentDisplay display;
    display.resize(400, 60);
    int asked = 0;
    connect(&display, &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *, int, TSegments &) { ++asked; });

    // 100000 single "8" modules plus 25000 repeats of "8.:_", each giving three modules ("8.",
    // ":", "_"): 175000 modules in all.
    const QString modules = QString(100000, u'8') + QStringLiteral("8.:_").repeated(25000);
    display.SetModules(modules);
    QCOMPARE(display.ModuleList().size(), 100000 + 3 * 25000);
    // The module string reads back exactly as it was set.
    QCOMPARE(display.Modules(), modules);
    display.SetText(QByteArray(100000, '?'));
    paint(display);
    QVERIFY(asked > 0);

    // Only the characters that fit count. A hundred thousand points show
    // as the last eight do: every module lights its point and takes the next
    // point for its digit, which shows nothing for it.
    display.SetModules(QStringLiteral("8.8.8.8."));
    display.SetText(QByteArray(100000, '.'));
    const QImage points = paint(display);
    display.SetText(QByteArray(8, '.'));
    QCOMPARE(paint(display), points);
    // Characters no module can show: empty digits with unlit points.
    display.SetText(QByteArray(100000, '\xFF'));
    const QImage unknown = paint(display);
    display.SetText(QByteArray(4, '\xFF'));
    QCOMPARE(paint(display), unknown);
    // Lit points against unlit points: the two images must differ.
    QVERIFY(unknown != points);
    // No module at all: the background only.
    display.SetModules(QString(100000, u'x'));
    QVERIFY(display.ModuleList().isEmpty());
    const QImage none = paint(display);
    // Every pixel must be black, the background a default display paints.
    for (int y = 0; y < none.height(); ++y)
        for (int x = 0; x < none.width(); ++x)
            QCOMPARE(none.pixel(x, y), qRgb(0, 0, 0));
}

void tst_SegmentBadInput::degenerateSizes_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("0 x 0") << QSize(0, 0);
    QTest::newRow("1 x 1") << QSize(1, 1);
    QTest::newRow("10000 x 10000") << QSize(10000, 10000);
    QTest::newRow("10000 x 1") << QSize(10000, 1);
    QTest::newRow("1 x 10000") << QSize(1, 10000);
}

void tst_SegmentBadInput::degenerateSizes()
{
    QFETCH(QSize, size);
    TestSegmentDisplay display;
    display.resize(size);
    // Even extreme sizes are taken as given.
    QCOMPARE(display.size(), size);
    display.SetModules(QStringLiteral("88:88:88.888"));
    display.SetText("12:34:56.789");
    display.Design()->SetInnerGlow(true);
    paint(display);
    // Only the painted part (at most 300 x 200) is ever held in pixels.
    QVERIFY(largestBitmap(display) <= qsizetype(300) * 200 * 4);
}

void tst_SegmentBadInput::handlerChangesDisplayWhilePainting()
{
    TestSegmentDisplay display;
    display.resize(300, 60);
    display.SetModules(QStringLiteral("8.8.8.8.8.8."));
    display.SetText("?.?.??");
    int round = 0;
    connect(&display, &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *d, int, TSegments &s) {
        s = {TSegments::SegG};
        // round cycles through four kinds of change on successive segment requests, some of them
        // during one paint.
        switch (round++ % 4) {
        case 0:
            d->SetModules(QStringLiteral("8"));
            break;
        case 1:
            d->SetText("");
            break;
        case 2:
            d->SetModules(QString(50, u'8'));
            d->SetText("??????");
            break;
        default:
            d->Design()->SetModuleRatio(0.3f);
            d->Design()->SetStyle(TDesign::ss80th);
            break;
        }
    });
    for (int i = 0; i < 20; ++i)
        paint(display);
    QVERIFY(round > 0);
    // Whatever the handler changed while the display painted, the display is
    // left as a display with the same settings that never saw a handler: it
    // paints the same.
    disconnect(&display, &TSegmentDisplay::OnDrawSegments, this, nullptr);
    TestSegmentDisplay fresh;
    fresh.resize(display.size());
    fresh.SetModules(display.Modules());
    fresh.SetText(display.Text());
    fresh.SetDesign(display.Design());
    // IsEqual confirms the fresh display took the same design settings.
    QVERIFY(fresh.Design()->IsEqual(*display.Design()));
    const int rounds = round;
    QCOMPARE(paint(display), paint(fresh));
    // round is unchanged, showing no handler ran during the comparison paints.
    QCOMPARE(round, rounds);
}

void tst_SegmentBadInput::randomSequences()
{
    TFuzzPosition position(20261215);
    // The generator is seeded from the position, so the same position replays the same sequence of
    // steps.
    QRandomGenerator random(position.Seed());
    const QString codes[] = {"8", "8.", ":", "_", "x", " ", "8:", "."};
    // sizeof(texts) - 1 leaves out the terminating null; \x01 and \xFF are characters no module
    // shows.
    const char texts[] = "0123456789ABCDEF-?.,: xb\x01\xFF";
    // Picks one of four ranges: an extreme value, [0, 4), [-1, 1) or [-50, 50).
    auto pickFloat = [&]() -> float {
        switch (random.bounded(4)) {
        case 0:
            return kExtremes[random.bounded(int(std::size(kExtremes)))];
        case 1:
            return float(random.bounded(4.0));
        case 2:
            return float(random.bounded(2.0) - 1.0);
        default:
            return float(random.bounded(100.0) - 50.0);
        }
    };

    for (int run = 0; run < 6; ++run) {
        TestSegmentDisplay display;
        connect(&display, &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *, int index, TSegments &s) {
            s = TSegments::FromMask(std::uint32_t(index) * 37u);
        });
        TDesign *d = display.Design();
        for (int step = 0; step < 400; ++step) {
            // When the position refuses this run and step, the whole test ends here.
            if (!position.At(run, step))
                return;
            // Cases 0 to 12 change one group of settings; 13 paints and checks, so about one step
            // in 14 paints.
            switch (random.bounded(14)) {
            case 0: {
                QString m;
                for (int i = random.bounded(12); i > 0; --i)
                    m += codes[random.bounded(int(std::size(codes)))];
                display.SetModules(m);
                break;
            }
            case 1: {
                QByteArray t;
                for (int i = random.bounded(16); i > 0; --i)
                    t += texts[random.bounded(int(sizeof(texts) - 1))];
                display.SetText(t);
                break;
            }
            case 2:
                // Half the time a small padding in [-50, 50), otherwise any int, limits included.
                display.SetPadding(random.bounded(2) ? random.bounded(-50, 50) : int(random.generate()));
                break;
            case 3:
                display.SetGapRatio(pickFloat());
                break;
            case 4:
                display.SetAlignment(TSegmentDisplay::TAlignment(random.bounded(3)));
                break;
            case 5:
                d->SetModuleRatio(pickFloat());
                break;
            case 6:
                d->SetSegmentRatio(pickFloat());
                break;
            case 7:
                d->SetTiltRatio(pickFloat());
                break;
            case 8:
                d->SetSlitRatio(pickFloat());
                d->SetEdgeRatio(pickFloat());
                break;
            case 9:
                d->SetStyle(TSegmentStyle(random.bounded(3)));
                d->SetInnerGlow(random.bounded(2));
                d->SetDarkVisible(random.bounded(2));
                break;
            case 10:
                d->SetBrightColor(random.generate());
                // Half the time the dark colour equals the bright one.
                d->SetDarkColor(random.bounded(2) ? d->BrightColor() : random.generate());
                d->SetBackgroundColor(random.generate());
                break;
            case 11:
                // Width 0 to 399 and height 0 to 199, so empty sizes occur.
                display.resize(random.bounded(0, 400), random.bounded(0, 200));
                break;
            case 12: {
                // other is destroyed at the end of this case, so later steps paint without it.
                TDesign other;
                other.SetModuleRatio(pickFloat());
                other.SetTiltRatio(pickFloat());
                display.SetDesign(&other);
                break;
            }
            default:
                checkPaint(display);
                break;
            }
            // Checked after every step, including those that only painted.
            checkProperties(display);
        }
        if (!position.At(run, 400))
            return;
        // A last paint and check after all 400 steps of a run.
        checkPaint(display);
    }
}

QTEST_MAIN(tst_SegmentBadInput)
#include "tst_segmentbadinput.moc"
