#include "text/Text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "charset/Charset.h"
#include "gfx/Blend.h"
#include "text/CharacterSet.h"
#include "text/FontSet.h"
#include "text/LineCache.h"
#include "text/Shaping.h"

namespace ui {
namespace {

// Enough for every caption of the five screens and the last several clock texts.
constexpr std::size_t kKeptLines = 256;

// "&" hides itself and marks the next character; "&&" is one plain "&"; a final "&" is dropped.
MarkedText ApplyAmpersandRule(const std::u32string& text) {
    MarkedText marked;
    marked.Characters.reserve(text.size());
    marked.Underlined.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool underlined = false;
        if (text[i] == U'&') {
            if (++i == text.size()) break;
            underlined = text[i] != U'&';
        }
        marked.Characters.push_back(text[i]);
        marked.Underlined.push_back(underlined);
    }
    return marked;
}

// The shaped line of a caption. The same bytes read differently in another character set, so
// the kept lines go when the character set changes.
const ShapedLine& LineOf(FontSet& fonts, std::string_view caption, TBiDiMode mode) {
    static LineCache cache(kKeptLines);
    static std::string charset;
    if (std::string current = CurrentCharacterSet(); charset != current) {
        cache.Clear();
        charset = std::move(current);
    }
    return cache.Find(fonts, caption, mode, [&] {
        ShapedLine line = ShapeLine(fonts, ApplyAmpersandRule(ToUnicode(caption)), mode);
        if (line.Glyphs.empty()) line = ShapeLine(fonts, ApplyAmpersandRule(U" "), mode);
        return line;
    });
}

int LineLeft(const Rect& box, int width, TAlignment alignment) {
    switch (alignment) {
        case TAlignment::taLeftJustify: return box.Left;
        case TAlignment::taRightJustify: return box.Right() - width;
        case TAlignment::taCenter: return box.Left + (box.Width - width) / 2;
    }
    return box.Left;
}

int LineTop(const Rect& box, int height, TVerticalAlignment alignment) {
    switch (alignment) {
        case TVerticalAlignment::taAlignTop: return box.Top;
        case TVerticalAlignment::taAlignBottom: return box.Bottom() - height;
        case TVerticalAlignment::taVerticalCenter: return box.Top + (box.Height - height) / 2;
    }
    return box.Top;
}

// Coverage blends the ink over what is there, as a translucent window is blended over what lies
// beneath it; the glyph has no background of its own.
void BlendGlyph(Bitmap& target, const Rect& clip, const Glyph& glyph, Point origin, Pixel ink) {
    const Rect shape{origin.X, origin.Y, glyph.Width, glyph.Height};
    const Rect visible = Intersect(shape, clip);
    for (int y = visible.Top; y < visible.Bottom(); ++y) {
        const std::uint8_t* coverage = glyph.Coverage.data() + (y - shape.Top) * glyph.Width;
        Pixel* row = target.Row(y);
        for (int x = visible.Left; x < visible.Right(); ++x) {
            const std::uint8_t alpha = coverage[x - shape.Left];
            if (alpha == 255)
                row[x] = ink;
            else if (alpha != 0)
                row[x] = BlendPixel(ink, row[x], alpha);
        }
    }
}

}  // namespace

int LineHeight(const TFont& font) { return FontSet::ForHeight(font.Height).Main().LineHeight(); }

TextSize MeasureCaption(const TFont& font, std::string_view caption, TBiDiMode mode) {
    FontSet& fonts = FontSet::ForHeight(font.Height);
    return {LineOf(fonts, caption, mode).Width, fonts.Main().LineHeight()};
}

namespace {

// Where a line's glyphs go in `box`: the left end of the line and its baseline.
struct LineOrigin {
    int Left = 0;
    int Baseline = 0;
};

LineOrigin OriginOf(const ShapedLine& line, const FontFace& main, const Rect& box,
                    TAlignment alignment, TVerticalAlignment verticalAlignment, TBiDiMode mode) {
    // A right-to-left text starts at the right edge, whatever the stored alignment says.
    if (mode == TBiDiMode::bdRightToLeft) alignment = TAlignment::taRightJustify;
    return {LineLeft(box, line.Width, alignment),
            LineTop(box, main.LineHeight(), verticalAlignment) + main.Ascent()};
}

// The pixels one glyph inks: its shape and its underline.
struct GlyphInk {
    const Glyph* Shape = nullptr;
    Rect ShapeArea;
    Rect UnderlineArea;
    friend bool operator==(const GlyphInk&, const GlyphInk&) = default;
};

GlyphInk InkOf(const PlacedGlyph& placed, LineOrigin origin, const FontFace& main) {
    const int pen = origin.Left + placed.X;
    GlyphInk ink{.Shape = placed.Shape};
    if (placed.Shape)
        ink.ShapeArea = {pen + placed.Shape->Left, origin.Baseline - placed.Y - placed.Shape->Top,
                         placed.Shape->Width, placed.Shape->Height};
    if (placed.Underlined)
        ink.UnderlineArea = {pen, origin.Baseline + main.UnderlineTop(), placed.Advance,
                             main.UnderlineThickness()};
    return ink;
}

std::vector<GlyphInk> InksOf(const TFont& font, std::string_view caption, const Rect& box,
                             TAlignment alignment, TVerticalAlignment verticalAlignment,
                             TBiDiMode mode) {
    std::vector<GlyphInk> inks;
    if (caption.empty()) return inks;
    FontSet& fonts = FontSet::ForHeight(font.Height);
    const ShapedLine& line = LineOf(fonts, caption, mode);
    const LineOrigin origin = OriginOf(line, fonts.Main(), box, alignment, verticalAlignment, mode);
    for (const PlacedGlyph& placed : line.Glyphs)
        inks.push_back(InkOf(placed, origin, fonts.Main()));
    return inks;
}

// The box around the pixels of the glyphs in [begin, end).
Rect InkAround(std::vector<GlyphInk>::const_iterator begin,
               std::vector<GlyphInk>::const_iterator end) {
    Rect around;
    for (auto ink = begin; ink != end; ++ink)
        around = Union(Union(around, ink->ShapeArea), ink->UnderlineArea);
    return around;
}

}  // namespace

void DrawCaption(Bitmap& target, const Rect& clip, const Rect& box, const TFont& font,
                 std::string_view caption, TAlignment alignment,
                 TVerticalAlignment verticalAlignment, TBiDiMode bidiMode) {
    const Rect visible = Intersect(clip, target.Bounds());
    if (visible.Empty() || caption.empty()) return;
    FontSet& fonts = FontSet::ForHeight(font.Height);
    const FontFace& main = fonts.Main();
    const ShapedLine& line = LineOf(fonts, caption, bidiMode);
    const LineOrigin origin = OriginOf(line, main, box, alignment, verticalAlignment, bidiMode);
    const Pixel ink = PixelOf(font.Color);
    for (const PlacedGlyph& placed : line.Glyphs) {
        const GlyphInk drawn = InkOf(placed, origin, main);
        if (placed.Shape)
            BlendGlyph(target, visible, *placed.Shape, {drawn.ShapeArea.Left, drawn.ShapeArea.Top},
                       ink);
        if (placed.Underlined) target.Fill(Intersect(visible, drawn.UnderlineArea), ink);
    }
}

// The glyphs drawn alike at both ends of the two lines, in the same order, leave their pixels as
// they were; whatever lies between (and any glyph of the ends that overlaps it) may change. The
// same glyphs in the same order blend the same, so the ends need no look at the pixels.
Rect CaptionChange(const Rect& box, const TFont& font, std::string_view before,
                   std::string_view after, TAlignment alignment,
                   TVerticalAlignment verticalAlignment, TBiDiMode bidiMode) {
    if (before == after) return {};
    const std::vector<GlyphInk> old =
        InksOf(font, before, box, alignment, verticalAlignment, bidiMode);
    const std::vector<GlyphInk> now =
        InksOf(font, after, box, alignment, verticalAlignment, bidiMode);
    const std::size_t shorter = std::min(old.size(), now.size());
    std::size_t head = 0, tail = 0;
    while (head < shorter && old[head] == now[head]) ++head;
    while (tail < shorter - head && old[old.size() - 1 - tail] == now[now.size() - 1 - tail])
        ++tail;
    return Union(InkAround(old.begin() + head, old.end() - tail),
                 InkAround(now.begin() + head, now.end() - tail));
}

}  // namespace ui
