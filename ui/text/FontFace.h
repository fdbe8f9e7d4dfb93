#pragma once
// The Tahoma face at one pixel size: its line metrics, as the form toolkit's text metrics give
// them, and its glyphs, rasterised once and kept for the life of the program.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace ui {

// One character's picture: grey coverage, placed relative to the pen on the baseline.
struct Glyph {
    int Advance = 0;  // whole pixels, as the pen moves on
    int Left = 0;     // columns right of the pen
    int Top = 0;      // rows above the baseline
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;  // Width x Height, row by row; 255 is full ink
};

// The face's design metrics in font units.
struct FaceUnits {
    int PerEm = 1;
    int Ascent = 0;
    int Descent = 0;
    int AverageCharWidth = 0;
    int UnderlineTop = 0;  // below the baseline
    int UnderlineThickness = 0;
};

class FontFace {
public:
    // The face for a font height: negative is the em height in pixels, positive the height of
    // the line (ascent plus descent), zero the toolkit's default font. Made once per size.
    // Not thread-safe: text is drawn on the event loop's thread only.
    static FontFace& ForHeight(int fontHeight);

    FontFace(FT_Library library, const FaceUnits& units, int emPixels);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    int Ascent() const { return ascent_; }
    int LineHeight() const { return ascent_ + descent_; }
    int AverageCharWidth() const { return averageCharWidth_; }
    int UnderlineTop() const { return underlineTop_; }  // rows below the baseline
    int UnderlineThickness() const { return underlineThickness_; }

    // The character's glyph; a character the face lacks gets the face's "missing" glyph.
    const Glyph& GlyphOf(char32_t character);

private:
    Glyph Render(char32_t character) const;

    FT_Face face_ = nullptr;
    int ascent_ = 0;
    int descent_ = 0;
    int averageCharWidth_ = 0;
    int underlineTop_ = 0;
    int underlineThickness_ = 1;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

}  // namespace ui
