// Rounding to whole pixels, of single- and of double-precision values (ties
// to even, saturation, independence of the FPU rounding mode) and the
// $00BBGGRR colour values with their system colours.

#include "core/Color.h"
#include "core/Rounding.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>
#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kMax = std::numeric_limits<float>::max();

// Restores the application palette when it goes.
class PaletteScope
{
public:
    // Saves the current application palette before installing the new one. The reverse order would
    // save the new palette, and the destructor could not restore the old one.
    explicit PaletteScope(const QPalette &palette) : m_saved(QGuiApplication::palette())
    {
        QGuiApplication::setPalette(palette);
    }
    // Runs when the enclosing block closes, so the lookups inside the block see the given palette
    // and everything after the block sees the saved one.
    ~PaletteScope() { QGuiApplication::setPalette(m_saved); }

private:
    QPalette m_saved;
};

} // namespace

// Each test slot takes its rows from the `_data` slot of the same name; roundingMode reuses the
// rows of round.
class tst_ColorRounding : public QObject
{
    Q_OBJECT

private slots:
    void round_data();
    void round();
    void roundingMode_data();
    void roundingMode();
    void roundDouble_data();
    void roundDouble();

    void plainColors_data();
    void plainColors();
    void rgbRoundTrip_data();
    void rgbRoundTrip();
    void systemColors_data();
    void systemColors();
    void unknownSystemColor_data();
    void unknownSystemColor();
};

// value, Round, RoundEven
void tst_ColorRounding::round_data()
{
    // rounded is what Round gives as an int, saturated to INT_MIN or INT_MAX. even is what
    // RoundEven gives as a float, which keeps values beyond int and NaN as they are.
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("rounded");
    QTest::addColumn<float>("even");

    QTest::newRow("0") << 0.0f << 0 << 0.0f;
    // Ties go to the even neighbour: 0.5 goes to 0, 1.5 to 2 and 2.5 to 2, where rounding half up
    // would give 1, 2 and 3.
    QTest::newRow("0.5") << 0.5f << 0 << 0.0f;
    QTest::newRow("1.5") << 1.5f << 2 << 2.0f;
    QTest::newRow("2.5") << 2.5f << 2 << 2.0f;
    QTest::newRow("3.5") << 3.5f << 4 << 4.0f;
    // Compared as doubles, -0.0 equals 0.0, so the sign of a zero result is not checked.
    QTest::newRow("-0.5") << -0.5f << 0 << 0.0f;
    QTest::newRow("-1.5") << -1.5f << -2 << -2.0f;
    QTest::newRow("-2.5") << -2.5f << -2 << -2.0f;
    QTest::newRow("-3.5") << -3.5f << -4 << -4.0f;
    QTest::newRow("22.2") << 22.2f << 22 << 22.0f;
    QTest::newRow("26.67") << 26.67f << 27 << 27.0f;
    QTest::newRow("-26.67") << -26.67f << -27 << -27.0f;
    // The next float above a tie is no tie, so it rounds up: 3, not the even 2.
    QTest::newRow("just above 2.5") << std::nextafter(2.5f, 3.0f) << 3 << 3.0f;
    QTest::newRow("just below 3.5") << std::nextafter(3.5f, 3.0f) << 3 << 3.0f;
    // 0.5 - 2^-25: adding 0.5 in single precision would give 1.
    QTest::newRow("just below 0.5") << 0.49999997f << 0 << 0.0f;
    QTest::newRow("just above -0.5") << -0.49999997f << 0 << 0.0f;
    QTest::newRow("just below -0.5") << std::nextafter(-0.5f, -1.0f) << -1 << -1.0f;
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << 0 << 0.0f;
    QTest::newRow("-smallest subnormal") << -std::numeric_limits<float>::denorm_min() << 0 << 0.0f;
    // Where the spacing of floats is 0.5 and then 1.
    QTest::newRow("2^22 + 0.5") << 4194304.5f << 4194304 << 4194304.0f;
    // 4194305.5 lies midway between 4194305 and 4194306; the even one, 4194306, wins.
    QTest::newRow("2^22 + 1.5") << 4194305.5f << 4194306 << 4194306.0f;
    // 8388607.5 is the last half that a float can hold; the tie goes to the even 8388608.
    QTest::newRow("2^23 - 0.5") << 8388607.5f << 8388608 << 8388608.0f;
    QTest::newRow("2^23 - 1.5") << 8388606.5f << 8388606 << 8388606.0f;
    QTest::newRow("-(2^23 - 0.5)") << -8388607.5f << -8388608 << -8388608.0f;
    // From 2^23 up every float is a whole number, so both functions return it unchanged.
    QTest::newRow("2^23 + 1") << 8388609.0f << 8388609 << 8388609.0f;
    QTest::newRow("2^24 + 2") << 16777218.0f << 16777218 << 16777218.0f;
    // The edges of int.
    QTest::newRow("largest float below 2^31") << 2147483520.0f << 2147483520 << 2147483520.0f;
    // 2^31 is one more than INT_MAX, so Round saturates, while RoundEven keeps 2147483648.0f.
    QTest::newRow("2^31") << 2147483648.0f << INT_MAX << 2147483648.0f;
    // -2^31 is exactly INT_MIN and needs no saturation; the next float below it, -2^31 - 256,
    // does.
    QTest::newRow("-2^31") << -2147483648.0f << INT_MIN << -2147483648.0f;
    QTest::newRow("next float below -2^31") << -2147483904.0f << INT_MIN << -2147483904.0f;
    QTest::newRow("1e30") << 1e30f << INT_MAX << 1e30f;
    QTest::newRow("-1e30") << -1e30f << INT_MIN << -1e30f;
    QTest::newRow("FLT_MAX") << kMax << INT_MAX << kMax;
    QTest::newRow("-FLT_MAX") << -kMax << INT_MIN << -kMax;
    QTest::newRow("+inf") << kInf << INT_MAX << kInf;
    QTest::newRow("-inf") << -kInf << INT_MIN << -kInf;
    // Round maps NaN to 0; RoundEven passes the NaN through.
    QTest::newRow("NaN") << kNaN << 0 << kNaN;
}

void tst_ColorRounding::round()
{
    QFETCH(float, value);
    QFETCH(int, rounded);
    QFETCH(float, even);

    QCOMPARE(DisplayControls::Round(value), rounded);
    // Compared in double: exact for every float, where a float comparison
    // would forgive a difference of one unit in the last place.
    QCOMPARE(double(DisplayControls::RoundEven(value)), double(even));
}

void tst_ColorRounding::roundingMode_data()
{
    // Reuses the rows of round, so both tests check the same table of values.
    round_data();
}

// The same results under every rounding mode of the FPU.
void tst_ColorRounding::roundingMode()
{
    QFETCH(float, value);
    QFETCH(int, rounded);
    QFETCH(float, even);

    const struct
    {
        int mode;
        const char *name;
    } modes[] = {
        {FE_UPWARD, "upward"},
        {FE_DOWNWARD, "downward"},
        {FE_TOWARDZERO, "toward zero"},
        {FE_TONEAREST, "to nearest"},
    };
    // The mode in force before the test, restored after every call.
    const int saved = std::fegetround();
    for (const auto &m : modes) {
        // Through volatile, so that the compiler neither folds the calls nor
        // moves them across the mode changes.
        volatile float input = value;
        volatile int roundResult = 0;
        volatile float evenResult = 0.0f;
        // fesetround returns 0 on success. The result is only recorded here and checked after the
        // mode is restored, because a failing QVERIFY returns at once and would leave the FPU in
        // the test's mode.
        const bool set = std::fesetround(m.mode) == 0;
        roundResult = DisplayControls::Round(input);
        evenResult = DisplayControls::RoundEven(input);
        // Restored before any check, for the same reason.
        std::fesetround(saved);

        QVERIFY2(set, m.name);
        QVERIFY2(roundResult == rounded, qPrintable(QStringLiteral("%1: Round gives %2").arg(m.name).arg(roundResult)));
        // Copied out of the volatile once, so that the comparison and the message use the same
        // value.
        const float e = evenResult;
        // A NaN never equals itself, so the NaN row passes only when both values are NaN.
        QVERIFY2(double(e) == double(even) || (std::isnan(e) && std::isnan(even)),
                 qPrintable(QStringLiteral("%1: RoundEven gives %2").arg(m.name).arg(double(e), 0, 'g', 10)));
    }
    // Confirms that no iteration left the rounding mode changed.
    QCOMPARE(std::fegetround(), saved);
}

// value, Round; in double precision, where a float could not hold the value
// or its neighbours.
void tst_ColorRounding::roundDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");

    constexpr double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    // A tie between 6 and 7 goes to the even 6; rounding half up would give 7.
    QTest::newRow("6.5") << 6.5 << 6;
    QTest::newRow("23.5") << 23.5 << 24;
    QTest::newRow("-2.5") << -2.5 << -2;
    QTest::newRow("-3.5") << -3.5 << -4;
    // As a float these would be 0.5 and 2.5, and round to even.
    QTest::newRow("just below 0.5") << 0.49999999999999994 << 0;
    QTest::newRow("just above 2.5") << 2.5000000001 << 3;
    // 2^24 + 1.5 has no float; it is a tie between 2^24 + 1 and 2^24 + 2.
    QTest::newRow("2^24 + 1.5") << 16777217.5 << 16777218;
    // A tie between 16777216 and 16777217 goes to the even 16777216.
    QTest::newRow("2^24 + 0.5") << 16777216.5 << 16777216;
    // The edges of int.
    QTest::newRow("2^31 - 1") << 2147483647.0 << INT_MAX;
    // A tie between 2147483646 and 2147483647 goes to the even 2147483646.
    QTest::newRow("2^31 - 1.5") << 2147483646.5 << 2147483646;
    // A tie between INT_MAX and 2^31: the even neighbour 2^31 is out of range, so the result
    // saturates to INT_MAX.
    QTest::newRow("2^31 - 0.5") << 2147483647.5 << INT_MAX;
    QTest::newRow("2^31") << 2147483648.0 << INT_MAX;
    QTest::newRow("-2^31") << -2147483648.0 << INT_MIN;
    // A tie between -2^31 - 1 and -2^31: the even one, -2^31, is INT_MIN itself.
    QTest::newRow("-2^31 - 0.5") << -2147483648.5 << INT_MIN;
    QTest::newRow("-2^31 - 0.51") << -2147483648.51 << INT_MIN;
    // A tie between -2147483647 and -2147483648 goes to the even one, which is INT_MIN.
    QTest::newRow("-2^31 + 0.5") << -2147483647.5 << INT_MIN;
    QTest::newRow("1e300") << 1e300 << INT_MAX;
    QTest::newRow("-1e300") << -1e300 << INT_MIN;
    QTest::newRow("+inf") << inf << INT_MAX;
    QTest::newRow("-inf") << -inf << INT_MIN;
    QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 0;
}

// The same under every rounding mode of the FPU.
void tst_ColorRounding::roundDouble()
{
    QFETCH(double, value);
    QFETCH(int, rounded);

    const int saved = std::fegetround();
    // Every row is tried under all four modes, with the same expectation for each.
    for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        volatile double input = value;
        volatile int result = 0;
        const bool set = std::fesetround(mode) == 0;
        result = DisplayControls::Round(input);
        // Restored before QVERIFY or QCOMPARE can return early.
        std::fesetround(saved);
        QVERIFY(set);
        QCOMPARE(int(result), rounded);
    }
}

// colour value, its red, green and blue
void tst_ColorRounding::plainColors_data()
{
    QTest::addColumn<TGraphicsColor>("color");
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");

    QTest::newRow("black") << DisplayControls::clBlack << 0 << 0 << 0;
    QTest::newRow("red") << DisplayControls::clRed << 255 << 0 << 0;
    QTest::newRow("lime") << DisplayControls::clLime << 0 << 255 << 0;
    QTest::newRow("blue") << DisplayControls::clBlue << 0 << 0 << 255;
    QTest::newRow("maroon") << DisplayControls::clMaroon << 128 << 0 << 0;
    QTest::newRow("navy") << DisplayControls::clNavy << 0 << 0 << 128;
    QTest::newRow("yellow") << DisplayControls::clYellow << 255 << 255 << 0;
    QTest::newRow("white") << DisplayControls::clWhite << 255 << 255 << 255;
    // The value is $00BBGGRR, so red is the lowest byte: $563412 gives red $12, green $34 and blue
    // $56.
    QTest::newRow("$563412") << TGraphicsColor(0x563412) << 0x12 << 0x34 << 0x56;
    // A high byte other than $80 is no system colour; it is dropped.
    QTest::newRow("$12345678") << TGraphicsColor(0x12345678) << 0x78 << 0x56 << 0x34;
    // The high byte $FF is neither $80 nor part of the colour, so only the low three bytes count:
    // red 255.
    QTest::newRow("$FF0000FF") << TGraphicsColor(0xFF0000FF) << 255 << 0 << 0;
    // $81 differs from the system-colour byte $80, so this is the plain colour with red 5.
    QTest::newRow("$81000005") << TGraphicsColor(0x81000005) << 5 << 0 << 0;
    QTest::newRow("$7F00FF00") << TGraphicsColor(0x7F00FF00) << 0 << 255 << 0;
}

void tst_ColorRounding::plainColors()
{
    QFETCH(TGraphicsColor, color);
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);

    // No row, whatever its high byte, counts as a system colour.
    QVERIFY(!DisplayControls::IsSystemColor(color));
    // For a plain colour, ColorToRGB keeps just the low 24 bits.
    QCOMPARE(DisplayControls::ColorToRGB(color), color & 0x00FFFFFFu);

    const QColor q = DisplayControls::ColorToQColor(color);
    QCOMPARE(q, QColor(red, green, blue));
    // The colour value has no alpha, so the QColor is always opaque.
    QCOMPARE(q.alpha(), 255);

    const QRgb pixel = DisplayControls::ColorToOpaquePixel(color);
    QCOMPARE(pixel, qRgb(red, green, blue));
    // The pixel form is opaque too.
    QCOMPARE(qAlpha(pixel), 255);
}

void tst_ColorRounding::rgbRoundTrip_data()
{
    QTest::addColumn<int>("red");
    QTest::addColumn<int>("green");
    QTest::addColumn<int>("blue");
    QTest::addColumn<TGraphicsColor>("color");

    QTest::newRow("black") << 0 << 0 << 0 << DisplayControls::clBlack;
    QTest::newRow("red") << 255 << 0 << 0 << DisplayControls::clRed;
    QTest::newRow("green") << 0 << 128 << 0 << DisplayControls::clGreen;
    QTest::newRow("blue") << 0 << 0 << 255 << DisplayControls::clBlue;
    QTest::newRow("gray") << 128 << 128 << 128 << DisplayControls::clGray;
    // Red fills the lowest byte, so (1, 2, 3) gives $030201.
    QTest::newRow("distinct channels") << 1 << 2 << 3 << TGraphicsColor(0x030201);
    QTest::newRow("high channels") << 254 << 253 << 252 << TGraphicsColor(0xFCFDFE);
}

void tst_ColorRounding::rgbRoundTrip()
{
    QFETCH(int, red);
    QFETCH(int, green);
    QFETCH(int, blue);
    QFETCH(TGraphicsColor, color);

    QCOMPARE(DisplayControls::RGBToColor(red, green, blue), color);
    QCOMPARE(DisplayControls::ColorToQColor(color), QColor(red, green, blue));
    // Converting to a QColor and back gives the original value.
    QCOMPARE(DisplayControls::QColorToColor(DisplayControls::ColorToQColor(color)), color);
    // Alpha is not part of the colour value.
    QCOMPARE(DisplayControls::QColorToColor(QColor(red, green, blue, 17)), color);
}

// system colour, palette group, role
void tst_ColorRounding::systemColors_data()
{
    QTest::addColumn<TGraphicsColor>("color");
    QTest::addColumn<QPalette::ColorGroup>("group");
    QTest::addColumn<QPalette::ColorRole>("role");

    // The roles are not all named alike: clWindow reads Base, clWindowText reads Text, and
    // clInfoBk reads ToolTipBase. Every row uses the Active group.
    QTest::newRow("clBtnFace") << DisplayControls::clBtnFace << QPalette::Active << QPalette::Button;
    QTest::newRow("clBtnText") << DisplayControls::clBtnText << QPalette::Active << QPalette::ButtonText;
    QTest::newRow("clWindow") << DisplayControls::clWindow << QPalette::Active << QPalette::Base;
    QTest::newRow("clWindowText") << DisplayControls::clWindowText << QPalette::Active << QPalette::Text;
    QTest::newRow("clHighlight") << DisplayControls::clHighlight << QPalette::Active << QPalette::Highlight;
    QTest::newRow("clHighlightText") << DisplayControls::clHighlightText << QPalette::Active
                                     << QPalette::HighlightedText;
    QTest::newRow("clInfoBk") << DisplayControls::clInfoBk << QPalette::Active << QPalette::ToolTipBase;
    QTest::newRow("clInfoText") << DisplayControls::clInfoText << QPalette::Active << QPalette::ToolTipText;
}

void tst_ColorRounding::systemColors()
{
    QFETCH(TGraphicsColor, color);
    QFETCH(QPalette::ColorGroup, group);
    QFETCH(QPalette::ColorRole, role);

    // Each listed constant must be recognised as a system colour before it is resolved.
    QVERIFY(DisplayControls::IsSystemColor(color));

    // The palette the application starts with.
    const QColor standard = QGuiApplication::palette().color(group, role);
    // A system colour resolves to the palette entry, given as a plain colour value.
    QCOMPARE(DisplayControls::ColorToRGB(color), DisplayControls::QColorToColor(standard));

    // A palette in which every group and role has a colour of its own, so
    // that a lookup of the wrong entry shows.
    QPalette distinct;
    // Red changes with the role and green with the group, so no two entries match. For example,
    // group 1 and role 2 give (28, 90, 243).
    for (int g = 0; g < QPalette::NColorGroups; ++g) {
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            distinct.setColor(QPalette::ColorGroup(g), QPalette::ColorRole(r),
                              QColor(10 + r * 9, 20 + g * 70, 250 - r * 3 - g));
        }
    }
    // Declared outside the block, so that the values read under the distinct palette can be
    // checked after PaletteScope has restored the original one.
    QColor expected;
    TGraphicsColor rgb = 0;
    QColor q;
    QRgb pixel = 0;
    {
        const PaletteScope scope(distinct);
        // Read while the distinct palette is installed; this is the entry the conversions must
        // find.
        expected = QGuiApplication::palette().color(group, role);
        rgb = DisplayControls::ColorToRGB(color);
        q = DisplayControls::ColorToQColor(color);
        pixel = DisplayControls::ColorToOpaquePixel(color);
    }
    // Confirms that the palette was installed as built, so a mismatch below points at the
    // conversions.
    QCOMPARE(expected, distinct.color(group, role));
    QCOMPARE(rgb, DisplayControls::QColorToColor(expected));
    QCOMPARE(q, QColor(expected.red(), expected.green(), expected.blue()));
    QCOMPARE(pixel, qRgb(expected.red(), expected.green(), expected.blue()));

    // The palette as it is now, not as it was at the first lookup.
    QCOMPARE(DisplayControls::ColorToRGB(color), DisplayControls::QColorToColor(standard));
}

void tst_ColorRounding::unknownSystemColor_data()
{
    QTest::addColumn<TGraphicsColor>("color");

    // SYS_COLOR_BASE with an index that no system colour uses.
    QTest::newRow("index 31") << (DisplayControls::SYS_COLOR_BASE | 31);
    QTest::newRow("index 200") << (DisplayControls::SYS_COLOR_BASE | 200);
    QTest::newRow("index 255") << (DisplayControls::SYS_COLOR_BASE | 255);
}

void tst_ColorRounding::unknownSystemColor()
{
    QFETCH(TGraphicsColor, color);

    // Such a value still counts as a system colour; it is not treated as a plain colour.
    QVERIFY(DisplayControls::IsSystemColor(color));
    // Each conversion gives black for an index with no palette entry.
    QCOMPARE(DisplayControls::ColorToRGB(color), DisplayControls::clBlack);
    QCOMPARE(DisplayControls::ColorToQColor(color), QColor(0, 0, 0));
    QCOMPARE(DisplayControls::ColorToOpaquePixel(color), qRgb(0, 0, 0));
}

// QTEST_MAIN creates the application object that QGuiApplication::palette() and setPalette need.
QTEST_MAIN(tst_ColorRounding)
#include "tst_color_rounding.moc"
