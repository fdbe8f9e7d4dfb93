#include "text/Text.h"

#include <cstdint>
#include <string>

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

void DrawCaption(Bitmap& target, const Rect& clip, const Rect& box, const TFont& font,
                 std::string_view caption, TAlignment alignment,
                 TVerticalAlignment verticalAlignment, TBiDiMode bidiMode) {
    const Rect visible = Intersect(clip, target.Bounds());
    if (visible.Empty() || caption.empty()) return;
    FontSet& fonts = FontSet::ForHeight(font.Height);
    const FontFace& main = fonts.Main();
    const ShapedLine& line = LineOf(fonts, caption, bidiMode);
    // A right-to-left text starts at the right edge, whatever the stored alignment says.
    if (bidiMode == TBiDiMode::bdRightToLeft) alignment = TAlignment::taRightJustify;
    const int left = LineLeft(box, line.Width, alignment);
    const int baseline = LineTop(box, main.LineHeight(), verticalAlignment) + main.Ascent();
    const Pixel ink = PixelOf(font.Color);
    for (const PlacedGlyph& placed : line.Glyphs) {
        const int pen = left + placed.X;
        if (placed.Shape)
            BlendGlyph(target, visible, *placed.Shape,
                       {pen + placed.Shape->Left, baseline - placed.Y - placed.Shape->Top}, ink);
        if (placed.Underlined)
            target.Fill(Intersect(visible, {pen, baseline + main.UnderlineTop(), placed.Advance,
                                            main.UnderlineThickness()}),
                        ink);
    }
}

}  // namespace ui
