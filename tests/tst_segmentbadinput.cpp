// No value a caller can pass may crash, hang or exhaust memory: extreme
// ratios, paddings and gaps, huge strings, degenerate sizes, handlers that
// change the display while it paints, and long random sequences of all that.

#include "controls/SegmentDisplay.h"

#include <QRandomGenerator>
#include <QtTest>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
const float kExtremes[] = {kNaN, kInf, -kInf, 1e30f, -1e30f, 0.0f, 1e-30f, -1e-30f, 1e-45f, 3.4e38f};

// Paints the display into an image of at most 300 x 200 pixels (the part at
// the top left), as a window of that size would show it.
QImage paint(TSegmentDisplay &display)
{
    const QSize size = display.size().boundedTo(QSize(300, 200));
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    display.render(&image, QPoint(), QRegion(0, 0, size.width(), size.height()));
    return image;
}

// The largest pixel buffer any module type holds after a paint.
qsizetype largestBitmap(const TSegmentDisplay &display)
{
    qsizetype largest = 0;
    for (const auto &type : display.ModuleTypes())
        if (auto *bitmapType = dynamic_cast<TBitmapModuleType *>(type.get()))
            largest = std::max(largest, bitmapType->Bitmap().Image().sizeInBytes());
    return largest;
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
    for (const char *name : {"ModuleRatio", "SegmentRatio", "TiltRatio", "SlitRatio", "EdgeRatio", "GapRatio"})
        for (float v : kExtremes)
            QTest::addRow("%s %g", name, double(v)) << QByteArray(name) << v;
}

void tst_SegmentBadInput::extremeRatios()
{
    QFETCH(QByteArray, property);
    QFETCH(float, value);
    for (int style : {int(ssClassic), int(ssBlock), int(ss80th)}) {
        TSegmentDisplay display;
        display.resize(300, 100);
        display.SetModules(QStringLiteral("8.8:8_8"));
        display.SetText("1.2:3 ?");
        display.Design()->SetStyle(TSegmentStyle(style));
        display.Design()->SetInnerGlow(true);
        connect(&display, &TSegmentDisplay::OnDrawSegments, this,
                [](TSegmentDisplay *, int, TSegments &s) { s = {SegA, SegD}; });
        QObject *target = property == "GapRatio" ? static_cast<QObject *>(&display) : display.Design();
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
    const int paddings[] = {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), -1000000, -60, 24, 25};
    for (int padding : paddings)
        for (float gap : {0.0f, 1e30f, -1e30f, 1000.0f, -1000.0f})
            QTest::addRow("padding %d gap %g", padding, double(gap)) << padding << gap;
}

void tst_SegmentBadInput::extremePaddingAndGap()
{
    QFETCH(int, padding);
    QFETCH(float, gapRatio);
    for (int alignment : {int(taLeftJustify), int(taRightJustify), int(taCenter)}) {
        TSegmentDisplay display;
        display.SetModules(QStringLiteral("88:88.8_8"));
        display.SetText("12:34.5 6");
        display.SetAlignment(TAlignment(alignment));
        display.SetPadding(padding);
        display.SetGapRatio(gapRatio);
        paint(display);
        for (const TModule &m : display.ModuleList()) {
            QVERIFY(m.Rect.Left >= -(1 << 29) && m.Rect.Right <= (1 << 29));
            QVERIFY(m.Rect.Top >= -(1 << 29) && m.Rect.Bottom <= (1 << 29));
        }
        QVERIFY(largestBitmap(display) <= qsizetype(124) * 48 * 4);
        QVERIFY(display.sizeHint().isValid());
    }
}

// A tiny module ratio makes modules far wider than the display; only what
// can be seen of them is ever allocated and drawn.
void tst_SegmentBadInput::hugeModuleStaysWithinWhatIsSeen()
{
    TSegmentDisplay display;
    display.resize(200, 80);
    display.Design()->SetModuleRatio(1e-6f);
    display.SetAlignment(taCenter);
    display.SetText("8.8.8.8.");
    const QImage image = paint(display);
    QVERIFY(display.ModuleList().first().Rect.Width() > 1000000);
    QVERIFY(largestBitmap(display) <= qsizetype(200) * 80 * 4);
    // The visible part is still drawn: the display is not all background.
    bool drawn = false;
    for (int x = 0; x < image.width() && !drawn; ++x)
        drawn = image.pixel(x, 40) != qRgb(0, 0, 0);
    QVERIFY(drawn);
}

void tst_SegmentBadInput::longStrings()
{
    TSegmentDisplay display;
    display.resize(400, 60);
    int asked = 0;
    connect(&display, &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *, int, TSegments &) { ++asked; });

    const QString modules = QString(100000, u'8') + QStringLiteral("8.:_").repeated(25000);
    display.SetModules(modules);
    QCOMPARE(display.ModuleList().size(), 100000 + 3 * 25000);
    QCOMPARE(display.Modules(), modules);
    display.SetText(QByteArray(100000, '?'));
    paint(display);
    QVERIFY(asked > 0);

    display.SetModules(QStringLiteral("8.8.8.8."));
    display.SetText(QByteArray(100000, '.'));
    paint(display);
    display.SetText(QByteArray(100000, '\xFF'));
    paint(display);
    display.SetModules(QString(100000, u'x'));
    QVERIFY(display.ModuleList().isEmpty());
    paint(display);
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
    TSegmentDisplay display;
    display.resize(size);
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
    TSegmentDisplay display;
    display.resize(300, 60);
    display.SetModules(QStringLiteral("8.8.8.8.8.8."));
    display.SetText("?.?.??");
    int round = 0;
    connect(&display, &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *d, int, TSegments &s) {
        s = {SegG};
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
            d->Design()->SetStyle(ss80th);
            break;
        }
    });
    for (int i = 0; i < 20; ++i)
        paint(display);
    QVERIFY(round > 0);
}

void tst_SegmentBadInput::randomSequences()
{
    QRandomGenerator random(20261215);
    const QString codes[] = {"8", "8.", ":", "_", "x", " ", "8:", "."};
    const char texts[] = "0123456789ABCDEF-?.,: xb\x01\xFF";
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
        TSegmentDisplay display;
        connect(&display, &TSegmentDisplay::OnDrawSegments, this, [&](TSegmentDisplay *, int index, TSegments &s) {
            s = TSegments::FromMask(std::uint32_t(index) * 37u);
        });
        TDesign *d = display.Design();
        for (int step = 0; step < 400; ++step) {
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
                display.SetPadding(random.bounded(2) ? random.bounded(-50, 50) : int(random.generate()));
                break;
            case 3:
                display.SetGapRatio(pickFloat());
                break;
            case 4:
                display.SetAlignment(TAlignment(random.bounded(3)));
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
                d->SetDarkColor(random.bounded(2) ? d->BrightColor() : random.generate());
                d->SetBackgroundColor(random.generate());
                break;
            case 11:
                display.resize(random.bounded(0, 400), random.bounded(0, 200));
                break;
            case 12: {
                TDesign other;
                other.SetModuleRatio(pickFloat());
                other.SetTiltRatio(pickFloat());
                display.SetDesign(&other);
                break;
            }
            default:
                paint(display);
                break;
            }
        }
        paint(display);
    }
}

QTEST_MAIN(tst_SegmentBadInput)
#include "tst_segmentbadinput.moc"
