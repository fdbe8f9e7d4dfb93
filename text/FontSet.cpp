#include "text/FontSet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include <hb.h>

#include "text/FaceOpening.h"
#include "text/Text.h"

namespace ui {
namespace {

// The main face's design metrics, which turn a line height into an em height.
class Library {
public:
    Library() {
        if (FT_Init_FreeType(&library_) != 0) throw std::runtime_error("FreeType cannot start");
        FT_Face face = OpenFace(library_, TahomaFaceFile());
        units_ = UnitsOf(face);
        FT_Done_Face(face);
    }
    ~Library() {
        sets_.clear();
        FT_Done_FreeType(library_);
    }

    FontSet& ForEm(int emPixels) {
        auto found = sets_.find(emPixels);
        if (found == sets_.end())
            found = sets_.emplace(emPixels, std::make_unique<FontSet>(library_, emPixels)).first;
        return *found->second;
    }

    int EmForLineHeight(int lineHeight) const {
        return static_cast<int>(std::lround(static_cast<double>(lineHeight) * units_.PerEm /
                                            (units_.Ascent + units_.Descent)));
    }

private:
    FT_Library library_ = nullptr;
    FaceUnits units_;
    // The faces live for the whole program: glyphs once drawn are reused by every later caption.
    std::map<int, std::unique_ptr<FontSet>> sets_;
};

// Whether the face draws the cluster: every character, or a letter with an accent as the one
// precomposed character that the shaper puts in its place ("e" and U+0301 as "é").
bool Draws(const FontFace& face, std::u32string_view cluster) {
    hb_unicode_funcs_t* unicode = hb_unicode_funcs_get_default();
    char32_t composed = cluster.empty() ? 0 : cluster.front();
    for (std::size_t i = 1; i < cluster.size(); ++i) {
        hb_codepoint_t both = 0;
        if (hb_unicode_compose(unicode, composed, cluster[i], &both) && face.HasCharacter(both))
            composed = both;
        else if (!face.HasCharacter(cluster[i]))
            return false;
    }
    return cluster.empty() || face.HasCharacter(composed);
}

}  // namespace

FontSet& FontSet::ForHeight(int fontHeight) {
    static Library library;
    if (fontHeight == 0) fontHeight = TFont{}.Height;
    int em = fontHeight < 0 ? -fontHeight : library.EmForLineHeight(fontHeight);
    return library.ForEm(std::max(em, 1));
}

FontSet::FontSet(FT_Library library, int emPixels) : library_(library), emPixels_(emPixels) {
    faces_.push_back(std::make_unique<FontFace>(library_, TahomaFaceFile(), emPixels_));
}

FontFace& FontSet::FaceFor(std::u32string_view cluster) {
    FontFace& main = Main();
    std::u32string visible;
    for (char32_t c : cluster)
        if (!IsDefaultIgnorable(c)) visible += c;
    if (Draws(main, visible)) return main;
    const FaceFile* file = FallbackFaceFile(visible);
    if (!file && visible.size() > 1) file = FallbackFaceFile(visible.substr(0, 1));
    return file ? Opened(*file) : main;
}

FontFace& FontSet::Opened(const FaceFile& file) {
    for (auto& face : faces_)
        if (face->File() == file) return *face;
    try {
        return *faces_.emplace_back(std::make_unique<FontFace>(library_, file, emPixels_));
    } catch (const std::runtime_error&) {  // a face file that vanished draws the missing glyph
        return Main();
    }
}

bool IsDefaultIgnorable(char32_t c) {
    struct Range {
        char32_t First, Last;
    };
    static constexpr Range kRanges[] = {{0x00AD, 0x00AD},   {0x034F, 0x034F},  {0x061C, 0x061C},
                                        {0x115F, 0x1160},   {0x17B4, 0x17B5},  {0x180B, 0x180F},
                                        {0x200B, 0x200F},   {0x202A, 0x202E},  {0x2060, 0x206F},
                                        {0x3164, 0x3164},   {0xFE00, 0xFE0F},  {0xFEFF, 0xFEFF},
                                        {0xFFA0, 0xFFA0},   {0xFFF0, 0xFFF8},  {0x1BCA0, 0x1BCA3},
                                        {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};
    for (const Range& r : kRanges)
        if (c >= r.First && c <= r.Last) return true;
    return false;
}

}  // namespace ui
