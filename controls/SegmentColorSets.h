#pragma once
// The colour sets of a segment display.

#include "core/Color.h"

#include <array>

/// One colour set of a display: background, lit and unlit segments.
struct TColorSet
{
    TGraphicsColor BackgroundColor;
    TGraphicsColor BrightColor;
    TGraphicsColor DarkColor;
};

/// The eight colour sets: red, green, yellow, blue, orange, white, LCD and
/// negative blue. The first gives the design's default colours.
inline constexpr std::array<TColorSet, 8> ColorSets = {{
    {0x000000, 0x0000FF, 0x000040},
    {0x000000, 0x91FF96, 0x1E3019},
    {0x000000, 0x0FE4F0, 0x002040},
    {0x000000, 0xFFFFA4, 0x303018},
    {0x000000, 0x54BFFE, 0x000810},
    {0x000000, 0xFEFEFE, 0x181818},
    {0xB6CBC5, 0x000000, 0xABBEB9},
    {0xFF0000, 0xFFF2DD, 0xFF2D2D},
}};
