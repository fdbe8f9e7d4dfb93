#pragma once
// One face at one pixel size: its line metrics, as the form toolkit's text metrics give them, its
// HarfBuzz font for shaping, and its glyphs, rasterised once and kept for the life of the program.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "text/FaceLookup.h"

struct hb_font_t;

namespace ui {

// One glyph's picture: grey coverage, placed relative to the pen on the baseline.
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

// The line metrics of a face, from the Windows values of its OS/2 table where it has them.
FaceUnits UnitsOf(FT_Face face);

class FontFace {
public:
    // Throws std::runtime_error when the file cannot be opened as a face.
    FontFace(FT_Library library, const FaceFile& file, int emPixels);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FaceFile& File() const { return file_; }
    int Ascent() const { return ascent_; }
    int LineHeight() const { return ascent_ + descent_; }
    int AverageCharWidth() const { return averageCharWidth_; }
    int UnderlineTop() const { return underlineTop_; }  // rows below the baseline
    int UnderlineThickness() const { return underlineThickness_; }

    bool HasCharacter(char32_t character) const;
    // The font that HarfBuzz shapes with: the face's own tables, and the advances of its
    // rendered glyphs, so that a shaped text measures what it draws.
    hb_font_t* ShapingFont() const { return shapingFont_; }
    // The glyph with this index in the face; index 0 is the face's "missing" glyph.
    const Glyph& GlyphAt(std::uint32_t index);

private:
    Glyph Render(std::uint32_t index) const;

    FaceFile file_;
    FT_Face face_ = nullptr;
    hb_font_t* tablesFont_ = nullptr;
    hb_font_t* shapingFont_ = nullptr;
    int ascent_ = 0;
    int descent_ = 0;
    int averageCharWidth_ = 0;
    int underlineTop_ = 0;
    int underlineThickness_ = 1;
    std::unordered_map<std::uint32_t, Glyph> glyphs_;
    // Whether the face has each of the first 256 characters, once asked: the digits and signs of
    // a clock are asked after at every tick, and the face's character map never changes.
    enum class Known : std::uint8_t { Unasked, Has, Lacks };
    mutable std::array<Known, 256> latin1_{};
};

}  // namespace ui
