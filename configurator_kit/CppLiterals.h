#pragma once
// Values written as C++ source text, for the C++ code snippets: each text
// is an expression that gives back exactly the value it was made from.

#include <QMetaEnum>
#include <QString>
#include <cstdint>

namespace Kit {

/// A float literal with an `f` suffix, in the shortest form that reads back
/// to the same float ("1.8f", "1.0f", "1e-05f", "-2.5f"). Infinities and NaN
/// are written with std::numeric_limits<float>, with their sign.
QString CppFloat(float value);

/// A decimal int literal ("-3"); the lowest int, whose magnitude is no int
/// literal, is written std::numeric_limits<int>::min().
QString CppInt(int value);

/// "true" or "false".
QString CppBool(bool value);

/// A colour value ($00BBGGRR, red in the low byte) in hexadecimal with the
/// same byte order: at least six upper-case digits ("0x0000FF"), all eight
/// when the high byte is set.
QString CppColor(std::uint32_t value);

/// The comment a snippet puts before its colours.
QString CppColorComment();

/// An enumeration value qualified by the class that declares it
/// ("TLedMeter::lsNormal"); a value without a name is written as a cast of
/// its number ("TLedMeter::TStyle(7)").
QString CppEnum(const QMetaEnum &enumeration, int value);

template<class E>
QString CppEnum(E value)
{
    return CppEnum(QMetaEnum::fromType<E>(), int(value));
}

} // namespace Kit
