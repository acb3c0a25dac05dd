#pragma once
// Numbers from text a user typed. A conversion gives the number, or the
// message that tells the user why the text is none; the message quotes the
// text as typed: "abc" is an invalid integer.

#include "configurator_kit/Format.h"

#include <QString>
#include <optional>

namespace Kit {

/// What converting a text gave: the value, or the message for the user.
template<class T>
struct TConversion
{
    std::optional<T> value;
    QString error; ///< empty when there is a value
};

/// The 32-bit integer written in the text: optional leading blanks, an
/// optional sign, then decimal digits, or "$" or "0x" and hexadecimal digits.
/// Otherwise the error ""text" is an invalid integer".
TConversion<int> StrToInt(const QString &text);

/// The finite number written in the text with the settings' decimal
/// separator (surrounding blanks allowed, an exponent too). Otherwise the
/// error ""text" is an invalid float", also for "nan" and "inf" and for
/// numbers beyond the range of double.
TConversion<double> StrToFloat(const QString &text, const TFormatSettings &settings);

/// StrToFloat under the user's number format.
TConversion<double> StrToFloat(const QString &text);

/// StrToFloat under the user's number format, narrowed by ToSingle. A number
/// that narrows to infinity gives the same error as text that is not a number.
TConversion<float> StrToSingle(const QString &text);

/// The float nearest to `value`, as rounding to nearest gives it: from the
/// largest float plus half of its last unit on, infinity of the value's sign;
/// NaN stays NaN. Defined for every input, unlike a plain conversion of a
/// double beyond the range of float.
float ToSingle(double value);

} // namespace Kit
