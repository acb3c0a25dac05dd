#pragma once
// Rounding to whole pixels, ties to even: of single-precision values, and of
// the few values that are computed in double precision.

#include <cmath>
#include <limits>

namespace DisplayControls {

/// Rounds to the nearest whole number, ties to even (2.5 gives 2, 3.5 gives 4).
/// The result stays a float, so it is exact for every finite input.
inline float RoundEven(float v)
{
    // Independent of the floating-point rounding mode: the fraction v - floor(v)
    // is exact in single precision, and so is floor(v) + 1 wherever it matters.
    const float f = std::floor(v);
    const float frac = v - f;
    if (frac > 0.5f)
        return f + 1.0f;
    if (frac < 0.5f)
        return f;
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}

/// Rounds to the nearest int, ties to even. Values beyond the range of int
/// saturate at its limits and NaN gives 0, so no input is undefined.
inline int Round(float v)
{
    if (std::isnan(v))
        return 0;
    const float r = RoundEven(v);
    // 2^31 is exactly representable; every float below it fits into an int.
    if (r >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (r < -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

/// RoundEven of a double-precision value.
inline double RoundEven(double v)
{
    // As for float: v - floor(v) is exact, whatever the rounding mode.
    const double f = std::floor(v);
    const double frac = v - f;
    if (frac > 0.5)
        return f + 1.0;
    if (frac < 0.5)
        return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

/// Round of a double-precision value: ties to even, saturated to the range
/// of int, NaN gives 0. Pass a float and the float overload rounds it; a
/// double is rounded as it stands, not narrowed to float first.
inline int Round(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = RoundEven(v);
    if (r >= 2147483648.0)
        return std::numeric_limits<int>::max();
    if (r < -2147483648.0)
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

} // namespace DisplayControls
