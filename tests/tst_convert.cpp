// Numbers typed by the user: what StrToInt and StrToFloat accept, and the
// message that quotes the text as typed when they do not.

#include "configurator_kit/Convert.h"
#include "tests/LocaleScope.h"

#include <QLocale>
#include <QtTest>
#include <climits>
#include <cmath>
#include <limits>

using Kit::TFormatSettings;

namespace {

// Starts from a default-constructed TFormatSettings and changes only DecimalSeparator, so
// strToFloatGerman can test the comma without touching the process locale the way
// strToFloatUserFormat does.
TFormatSettings germanSettings()
{
    TFormatSettings s;
    s.DecimalSeparator = QStringLiteral(",");
    return s;
}

} // namespace

// Each slot ending in _data fills a table, and Qt Test runs the slot of the same name once per
// row, reading the columns with QFETCH or QTEST.
class tst_Convert : public QObject
{
    Q_OBJECT

private slots:
    void strToInt_data();
    void strToInt();
    void strToIntInvalid_data();
    void strToIntInvalid();
    void strToFloat_data();
    void strToFloat();
    void strToFloatInvalid_data();
    void strToFloatInvalid();
    void strToFloatGerman_data();
    void strToFloatGerman();
    void strToFloatUserFormat();
    void strToSingle_data();
    void strToSingle();
    void toSingle_data();
    void toSingle();
    void toSingleNaN();
};

// The accepted forms are an optional sign, leading blanks or tabs, decimal digits, and hexadecimal
// after $, 0x or 0X. Both bases cover the full int range. A sign goes in front of the prefix.
void tst_Convert::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");

    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("plain") << "42" << 42;
    QTest::newRow("plus") << "+42" << 42;
    QTest::newRow("minus") << "-42" << -42;
    QTest::newRow("minus zero") << "-0" << 0;
    QTest::newRow("leading zeros") << "007" << 7;
    QTest::newRow("leading blanks") << "   42" << 42;
    QTest::newRow("leading tab") << "\t-5" << -5;
    QTest::newRow("$FF") << "$FF" << 255;
    QTest::newRow("$ff") << "$ff" << 255;
    // The sign applies to the hexadecimal magnitude: $10 is 16, so "-$10" gives -16. The same rule
    // makes "-$80000000" reach INT_MIN below.
    QTest::newRow("-$10") << "-$10" << -16;
    QTest::newRow("0x1f") << "0x1f" << 31;
    QTest::newRow("0X1F") << "0X1F" << 31;
    QTest::newRow("+0x10") << "+0x10" << 16;
    QTest::newRow("INT_MAX") << "2147483647" << INT_MAX;
    QTest::newRow("INT_MIN") << "-2147483648" << INT_MIN;
    QTest::newRow("$7FFFFFFF") << "$7FFFFFFF" << INT_MAX;
    QTest::newRow("-$80000000") << "-$80000000" << INT_MIN;
    // Leading zeros do not count toward overflow: 23 characters still give 42.
    QTest::newRow("many leading zeros") << "00000000000000000000042" << 42;
}

// If the conversion failed, QVERIFY2 prints its error text, so a failing row names the reason. A
// success must also leave error empty.
void tst_Convert::strToInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);

    const Kit::TConversion<int> converted = Kit::StrToInt(text);
    QVERIFY2(converted.value, qPrintable(converted.error));
    QCOMPARE(*converted.value, expected);
    QVERIFY(converted.error.isEmpty());
}

// The rejected forms include trailing blanks (leading ones are accepted), anything after the
// digits, values one step outside int on either side, non-ASCII digits, separators and quotes, and
// hex letters without a $ or 0x prefix.
void tst_Convert::strToIntInvalid_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing letter") << "12a";
    // "12 " fails while "   42" passes: only leading whitespace is skipped.
    QTest::newRow("trailing blank") << "12 ";
    QTest::newRow("decimal point") << "1.5";
    QTest::newRow("exponent") << "1e400";
    // These two rows are one past INT_MAX and one below INT_MIN, so both ends of the range are
    // checked exactly.
    QTest::newRow("INT_MAX + 1") << "2147483648";
    QTest::newRow("INT_MIN - 1") << "-2147483649";
    QTest::newRow("far beyond 64 bits") << "99999999999999999999999";
    QTest::newRow("hex beyond 32 bits") << "$100000000";
    QTest::newRow("nan") << "nan";
    QTest::newRow("inf") << "inf";
    QTest::newRow("sign only") << "-";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("blank after sign") << "- 1";
    QTest::newRow("dollar only") << "$";
    QTest::newRow("0x only") << "0x";
    QTest::newRow("hex digit without prefix") << "1F";
    QTest::newRow("not a hex digit") << "$1G";
    // These are Unicode digits but not ASCII, and StrToInt must refuse them.
    QTest::newRow("full-width digits") << QStringLiteral("１２");
    QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0661\u0662");
    QTest::newRow("full-width hex letter") << QStringLiteral("$\uFF21");
    QTest::newRow("thousands separator") << "1,000";
    QTest::newRow("quote") << "\"1\"";
}

// A failure must leave value empty, and its message must quote the text exactly as typed, blanks
// included, between double quotes. value_or(0) only feeds the failure message when a row
// unexpectedly converts.
void tst_Convert::strToIntInvalid()
{
    QFETCH(QString, text);

    const Kit::TConversion<int> converted = Kit::StrToInt(text);
    QVERIFY2(!converted.value, qPrintable(QStringLiteral("converted to %1").arg(converted.value.value_or(0))));
    QCOMPARE(converted.error, u'"' + text + QStringLiteral("\" is an invalid integer"));
}

// With dot settings, StrToFloat accepts blanks on both sides (StrToInt accepts them only in
// front), exponents with either case of e and optional sign, and whole numbers past the int range.
void tst_Convert::strToFloat_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("integer") << "2" << 2.0;
    QTest::newRow("fraction") << "1.5" << 1.5;
    QTest::newRow("minus") << "-1.5" << -1.5;
    QTest::newRow("plus") << "+0.25" << 0.25;
    QTest::newRow("zero") << "0" << 0.0;
    QTest::newRow("surrounding blanks") << "  3.25  " << 3.25;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("negative exponent") << "1.5E-3" << 0.0015;
    QTest::newRow("signed exponent") << "-2.5e+2" << -250.0;
    QTest::newRow("one tenth") << "0.1" << 0.1;
    // The largest finite double is still accepted; only results that would be infinite are
    // refused, as the invalid rows show.
    QTest::newRow("largest double") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("beyond INT_MAX") << "2147483648" << 2147483648.0;
}

void tst_Convert::strToFloat()
{
    QFETCH(QString, text);
    QFETCH(double, expected);

    // DotFormatSettings fixes the point as the separator, so these rows do not depend on the test
    // machine's locale.
    const Kit::TConversion<double> converted = Kit::StrToFloat(text, Kit::DotFormatSettings());
    QVERIFY2(converted.value, qPrintable(converted.error));
    // Exact: the text names the nearest double.
    QVERIFY2(*converted.value == expected, qPrintable(QString::number(*converted.value, 'g', 17)));
}

// Non-finite results are refused whether they are spelled out (nan, inf, infinity in any case) or
// come from overflow, such as 1e400. Hexadecimal notation is refused as well.
void tst_Convert::strToFloatInvalid_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << "";
    QTest::newRow("blank") << " ";
    QTest::newRow("letters") << "abc";
    QTest::newRow("trailing letter") << "1.5x";
    // With the point as separator, a comma is neither a decimal nor a thousands separator.
    QTest::newRow("comma") << "1,5";
    QTest::newRow("two points") << "1.2.3";
    QTest::newRow("blank inside") << "1 5";
    QTest::newRow("exponent without digits") << "1e";
    QTest::newRow("two signs") << "--1";
    QTest::newRow("nan") << "nan";
    QTest::newRow("NaN") << "NaN";
    QTest::newRow("inf") << "inf";
    QTest::newRow("-Inf") << "-Inf";
    QTest::newRow("infinity") << "infinity";
    QTest::newRow("1e400") << "1e400";
    QTest::newRow("-1e400") << "-1e400";
    QTest::newRow("hex") << "0x10";
    QTest::newRow("full-width digits") << QStringLiteral("１２");
    QTest::newRow("full-width digits with point") << QStringLiteral("１.５");
}

// The message has the same form as StrToInt's but ends in "invalid float".
void tst_Convert::strToFloatInvalid()
{
    QFETCH(QString, text);

    const Kit::TConversion<double> converted = Kit::StrToFloat(text, Kit::DotFormatSettings());
    QVERIFY2(!converted.value, qPrintable(QStringLiteral("converted to %1").arg(converted.value.value_or(0))));
    QCOMPARE(converted.error, u'"' + text + QStringLiteral("\" is an invalid float"));
}

// With a comma as decimal separator, a point is no longer accepted.
void tst_Convert::strToFloatGerman_data()
{
    // valid picks which branch of strToFloatGerman checks the row. For invalid rows expected is
    // unused and 0.0 only fills the column.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("expected");

    QTest::newRow("1,5") << "1,5" << true << 1.5;
    // The exponent works with a comma fraction too: -2.25 × 10^1 = -22.5.
    QTest::newRow("-2,25e1") << "-2,25e1" << true << -22.5;
    QTest::newRow("integer") << "7" << true << 7.0;
    QTest::newRow("blanks") << " 0,5 " << true << 0.5;
    QTest::newRow("1.5") << "1.5" << false << 0.0;
    // Grouping with points is refused: no thousands separator is accepted with the comma settings
    // either.
    QTest::newRow("grouped") << "1.000,5" << false << 0.0;
    QTest::newRow("two commas") << "1,2,3" << false << 0.0;
    QTest::newRow("nan") << "nan" << false << 0.0;
}

void tst_Convert::strToFloatGerman()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, expected);

    // The test branches on the actual outcome, so an unexpected success reports the value it
    // produced and an unexpected failure reports its error text.
    const Kit::TConversion<double> converted = Kit::StrToFloat(text, germanSettings());
    if (converted.value) {
        QVERIFY2(valid, qPrintable(QStringLiteral("converted to %1").arg(*converted.value)));
        QCOMPARE(*converted.value, expected);
    } else {
        QVERIFY2(!valid, qPrintable(converted.error));
        QCOMPARE(converted.error, u'"' + text + QStringLiteral("\" is an invalid float"));
    }
}

// StrToFloat without settings reads the default locale's separator.
void tst_Convert::strToFloatUserFormat()
{
    const LocaleScope german{QLocale(QLocale::German)};
    // Comparing whole optionals checks in one step that the conversion succeeded and that the
    // value matches.
    QCOMPARE(Kit::StrToFloat(QStringLiteral("1,5")).value, std::optional<double>(1.5));
    QVERIFY(!Kit::StrToFloat(QStringLiteral("1.5")).value);

    const LocaleScope c{QLocale::c()};
    QCOMPARE(Kit::StrToFloat(QStringLiteral("1.5")).value, std::optional<double>(1.5));
    QVERIFY(!Kit::StrToFloat(QStringLiteral("1,5")).value);
}

// StrToSingle rounds to the nearest float. Underflow silently gives zero and still counts as
// valid, but text whose nearest float is infinity is refused with the float message.
void tst_Convert::strToSingle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<float>("expected");
    const float largest = std::numeric_limits<float>::max();
    QTest::newRow("plain") << "0.1" << true << 0.1f;
    QTest::newRow("negative") << "-2.5" << true << -2.5f;
    QTest::newRow("largest float") << "3.4028234663852886e38" << true << largest;
    // Just above the largest float, still below the point where rounding
    // gives infinity: the largest float, as rounding to nearest gives.
    QTest::newRow("rounds down to largest") << "3.40282356e38" << true << largest;
    QTest::newRow("rounds down to -largest") << "-3.40282356e38" << true << -largest;
    // 3.4028236e38 lies past 3.40282356779...e38, the largest float plus half its last unit, so
    // rounding gives infinity and the text is refused. The row above, 3.40282356e38, lies just
    // under that point.
    QTest::newRow("rounds to infinity") << "3.4028236e38" << false << 0.0f;
    QTest::newRow("1e39") << "1e39" << false << 0.0f;
    QTest::newRow("-1e39") << "-1e39" << false << 0.0f;
    QTest::newRow("beyond double") << "1e400" << false << 0.0f;
    QTest::newRow("letters") << "abc" << false << 0.0f;
    // 1e-50 is far below the smallest float subnormal, about 1.4e-45, so it rounds to 0 and is
    // still accepted.
    QTest::newRow("tiny goes to zero") << "1e-50" << true << 0.0f;
}

void tst_Convert::strToSingle()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    // StrToSingle takes no format settings, so the C locale is set to make the point the separator
    // for these rows.
    LocaleScope c(QLocale::c());
    const Kit::TConversion<float> converted = Kit::StrToSingle(text);
    if (converted.value) {
        QVERIFY2(valid, qPrintable(text));
        // QTEST reads the row's "expected" column itself and compares it, so that column needs no
        // QFETCH.
        QTEST(*converted.value, "expected");
    } else {
        QVERIFY2(!valid, qPrintable(text));
        QCOMPARE(converted.error, u'"' + text + QStringLiteral("\" is an invalid float"));
    }
}

// The one narrowing rule of the programs: the nearest float, infinity only
// from the point where rounding to nearest gives it.
void tst_Convert::toSingle_data()
{
    // ToSingle must match plain round-to-nearest narrowing, including the ties-to-even case at the
    // top of the range.
    QTest::addColumn<double>("value");
    QTest::addColumn<float>("expected");
    const float largest = std::numeric_limits<float>::max();
    const float inf = std::numeric_limits<float>::infinity();
    // 2^128 - 2^103: the largest float plus half of its last unit.
    const double overflow = 340282356779733661637539395458142568448.0;
    QTest::newRow("0.1") << 0.1 << 0.1f;
    QTest::newRow("-2.5") << -2.5 << -2.5f;
    QTest::newRow("largest float") << double(largest) << largest;
    // nextafter toward zero gives the double just below the halfway point, so it rounds down to
    // the largest float.
    QTest::newRow("just above the largest") << std::nextafter(overflow, 0.0) << largest;
    QTest::newRow("just below -largest") << -std::nextafter(overflow, 0.0) << -largest;
    // The exact halfway value is a tie. The largest float has an all-ones mantissa, which is odd,
    // so ties-to-even rounds up to 2^128, which is infinity.
    QTest::newRow("half a unit above") << overflow << inf;
    QTest::newRow("half a unit below -largest") << -overflow << -inf;
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << inf;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << inf;
    QTest::newRow("-infinity") << -std::numeric_limits<double>::infinity() << -inf;
    QTest::newRow("tiny goes to zero") << 1e-50 << 0.0f;
    // 1 + 2^-24 lies exactly halfway between 1.0f and the next float, 1 + 2^-23. The tie goes to
    // 1.0f, whose last mantissa bit is even.
    QTest::newRow("ties to even") << 1.0 + std::ldexp(1.0, -24) << 1.0f;
}

void tst_Convert::toSingle()
{
    QFETCH(double, value);
    QFETCH(float, expected);
    QCOMPARE(Kit::ToSingle(value), expected);
}

// NaN stays NaN.
void tst_Convert::toSingleNaN()
{
    // std::isnan accepts a NaN of any sign or payload, so the check does not depend on which NaN
    // ToSingle returns.
    QVERIFY(std::isnan(Kit::ToSingle(std::numeric_limits<double>::quiet_NaN())));
}

QTEST_MAIN(tst_Convert)
#include "tst_convert.moc"
