// Every pixel of the signal strength control, pinned by reference images:
// bar counts, gaps, a reversed scale, a row wider than the control, a colour
// set, and a screen of device pixel ratio 2.

#include "controls/SignalStrength.h"
#include "tests/ReferenceImage.h"
#include "tests/ScreenGrab.h"
#include <QApplication>

#include <QtTest>

namespace {

// What the control's parent shows between and above the bars.
const QColor kParent(0xE0, 0xE0, 0xE0);

struct SignalCase
{
    QSize size{32, 32};
    int bars = 4;
    int gap = 2;
    float minLevel = 0.0f;
    float maxLevel = 1.0f;
    float level = 0.5f;
    TSignalStrengthColorSet colors = SignalStrengthColorSets[3];
    qreal ratio = 1.0;
};

} // namespace

Q_DECLARE_METATYPE(SignalCase)

namespace {

using Cases = QList<std::pair<QString, SignalCase>>;

Cases cases()
{
    Cases cases;
    auto add = [&cases](const QString &name, const SignalCase &c) { cases.append({name, c}); };
    add(QStringLiteral("default"), {});
    add(QStringLiteral("bars2"), {.size = {40, 24}, .bars = 2, .level = 0.5f});
    add(QStringLiteral("bars7"), {.size = {60, 40}, .bars = 7, .level = 0.6f});
    add(QStringLiteral("gap0"), {.size = {40, 32}, .gap = 0, .level = 0.75f});
    add(QStringLiteral("gap5"), {.size = {40, 32}, .gap = 5, .level = 0.25f});
    // Minimum 1 above maximum 0: level 0.25 lights three bars of four.
    add(QStringLiteral("reversed"), {.minLevel = 1.0f, .maxLevel = 0.0f, .level = 0.25f});
    // The rounded bar width makes the row one pixel wider on each side.
    add(QStringLiteral("row-overhangs"), {.size = {100, 32}, .level = 1.0f});
    add(QStringLiteral("green"), {.level = 0.75f, .colors = SignalStrengthColorSets[1]});
    add(QStringLiteral("default"), {.ratio = 2.0});
    add(QStringLiteral("bars7"), {.size = {60, 40}, .bars = 7, .level = 0.6f, .ratio = 2.0});
    return cases;
}

void addRows(const Cases &cases)
{
    QTest::addColumn<SignalCase>("c");
    QTest::addColumn<QString>("reference");
    for (const auto &[name, c] : cases) {
        const QString tag = name + ReferenceImage::RatioSuffix(c.ratio);
        QTest::newRow(qPrintable(tag)) << c << QStringLiteral("signalstrength/") + tag;
    }
}

std::unique_ptr<TSignalStrength> makeControl(const SignalCase &c)
{
    auto control = std::make_unique<TSignalStrength>();
    control->resize(c.size);
    control->SetBarCount(c.bars);
    control->SetGapSize(c.gap);
    // In an order that never makes the bounds equal on the way.
    control->SetMaxLevel(2.0f);
    control->SetMinLevel(c.minLevel);
    control->SetMaxLevel(c.maxLevel);
    control->SetLevel(c.level);
    control->SetOnColor(c.colors.OnColor);
    control->SetOffColor(c.colors.OffColor);
    return control;
}

} // namespace

class tst_SignalStrengthReference : public QObject
{
    Q_OBJECT

private slots:
    void onScreen_data() { addRows(cases()); }
    void onScreen();
    void renderedAtRatio2_data();
    void renderedAtRatio2();
};

void tst_SignalStrengthReference::onScreen()
{
    QFETCH(SignalCase, c);
    QFETCH(QString, reference);
    auto control = makeControl(c);
    DC_COMPARE_REFERENCE(ScreenGrab::OnScreen(control.get(), c.ratio, kParent), reference);
}

void tst_SignalStrengthReference::renderedAtRatio2_data()
{
    Cases atRatio2;
    for (const auto &row : cases()) {
        if (row.second.ratio == 2.0)
            atRatio2.append(row);
    }
    addRows(atRatio2);
}

void tst_SignalStrengthReference::renderedAtRatio2()
{
    // Whole-pixel rectangles scale exactly: QWidget::render draws what the
    // screen shows.
    QFETCH(SignalCase, c);
    QFETCH(QString, reference);
    auto control = makeControl(c);
    ReferenceImage::Options render;
    render.Route = QStringLiteral("render");
    render.MayUpdate = false;
    DC_COMPARE_REFERENCE(ScreenGrab::Rendered(control.get(), c.ratio, kParent), reference, render);
}

int main(int argc, char **argv)
{
    ScreenGrab::UseTestScreens();
    QApplication app(argc, argv);
    tst_SignalStrengthReference test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signalstrengthreference.moc"
