// Texts in the scripts that operators around the world write: every one is drawn with real
// glyphs, in the face that has them, and measures exactly the room that its glyphs take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charset/Charset.h"
#include "tests/charset/support/ScopedCharset.h"
#include "tests/text/TextTestSupport.h"
#include "text/FontSet.h"
#include "text/Shaping.h"

namespace {

using test_support::Charset;
using test_support::ScopedCharset;
using text_test::Caption;
using text_test::Drawn;
using text_test::FontOf;
using text_test::InkBounds;
using text_test::InkedColumnRuns;
using ui::Rect;
using ui::TBiDiMode;

constexpr int kBarFont = -27;

struct Sample {
    const char* Name;
    const char* Text;  // UTF-8
};

void PrintTo(const Sample& s, std::ostream* out) { *out << s.Name; }

// The line that the console lays out for a UTF-8 text.
ui::ShapedLine Shaped(const std::string& text, TBiDiMode mode, int fontHeight = kBarFont) {
    ui::MarkedText marked;
    marked.Characters = ui::ToUnicode(text);
    marked.Underlined.assign(marked.Characters.size(), false);
    return ui::ShapeLine(ui::FontSet::ForHeight(fontHeight), marked, mode);
}

class Scripts : public testing::TestWithParam<std::tuple<Sample, TBiDiMode>> {
protected:
    Scripts() { EXPECT_TRUE(charset_.Taken()); }
    const std::string Text() const { return std::get<0>(GetParam()).Text; }
    TBiDiMode Mode() const { return std::get<1>(GetParam()); }

private:
    ScopedCharset charset_{Charset::Utf8};
};

TEST_P(Scripts, DrawNoMissingGlyphBox) { EXPECT_EQ(Shaped(Text(), Mode()).MissingGlyphs, 0); }

// A label sized by the measure shows the whole text: the ink lies within the measured width
// (a glyph may reach a pixel past its advance, as letters do in any face) and fills most of it.
TEST_P(Scripts, MeasureWhatTheyDraw) {
    const ui::TFont font = FontOf(kBarFont);
    const ui::TextSize size = ui::MeasureCaption(font, Text(), Mode());
    EXPECT_EQ(size.Height, ui::LineHeight(font)) << "the line keeps the Tahoma face's height";
    const Rect box{100, 10, size.Width, size.Height};
    const ui::Bitmap drawn = Drawn(Caption{font, Text(), box, ui::TAlignment::taLeftJustify,
                                           ui::TVerticalAlignment::taAlignTop, Mode()},
                                   box.Right() + 100, box.Bottom() + 10);
    const Rect ink = InkBounds(drawn);
    ASSERT_FALSE(ink.Empty());
    EXPECT_GE(ink.Left, box.Left - 1);
    EXPECT_LE(ink.Right(), box.Right() + 1);
    EXPECT_GE(ink.Width, box.Width * 2 / 3);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Scripts,
    testing::Combine(testing::Values(Sample{"Greek", "Καλημέρα κόσμε"},
                                     Sample{"Hebrew", "שלום עולם"},
                                     Sample{"Arabic", "مرحبا بالعالم"}, Sample{"Thai", "สวัสดีครับ"},
                                     Sample{"Chinese", "控制台电源"},
                                     Sample{"JapaneseClock", "8:15:52 2026年12月15日"},
                                     Sample{"Japanese", "こんにちは、カタカナ"},
                                     Sample{"CombiningAccent", "Cafe\u0301 cre\u0300me"},
                                     Sample{"Tab", "Tab\tX"},
                                     Sample{"MixedLatinAndHebrew", "Deck שלום 7."}),
                     testing::Values(TBiDiMode::bdLeftToRight, TBiDiMode::bdRightToLeft)),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).Name) +
               (std::get<1>(info.param) == TBiDiMode::bdLeftToRight ? "LeftToRight"
                                                                    : "RightToLeft");
    });

// A character that no installed face has is the one thing still drawn as a box.
TEST(ScriptsFallback, CountsACharacterNoFaceHasAsMissing) {
    ScopedCharset charset(Charset::Utf8);
    EXPECT_EQ(Shaped("a\u0378b", TBiDiMode::bdLeftToRight).MissingGlyphs, 1);
}

// Arabic letters join: "بيت" (three letters that join on both sides) is one stroke along the
// baseline, where letters in their isolated forms would stand apart.
TEST(ScriptsArabic, LettersOfAWordAreJoined) {
    ScopedCharset charset(Charset::Utf8);
    const Caption word{FontOf(-35),
                       "بيت",
                       {0, 0, 200, 42},
                       ui::TAlignment::taLeftJustify,
                       ui::TVerticalAlignment::taAlignTop,
                       TBiDiMode::bdRightToLeft};
    const std::vector<Rect> runs = InkedColumnRuns(Drawn(word, 200, 42));
    // Dots above and below lie within the stroke's columns, so the word is one run of columns.
    EXPECT_EQ(runs.size(), 1u);
    // The same letters one by one, each alone, stand apart.
    Caption apart = word;
    apart.Text = "ب ي ت";
    EXPECT_EQ(InkedColumnRuns(Drawn(apart, 200, 42)).size(), 3u);
}

// "لا" is written as one ligature, not as lam followed by alef.
TEST(ScriptsArabic, LamAlefIsOneGlyph) {
    ScopedCharset charset(Charset::Utf8);
    EXPECT_EQ(Shaped("لا", TBiDiMode::bdRightToLeft).Glyphs.size(), 1u);
}

// A combining accent sits on its letter and takes no room of its own.
TEST(ScriptsMarks, CombiningAccentSitsAboveItsLetter) {
    ScopedCharset charset(Charset::Utf8);
    const ui::TFont font = FontOf(-35);
    EXPECT_EQ(ui::MeasureCaption(font, "e\u0301").Width, ui::MeasureCaption(font, "e").Width);
    const Rect box{0, 0, 60, 42};
    const Rect plain = InkBounds(Drawn(Caption{font, "e", box}, 60, 42));
    const Rect accented = InkBounds(Drawn(Caption{font, "e\u0301", box}, 60, 42));
    EXPECT_LT(accented.Top, plain.Top - 3);
    EXPECT_EQ(accented.Bottom(), plain.Bottom());
    EXPECT_GE(accented.Left, plain.Left - 1);
    EXPECT_LE(accented.Right(), plain.Right() + 2);
}

// The Tahoma face draws as on the design screen, without kerning or ligatures: a Latin caption
// is exactly as wide as its letters one by one, so every layout keeps its designed sizes.
TEST(ScriptsLatin, CaptionIsAsWideAsItsLetters) {
    const ui::TFont font = FontOf(-35);
    for (std::string text : {"Over.", "AVATAR", "Config file fly", "Te. To. r.", "yTVAWaLT"}) {
        int letters = 0;
        for (char c : text) letters += ui::MeasureCaption(font, std::string(1, c)).Width;
        EXPECT_EQ(ui::MeasureCaption(font, text).Width, letters) << text;
    }
}

// A title with a tab is measured in the order the title label draws it in, so the label shows
// all of it: "X", the tab's gap, then "Tab" at the right end.
TEST(ScriptsTab, RightToLeftTitleWithATabShowsBothEnds) {
    const ui::TFont font = FontOf(-35);
    const ui::TextSize size = ui::MeasureCaption(font, "Tab\tX", TBiDiMode::bdRightToLeft);
    const Rect box{50, 0, size.Width, size.Height};
    const Caption title{font,
                        "Tab\tX",
                        box,
                        ui::TAlignment::taLeftJustify,
                        ui::TVerticalAlignment::taAlignTop,
                        TBiDiMode::bdRightToLeft};
    const std::vector<Rect> runs =
        InkedColumnRuns(Drawn(title, box.Right() + 50, size.Height, box));
    ASSERT_GE(runs.size(), 2u);
    const Rect x = runs.front();
    EXPECT_LE(x.Left, box.Left + 2) << "the X starts at the label's left edge";
    EXPECT_GE(runs.back().Right(), box.Right() - 3) << "Tab ends at the label's right edge";
    // The tab stop counts from the right end: "Tab" and the gap reach 8 average widths.
    const int tabStop = 8 * ui::FontSet::ForHeight(-35).Main().AverageCharWidth();
    EXPECT_EQ(size.Width, tabStop + ui::MeasureCaption(font, "X").Width);
}

}  // namespace
