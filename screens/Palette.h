#pragma once
// The console's colours and fonts.
#include "gfx/Color.h"

namespace screens {

using ui::TColor;

constexpr TColor Orange = 0x00009CFF;    // #FF9C00: bar panels, menu entries
constexpr TColor Lavender = 0x00FF9C9C;  // #9C9CFF: title and clock text, the exit control
constexpr TColor Gold = 0x005ABDF7;      // #F7BD5A: the bars' end caps
constexpr TColor Blue = 0x00FF9933;      // #3399FF: the marker, the page bar's ends
constexpr TColor Yellow = 0x0033FFFF;    // #FFFF33: the lamps, first colour
constexpr TColor PaleCyan = 0x00FFFFCC;  // #CCFFFF
constexpr TColor SkyBlue = 0x00FFCC99;   // #99CCFF: page fields, small top-bar panels
constexpr TColor Mauve = 0x00CC99CC;     // #CC99CC: the selected menu entry
constexpr TColor Peach = 0x0099CCFF;     // #FFCC99: the lamp, second colour
constexpr TColor Ink = 0x00120533;       // #330512: text on panels
constexpr TColor Black = ui::clBlack;    // window backgrounds and the transparency key

// A font is Tahoma at a pixel height (negative: the em height) in a colour.
struct FontRecord {
    int Height = -11;
    TColor Color = ui::clWindowText;
};

constexpr FontRecord kWindowFont{-11, ui::clWindowText};
constexpr FontRecord kBarFont{-27, Ink};
constexpr FontRecord kSmallBarFont{-17, Ink};
constexpr FontRecord kPageFont{-21, Ink};
constexpr FontRecord kClockFont{-21, Lavender};
constexpr FontRecord kTitleFont{-35, Lavender};

}  // namespace screens
