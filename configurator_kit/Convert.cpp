#include "configurator_kit/Convert.h"

#include "platform/Exceptions.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace Kit {

namespace {

[[noreturn]] void invalidInteger(const QString &text)
{
    throw EConvertError(QStringLiteral("\"%1\" is an invalid integer").arg(text));
}

[[noreturn]] void invalidFloat(const QString &text)
{
    throw EConvertError(QStringLiteral("\"%1\" is an invalid float").arg(text));
}

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

int StrToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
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
    if (i >= n)
        invalidInteger(text);
    // Accumulate the magnitude with room for the most negative value.
    const qint64 limit = negative ? qint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    qint64 value = 0;
    for (; i < n; ++i) {
        const int digit = text[i].isDigit() ? text[i].digitValue()
                          : (base == 16 && text[i].toLower() >= u'a' && text[i].toLower() <= u'f')
                              ? text[i].toLower().unicode() - u'a' + 10
                              : -1;
        if (digit < 0 || digit >= base || text[i].unicode() > 127)
            invalidInteger(text);
        value = value * base + digit;
        if (value > limit)
            invalidInteger(text);
    }
    return int(negative ? -value : value);
}

double StrToFloat(const QString &text, const TFormatSettings &settings)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        invalidFloat(text);
    if (settings.DecimalSeparator != u'.') {
        if (s.contains(u'.'))
            invalidFloat(text);
        s.replace(settings.DecimalSeparator, QStringLiteral("."));
    }
    // Only plain decimal notation: digits, one point, an exponent.
    for (QChar c : s) {
        if (!(c.isDigit() && c.unicode() < 128) && c != u'.' && c != u'-' && c != u'+' && c != u'e' && c != u'E')
            invalidFloat(text);
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(s, &ok);
    if (!ok || !std::isfinite(value))
        invalidFloat(text);
    return value;
}

double StrToFloat(const QString &text)
{
    return StrToFloat(text, DefaultFormatSettings());
}

float StrToSingle(const QString &text)
{
    const double value = StrToFloat(text);
    // From the largest float plus half of its last unit (2^128 - 2^103) on,
    // a double rounds to infinity in single precision.
    constexpr double overflow = 340282356779733661637539395458142568448.0;
    constexpr double largest = std::numeric_limits<float>::max();
    if (!(std::fabs(value) < overflow))
        invalidFloat(text);
    // What rounding to nearest gives, without converting an out-of-range value.
    if (std::fabs(value) > largest)
        return value > 0 ? std::numeric_limits<float>::max() : -std::numeric_limits<float>::max();
    return float(value);
}

} // namespace Kit
