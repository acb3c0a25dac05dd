#include "configurator_kit/Format.h"

#include "platform/Exceptions.h"

#include <QLocale>
#include <cmath>
#include <vector>

namespace Kit {

TFormatSettings DefaultFormatSettings()
{
    const QLocale locale;
    TFormatSettings s;
    s.DecimalSeparator = locale.decimalPoint();
    s.ThousandSeparator = locale.groupSeparator();
    return s;
}

TFormatSettings DotFormatSettings()
{
    TFormatSettings s = DefaultFormatSettings();
    s.DecimalSeparator = QStringLiteral(".");
    return s;
}

namespace {

// Widths and precisions beyond this are refused rather than allocated.
constexpr int kMaxWidth = 4096;
// More decimals than this add no information to a double.
constexpr int kMaxDecimals = 18;

[[noreturn]] void invalidFormat(QStringView pattern)
{
    throw EConvertError(QStringLiteral("Invalid format specifier : \"%1\"").arg(pattern));
}

[[noreturn]] void missingArgument(QStringView pattern)
{
    throw EConvertError(QStringLiteral("Missing argument in format \"%1\"").arg(pattern));
}

QString padLeft(const QString &s, int width, QChar fill)
{
    return s.size() >= width ? s : QString(width - s.size(), fill) + s;
}

QString integerText(const TFormatArg &arg, QChar type, int precision, QStringView pattern)
{
    const auto *v = std::get_if<std::int64_t>(&arg.Value());
    if (!v)
        invalidFormat(pattern);
    QString digits;
    bool negative = false;
    if (type == u'x') {
        std::uint64_t u = std::uint64_t(*v);
        if (arg.Bits() == 32)
            u &= 0xFFFFFFFFu;
        digits = QString::number(u, 16).toUpper();
    } else if (type == u'u') {
        std::uint64_t u = std::uint64_t(*v);
        if (arg.Bits() == 32)
            u &= 0xFFFFFFFFu;
        digits = QString::number(u);
    } else {
        negative = *v < 0;
        // Negate in unsigned arithmetic so the most negative value is safe.
        digits = QString::number(negative ? 0 - std::uint64_t(*v) : std::uint64_t(*v));
    }
    if (precision >= 0)
        digits = padLeft(digits, precision, u'0');
    return negative ? u'-' + digits : digits;
}

QString fixedText(const TFormatArg &arg, int precision, const TFormatSettings &settings, QStringView pattern)
{
    const auto *v = std::get_if<double>(&arg.Value());
    if (!v)
        invalidFormat(pattern);
    if (std::isnan(*v))
        return QStringLiteral("Nan");
    if (std::isinf(*v))
        return *v > 0 ? QStringLiteral("+Inf") : QStringLiteral("-Inf");
    const int decimals = precision < 0 ? 2 : std::min(precision, kMaxDecimals);
    QString text = QString::number(*v, 'f', decimals);
    if (settings.DecimalSeparator != u'.')
        text.replace(u'.', settings.DecimalSeparator);
    return text;
}

QString stringText(const TFormatArg &arg, int precision, QStringView pattern)
{
    const auto *v = std::get_if<QString>(&arg.Value());
    if (!v)
        invalidFormat(pattern);
    return precision >= 0 ? v->left(precision) : *v;
}

} // namespace

QString Format(QStringView pattern, std::initializer_list<TFormatArg> argList, const TFormatSettings &settings)
{
    const std::vector<TFormatArg> args(argList);
    QString out;
    out.reserve(pattern.size() + 16);
    qsizetype argIndex = 0;
    qsizetype i = 0;
    const qsizetype n = pattern.size();

    auto nextArg = [&]() -> const TFormatArg & {
        if (argIndex < 0 || argIndex >= qsizetype(args.size()))
            missingArgument(pattern);
        return args[size_t(argIndex++)];
    };
    // A number written in the pattern, or "*" for the next (integer) argument;
    // -1 when there is none.
    auto readNumber = [&]() -> int {
        if (i < n && pattern[i] == u'*') {
            ++i;
            const auto *v = std::get_if<std::int64_t>(&nextArg().Value());
            if (!v || *v < 0 || *v > kMaxWidth)
                invalidFormat(pattern);
            return int(*v);
        }
        if (i >= n || !pattern[i].isDigit())
            return -1;
        int value = 0;
        while (i < n && pattern[i].isDigit()) {
            value = value * 10 + pattern[i].digitValue();
            if (value > kMaxWidth)
                invalidFormat(pattern);
            ++i;
        }
        return value;
    };

    while (i < n) {
        const QChar c = pattern[i++];
        if (c != u'%') {
            out += c;
            continue;
        }
        if (i < n && pattern[i] == u'%') {
            out += u'%';
            ++i;
            continue;
        }
        // Optional argument index "n:".
        qsizetype j = i;
        int index = 0;
        while (j < n && pattern[j].isDigit() && index <= kMaxWidth)
            index = index * 10 + pattern[j++].digitValue();
        if (j > i && j < n && pattern[j] == u':') {
            argIndex = index;
            i = j + 1;
        }
        bool leftJustify = false;
        if (i < n && pattern[i] == u'-') {
            leftJustify = true;
            ++i;
        }
        const int width = readNumber();
        int precision = -1;
        if (i < n && pattern[i] == u'.') {
            ++i;
            precision = readNumber();
            if (precision < 0)
                precision = 0;
        }
        if (i >= n)
            invalidFormat(pattern);
        const QChar type = pattern[i++].toLower();
        QString text;
        if (type == u'd' || type == u'u' || type == u'x')
            text = integerText(nextArg(), type, precision, pattern);
        else if (type == u'f')
            text = fixedText(nextArg(), precision, settings, pattern);
        else if (type == u's')
            text = stringText(nextArg(), precision, pattern);
        else
            invalidFormat(pattern);
        if (width > text.size())
            text = leftJustify ? text + QString(width - text.size(), u' ') : padLeft(text, width, u' ');
        out += text;
    }
    return out;
}

QString Format(QStringView pattern, std::initializer_list<TFormatArg> args)
{
    return Format(pattern, args, DefaultFormatSettings());
}

} // namespace Kit
