#include "ui/text/FontFace.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "ui/text/FaceLookup.h"
#include "ui/text/Text.h"

namespace ui {
namespace {

FT_Face OpenFace(FT_Library library) {
    const FaceFile& file = TahomaFaceFile();
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.Path.c_str(), file.Index, &face) != 0)
        throw std::runtime_error("cannot open the font face " + file.Path);
    return face;
}

// The line metrics that the form toolkit's text metrics are made of: ascent and descent come
// from the OS/2 table's Windows values, so a line is as high as it is on the design screen.
FaceUnits UnitsOf(FT_Face face) {
    FaceUnits units;
    units.PerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    // FreeType gives the centre of the stroke; the line's top lies half a thickness higher.
    units.UnderlineTop = -(face->underline_position + face->underline_thickness / 2);
    units.UnderlineThickness = face->underline_thickness;
    auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
        units.Ascent = os2->usWinAscent;
        units.Descent = os2->usWinDescent;
        units.AverageCharWidth = os2->xAvgCharWidth;
    } else {  // a face without Windows metrics: its own line metrics, half an em per character
        units.Ascent = face->ascender;
        units.Descent = -face->descender;
        units.AverageCharWidth = units.PerEm / 2;
    }
    return units;
}

int Scaled(int fontUnits, int emPixels, int perEm) {
    return static_cast<int>(std::lround(static_cast<double>(fontUnits) * emPixels / perEm));
}

// The faces live for the whole program: glyphs once drawn are reused by every later caption.
class FaceCache {
public:
    FaceCache() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
        FT_Face face = OpenFace(library_);
        units_ = UnitsOf(face);
        FT_Done_Face(face);
    }
    ~FaceCache() {
        faces_.clear();
        FT_Done_FreeType(library_);
    }

    FontFace& ForEm(int emPixels) {
        auto found = faces_.find(emPixels);
        if (found == faces_.end())
            found = faces_.emplace(emPixels, std::make_unique<FontFace>(library_, units_, emPixels))
                        .first;
        return *found->second;
    }

    int EmForLineHeight(int lineHeight) const {
        return Scaled(lineHeight, units_.PerEm, units_.Ascent + units_.Descent);
    }

private:
    FT_Library library_ = nullptr;
    FaceUnits units_;
    std::map<int, std::unique_ptr<FontFace>> faces_;
};

}  // namespace

FontFace& FontFace::ForHeight(int fontHeight) {
    static FaceCache cache;
    if (fontHeight == 0) fontHeight = TFont{}.Height;
    int em = fontHeight < 0 ? -fontHeight : cache.EmForLineHeight(fontHeight);
    return cache.ForEm(std::max(em, 1));
}

FontFace::FontFace(FT_Library library, const FaceUnits& units, int emPixels)
    : face_(OpenFace(library)),
      ascent_(Scaled(units.Ascent, emPixels, units.PerEm)),
      descent_(Scaled(units.Descent, emPixels, units.PerEm)),
      averageCharWidth_(Scaled(units.AverageCharWidth, emPixels, units.PerEm)),
      underlineTop_(Scaled(units.UnderlineTop, emPixels, units.PerEm)),
      underlineThickness_(std::max(1, Scaled(units.UnderlineThickness, emPixels, units.PerEm))) {
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels));
}

FontFace::~FontFace() { FT_Done_Face(face_); }

const Glyph& FontFace::GlyphOf(char32_t character) {
    auto found = glyphs_.find(character);
    if (found == glyphs_.end()) found = glyphs_.emplace(character, Render(character)).first;
    return found->second;
}

// Light hinting keeps the design advances, so captions measure as on the design screen, and
// embedded bitmaps are left out, so that every glyph is smoothed alike.
Glyph FontFace::Render(char32_t character) const {
    Glyph glyph;
    FT_UInt index = FT_Get_Char_Index(face_, character);
    if (FT_Load_Glyph(face_, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0)
        return glyph;
    const FT_GlyphSlot slot = face_->glyph;
    glyph.Advance = static_cast<int>((slot->advance.x + 32) >> 6);
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return glyph;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = static_cast<int>(bitmap.width);
    glyph.Height = static_cast<int>(bitmap.rows);
    glyph.Coverage.resize(static_cast<std::size_t>(glyph.Width) * glyph.Height);
    for (int row = 0; row < glyph.Height; ++row) {
        const unsigned char* source =
            bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::copy(source, source + glyph.Width, glyph.Coverage.begin() + row * glyph.Width);
    }
    return glyph;
}

}  // namespace ui
