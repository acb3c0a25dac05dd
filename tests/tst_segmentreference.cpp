// Every pixel of the segment display, pinned by reference images: the three
// segment styles at three tilts with and without glow, unlit segments shown
// and hidden, every module kind and character, owner-drawn symbols, colour
// sets, odd sizes, and screens of device pixel ratio 1, 1.5 and 2.

#include "controls/SegmentDisplay.h"
#include "tests/ReferenceImage.h"
#include "tests/ScreenGrab.h"
#include <QApplication>

#include <QtTest>

namespace {

// What the window behind the display shows; the display covers all of it.
const QColor kParent(0xE0, 0xE0, 0xE0);

struct SegmentCase
{
    QString modules = QStringLiteral("8.8.");
    QByteArray text = "8.7";
    QSize size{60, 40};
    TSegmentStyle style = TDesign::ssClassic;
    float tilt = 0.15f;
    bool glow = false;
    bool darkVisible = true;
    float edge = 0.125f;
    float slit = 0.015f;
    int padding = 4;
    TColorSet colors = ColorSets[0];
    // "?" shows segments A, D and G at the last position, B, C, E and F at
    // the one before, and none elsewhere.
    bool drawSegments = false;
    qreal ratio = 1.0;
};

} // namespace

Q_DECLARE_METATYPE(SegmentCase)

namespace {

using Cases = QList<std::pair<QString, SegmentCase>>;

void addRows(const Cases &cases)
{
    QTest::addColumn<SegmentCase>("c");
    QTest::addColumn<QString>("reference");
    for (const auto &[name, c] : cases) {
        const QString tag = name + ReferenceImage::RatioSuffix(c.ratio);
        QTest::newRow(qPrintable(tag)) << c << QStringLiteral("segmentdisplay/") + tag;
    }
}

std::unique_ptr<TSegmentDisplay> makeDisplay(const SegmentCase &c)
{
    auto display = std::make_unique<TSegmentDisplay>();
    display->resize(c.size);
    display->SetModules(c.modules);
    display->SetText(c.text);
    display->SetPadding(c.padding);
    TDesign *d = display->Design();
    d->SetStyle(c.style);
    d->SetTiltRatio(c.tilt);
    d->SetInnerGlow(c.glow);
    d->SetDarkVisible(c.darkVisible);
    d->SetEdgeRatio(c.edge);
    d->SetSlitRatio(c.slit);
    d->SetBackgroundColor(c.colors.BackgroundColor);
    d->SetBrightColor(c.colors.BrightColor);
    d->SetDarkColor(c.colors.DarkColor);
    if (c.drawSegments) {
        QObject::connect(display.get(), &TSegmentDisplay::OnDrawSegments, display.get(),
                         [](TSegmentDisplay *sender, int index, TSegments &segments) {
                             const int fromEnd = int(sender->Text().size()) - index;
                             if (fromEnd == 0)
                                 segments = {TSegments::SegA, TSegments::SegD, TSegments::SegG};
                             else if (fromEnd == 1)
                                 segments = {TSegments::SegB, TSegments::SegC, TSegments::SegE, TSegments::SegF};
                         });
    }
    return display;
}

} // namespace

class tst_SegmentReference : public QObject
{
    Q_OBJECT

    static Cases cases();

private slots:
    void onScreen_data();
    void onScreen();
    void renderedAtRatio2_data();
    void renderedAtRatio2();
};

Cases tst_SegmentReference::cases()
{
    Cases cases;
    auto addRow = [&cases](const QString &name, const SegmentCase &c) { cases.append({name, c}); };

    // "8.7" on two dotted digits: lit segments and a lit point, unlit
    // segments and an unlit point.
    const std::pair<TSegmentStyle, const char *> styles[] = {
        {TDesign::ssClassic, "classic"}, {TDesign::ssBlock, "block"}, {TDesign::ss80th, "80th"}};
    for (const auto &[style, styleName] : styles) {
        for (float tilt : {0.0f, 0.15f, -0.1f}) {
            for (bool glow : {false, true}) {
                addRow(QStringLiteral("%1-tilt%2-%3").arg(styleName).arg(double(tilt)).arg(glow ? "glow" : "flat"),
                       {.style = style, .tilt = tilt, .glow = glow});
            }
        }
    }
    // Large rounded corners, and square ones when the edge ratio is 0.
    addRow(QStringLiteral("80th-edge0.4"),
           {.modules = QStringLiteral("8"),
            .text = "8",
            .size = {48, 64},
            .style = TDesign::ss80th,
            .tilt = 0.0f,
            .edge = 0.4f});
    addRow(QStringLiteral("80th-edge0"),
           {.modules = QStringLiteral("8"),
            .text = "8",
            .size = {48, 64},
            .style = TDesign::ss80th,
            .tilt = 0.0f,
            .edge = 0.0f});
    // Without slits, neighbouring segments touch along the mitres.
    addRow(QStringLiteral("classic-slit0"),
           {.modules = QStringLiteral("8"), .text = "8", .size = {48, 64}, .tilt = 0.0f, .slit = 0.0f});

    addRow(QStringLiteral("dark-visible"), {.modules = QStringLiteral("8.8.8.8."), .text = "12.3", .size = {100, 40}});
    addRow(QStringLiteral("dark-hidden"),
           {.modules = QStringLiteral("8.8.8.8."), .text = "12.3", .size = {100, 40}, .darkVisible = false});

    // Point digit (lit point), digit, colon (lit), spacer (takes the "3"),
    // digit; then all of them blank.
    addRow(QStringLiteral("kinds-lit"), {.modules = QStringLiteral("8.8:_8"), .text = "1.2:34", .size = {110, 40}});
    addRow(QStringLiteral("kinds-blank"), {.modules = QStringLiteral("8.8:_8"), .text = "", .size = {110, 40}});

    // Everything a digit module can show.
    addRow(QStringLiteral("characters"),
           {.modules = QString(18, u'8'), .text = "0123456789ABCDEF- ", .size = {300, 24}});
    addRow(QStringLiteral("characters-glow"),
           {.modules = QString(18, u'8'), .text = "0123456789ABCDEF- ", .size = {300, 24}, .glow = true});
    addRow(QStringLiteral("owner-drawn"),
           {.modules = QStringLiteral("8.88"), .text = "???", .size = {80, 40}, .drawSegments = true});

    addRow(
        QStringLiteral("lcd-colours"),
        {.modules = QStringLiteral("88:88"), .text = "12:34", .size = {100, 40}, .glow = true, .colors = ColorSets[6]});
    addRow(QStringLiteral("negative-blue-colours"),
           {.modules = QStringLiteral("8.8."), .text = "4.2", .colors = ColorSets[7]});

    // Odd sizes: the modules reach past a very narrow display, a very tall
    // one makes huge modules, and one pixel of module height still draws.
    addRow(QStringLiteral("very-narrow"), {.modules = QStringLiteral("8.8.8.8."), .text = "12.3", .size = {12, 40}});
    addRow(QStringLiteral("very-tall"), {.modules = QStringLiteral("8.8"), .text = "1.4", .size = {40, 160}});
    addRow(QStringLiteral("one-pixel-high"),
           {.modules = QStringLiteral("8.8"), .text = "1.8", .size = {40, 1}, .padding = 0});

    // Screens of higher device pixel ratio draw the same at their own
    // resolution.
    for (qreal ratio : {1.5, 2.0}) {
        addRow(QStringLiteral("kinds-lit"),
               {.modules = QStringLiteral("8.8:_8"), .text = "1.2:34", .size = {110, 40}, .ratio = ratio});
        addRow(QStringLiteral("80th-tilt0.15-glow"), {.style = TDesign::ss80th, .glow = true, .ratio = ratio});
        addRow(QStringLiteral("80th-edge0.4"),
               {.modules = QStringLiteral("8"),
                .text = "8",
                .size = {48, 64},
                .style = TDesign::ss80th,
                .tilt = 0.0f,
                .edge = 0.4f,
                .ratio = ratio});
    }
    return cases;
}

void tst_SegmentReference::onScreen_data()
{
    addRows(cases());
}

void tst_SegmentReference::onScreen()
{
    QFETCH(SegmentCase, c);
    QFETCH(QString, reference);
    auto display = makeDisplay(c);
    DC_COMPARE_REFERENCE(ScreenGrab::OnScreen(display.get(), c.ratio, kParent), reference);
}

void tst_SegmentReference::renderedAtRatio2_data()
{
    Cases atRatio2;
    for (const auto &row : cases()) {
        if (row.second.ratio == 2.0)
            atRatio2.append(row);
    }
    addRows(atRatio2);
}

void tst_SegmentReference::renderedAtRatio2()
{
    QFETCH(SegmentCase, c);
    QFETCH(QString, reference);
    auto display = makeDisplay(c);
    const QImage image = ScreenGrab::Rendered(display.get(), c.ratio, kParent);
    ReferenceImage::Options render;
    render.Route = QStringLiteral("render");
    render.MayUpdate = false;
    DC_COMPARE_REFERENCE(image, reference, render);
}

int main(int argc, char **argv)
{
    ScreenGrab::UseTestScreens();
    QApplication app(argc, argv);
    tst_SegmentReference test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_segmentreference.moc"
