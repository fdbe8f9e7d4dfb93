#include "text/Shaping.h"

#include <hb.h>

#include <cmath>
#include <iterator>
#include <string_view>

#include "text/ReadingOrder.h"

namespace ui {
namespace {

constexpr int kTabStopChars = 8;
constexpr int kSubpixels = 64;  // HarfBuzz positions in 1/64 pixel

bool IsControl(char32_t c) { return c < U' ' || (c >= U'\u007F' && c < U'\u00A0'); }

// Line breaks and other controls are dropped before anything else sees them: a line feed would
// otherwise end the bidirectional paragraph.
MarkedText WithoutControls(const MarkedText& text) {
    MarkedText kept;
    for (std::size_t i = 0; i < text.Characters.size(); ++i) {
        const char32_t c = text.Characters[i];
        if (c != U'\t' && IsControl(c)) continue;
        kept.Characters.push_back(c);
        kept.Underlined.push_back(text.Underlined[i]);
    }
    return kept;
}

// The Tahoma face draws as on the design screen: no kerning and no ligatures, so that a Latin
// caption is exactly as wide as its letters. The faces that stand in for other scripts keep all
// their features; kerning and ligatures are part of how those scripts are written.
constexpr hb_feature_t kDesignScreenFeatures[] = {
    {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

hb_unicode_funcs_t* Unicode() { return hb_unicode_funcs_get_default(); }

// Marks, joiners and other invisible format characters belong to the character before them.
bool ContinuesCluster(char32_t c) {
    switch (hb_unicode_general_category(Unicode(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
        case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK: return true;
        default: return c == U'\u200D' || IsDefaultIgnorable(c);
    }
}

// A script of its own, or none for spaces, digits, punctuation and marks, which go with the
// letters around them.
hb_script_t ScriptOf(char32_t c) {
    hb_script_t script = hb_unicode_script(Unicode(), c);
    return script == HB_SCRIPT_COMMON || script == HB_SCRIPT_INHERITED ||
                   script == HB_SCRIPT_UNKNOWN
               ? HB_SCRIPT_INVALID
               : script;
}

// Characters shaped together: one direction, one script, one face.
struct Run {
    int Begin = 0;
    int End = 0;
    std::uint8_t Level = 0;
    hb_script_t Script = HB_SCRIPT_INVALID;
    FontFace* Face = nullptr;
};

// The runs of [begin, end), in reading order. A face is chosen for a whole cluster, a character
// with the marks that follow it, so that an accent is drawn by the face that draws its letter.
std::vector<Run> Itemize(FontSet& fonts, const std::u32string& text,
                         const std::vector<std::uint8_t>& levels, int begin, int end) {
    std::vector<Run> runs;
    for (int i = begin; i < end;) {
        int clusterEnd = i + 1;
        while (clusterEnd < end && ContinuesCluster(text[clusterEnd]) &&
               levels[clusterEnd] == levels[i])
            ++clusterEnd;
        FontFace* face = &fonts.FaceFor(std::u32string_view(text).substr(i, clusterEnd - i));
        hb_script_t script = HB_SCRIPT_INVALID;
        for (int k = i; k < clusterEnd && script == HB_SCRIPT_INVALID; ++k)
            script = ScriptOf(text[k]);
        Run* run = runs.empty() ? nullptr : &runs.back();
        const bool sameScript = !run || script == HB_SCRIPT_INVALID ||
                                run->Script == HB_SCRIPT_INVALID || script == run->Script;
        if (!run || run->Level != levels[i] || run->Face != face || !sameScript)
            run = &runs.emplace_back(Run{.Begin = i, .Level = levels[i], .Face = face});
        if (run->Script == HB_SCRIPT_INVALID) run->Script = script;
        run->End = clusterEnd;
        i = clusterEnd;
    }
    return runs;
}

int Pixels(hb_position_t subpixels) {
    return static_cast<int>(std::lround(static_cast<double>(subpixels) / kSubpixels));
}

// One stretch between tabs, its glyphs placed from its own left end.
struct Piece {
    std::vector<PlacedGlyph> Glyphs;
    int Width = 0;
    int Start = 0;  // from the edge the line starts at
};

class Shaper {
public:
    Shaper() : buffer_(hb_buffer_create()) {}
    ~Shaper() { hb_buffer_destroy(buffer_); }
    Shaper(const Shaper&) = delete;
    Shaper& operator=(const Shaper&) = delete;

    // Shapes one run and appends its glyphs, left to right, from `pen` on; returns the new pen.
    hb_position_t Shape(const MarkedText& text, const Run& run, bool mainFace, hb_position_t pen,
                        Piece& piece, int& missing) {
        hb_buffer_clear_contents(buffer_);
        // The whole line goes in as context, so that a letter joins across the run's ends.
        hb_buffer_add_utf32(buffer_, reinterpret_cast<const std::uint32_t*>(text.Characters.data()),
                            static_cast<int>(text.Characters.size()), run.Begin,
                            run.End - run.Begin);
        hb_buffer_set_direction(buffer_, run.Level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer_,
                             run.Script == HB_SCRIPT_INVALID ? HB_SCRIPT_COMMON : run.Script);
        hb_buffer_set_language(buffer_, hb_language_get_default());
        unsigned flags = HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES;
        if (run.Begin == 0) flags |= HB_BUFFER_FLAG_BOT;
        if (run.End == static_cast<int>(text.Characters.size())) flags |= HB_BUFFER_FLAG_EOT;
        hb_buffer_set_flags(buffer_, static_cast<hb_buffer_flags_t>(flags));
        if (mainFace)
            hb_shape(run.Face->ShapingFont(), buffer_, kDesignScreenFeatures,
                     std::size(kDesignScreenFeatures));
        else
            hb_shape(run.Face->ShapingFont(), buffer_, nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, &count);
        for (unsigned g = 0; g < count; ++g) {
            const hb_glyph_position_t& p = positions[g];
            if (infos[g].codepoint == 0) ++missing;
            piece.Glyphs.push_back({.Shape = &run.Face->GlyphAt(infos[g].codepoint),
                                    .X = Pixels(pen + p.x_offset),
                                    .Y = Pixels(p.y_offset),
                                    .Advance = Pixels(pen + p.x_advance) - Pixels(pen),
                                    .Underlined = text.Underlined[infos[g].cluster]});
            pen += p.x_advance;
        }
        return pen;
    }

private:
    hb_buffer_t* buffer_;
};

Piece ShapeStretch(FontSet& fonts, const MarkedText& text, const std::vector<std::uint8_t>& levels,
                   int begin, int end, int& missing) {
    static Shaper shaper;
    const std::vector<Run> runs = Itemize(fonts, text.Characters, levels, begin, end);
    std::vector<std::uint8_t> runLevels;
    for (const Run& run : runs) runLevels.push_back(run.Level);
    Piece piece;
    hb_position_t pen = 0;
    for (int index : DisplayOrder(runLevels)) {
        const Run& run = runs[index];
        pen = shaper.Shape(text, run, run.Face == &fonts.Main(), pen, piece, missing);
    }
    piece.Width = Pixels(pen);
    return piece;
}

}  // namespace

ShapedLine ShapeLine(FontSet& fonts, const MarkedText& marked, TBiDiMode mode) {
    const MarkedText text = WithoutControls(marked);
    const std::vector<std::uint8_t> levels = EmbeddingLevels(text.Characters, mode);
    const int tabStop = kTabStopChars * fonts.Main().AverageCharWidth();
    const int length = static_cast<int>(text.Characters.size());
    ShapedLine line;
    std::vector<Piece> pieces;
    int pen = 0;
    for (int begin = 0; begin <= length;) {
        int end = begin;
        while (end < length && text.Characters[end] != U'\t') ++end;
        Piece& stretch =
            pieces.emplace_back(ShapeStretch(fonts, text, levels, begin, end, line.MissingGlyphs));
        stretch.Start = pen;
        pen += stretch.Width;
        if (end == length) break;
        const int advance = tabStop > 0 ? (pen / tabStop + 1) * tabStop - pen : 0;
        pieces.push_back({.Glyphs = {{.Advance = advance, .Underlined = text.Underlined[end]}},
                          .Width = advance,
                          .Start = pen});
        pen += advance;
        begin = end + 1;
    }
    line.Width = pen;
    // A right-to-left line starts at its right end: its first stretch lies rightmost.
    for (const Piece& piece : pieces) {
        const int left =
            mode == TBiDiMode::bdRightToLeft ? pen - piece.Start - piece.Width : piece.Start;
        for (PlacedGlyph glyph : piece.Glyphs) {
            glyph.X += left;
            line.Glyphs.push_back(glyph);
        }
    }
    return line;
}

}  // namespace ui
