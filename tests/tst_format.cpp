// Formatted text: the patterns the controls and programs use, numbers under
// the user's format and under the dot format, and patterns that do not fit
// their arguments.

#include "platform/Exceptions.h"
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

TFormatArg toFormatArg(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
        return TFormatArg(v.toInt());
    case QMetaType::UInt:
        return TFormatArg(v.toUInt());
    case QMetaType::LongLong:
        return TFormatArg(v.toLongLong());
    case QMetaType::ULongLong:
        return TFormatArg(v.toULongLong());
    case QMetaType::Float:
        return TFormatArg(v.toFloat());
    case QMetaType::Double:
        return TFormatArg(v.toDouble());
    case QMetaType::QString:
        return TFormatArg(v.toString());
    default:
        qFatal("no format argument for a %s", v.typeName());
    }
}

// Format takes its arguments as a braced list; spread the table's list.
QString formatList(const QString &pattern, const QVariantList &list, const TFormatSettings &settings)
{
    std::vector<TFormatArg> a;
    for (const QVariant &v : list)
        a.push_back(toFormatArg(v));
    switch (a.size()) {
    case 0:
        return Kit::Format(pattern, {}, settings);
    case 1:
        return Kit::Format(pattern, {a[0]}, settings);
    case 2:
        return Kit::Format(pattern, {a[0], a[1]}, settings);
    case 3:
        return Kit::Format(pattern, {a[0], a[1], a[2]}, settings);
    case 4:
        return Kit::Format(pattern, {a[0], a[1], a[2], a[3]}, settings);
    default:
        qFatal("too many format arguments in the table");
    }
}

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
    QTest::newRow("percent") << "%%" << QVariantList{} << "%";
    QTest::newRow("percent after number") << "%d%%" << QVariantList{50} << "50%";
    QTest::newRow("percent before placeholder") << "%%%d" << QVariantList{7} << "%7";

    // Integers
    QTest::newRow("%d") << "%d" << QVariantList{42} << "42";
    QTest::newRow("%d zero") << "%d" << QVariantList{0} << "0";
    QTest::newRow("%d negative") << "%d" << QVariantList{-42} << "-42";
    QTest::newRow("%d INT_MAX") << "%d" << QVariantList{INT_MAX} << "2147483647";
    QTest::newRow("%d INT_MIN") << "%d" << QVariantList{INT_MIN} << "-2147483648";
    QTest::newRow("%d 64-bit min") << "%d" << QVariantList{std::numeric_limits<qlonglong>::min()}
                                   << "-9223372036854775808";
    QTest::newRow("%d in text") << "Size: %d px" << QVariantList{3} << "Size: 3 px";
    QTest::newRow("%dx%d") << "%dx%d" << QVariantList{640, 480} << "640x480";
    QTest::newRow("%2.2d") << "%2.2d" << QVariantList{5} << "05";
    QTest::newRow("%2.2d wider value") << "%2.2d" << QVariantList{123} << "123";
    QTest::newRow("%3.3d") << "%3.3d" << QVariantList{7} << "007";
    QTest::newRow("%3.3d negative") << "%3.3d" << QVariantList{-7} << "-007";
    QTest::newRow("%2.2d:%2.2d") << "%2.2d:%2.2d" << QVariantList{9, 5} << "09:05";
    QTest::newRow("%2.2d:%2.2d two digits") << "%2.2d:%2.2d" << QVariantList{12, 34} << "12:34";
    QTest::newRow("%5d") << "%5d" << QVariantList{42} << "   42";
    QTest::newRow("%5d negative") << "%5d" << QVariantList{-42} << "  -42";
    QTest::newRow("%-5d") << "[%-5d]" << QVariantList{42} << "[42   ]";
    QTest::newRow("%-5d negative") << "[%-5d]" << QVariantList{-42} << "[-42  ]";
    QTest::newRow("%1d narrower than value") << "%1d" << QVariantList{12345} << "12345";
    QTest::newRow("%u") << "%u" << QVariantList{42u} << "42";
    QTest::newRow("%u of -1") << "%u" << QVariantList{-1} << "4294967295";

    // Hexadecimal: upper case, two's complement of the argument's width
    QTest::newRow("%x") << "%x" << QVariantList{255} << "FF";
    QTest::newRow("%x zero") << "%x" << QVariantList{0} << "0";
    QTest::newRow("$%6.6x red") << "$%6.6x" << QVariantList{0x0000FF} << "$0000FF";
    QTest::newRow("$%6.6x mixed") << "$%6.6x" << QVariantList{0xABCDEF} << "$ABCDEF";
    QTest::newRow("$%6.6x system colour") << "$%6.6x" << QVariantList{0x80000005u} << "$80000005";
    QTest::newRow("%x of -1") << "%x" << QVariantList{-1} << "FFFFFFFF";
    QTest::newRow("%x of INT_MIN") << "%x" << QVariantList{INT_MIN} << "80000000";
    QTest::newRow("%x of 64-bit -1") << "%x" << QVariantList{qlonglong(-1)} << "FFFFFFFFFFFFFFFF";
    QTest::newRow("%8x") << "%8x" << QVariantList{0xBEEF} << "    BEEF";

    // Fixed-point numbers
    QTest::newRow("%f default decimals") << "%f" << QVariantList{1.0} << "1.00";
    QTest::newRow("%.2f") << "%.2f" << QVariantList{1.5} << "1.50";
    QTest::newRow("%.2f binary below half") << "%.2f" << QVariantList{2.675} << "2.67";
    QTest::newRow("%.2f negative") << "%.2f" << QVariantList{-3.14159} << "-3.14";
    QTest::newRow("%.2f large") << "%.2f" << QVariantList{1e15} << "1000000000000000.00";
    QTest::newRow("%.4f float") << "%.4f" << QVariantList{0.015f} << "0.0150";
    QTest::newRow("%.0f") << "%.0f" << QVariantList{2.4} << "2";
    QTest::newRow("%.f") << "%.f" << QVariantList{2.4} << "2";
    QTest::newRow("%5.1f") << "%5.1f" << QVariantList{3.14159} << "  3.1";
    QTest::newRow("%5.1f negative") << "%5.1f" << QVariantList{-3.16} << " -3.2";
    QTest::newRow("%4.1f") << "%4.1f" << QVariantList{2.26} << " 2.3";
    QTest::newRow("%4.1f wider value") << "%4.1f" << QVariantList{123.45} << "123.5";
    QTest::newRow("%-6.1f") << "[%-6.1f]" << QVariantList{2.5} << "[2.5   ]";
    QTest::newRow("%.2f NaN") << "%.2f" << QVariantList{kNaN} << "Nan";
    QTest::newRow("%.2f +Inf") << "%.2f" << QVariantList{kInf} << "+Inf";
    QTest::newRow("%.2f -Inf") << "%.2f" << QVariantList{-kInf} << "-Inf";
    QTest::newRow("%6.2f NaN") << "%6.2f" << QVariantList{kNaN} << "   Nan";

    // Text
    QTest::newRow("%s") << "%s" << QVariantList{QStringLiteral("abc")} << "abc";
    QTest::newRow("%s empty") << "[%s]" << QVariantList{QString()} << "[]";
    QTest::newRow("%s non-ASCII") << "%s!" << QVariantList{QStringLiteral("Größe")} << "Größe!";
    QTest::newRow("%5s") << "%5s" << QVariantList{QStringLiteral("ab")} << "   ab";
    QTest::newRow("%-5s") << "[%-5s]" << QVariantList{QStringLiteral("ab")} << "[ab   ]";
    QTest::newRow("%.2s") << "%.2s" << QVariantList{QStringLiteral("abcdef")} << "ab";
    QTest::newRow("%s pattern characters in argument")
        << "%s" << QVariantList{QStringLiteral("%d %%")} << "%d %%";

    // Width and precision from the arguments
    QTest::newRow("%*d") << "%*d" << QVariantList{5, 42} << "   42";
    QTest::newRow("%-*d") << "[%-*d]" << QVariantList{4, 7} << "[7   ]";
    QTest::newRow("%.*f") << "%.*f" << QVariantList{3, 1.5} << "1.500";
    QTest::newRow("%*.*f") << "%*.*f" << QVariantList{7, 1, 2.26} << "    2.3";
    QTest::newRow("%*.*d") << "%*.*d" << QVariantList{5, 3, 7} << "  007";

    // Argument index: later placeholders go on from the indexed one
    QTest::newRow("index swap") << "%1:s %0:s" << QVariantList{"a", "b"} << "b a";
    QTest::newRow("index continues") << "%1:s%0:s%s" << QVariantList{"a", "b"} << "bab";
    QTest::newRow("index repeats") << "%0:d-%0:d" << QVariantList{3} << "3-3";
    QTest::newRow("index with width") << "%1:3d|%0:-3d|" << QVariantList{1, 2} << "  2|1  |";
    QTest::newRow("index with star") << "%1:*d" << QVariantList{9, 4, 5} << "   5";
}

void tst_Format::format()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);
    QFETCH(QString, expected);

    QCOMPARE(formatList(pattern, args, Kit::DotFormatSettings()), expected);
}

// Numbers under the user's format vs the dot format, with a German user.
void tst_Format::decimalSeparator_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("userFormat");
    QTest::addColumn<QString>("dotFormat");

    QTest::newRow("%.2f") << "%.2f" << QVariantList{1.5} << "1,50" << "1.50";
    QTest::newRow("no grouping") << "%.1f" << QVariantList{1234567.26} << "1234567,3" << "1234567.3";
    QTest::newRow("%5.1f") << "%5.1f" << QVariantList{-2.26} << " -2,3" << " -2.3";
    QTest::newRow("%.0f") << "%.0f" << QVariantList{2.0} << "2" << "2";
    QTest::newRow("%d") << "%d" << QVariantList{1234567} << "1234567" << "1234567";
    QTest::newRow("NaN") << "%.2f" << QVariantList{kNaN} << "Nan" << "Nan";
    QTest::newRow("text unchanged") << "%s %.1f" << QVariantList{"a.b", 0.5} << "a.b 0,5" << "a.b 0.5";
}

void tst_Format::decimalSeparator()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);
    QFETCH(QString, userFormat);
    QFETCH(QString, dotFormat);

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
        german = Kit::Format(u"%.2f|%5.1f|%s", {1.5, -2.26, "a.b"});
    }
    QCOMPARE(german, QStringLiteral("1,50| -2,3|a.b"));

    const LocaleScope c{QLocale::c()};
    QCOMPARE(Kit::Format(u"%.2f|%5.1f|%s", {1.5, -2.26, "a.b"}), QStringLiteral("1.50| -2.3|a.b"));
}

void tst_Format::errors_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QVariantList>("args");

    QTest::newRow("missing argument") << "%d" << QVariantList{};
    QTest::newRow("missing second argument") << "%d %d" << QVariantList{1};
    QTest::newRow("missing star argument") << "%*d" << QVariantList{5};
    QTest::newRow("index past the end") << "%2:d" << QVariantList{1, 2};
    QTest::newRow("huge index") << "%99999:d" << QVariantList{1};
    QTest::newRow("text for %d") << "%d" << QVariantList{"12"};
    QTest::newRow("text for %x") << "%x" << QVariantList{"FF"};
    QTest::newRow("text for %f") << "%f" << QVariantList{"1.5"};
    QTest::newRow("float for %d") << "%d" << QVariantList{1.5};
    QTest::newRow("integer for %f") << "%.2f" << QVariantList{1};
    QTest::newRow("integer for %s") << "%s" << QVariantList{1};
    QTest::newRow("text for star") << "%*d" << QVariantList{"5", 1};
    QTest::newRow("negative star") << "%*d" << QVariantList{-3, 1};
    QTest::newRow("unknown type") << "%q" << QVariantList{1};
    QTest::newRow("unknown type after width") << "%5.2z" << QVariantList{1.0};
    QTest::newRow("space as type") << "% d" << QVariantList{1};
    QTest::newRow("huge width") << "%99999999999999999999d" << QVariantList{1};
    QTest::newRow("huge precision") << "%.99999999f" << QVariantList{1.0};
    QTest::newRow("huge star width") << "%*d" << QVariantList{1000000000, 1};
    QTest::newRow("huge star precision") << "%.*d" << QVariantList{1000000000, 1};
    QTest::newRow("trailing percent") << "%" << QVariantList{};
    QTest::newRow("trailing percent after text") << "100%" << QVariantList{1};
    QTest::newRow("ends in width") << "%5" << QVariantList{1};
    QTest::newRow("ends in precision") << "%5." << QVariantList{1};
    QTest::newRow("ends in index") << "%0:" << QVariantList{1};
    QTest::newRow("ends in minus") << "%-" << QVariantList{1};
}

void tst_Format::errors()
{
    QFETCH(QString, pattern);
    QFETCH(QVariantList, args);

    try {
        const QString text = formatList(pattern, args, Kit::DotFormatSettings());
        QFAIL(qPrintable(QStringLiteral("formatted as \"%1\"").arg(text)));
    } catch (const EConvertError &e) {
        QVERIFY(!e.Message().isEmpty());
    }
}

// Every prefix of a pattern either formats or raises EConvertError: no
// reads past the end, no other failure.
void tst_Format::truncatedPatterns()
{
    const auto eachPrefix = [](const QString &full, const auto &format) {
        for (qsizetype n = 0; n <= full.size(); ++n) {
            try {
                format(full.left(n));
            } catch (const EConvertError &) {
            }
        }
        return format(full);
    };
    const TFormatSettings dot = Kit::DotFormatSettings();

    QCOMPARE(eachPrefix(QStringLiteral("$%1:-*.*x|%0:5.3s|%%|%4:.*f"),
                        [&](const QString &p) {
                            return Kit::Format(p, {"text", 8, 6, 255, 2, 1.25}, dot);
                        }),
             QStringLiteral("$0000FF  |  tex|%|1.25"));
    QCOMPARE(eachPrefix(QStringLiteral("%2.2d:%2.2d %5.1f%% %s"),
                        [&](const QString &p) { return Kit::Format(p, {9, 5, 2.26, "ok"}, dot); }),
             QStringLiteral("09:05   2.3% ok"));
}

QTEST_MAIN(tst_Format)
#include "tst_format.moc"
