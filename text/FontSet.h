#pragma once
// The faces that draw one font height: the Tahoma face (or its stand-in), whose metrics lay out
// every line, and, at the same pixel size, the installed faces that draw what it lacks.
#include <memory>
#include <string_view>
#include <vector>

#include "text/FontFace.h"

namespace ui {

class FontSet {
public:
    // The set for a font height: negative is the em height in pixels, positive the height of the
    // line (ascent plus descent), zero the toolkit's default font. Made once per size.
    // Not thread-safe: text is drawn on the event loop's thread only.
    static FontSet& ForHeight(int fontHeight);

    FontSet(FT_Library library, int emPixels);

    // The Tahoma face: line height, ascent, underline and tab stops are always its own.
    FontFace& Main() { return *faces_.front(); }
    // The face for a cluster, a character with the marks on it: the main face when it has them
    // all, else the installed face that fontconfig finds best for them, else the main face, which
    // then draws its missing glyph. Invisible format characters are left out of the question.
    FontFace& FaceFor(std::u32string_view cluster);

private:
    FontFace& Opened(const FaceFile& file);

    FT_Library library_;
    int emPixels_;
    std::vector<std::unique_ptr<FontFace>> faces_;  // the main face first
};

// Whether a character draws nothing and takes no room: joiners, direction marks, variation
// selectors and the other default-ignorable characters of Unicode.
bool IsDefaultIgnorable(char32_t c);

}  // namespace ui
