// One grab of a configurator's main window in its start state, compared with
// a reference image, so that a layout that falls apart shows as a failing
// test with a picture of what moved.
//
// Built once per program. The style (Fusion), its palette and the fonts are
// fixed: the test sees only the fonts of window-fonts.conf, rendered one way,
// instead of the machine's own font configuration.

#include "configurator_kit/Application.h"
#include "tests/ReferenceImage.h"

#include <QFontInfo>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleHints>
#include <QtTest>

#if defined(DC_SEGMENT_DISPLAY_CONFIGURATOR)
#include "segment_display_configurator/MainDlg.h"
#include "segment_display_configurator/Program.h"
namespace Program = SegmentDisplayConfigurator;
#elif defined(DC_LED_METER_CONFIGURATOR)
#include "led_meter_configurator/MainDlg.h"
#include "led_meter_configurator/Program.h"
namespace Program = LedMeterConfigurator;
#elif defined(DC_SIGNAL_STRENGTH_CONFIGURATOR)
#include "signal_strength_configurator/MainDlg.h"
#include "signal_strength_configurator/Program.h"
namespace Program = SignalStrengthConfigurator;
#else
#error "which configurator?"
#endif

namespace {

// Glyph edges are anti-aliased, and the grey levels of their edge pixels
// depend on the FreeType build and its gamma handling, which may differ from
// machine to machine even with the same fonts. A pixel may therefore be off
// by an eighth of the range in each channel. Anything that moves or resizes
// (a frame line, a stem of a glyph, an edit's border) changes its pixels by
// far more than that and still fails.
constexpr ReferenceImage::Tolerance kTextAntialiasing{
    32, "grey levels of anti-aliased glyph edges differ between FreeType builds"};

} // namespace

class tst_ConfiguratorWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(QApplication::style()->name(), QStringLiteral("fusion"));
        // The reference assumes these fonts; without them every glyph moves.
        for (const char *family : {"DejaVu Sans", "Nimbus Sans", "Nimbus Mono PS"}) {
            QVERIFY2(QFontInfo(QFont(QLatin1String(family))).family().startsWith(QLatin1String(family)),
                     qPrintable(QStringLiteral("font %1 is missing: install fonts-dejavu-core and fonts-urw-base35 "
                                               "(scripts/install-deps.sh)")
                                    .arg(QLatin1String(family))));
        }
    }

    void mainWindow()
    {
        Program::CreateForms();
        QWidget *window = Program::MainDialog;
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        const QImage image = window->grab().toImage();
        Program::DestroyForms();
        ReferenceImage::Options options;
        options.Allowed = kTextAntialiasing;
        DC_COMPARE_REFERENCE(image, QStringLiteral("configurators/" DC_PROGRAM_NAME "-main"), options);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("FONTCONFIG_FILE", DC_WINDOW_FONTS_FILE);
    TApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    // A steady text cursor: the grab does not depend on when it is taken.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
    tst_ConfiguratorWindow test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuratorwindow.moc"
