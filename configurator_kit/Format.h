#pragma once
// Formatted text with printf-like patterns ("%d", "%.4f", "$%6.6x", "%5.1f",
// "%2.2d", "%s") under a set of number-format settings.
//
// A specifier is %[index:][-][width][.precision]type, where width and
// precision may be "*" (taken from the next argument) and type is one of
//   d  integer; precision is the least number of digits (zero-padded)
//   u  integer, as unsigned
//   x  integer in upper-case hexadecimal; precision as for d
//   f  fixed-point number; precision is the number of decimals (default 2)
//   s  text; precision is the most characters taken
// "%%" writes a percent sign. A pattern that does not fit its arguments raises
// EConvertError.

#include <QString>
#include <QStringView>
#include <cstdint>
#include <initializer_list>
#include <variant>

namespace Kit {

/// The separators used when numbers are written or read.
struct TFormatSettings
{
    QString DecimalSeparator = QStringLiteral(".");
    QString ThousandSeparator = QStringLiteral(",");
};

/// The user's number format, taken from the default QLocale.
TFormatSettings DefaultFormatSettings();

/// The user's number format with "." as decimal separator.
TFormatSettings DotFormatSettings();

/// One argument of Format: an integer, a floating-point number or a text.
class TFormatArg
{
public:
    TFormatArg(int v) : m_value(std::int64_t(v)), m_bits(32) {}
    TFormatArg(unsigned v) : m_value(std::int64_t(v)), m_bits(32) {}
    TFormatArg(long v) : m_value(std::int64_t(v)) {}
    TFormatArg(long long v) : m_value(std::int64_t(v)) {}
    TFormatArg(unsigned long v) : m_value(std::int64_t(v)) {}
    TFormatArg(unsigned long long v) : m_value(std::int64_t(v)) {}
    TFormatArg(double v) : m_value(v) {}
    TFormatArg(float v) : m_value(double(v)) {}
    TFormatArg(const QString &v) : m_value(v) {}
    TFormatArg(const char *v) : m_value(QString::fromUtf8(v)) {}

    const std::variant<std::int64_t, double, QString> &Value() const { return m_value; }
    /// Width of the integer type the value came from (32 or 64); negative
    /// values are written in hexadecimal as two's complement of that width.
    int Bits() const { return m_bits; }

private:
    std::variant<std::int64_t, double, QString> m_value;
    int m_bits = 64;
};

/// The pattern with its specifiers replaced, numbers in the given format.
QString Format(QStringView pattern, std::initializer_list<TFormatArg> args, const TFormatSettings &settings);

/// The pattern with its specifiers replaced, numbers in the user's format.
QString Format(QStringView pattern, std::initializer_list<TFormatArg> args);

} // namespace Kit
