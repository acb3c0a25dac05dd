// Every pixel of the LED meter, pinned by reference images: both
// orientations and styles, the three colour schemes, partly lit bars,
// negative gaps, segments as long as the bars are wide, a disabled meter,
// held peaks and latched clip indicators, and screens of device pixel ratio 1
// and 2.

#include "controls/LedMeter.h"
#include "tests/ReferenceImage.h"
#include "tests/ScreenGrab.h"
#include <QApplication>

#include <QtTest>
#include <limits>

namespace {

// What the meter's parent shows in the gaps and margins: the meter paints
// only its segments.
const QColor kParent(0xE0, 0xE0, 0xE0);

struct LedCase
{
    QSize size{20, 100};
    TOrientation orientation = TLedMeter::loVertical;
    TStyle style = TLedMeter::lsNormal;
    int scheme = 1;
    QList<float> levels{0.5f};
    int segmentSize = 8;
    int gap = 2;
    float minLevel = 0.0f;
    bool enabled = true;
    qreal ratio = 1.0;
    // Peaks held until reset, from the levels `peaks` written before `levels`.
    bool peakHold = false;
    QList<float> peaks{};
    float clipLevel = std::numeric_limits<float>::quiet_NaN();
};

} // namespace

Q_DECLARE_METATYPE(LedCase)

namespace {

using Cases = QList<std::pair<QString, LedCase>>;

Cases cases()
{
    Cases cases;
    auto add = [&cases](const QString &name, const LedCase &c) { cases.append({name, c}); };
    add(QStringLiteral("vertical"), {});
    add(QStringLiteral("horizontal"), {.size = {100, 20}, .orientation = TLedMeter::loHorizontal, .levels = {0.7f}});
    add(QStringLiteral("vertical-bidirectional"), {.style = TLedMeter::lsBiDirectional, .levels = {-0.5f}});
    add(QStringLiteral("horizontal-bidirectional"),
        {.size = {100, 20},
         .orientation = TLedMeter::loHorizontal,
         .style = TLedMeter::lsBiDirectional,
         .levels = {0.6f}});
    // Four bars at rest, a third, two thirds and full scale.
    for (int scheme : {0, 1, 2}) {
        add(QStringLiteral("scheme%1").arg(scheme),
            {.size = {46, 100}, .scheme = scheme, .levels = {0.0f, 0.34f, 0.67f, 1.0f}, .segmentSize = 4, .gap = 1});
    }
    add(QStringLiteral("bidirectional-bars"),
        {.size = {46, 100},
         .style = TLedMeter::lsBiDirectional,
         .scheme = 2,
         .levels = {-1.0f, -0.3f, 0.3f, 1.0f},
         .segmentSize = 4,
         .gap = 1});
    add(QStringLiteral("minimum-level"), {.size = {30, 100}, .levels = {0.0f, 0.6f}, .minLevel = 0.5f});
    // Neighbouring segments and bars overlap by two pixels.
    add(QStringLiteral("negative-gap"), {.size = {30, 100}, .levels = {0.3f, 0.8f}, .gap = -2});
    // Every segment is as long as its bar is wide: square segments.
    add(QStringLiteral("segment-size-0"), {.size = {42, 100}, .levels = {0.4f, 0.9f}, .segmentSize = 0});
    add(QStringLiteral("horizontal-segment-size-0"),
        {.size = {100, 30}, .orientation = TLedMeter::loHorizontal, .levels = {0.4f, 0.9f}, .segmentSize = 0});
    add(QStringLiteral("disabled"), {.levels = {0.8f}, .enabled = false});
    // A screen of ratio 2 shows every pixel as two by two.
    add(QStringLiteral("vertical"), {.ratio = 2.0});
    add(QStringLiteral("horizontal-bidirectional"),
        {.size = {100, 20},
         .orientation = TLedMeter::loHorizontal,
         .style = TLedMeter::lsBiDirectional,
         .levels = {0.6f},
         .ratio = 2.0});
    add(QStringLiteral("scheme2"),
        {.size = {46, 100},
         .scheme = 2,
         .levels = {0.0f, 0.34f, 0.67f, 1.0f},
         .segmentSize = 4,
         .gap = 1,
         .ratio = 2.0});
    // The top peak lit above a lower level, and a latched clip indicator in
    // the clip colour at the end of the bar.
    add(QStringLiteral("peak"), {.levels = {0.3f}, .peakHold = true, .peaks = {0.75f}});
    add(QStringLiteral("clip"), {.levels = {0.4f}, .peaks = {1.0f}, .clipLevel = 0.9f});
    add(QStringLiteral("horizontal-peak-clip"),
        {.size = {100, 46},
         .orientation = TLedMeter::loHorizontal,
         .scheme = 2,
         .levels = {0.2f, 0.5f, 0.3f, 0.1f},
         .segmentSize = 4,
         .gap = 1,
         .peakHold = true,
         .peaks = {0.6f, 1.0f, 0.8f, 0.95f},
         .clipLevel = 0.9f});
    // Bi-directional: the peak on the side of its level, the indicator at
    // the end of the side that clipped.
    add(QStringLiteral("bidirectional-peak-clip"),
        {.size = {46, 100},
         .style = TLedMeter::lsBiDirectional,
         .levels = {-0.2f, 0.1f, 0.2f, 0.3f},
         .segmentSize = 4,
         .gap = 1,
         .peakHold = true,
         .peaks = {-1.0f, -0.6f, 0.7f, 1.0f},
         .clipLevel = 0.9f});
    add(QStringLiteral("horizontal-bidirectional-peak-clip"),
        {.size = {100, 20},
         .orientation = TLedMeter::loHorizontal,
         .style = TLedMeter::lsBiDirectional,
         .levels = {0.1f},
         .peakHold = true,
         .peaks = {-0.95f},
         .clipLevel = 0.9f});
    return cases;
}

void addRows(const Cases &cases)
{
    QTest::addColumn<LedCase>("c");
    QTest::addColumn<QString>("reference");
    for (const auto &[name, c] : cases) {
        const QString tag = name + ReferenceImage::RatioSuffix(c.ratio);
        QTest::newRow(qPrintable(tag)) << c << QStringLiteral("ledmeter/") + tag;
    }
}

std::unique_ptr<TLedMeter> makeMeter(const LedCase &c)
{
    auto meter = std::make_unique<TLedMeter>();
    meter->SetOrientation(c.orientation);
    meter->resize(c.size);
    meter->SetStyle(c.style);
    meter->LoadColorScheme(c.scheme);
    meter->SetMinLevel(c.minLevel);
    meter->SetSegmentSize(c.segmentSize);
    meter->SetGapSize(c.gap);
    meter->SetBarCount(int(c.levels.size()));
    meter->SetPeakHold(c.peakHold);
    meter->SetPeakHoldTime(0);
    meter->SetClipLevel(c.clipLevel);
    for (int i = 0; i < c.peaks.size(); ++i)
        meter->SetLevels(i, c.peaks[i]);
    for (int i = 0; i < c.levels.size(); ++i)
        meter->SetLevels(i, c.levels[i]);
    meter->setEnabled(c.enabled);
    return meter;
}

} // namespace

class tst_LedMeterReference : public QObject
{
    Q_OBJECT

private slots:
    void onScreen_data() { addRows(cases()); }
    void onScreen();
    void renderedAtRatio2_data();
    void renderedAtRatio2();
};

void tst_LedMeterReference::onScreen()
{
    QFETCH(LedCase, c);
    QFETCH(QString, reference);
    auto meter = makeMeter(c);
    DC_COMPARE_REFERENCE(ScreenGrab::OnScreen(meter.get(), c.ratio, kParent), reference);
}

void tst_LedMeterReference::renderedAtRatio2_data()
{
    Cases atRatio2;
    for (const auto &row : cases()) {
        if (row.second.ratio == 2.0)
            atRatio2.append(row);
    }
    addRows(atRatio2);
}

void tst_LedMeterReference::renderedAtRatio2()
{
    // The meter fills whole pixels of its own coordinates, which any ratio
    // scales exactly: QWidget::render draws what the screen shows.
    QFETCH(LedCase, c);
    QFETCH(QString, reference);
    auto meter = makeMeter(c);
    ReferenceImage::Options render;
    render.Route = QStringLiteral("render");
    render.MayUpdate = false;
    DC_COMPARE_REFERENCE(ScreenGrab::Rendered(meter.get(), c.ratio, kParent), reference, render);
}

int main(int argc, char **argv)
{
    ScreenGrab::UseTestScreens();
    QApplication app(argc, argv);
    tst_LedMeterReference test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ledmeterreference.moc"
