// Formatted text: the patterns the programs use, numbers under the user's
// format and under the dot format, and patterns that do not fit their
// arguments.

#include "configurator_kit/Format.h"
#include "tests/LocaleScope.h"

#include <QLocale>
#include <QtTest>
#include <climits>
#include <limits>
#include <vector>

using Kit::TFormatArg;
using Kit::TFormatSettings;

namespace {

// Maps the QVariant's runtime type to the TFormatArg constructor of the same C++ type. An int row,
// an unsigned row such as 0x80000005u, a float row such as 0.015f and a double row each reach
// Format with the type their placeholder is checked against. Any other type in a table, for
// instance a QString or a qint64, ends the whole run through qFatal instead of being converted.
TFormatArg toFormatArg(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return TFormatArg(v.toInt());
    case QMetaType::UInt:
        return TFormatArg(v.toUInt());
    case QMetaType::Float:
        return TFormatArg(v.toFloat());
    case QMetaType::Double:
        return TFormatArg(v.toDouble());
    default:
        qFatal("no format argument for a %s", v.typeName());
    }
}

// Format takes its arguments as a braced list; spread the table's list.
QString formatList(const QString &pattern, const QVariantList &list, const TFormatSettings &settings,
                   bool *ok = nullptr)
{
    // All arguments are converted first, so a bad type aborts before Format runs. ok is passed
    // through unchanged, and it is null for callers that only want the text.
    std::vector<TFormatArg> a;
    for (const QVariant &v : list)
        a.push_back(toFormatArg(v));
    // The braced list handed to Format has a length fixed where it is written, so each argument
    // count needs its own call; a row with five or more arguments stops the run.
    switch (a.size()) {
    case 0:
        // {} gives Format an empty argument list, which the placeholder-free rows need and which
        // rows such as "missing argument" use to provoke a failure.
        return Kit::Format(pattern, {}, settings, ok);
    case 1:
        return Kit::Format(pattern, {a[0]}, settings, ok);
    case 2:
        return Kit::Format(pattern, {a[0], a[1]}, settings, ok);
    case 3:
        return Kit::Format(pattern, {a[0], a[1], a[2]}, settings, ok);
    case 4:
        return Kit::Format(pattern, {a[0], a[1], a[2], a[3]}, settings, ok);
    default:
        qFatal("too many format arguments in the table");
    }
}

// These feed the NaN and infinity rows, which expect "Nan", "+Inf" and "-Inf" in place of digits,
// padded to the width like any number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

} // namespace

class tst_Format : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
    void decimalSeparator_data();
    void decimalSeparator();
    void userFormatByDefault();
    void errors_data();
    void errors();
    void truncatedPatterns();
};

void tst_Format::format_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("expected");

    QTest::newRow("no placeholder") << "plain text" << QVariantList{} << "plain text";
    QTest::newRow("empty") << "" << QVariantList{} << "";

    // Integers
    QTest::newRow("%d") << "%d" << QVariantList{42} << "42";
    QTest::newRow("%d zero") << "%d" << QVariantList{0} << "0";
    QTest::newRow("%d negative") << "%d" << QVariantList{-42} << "-42";
    QTest::newRow("%d INT_MAX") << "%d" << QVariantList{INT_MAX} << "2147483647";
    QTest::newRow("%d INT_MIN") << "%d" << QVariantList{INT_MIN} << "-2147483648";
    QTest::newRow("%d in text") << "Size: %d px" << QVariantList{3} << "Size: 3 px";
    QTest::newRow("%dx%d") << "%dx%d" << QVariantList{640, 480} << "640x480";
    // On %d the precision is a minimum digit count filled with zeros: 5 under %2.2d becomes "05",
    // while 123 keeps all three digits.
    QTest::newRow("%2.2d") << "%2.2d" << QVariantList{5} << "05";
    QTest::newRow("%2.2d wider value") << "%2.2d" << QVariantList{123} << "123";
    QTest::newRow("%3.3d") << "%3.3d" << QVariantList{7} << "007";
    // The sign is not counted among the precision digits: -7 gives the three digits "007" and then
    // the minus, "-007", four characters.
    QTest::newRow("%3.3d negative") << "%3.3d" << QVariantList{-7} << "-007";
    QTest::newRow("%2.2d:%2.2d") << "%2.2d:%2.2d" << QVariantList{9, 5} << "09:05";
    QTest::newRow("%2.2d:%2.2d two digits") << "%2.2d:%2.2d" << QVariantList{12, 34} << "12:34";
    // Width pads on the left with spaces: "42" has two characters, so %5d adds three, and "-42"
    // gets two.
    QTest::newRow("%5d") << "%5d" << QVariantList{42} << "   42";
    QTest::newRow("%5d negative") << "%5d" << QVariantList{-42} << "  -42";
    QTest::newRow("%1d narrower than value") << "%1d" << QVariantList{12345} << "12345";

    // Hexadecimal: upper case, negative values as 32-bit two's complement
    QTest::newRow("%x") << "%x" << QVariantList{255} << "FF";
    QTest::newRow("%x zero") << "%x" << QVariantList{0} << "0";
    QTest::newRow("$%6.6x red") << "$%6.6x" << QVariantList{0x0000FF} << "$0000FF";
    QTest::newRow("$%6.6x mixed") << "$%6.6x" << QVariantList{0xABCDEF} << "$ABCDEF";
    // An unsigned argument above INT_MAX prints all eight digits under %6.6x.
    QTest::newRow("$%6.6x system colour") << "$%6.6x" << QVariantList{0x80000005u} << "$80000005";
    QTest::newRow("%x of -1") << "%x" << QVariantList{-1} << "FFFFFFFF";
    QTest::newRow("%x of INT_MIN") << "%x" << QVariantList{INT_MIN} << "80000000";
    QTest::newRow("%8x") << "%8x" << QVariantList{0xBEEF} << "    BEEF";

    // Fixed-point numbers
    QTest::newRow("%f default decimals") << "%f" << QVariantList{1.0} << "1.00";
    QTest::newRow("%.2f") << "%.2f" << QVariantList{1.5} << "1.50";
    // The double nearest 2.675 lies slightly below it, so rounding to two decimals gives "2.67":
    // rounding works on the stored binary value, not on the decimal text.
    QTest::newRow("%.2f binary below half") << "%.2f" << QVariantList{2.675} << "2.67";
    QTest::newRow("%.2f negative") << "%.2f" << QVariantList{-3.14159} << "-3.14";
    QTest::newRow("%.2f large") << "%.2f" << QVariantList{1e15} << "1000000000000000.00";
    QTest::newRow("%.4f float") << "%.4f" << QVariantList{0.015f} << "0.0150";
    QTest::newRow("%.0f") << "%.0f" << QVariantList{2.4} << "2";
    // A dot with no digits counts as precision 0, the same as "%.0f".
    QTest::newRow("%.f") << "%.f" << QVariantList{2.4} << "2";
    QTest::newRow("%5.1f") << "%5.1f" << QVariantList{3.14159} << "  3.1";
    // -3.16 rounds to "-3.2", four characters, so one space fills the width of five.
    QTest::newRow("%5.1f negative") << "%5.1f" << QVariantList{-3.16} << " -3.2";
    QTest::newRow("%4.1f") << "%4.1f" << QVariantList{2.26} << " 2.3";
    // The rounded text "123.5" has five characters and is kept whole, although the width is four.
    QTest::newRow("%4.1f wider value") << "%4.1f" << QVariantList{123.45} << "123.5";
    QTest::newRow("%.2f NaN") << "%.2f" << QVariantList{kNaN} << "Nan";
    QTest::newRow("%.2f +Inf") << "%.2f" << QVariantList{kInf} << "+Inf";
    QTest::newRow("%.2f -Inf") << "%.2f" << QVariantList{-kInf} << "-Inf";
    // "Nan" is padded to width 6 the way a number would be.
    QTest::newRow("%6.2f NaN") << "%6.2f" << QVariantList{kNaN} << "   Nan";
}

void tst_Format::format()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);

    // DotFormatSettings gives a dot separator whatever locale the machine runs under, so the
    // expected texts hold everywhere.
    QCOMPARE(formatList(pattern, args, Kit::DotFormatSettings()), expected);
}

// Numbers under the user's format vs the dot format, with a German user.
void tst_Format::decimalSeparator_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("userFormat");
    QTest::addColumn<QString>("dotFormat");

    QTest::newRow("%.2f") << "%.2f" << QVariantList{1.5} << "1,50"
                          << "1.50";
    // 1234567.26 comes out with no thousands separator in either format. Only the decimal
    // separator differs, and rounding to one place gives ",3" or ".3".
    QTest::newRow("no grouping") << "%.1f" << QVariantList{1234567.26} << "1234567,3"
                                 << "1234567.3";
    QTest::newRow("%5.1f") << "%5.1f" << QVariantList{-2.26} << " -2,3"
                           << " -2.3";
    QTest::newRow("%.0f") << "%.0f" << QVariantList{2.0} << "2"
                          << "2";
    QTest::newRow("%d") << "%d" << QVariantList{1234567} << "1234567"
                        << "1234567";
    QTest::newRow("NaN") << "%.2f" << QVariantList{kNaN} << "Nan"
                         << "Nan";
    // Only the number's separator follows the locale; the literal "a.b" of the pattern is copied
    // as it stands.
    QTest::newRow("text unchanged") << "a.b %.1f" << QVariantList{0.5} << "a.b 0,5"
                                    << "a.b 0.5";
}

void tst_Format::decimalSeparator()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);
    QFETCH(QString, userFormat);
    QFETCH(QString, dotFormat);

    // Both texts are produced inside the block, while the German LocaleScope lives.
    // DefaultFormatSettings is evaluated there and so picks up the German comma, whereas
    // DotFormatSettings gives the dot regardless. The comparisons run after the scope has ended.
    QString user;
    QString dot;
    {
        const LocaleScope german{QLocale(QLocale::German)};
        user = formatList(pattern, args, Kit::DefaultFormatSettings());
        dot = formatList(pattern, args, Kit::DotFormatSettings());
    }
    QCOMPARE(user, userFormat);
    QCOMPARE(dot, dotFormat);
}

// Format without settings follows the default locale as it is at the call.
void tst_Format::userFormatByDefault()
{
    QString german;
    {
        const LocaleScope scope{QLocale(QLocale::German)};
        // The braced doubles convert to TFormatArg directly. With no settings argument, Format
        // reads the locale that is current at this call.
        german = Kit::Format(u"%.2f|%5.1f|a.b", {1.5, -2.26});
    }
    QCOMPARE(german, QStringLiteral("1,50| -2,3|a.b"));

    // With the C locale as default, the same call gives dots, so nothing of the earlier German
    // call is kept.
    const LocaleScope c{QLocale::c()};
    QCOMPARE(Kit::Format(u"%.2f|%5.1f|a.b", {1.5, -2.26}), QStringLiteral("1.50| -2.3|a.b"));
}

void tst_Format::errors_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");

    // Each row is a pattern that does not fit its arguments; errors() expects ok false and an
    // empty text for every one.
    QTest::newRow("missing argument") << "%d" << QVariantList{};
    QTest::newRow("missing second argument") << "%d %d" << QVariantList{1};
    // The star takes the width from an argument, so "%*d" consumes two; with only one, the value
    // itself is missing.
    QTest::newRow("missing star argument") << "%*d" << QVariantList{5};
    // With two arguments an explicit index of 2 is past the end, so indices count from 0.
    QTest::newRow("index past the end") << "%2:d" << QVariantList{1, 2};
    QTest::newRow("huge index") << "%99999:d" << QVariantList{1};
    // Argument types are not converted: a double for %d, or an int for %f or %s, fails.
    QTest::newRow("float for %d") << "%d" << QVariantList{1.5};
    QTest::newRow("integer for %f") << "%.2f" << QVariantList{1};
    QTest::newRow("integer for %s") << "%s" << QVariantList{1};
    QTest::newRow("negative star") << "%*d" << QVariantList{-3, 1};
    QTest::newRow("unknown type") << "%q" << QVariantList{1};
    QTest::newRow("unknown type after width") << "%5.2z" << QVariantList{1.0};
    // A space after the percent sign is taken as an unknown type, not as a flag.
    QTest::newRow("space as type") << "% d" << QVariantList{1};
    // A width or precision that is too large fails instead of producing huge text, whether it is
    // written in the pattern or passed through a star.
    QTest::newRow("huge width") << "%99999999999999999999d" << QVariantList{1};
    QTest::newRow("huge precision") << "%.99999999f" << QVariantList{1.0};
    QTest::newRow("huge star width") << "%*d" << QVariantList{1000000000, 1};
    QTest::newRow("huge star precision") << "%.*d" << QVariantList{1000000000, 1};
    // A pattern that ends inside a placeholder fails even when arguments are present. This covers
    // an ending right after the percent sign, a width, a dot, an index colon or a minus.
    QTest::newRow("trailing percent") << "%" << QVariantList{};
    QTest::newRow("trailing percent after text") << "100%" << QVariantList{1};
    QTest::newRow("ends in width") << "%5" << QVariantList{1};
    QTest::newRow("ends in precision") << "%5." << QVariantList{1};
    QTest::newRow("ends in index") << "%0:" << QVariantList{1};
    QTest::newRow("ends in minus") << "%-" << QVariantList{1};
    // "%%" is not read as an escaped percent sign here; the pattern fails.
    QTest::newRow("two percent signs") << "100%%" << QVariantList{};
}

void tst_Format::errors()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);

    // ok starts true, so the check proves that Format itself cleared it.
    bool ok = true;
    const QString text = formatList(pattern, args, Kit::DotFormatSettings(), &ok);
    QVERIFY2(!ok, qPrintable(QStringLiteral("formatted as \"%1\"").arg(text)));
    // A failing Format returns an empty string, not the text formatted up to the fault.
    QVERIFY(text.isEmpty());
}

// Every prefix of a pattern either formats or reports that it does not fit
// its arguments: no reads past the end, no other failure.
void tst_Format::truncatedPatterns()
{
    // Calls format on every prefix, from the empty string to the full pattern, and ignores their
    // results. It then returns the full pattern's result for the comparison. A prefix that stops
    // inside a placeholder, such as "$%8.", has to fail like any other pattern that does not fit.
    const auto eachPrefix = [](const QString &full, const auto &format) {
        for (qsizetype n = 0; n <= full.size(); ++n)
            format(full.left(n));
        return format(full);
    };
    const TFormatSettings dot = Kit::DotFormatSettings();

    // Width 8 with precision 6: 255 is written as "0000FF" and padded with two spaces to "
    // 0000FF".
    QCOMPARE(eachPrefix(QStringLiteral("$%8.6x|%4.2f|"),
                        [&](const QString &p) {
                            return Kit::Format(p, {255, 1.25}, dot);
                        }),
             QStringLiteral("$  0000FF|1.25|"));
    // 2.26 under %5.1f rounds to "2.3" and is padded with two spaces to five characters.
    QCOMPARE(eachPrefix(QStringLiteral("%2.2d:%2.2d %5.1f ok"),
                        [&](const QString &p) {
                            return Kit::Format(p, {9, 5, 2.26}, dot);
                        }),
             QStringLiteral("09:05   2.3 ok"));
}

QTEST_MAIN(tst_Format)
#include "tst_format.moc"
