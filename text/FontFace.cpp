#include "text/FontFace.h"

#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>

#include "text/FaceOpening.h"

namespace ui {
namespace {

int Scaled(int fontUnits, int emPixels, int perEm) {
    return static_cast<int>(std::lround(static_cast<double>(fontUnits) * emPixels / perEm));
}

// HarfBuzz positions in 1/64 pixel, as FreeType does.
constexpr hb_position_t kSubpixels = 64;

hb_position_t RenderedAdvance(hb_font_t*, void* face, hb_codepoint_t glyph, void*) {
    return static_cast<FontFace*>(face)->GlyphAt(glyph).Advance * kSubpixels;
}

// HarfBuzz would take the advances from the face's unhinted outlines, in fractions of a pixel;
// the pen moves by the whole pixels of each rendered glyph instead, so that a shaped text
// measures the same as its glyphs drawn one after the other.
hb_font_funcs_t* RenderedAdvances() {
    static hb_font_funcs_t* funcs = [] {
        hb_font_funcs_t* made = hb_font_funcs_create();
        hb_font_funcs_set_glyph_h_advance_func(made, RenderedAdvance, nullptr, nullptr);
        hb_font_funcs_make_immutable(made);
        return made;
    }();
    return funcs;
}

}  // namespace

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

FontFace::FontFace(FT_Library library, const FaceFile& file, int emPixels)
    : file_(file), face_(OpenFace(library, file)) {
    const FaceUnits units = UnitsOf(face_);
    ascent_ = Scaled(units.Ascent, emPixels, units.PerEm);
    descent_ = Scaled(units.Descent, emPixels, units.PerEm);
    averageCharWidth_ = Scaled(units.AverageCharWidth, emPixels, units.PerEm);
    underlineTop_ = Scaled(units.UnderlineTop, emPixels, units.PerEm);
    underlineThickness_ = std::max(1, Scaled(units.UnderlineThickness, emPixels, units.PerEm));
    FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(emPixels));
    // The scale of both fonts comes from the face's pixel size, set just above.
    tablesFont_ = hb_ft_font_create_referenced(face_);
    shapingFont_ = hb_font_create_sub_font(tablesFont_);
    hb_font_set_funcs(shapingFont_, RenderedAdvances(), this, nullptr);
}

FontFace::~FontFace() {
    hb_font_destroy(shapingFont_);
    hb_font_destroy(tablesFont_);
    FT_Done_Face(face_);
}

bool FontFace::HasCharacter(char32_t character) const {
    if (character >= latin1_.size()) return FT_Get_Char_Index(face_, character) != 0;
    Known& known = latin1_[character];
    if (known == Known::Unasked)
        known = FT_Get_Char_Index(face_, character) != 0 ? Known::Has : Known::Lacks;
    return known == Known::Has;
}

const Glyph& FontFace::GlyphAt(std::uint32_t index) {
    auto found = glyphs_.find(index);
    if (found == glyphs_.end()) found = glyphs_.emplace(index, Render(index)).first;
    return found->second;
}

// Light hinting keeps the design advances, so captions measure as on the design screen, and
// embedded bitmaps are left out, so that every glyph is smoothed alike.
Glyph FontFace::Render(std::uint32_t index) const {
    Glyph glyph;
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
