#pragma once
// Rounding to whole pixels, ties to even: of single-precision values, and of
// the few values that are computed in double precision.

#include <cmath>
#include <limits>
#include <type_traits>

namespace DisplayControls {

/// Rounds to the nearest whole number, ties to even (2.5 gives 2, 3.5 gives 4),
/// in the precision of the argument: a float is rounded as a float, a double
/// as a double, never narrowed first. The result keeps that type, so it is
/// exact for every finite input.
template<class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
T RoundEven(T v)
{
    // Independent of the floating-point rounding mode: the fraction v - floor(v)
    // is exact, and so is floor(v) + 1 wherever it matters.
    const T f = std::floor(v);
    const T frac = v - f;
    if (frac > T(0.5))
        return f + T(1);
    if (frac < T(0.5))
        return f;
    return std::fmod(f, T(2)) == T(0) ? f : f + T(1);
}

/// Rounds to the nearest int, ties to even, in the precision of the
/// argument. Values beyond the range of int saturate at its limits and NaN
/// gives 0, so no input is undefined.
template<class T, std::enable_if_t<std::is_floating_point_v<T>, int> = 0>
int Round(T v)
{
    if (std::isnan(v))
        return 0;
    const T r = RoundEven(v);
    // 2^31 is exactly representable; every value below it fits into an int.
    if (r >= T(2147483648.0))
        return std::numeric_limits<int>::max();
    if (r < T(-2147483648.0))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace DisplayControls
