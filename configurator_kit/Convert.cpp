/*
 * Parses user text into int, double and float by fixed rules rather than a locale's, and each
 * failure yields a message quoting the text. The float path runs StrToFloat, then ToSingle, which
 * clamps to the float range.
 */
#include "configurator_kit/Convert.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Kit {

namespace {

TConversion<int> invalidInteger(const QString &text)
{
    return {std::nullopt, QStringLiteral("\"%1\" is an invalid integer").arg(text)};
}

TConversion<double> invalidFloat(const QString &text)
{
    return {std::nullopt, QStringLiteral("\"%1\" is an invalid float").arg(text)};
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// The value of a digit of the base, or -1.
int digitValue(QChar c, int base)
{
    if (c.unicode() > 127)
        return -1;
    const char a = char(c.toLower().unicode());
    // Letters beyond the base are rejected: 'a' in base 10 gives 10, which is not below 10.
    const int digit = a >= '0' && a <= '9' ? a - '0' : a >= 'a' && a <= 'f' ? a - 'a' + 10 : -1;
    return digit < base ? digit : -1;
}

} // namespace

TConversion<int> StrToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Only spaces and tabs may lead, and nothing may follow the digits, so "12 " is invalid.
    while (i < n && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    int base = 10;
    if (i < n && text[i] == u'$') {
        base = 16;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        base = 16;
        i += 2;
    }
    // Text that ends after the sign or prefix, such as "", "-" or "$", has no digits.
    if (i >= n)
        return invalidInteger(text);
    // The magnitude, with room for the most negative value.
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; i < n; ++i) {
        const int digit = digitValue(text[i], base);
        if (digit < 0)
            return invalidInteger(text);
        value = value * base + digit;
        // Because this is checked per digit, value stays at most 2^31 before the next multiply, so
        // qint64 never overflows. "-2147483648" passes, and "$FFFFFFFF" fails rather than wrapping
        // to -1.
        if (value > limit)
            return invalidInteger(text);
    }
    return {int(negative ? -value : value), {}};
}

TConversion<double> StrToFloat(const QString &text, const TFormatSettings &settings)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return invalidFloat(text);
    if (settings.DecimalSeparator != u'.') {
        // With a comma separator, "1,5" becomes "1.5", while "1.5" is rejected so the point cannot
        // pass as a decimal point.
        if (s.contains(u'.'))
            return invalidFloat(text);
        s.replace(settings.DecimalSeparator, QStringLiteral("."));
    }
    // Only plain decimal notation: digits, one point, an exponent.
    for (QChar c : s) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E')
            return invalidFloat(text);
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    // Values beyond double, such as "1e400", are refused by ok or by the finiteness check.
    if (!ok || !std::isfinite(value))
        return invalidFloat(text);
    return {value, {}};
}

TConversion<double> StrToFloat(const QString &text)
{
    return StrToFloat(text, DefaultFormatSettings());
}

TConversion<float> StrToSingle(const QString &text)
{
    const TConversion<double> number = StrToFloat(text);
    if (!number.value)
        return {std::nullopt, number.error};
    const float value = ToSingle(*number.value);
    if (std::isinf(value))
        return {std::nullopt, invalidFloat(text).error};
    return {value, {}};
}

float ToSingle(double value)
{
    // The largest float plus half of its last unit, 2^128 - 2^103: from here
    // on rounding to nearest gives infinity.
    constexpr double overflow = 340282356779733661637539395458142568448.0;
    constexpr double largest = std::numeric_limits<float>::max();
    if (std::isnan(value))
        return std::numeric_limits<float>::quiet_NaN();
    if (std::fabs(value) >= overflow)
        return value > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    // Between the largest float and the rounding threshold the result is the largest float. It is
    // given directly because converting an out-of-range double to float is undefined.
    if (std::fabs(value) > largest)
        return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return float(value);
}

} // namespace Kit
