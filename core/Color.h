#pragma once
// Colour values of the form $00BBGGRR (red in the low byte). A value whose
// high byte is $80 names a system colour (the low byte is its index); it is
// replaced by the current RGB value of the application palette where a
// colour is drawn or written out.

#include "core/DisplayControlsCoreExport.h"
#include <QColor>
#include <QRgb>
#include <cstdint>

using TGraphicsColor = std::uint32_t;

namespace DisplayControls {

constexpr TGraphicsColor SYS_COLOR_BASE = 0x80000000u;

constexpr TGraphicsColor clBlack = 0x000000u;
constexpr TGraphicsColor clMaroon = 0x000080u;
constexpr TGraphicsColor clGreen = 0x008000u;
constexpr TGraphicsColor clNavy = 0x800000u;
constexpr TGraphicsColor clGray = 0x808080u;
constexpr TGraphicsColor clRed = 0x0000FFu;
constexpr TGraphicsColor clLime = 0x00FF00u;
constexpr TGraphicsColor clYellow = 0x00FFFFu;
constexpr TGraphicsColor clBlue = 0xFF0000u;
constexpr TGraphicsColor clWhite = 0xFFFFFFu;

constexpr TGraphicsColor clScrollBar = SYS_COLOR_BASE | 0;
constexpr TGraphicsColor clWindow = SYS_COLOR_BASE | 5;
constexpr TGraphicsColor clWindowText = SYS_COLOR_BASE | 8;
constexpr TGraphicsColor clHighlight = SYS_COLOR_BASE | 13;
constexpr TGraphicsColor clHighlightText = SYS_COLOR_BASE | 14;
constexpr TGraphicsColor clBtnFace = SYS_COLOR_BASE | 15;
constexpr TGraphicsColor clBtnShadow = SYS_COLOR_BASE | 16;
constexpr TGraphicsColor clGrayText = SYS_COLOR_BASE | 17;
constexpr TGraphicsColor clBtnText = SYS_COLOR_BASE | 18;
constexpr TGraphicsColor clBtnHighlight = SYS_COLOR_BASE | 20;
constexpr TGraphicsColor clInfoText = SYS_COLOR_BASE | 23;
constexpr TGraphicsColor clInfoBk = SYS_COLOR_BASE | 24;

/// True when the colour names a system colour rather than an RGB value.
constexpr bool IsSystemColor(TGraphicsColor c)
{
    return (c & 0xFF000000u) == SYS_COLOR_BASE;
}

/// The plain $00BBGGRR value of a colour: system colours are looked up in the
/// application palette; any other value keeps its low 24 bits.
DISPLAYCONTROLSCORE_EXPORT TGraphicsColor ColorToRGB(TGraphicsColor c);

/// A plain RGB value from its three channels.
constexpr TGraphicsColor RGBToColor(int r, int g, int b)
{
    return TGraphicsColor(r & 0xFF) | (TGraphicsColor(g & 0xFF) << 8) | (TGraphicsColor(b & 0xFF) << 16);
}

/// The colour as an opaque QColor (system colours resolved).
DISPLAYCONTROLSCORE_EXPORT QColor ColorToQColor(TGraphicsColor c);

/// The colour as an opaque 32-bit ARGB pixel (alpha 255, system colours resolved).
DISPLAYCONTROLSCORE_EXPORT QRgb ColorToOpaquePixel(TGraphicsColor c);

/// The colour value of an RGB QColor; alpha is dropped.
inline TGraphicsColor QColorToColor(const QColor &c)
{
    return RGBToColor(c.red(), c.green(), c.blue());
}

} // namespace DisplayControls
