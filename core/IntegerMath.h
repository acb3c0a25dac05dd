#pragma once
// Integer arithmetic that C++ leaves to the caller.

#include <QtGlobal>

namespace DisplayControls {

/// The largest whole number not above a / b, for b > 0 (C++'s division
/// truncates toward zero instead: -7 / 2 is -3, FloorDiv(-7, 2) is -4).
constexpr qint64 FloorDiv(qint64 a, qint64 b)
{
    const qint64 q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

} // namespace DisplayControls
