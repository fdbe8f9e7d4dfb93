#pragma once
// Text on one line: fonts, measuring and drawing captions. Texts are 8-bit strings in the locale's
// character set; they become Unicode only here, where glyphs are drawn.
#include <string>
#include <string_view>

#include "gfx/Bitmap.h"
#include "gfx/Color.h"
#include "gfx/Geometry.h"

namespace ui {

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum class TBiDiMode { bdLeftToRight, bdRightToLeft };

// Every font of the console is Tahoma; the name is kept for the record, and the text is drawn in
// the Tahoma face that the system has (or its stand-in) whatever the name says.
struct TFont {
    std::string Name = "Tahoma";
    int Height = -11;  // negative: the em height in pixels; positive: the line height; 0: default
    TColor Color = clWindowText;
    friend bool operator==(const TFont&, const TFont&) = default;
};

struct TextSize {
    int Width = 0;
    int Height = 0;
    friend bool operator==(TextSize, TextSize) = default;
};

// The height of one line in the font: the face's ascent plus descent (Tahoma at 35 px: 42). It is
// also the height that the text "0" measures, which resolution scaling compares with 13.
int LineHeight(const TFont& font);

// The size of a caption drawn on one line in the reading order of `mode`: tabs expanded, the
// ampersand rule applied; exactly the room that DrawCaption's glyphs take. An empty caption and a
// caption of a single "&" measure as one blank.
TextSize MeasureCaption(const TFont& font, std::string_view caption,
                        TBiDiMode mode = TBiDiMode::bdLeftToRight);

// Draws a caption in `box`, aligned as asked, clipped to `clip` (both in target coordinates):
// no background, no inset, one line; "&" hides itself and underlines the next character, "&&"
// draws one "&"; tabs advance to stops every eight average character widths. Right-to-left draws
// the text right-aligned, whatever `alignment` says, in right-to-left reading order. Characters
// that the Tahoma face lacks are drawn by the installed face that has them, at the same size;
// the line's height and baseline stay Tahoma's. A caption is shaped once when it is first drawn
// or measured and kept while it is in use, not shaped again at every redraw.
void DrawCaption(Bitmap& target, const Rect& clip, const Rect& box, const TFont& font,
                 std::string_view caption, TAlignment alignment,
                 TVerticalAlignment verticalAlignment, TBiDiMode bidiMode);

// The box around the pixels that drawing `after` in place of `before` (in the same box, font and
// alignment, over the same background) may change: the glyphs that both draw alike at their
// start and at their end are left out. A clock's next second changes the box of its last digit.
Rect CaptionChange(const Rect& box, const TFont& font, std::string_view before,
                   std::string_view after, TAlignment alignment,
                   TVerticalAlignment verticalAlignment, TBiDiMode bidiMode);

}  // namespace ui
