/*
 * Expands printf-like patterns. Format copies plain characters and, at each '%', reads the width
 * and precision with readNumber and takes the next argument. It hands that argument to integerText
 * for d and x or to fixedText for f, then pads the result with blanks on the left. A type other
 * than d, x or f, an argument of the wrong kind, too few arguments or an oversized width ends the
 * whole call with an empty string and `ok` false.
 */
#include "configurator_kit/Format.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <optional>

namespace Kit {

TFormatSettings DefaultFormatSettings()
{
    return {QLocale().decimalPoint()};
}

TFormatSettings DotFormatSettings()
{
    return {QStringLiteral(".")};
}

namespace {

// Widths and precisions beyond this are refused rather than allocated.
constexpr int MaxWidth = 4096;
// More decimals than this add no information to a double.
constexpr int MaxDecimals = 18;

// The number written at `i` (which it passes), -1 when there is none, or
// MaxWidth + 1 when it is too large.
int readNumber(QStringView pattern, qsizetype &i)
{
    // With no digit at `i`, `i` is left where it is and -1 means "not written", so no padding is
    // applied.
    if (i >= pattern.size() || !pattern[i].isDigit())
        return -1;
    int value = 0;
    while (i < pattern.size() && pattern[i].isDigit()) {
        // The clamp keeps a long digit run from overflowing int: "%99999d" stops at 4097 and is
        // then refused as too large.
        value = std::min(value * 10 + pattern[i].digitValue(), MaxWidth + 1);
        ++i;
    }
    return value;
}

std::optional<QString> integerText(const TFormatArg &arg, QChar type, int precision)
{
    const auto *v = std::get_if<qint64>(&arg.Value());
    if (!v)
        return std::nullopt;
    // Only d carries a sign; x writes the low 32 bits unsigned, so -1 gives "FFFFFFFF".
    const bool negative = type == u'd' && *v < 0;
    // Negated in unsigned arithmetic, so that the most negative value is safe.
    QString digits = type == u'x' ? QString::number(quint32(*v), 16).toUpper()
                                  : QString::number(negative ? 0 - quint64(*v) : quint64(*v));
    // Precision zero-pads the digits before any sign is added: "%2.2d" with -5 gives "-05".
    if (precision > digits.size())
        digits.prepend(QString(precision - digits.size(), u'0'));
    return negative ? u'-' + digits : digits;
}

std::optional<QString> fixedText(const TFormatArg &arg, int precision, const TFormatSettings &settings)
{
    const auto *v = std::get_if<double>(&arg.Value());
    if (!v)
        return std::nullopt;
    if (std::isnan(*v))
        return QStringLiteral("Nan");
    if (std::isinf(*v))
        return *v > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    // QString::number always writes '.', which the next step swaps for the separator. For example,
    // "%5.1f" with 3.14159 gives "3.1", padded to "  3.1".
    QString text = QString::number(*v, 'f', precision < 0 ? 2 : std::min(precision, MaxDecimals));
    if (settings.DecimalSeparator != u'.')
        text.replace(u'.', settings.DecimalSeparator);
    return text;
}

} // namespace

QString Format(QStringView pattern, std::initializer_list<TFormatArg> args, const TFormatSettings &settings, bool *ok)
{
    const auto fail = [ok] {
        if (ok)
            *ok = false;
        return QString();
    };
    QString out;
    out.reserve(pattern.size() + 16);
    auto arg = args.begin();
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern[i++];
        if (c != u'%') {
            out += c;
            continue;
        }
        const int width = readNumber(pattern, i);
        int precision = -1;
        if (i < pattern.size() && pattern[i] == u'.') {
            ++i;
            // A '.' with no digits after it, as in "%5.f", means zero decimals.
            precision = std::max(readNumber(pattern, i), 0);
        }
        // These checks run before the type character is read, so a pattern ending in '%' or "%5"
        // fails.
        if (width > MaxWidth || precision > MaxWidth || i >= pattern.size() || arg == args.end())
            return fail();
        const QChar type = pattern[i++];
        std::optional<QString> text;
        if (type == u'd' || type == u'x')
            text = integerText(*arg++, type, precision);
        else if (type == u'f')
            text = fixedText(*arg++, precision, settings);
        if (!text)
            return fail();
        // The width counts the sign and decimals.
        if (width > text->size())
            text->prepend(QString(width - text->size(), u' '));
        out += *text;
    }
    if (ok)
        *ok = true;
    return out;
}

QString Format(QStringView pattern, std::initializer_list<TFormatArg> args)
{
    return Format(pattern, args, DefaultFormatSettings());
}

} // namespace Kit
