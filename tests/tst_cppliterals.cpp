// Values written as C++ literals for the code snippets.

#include "configurator_kit/CppLiterals.h"
#include "controls/LedMeter.h"
#include "controls/SegmentDisplay.h"

#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <bit>
#include <cstdlib>
#include <limits>

// Each slot ending in _data supplies rows for the slot of the same name. The remaining slots check
// fixed cases or run their own loops.
class tst_CppLiterals : public QObject
{
    Q_OBJECT

private slots:
    void cppFloat_data();
    void cppFloat();
    void cppFloatRoundTrip();
    void cppInt_data();
    void cppInt();
    void cppColor_data();
    void cppColor();
    void cppBoolAndComment();
    void cppEnum();
};

namespace {

// The float a finite literal of CppFloat stands for, read as the compiler
// would: strtof of the text without its suffix.
bool readBack(const QString &literal, float &value)
{
    // Texts without the f suffix, such as the numeric_limits expressions, are not literals and are
    // not read back.
    if (!literal.endsWith(u'f'))
        return false;
    // chopped(1) drops the f. toLatin1 is enough because isFloatLiteral has already limited the
    // text to ASCII.
    const QByteArray digits = literal.chopped(1).toLatin1();
    char *end = nullptr;
    value = std::strtof(digits.constData(), &end);
    // The read succeeds only if strtof consumed every character, so any trailing text makes it
    // fail.
    return end == digits.constData() + digits.size();
}

// A floating literal has a point or an exponent and nothing but digits,
// sign, point, exponent and the f suffix.
bool isFloatLiteral(const QString &text)
{
    // The exponent must be lowercase and signed, so "1e-05f" matches and "1e5f" does not. The
    // regex alone also matches "12f", and the contains check then rejects that because it has
    // neither point nor exponent.
    static const QRegularExpression pattern(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?(e[-+][0-9]+)?f$"));
    return pattern.match(text).hasMatch() && (text.contains(u'.') || text.contains(u'e'));
}

} // namespace

void tst_CppLiterals::cppFloat_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("expected");
    // The rows expect short forms such as "0.1f" for 0.1f, ".0" on whole numbers, and exponents
    // written with a sign and at least two digits. Non-finite values become numeric_limits
    // expressions, and the sign of NaN is kept.
    QTest::newRow("zero") << 0.0f << "0.0f";
    QTest::newRow("negative zero") << -0.0f << "-0.0f";
    QTest::newRow("whole") << 1.0f << "1.0f";
    QTest::newRow("negative whole") << -3.0f << "-3.0f";
    QTest::newRow("module ratio") << 1.8f << "1.8f";
    QTest::newRow("slit ratio") << 0.015f << "0.015f";
    QTest::newRow("eighth") << 0.125f << "0.125f";
    QTest::newRow("tenth") << 0.1f << "0.1f";
    QTest::newRow("third") << 1.0f / 3.0f << "0.33333334f";
    QTest::newRow("level") << -2.5f << "-2.5f";
    // 2^24 is still written in fixed notation, while 1e10 switches to an exponent.
    QTest::newRow("large whole") << 16777216.0f << "16777216.0f";
    QTest::newRow("exponent") << 1e-5f << "1e-05f";
    QTest::newRow("largest") << std::numeric_limits<float>::max() << "3.4028235e+38f";
    QTest::newRow("smallest normal") << std::numeric_limits<float>::min() << "1.1754944e-38f";
    QTest::newRow("smallest subnormal") << std::numeric_limits<float>::denorm_min() << "1e-45f";
    QTest::newRow("1e10") << 1e10f << "1e+10f";
    QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "std::numeric_limits<float>::infinity()";
    QTest::newRow("minus infinity") << -std::numeric_limits<float>::infinity()
                                    << "-std::numeric_limits<float>::infinity()";
    QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << "std::numeric_limits<float>::quiet_NaN()";
    QTest::newRow("minus NaN") << -std::numeric_limits<float>::quiet_NaN()
                               << "-std::numeric_limits<float>::quiet_NaN()";
}

void tst_CppLiterals::cppFloat()
{
    QFETCH(float, value);
    QFETCH(QString, expected);
    const QString text = Kit::CppFloat(value);
    QCOMPARE(text, expected);
    // Only finite values have literal syntax to check. For them the text must match the pattern
    // and read back to the same bits, which also tells -0.0f from 0.0f.
    if (std::isfinite(value)) {
        QVERIFY2(isFloatLiteral(text), qPrintable(text));
        float back = 0;
        QVERIFY(readBack(text, back));
        QCOMPARE(std::bit_cast<quint32>(back), std::bit_cast<quint32>(value));
    }
}

// Every finite float reads back bit for bit: a spread of random bit
// patterns, and the neighbours of the values the controls start with.
void tst_CppLiterals::cppFloatRoundTrip()
{
    // The fixed seed makes every run check the same patterns.
    QRandomGenerator random(12);
    QList<float> values;
    for (int i = 0; i < 20000; ++i)
        values << std::bit_cast<float>(random.generate());
    for (float v : {0.0f, 1.8f, 0.125f, 0.15f, 0.015f, 0.5f, 0.75f, 1.0f}) {
        // For each value this adds the floats on either side of it and its negation. For 0.0f,
        // nextafter toward 0 returns 0 itself.
        values << std::nextafter(v, 0.0f) << std::nextafter(v, 2.0f) << -v;
    }
    int checked = 0;
    for (float value : values) {
        if (!std::isfinite(value))
            continue;
        const QString text = Kit::CppFloat(value);
        QVERIFY2(isFloatLiteral(text), qPrintable(text));
        float back = 0;
        QVERIFY2(readBack(text, back), qPrintable(text));
        QVERIFY2(std::bit_cast<quint32>(back) == std::bit_cast<quint32>(value), qPrintable(text));
        ++checked;
    }
    // About 1 pattern in 256 has an all-ones exponent and is non-finite: 20000 × 255/256 ≈ 19922,
    // plus the 24 added values. The bound catches a loop that skipped nearly everything.
    QVERIFY(checked > 19000);
}

void tst_CppLiterals::cppInt_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("zero") << 0 << "0";
    QTest::newRow("padding") << 4 << "4";
    QTest::newRow("negative") << -3 << "-3";
    QTest::newRow("largest") << std::numeric_limits<int>::max() << "2147483647";
    QTest::newRow("lowest but one") << std::numeric_limits<int>::min() + 1 << "-2147483647";
    // INT_MIN alone becomes an expression. In C++ the text -2147483648 is a minus applied to
    // 2147483648, which does not fit in int.
    QTest::newRow("lowest") << std::numeric_limits<int>::min() << "std::numeric_limits<int>::min()";
}

void tst_CppLiterals::cppInt()
{
    QFETCH(int, value);
    QTEST(Kit::CppInt(value), "expected");
}

void tst_CppLiterals::cppColor_data()
{
    QTest::addColumn<quint32>("value");
    QTest::addColumn<QString>("expected");
    // Colours come out as uppercase hex after 0x, padded to six digits and kept in $BBGGRR order
    // with no byte swap. Values with high bits set keep all eight digits.
    QTest::newRow("black") << quint32(0x000000) << "0x000000";
    QTest::newRow("pure red") << quint32(0x0000FF) << "0x0000FF";
    QTest::newRow("pure blue") << quint32(0xFF0000) << "0xFF0000";
    QTest::newRow("LCD background") << quint32(0xB6CBC5) << "0xB6CBC5";
    QTest::newRow("sound green") << quint32(0x91FF96) << "0x91FF96";
    QTest::newRow("system colour") << quint32(0x8000000F) << "0x8000000F";
    QTest::newRow("all bits") << quint32(0xFFFFFFFF) << "0xFFFFFFFF";
}

void tst_CppLiterals::cppColor()
{
    QFETCH(quint32, value);
    QTEST(Kit::CppColor(value), "expected");
}

void tst_CppLiterals::cppBoolAndComment()
{
    QCOMPARE(Kit::CppBool(true), QStringLiteral("true"));
    QCOMPARE(Kit::CppBool(false), QStringLiteral("false"));
    // The comment must be one line starting with "// " and naming the $BBGGRR form, so it can sit
    // on a single line inside a snippet.
    const QString comment = Kit::CppColorComment();
    QVERIFY(comment.startsWith(QStringLiteral("// ")));
    QVERIFY(comment.contains(QStringLiteral("$BBGGRR")));
    QVERIFY(!comment.contains(u'\n'));
}

void tst_CppLiterals::cppEnum()
{
    QCOMPARE(Kit::CppEnum(TLedMeter::lsNormal), QStringLiteral("TLedMeter::lsNormal"));
    QCOMPARE(Kit::CppEnum(TLedMeter::lsBiDirectional), QStringLiteral("TLedMeter::lsBiDirectional"));
    QCOMPARE(Kit::CppEnum(TLedMeter::loHorizontal), QStringLiteral("TLedMeter::loHorizontal"));
    QCOMPARE(Kit::CppEnum(TSegmentDisplay::taCenter), QStringLiteral("TSegmentDisplay::taCenter"));
    QCOMPARE(Kit::CppEnum(TDesign::ss80th), QStringLiteral("TDesign::ss80th"));
    // A number without a name stays a value of the enumeration.
    QCOMPARE(Kit::CppEnum(TLedMeter::TStyle(7)), QStringLiteral("TLedMeter::TStyle(7)"));
    // A negative value keeps its minus inside the cast.
    QCOMPARE(Kit::CppEnum(TDesign::TSegmentStyle(-1)), QStringLiteral("TDesign::TSegmentStyle(-1)"));
}

QTEST_GUILESS_MAIN(tst_CppLiterals)
#include "tst_cppliterals.moc"
