#pragma once
// The eight colour sets of the signal strength control, and AddCustomColors,
// which offers their colours to a colour dialog.

#include "controls/DisplayControlsSignalStrengthExport.h"
#include "core/Color.h"

#include <QStringList>
#include <array>

/// One row of the colour-set table: the colours of lit and unlit bars.
struct TSignalStrengthColorSet
{
    TGraphicsColor OnColor;
    TGraphicsColor OffColor;
};

/// The eight colour sets, $00BBGGRR: red, green, yellow, blue, orange, white,
/// LCD and negative blue. Set 3 holds the control's own default colours.
inline constexpr std::array<TSignalStrengthColorSet, 8> SignalStrengthColorSets{{
    {0x0000FF, 0x000040},
    {0x91FF96, 0x1E3019},
    {0x0FE4F0, 0x002040},
    {0xFFFFA4, 0x303018},
    {0x54BFFE, 0x000810},
    {0xFEFEFE, 0x181818},
    {0x000000, 0xABBEB9},
    {0xFFF2DD, 0xFF2D2D},
}};

/// Appends sixteen lines "ColorA=000040", "ColorB=0000FF", ... "ColorP=FFF2DD"
/// to strings: for every colour set k the off colour under the letter
/// 'A' + 2k, then the on colour under 'B' + 2k. Lines already in the list
/// stay; the new ones come after them, so a colour dialog that reads the list
/// in order (TColorDialog::CustomColors) offers the sixteen colours of the
/// sets as its custom colours A to P.
DISPLAYCONTROLSSIGNALSTRENGTH_EXPORT void AddCustomColors(QStringList &strings);
