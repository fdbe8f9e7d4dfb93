#pragma once
// One line of text laid out for drawing: split into runs of one direction, script and face, each
// run shaped by HarfBuzz (joined Arabic, marks on their letters, Thai, Indic clusters), the runs
// put in display order by the bidirectional algorithm, tabs expanded to the toolkit's stops.
// Measuring and drawing both use the line made here, so a text is drawn as it was measured.
#include <string>
#include <vector>

#include "text/FontSet.h"
#include "text/Text.h"

namespace ui {

// The characters of a caption in reading order, and which of them the ampersand rule underlines.
struct MarkedText {
    std::u32string Characters;
    std::vector<bool> Underlined;
};

struct PlacedGlyph {
    const Glyph* Shape = nullptr;  // none for a tab
    int X = 0;                     // the glyph's origin, from the line's left end
    int Y = 0;                     // rows above the baseline, where the shaper lifts a mark
    int Advance = 0;               // what an underline below the glyph covers
    bool Underlined = false;
};

struct ShapedLine {
    std::vector<PlacedGlyph> Glyphs;  // in no particular order; each knows its place
    int Width = 0;
    // Characters drawn as the main face's missing-glyph box, because no installed face has them.
    int MissingGlyphs = 0;
};

// Lays out `text` on one line of the direction of `mode`. Line breaks and other control
// characters take no room: the line is never broken. Tabs advance to stops every eight average
// character widths of the main face, counted from the edge the line starts at.
ShapedLine ShapeLine(FontSet& fonts, const MarkedText& text, TBiDiMode mode);

}  // namespace ui
