#pragma once
// Conversion of text typed by the user into numbers. Text that does not
// convert raises EConvertError with a message that quotes it as typed.

#include "configurator_kit/Format.h"

#include <QString>

namespace Kit {

/// The 32-bit integer written in the text: optional leading blanks, an
/// optional sign, then decimal digits or "$" and hexadecimal digits.
/// Raises EConvertError ""text" is an invalid integer" otherwise.
int StrToInt(const QString &text);

/// The finite number written in the text with the settings' decimal
/// separator (surrounding blanks allowed, an exponent too). Raises
/// EConvertError ""text" is an invalid float" otherwise, also for "nan" and
/// "inf" and for numbers beyond the range of double.
double StrToFloat(const QString &text, const TFormatSettings &settings);

/// StrToFloat under the user's number format.
double StrToFloat(const QString &text);

/// StrToFloat under the user's number format, narrowed to single precision.
/// A number that would round to infinity in single precision raises the same
/// EConvertError as text that is not a number.
float StrToSingle(const QString &text);

} // namespace Kit
