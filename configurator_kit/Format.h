#pragma once
// Formatted text with the printf-like patterns the programs write: "%d",
// "%.2f", "$%6.6x", "%5.1f", "%2.2d:%2.2d".
//
// A specifier is %[width][.precision]type, where type is one of
//   d  integer; precision is the least number of digits (zero-padded)
//   x  integer in upper-case hexadecimal, as a 32-bit unsigned value;
//      precision as for d
//   f  fixed-point number; precision is the number of decimals (default 2);
//      NaN and the infinities are written "Nan", "+Inf" and "-Inf"
// and width is the least number of characters, padded with blanks on the
// left. A pattern that does not fit its arguments gives an empty text.

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <variant>

namespace Kit {

/// The decimal separator used when numbers are written or read.
struct TFormatSettings
{
    QString DecimalSeparator = QStringLiteral(".");
};

/// The user's number format, taken from the default QLocale.
TFormatSettings DefaultFormatSettings();

/// The user's number format with "." as decimal separator.
TFormatSettings DotFormatSettings();

/// One argument of Format: an integer or a floating-point number.
class TFormatArg
{
public:
    TFormatArg(int v) : m_value(qint64(v)) {}
    TFormatArg(unsigned v) : m_value(qint64(v)) {}
    TFormatArg(double v) : m_value(v) {}
    TFormatArg(float v) : m_value(double(v)) {}

    const std::variant<qint64, double> &Value() const { return m_value; }

private:
    std::variant<qint64, double> m_value;
};

/// The pattern with its specifiers replaced, numbers in the given format.
/// `ok`, when given, tells whether the pattern fitted its arguments.
QString Format(QStringView pattern, std::initializer_list<TFormatArg> args, const TFormatSettings &settings,
               bool *ok = nullptr);

/// The pattern with its specifiers replaced, numbers in the user's format.
QString Format(QStringView pattern, std::initializer_list<TFormatArg> args);

} // namespace Kit
