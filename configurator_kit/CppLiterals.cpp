/*
 * Writes values as C++ source expressions. Floats use std::to_chars, which gives the shortest text
 * that reads back to the same float. Values with no plain literal form are spelled through
 * std::numeric_limits or an enum cast.
 */
#include "configurator_kit/CppLiterals.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace Kit {

QString CppFloat(float value)
{
    if (std::isnan(value))
        return std::signbit(value) ? QStringLiteral("-std::numeric_limits<float>::quiet_NaN()")
                                   : QStringLiteral("std::numeric_limits<float>::quiet_NaN()");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-std::numeric_limits<float>::infinity()")
                         : QStringLiteral("std::numeric_limits<float>::infinity()");
    // Shortest text that reads back to the same float; "-1e-45" and
    // "3.4028235e+38" are the longest.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    // On a to_chars error the result is an empty string.
    if (error != std::errc())
        return QString();
    QString text = QString::fromLatin1(buffer, end - buffer);
    // A floating literal needs a point or an exponent: "1f" is none.
    if (!text.contains(u'.') && !text.contains(u'e'))
        text += QStringLiteral(".0");
    return text + u'f';
}

QString CppInt(int value)
{
    // "-2147483648" would be unary minus applied to 2147483648, which is not an int literal.
    if (value == std::numeric_limits<int>::min())
        return QStringLiteral("std::numeric_limits<int>::min()");
    return QString::number(value);
}

QString CppBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString CppColor(std::uint32_t value)
{
    // 0xFF gives "0x0000FF"; padding only lengthens, so 0x1000000 keeps all seven digits.
    return QStringLiteral("0x") + QString::number(value, 16).toUpper().rightJustified(6, u'0');
}

QString CppColorComment()
{
    return QStringLiteral("// Colours are $BBGGRR values: 0x00BBGGRR, red in the low byte.");
}

QString CppEnum(const QMetaEnum &enumeration, int value)
{
    const QString scope = QString::fromLatin1(enumeration.scope());
    const QString qualifier = scope.isEmpty() ? QString() : scope + QStringLiteral("::");
    if (const char *key = enumeration.valueToKey(value))
        return qualifier + QString::fromLatin1(key);
    // A value with no key gets the enumeration's name and its number, as in
    // "TLedMeter::TStyle(7)".
    return qualifier + QString::fromLatin1(enumeration.enumName()) + u'(' + QString::number(value) + u')';
}

} // namespace Kit
