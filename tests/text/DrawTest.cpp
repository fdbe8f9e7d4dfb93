/*
 * Draws captions into small bitmaps and judges the pixels: where two drawings differ, where the
 * ink lies and which colours it has. A reference drawing, such as the plain text beside the marked
 * one or the unclipped beside the clipped, supplies what is expected, and MeasureCaption and
 * LineHeight supply distances that depend on the font. Two tables of cases feed the parameterised
 * tests of alignment and clipping. One test turns the method round and uses the difference of two
 * drawings to check the rectangle that CaptionChange gives.
 */
#include <gtest/gtest.h>

#include "tests/charset/support/ScopedCharset.h"
#include "tests/text/TextTestSupport.h"
#include "text/Text.h"

namespace {

using text_test::Caption;
using text_test::Difference;
using text_test::Drawn;
using text_test::FontOf;
using text_test::InkBounds;
using text_test::InkedColumnRuns;
using text_test::kPaper;
using ui::Rect;
using ui::TAlignment;
using ui::TBiDiMode;
using ui::TVerticalAlignment;

constexpr ui::TColor kLavender = 0x00FF9C9C;

int WidthOf(const ui::TFont& font, const std::string& text) {
    return ui::MeasureCaption(font, text).Width;
}

TEST(DrawCaption, AmpersandHidesItselfAndUnderlinesTheNextCharacter) {
    const Rect box{10, 5, 300, 33};
    ui::Bitmap marked = Drawn({FontOf(-27), "&File", box}, 320, 45);
    ui::Bitmap plain = Drawn({FontOf(-27), "File", box}, 320, 45);
    // Drawn in the same box, the F alone lies where the F of "&File" does, so its ink shows where
    // that letter ends.
    Rect letterF = InkBounds(Drawn({FontOf(-27), "F", box}, 320, 45));

    // The letters are the same in both drawings, so only the underline is left. Were the ampersand
    // drawn or given room, the letters would move and the difference would be larger than the
    // checks below allow.
    Rect underline = Difference(marked, plain);
    ASSERT_FALSE(underline.Empty());
    // The underline covers the measured width of the F from the start of the line, not just the
    // letter's ink.
    EXPECT_EQ(underline.Left, box.Left);
    EXPECT_EQ(underline.Right(), box.Left + WidthOf(FontOf(-27), "F"));
    EXPECT_GE(underline.Top, letterF.Bottom());  // below the letter, not through it
    EXPECT_LE(underline.Height, 3);
    // The underline is solid: every pixel of its rectangle has the full colour, with no blended
    // edge.
    for (int y = underline.Top; y < underline.Bottom(); ++y)
        for (int x = underline.Left; x < underline.Right(); ++x)
            EXPECT_EQ(marked.At(x, y), ui::PixelOf(ui::clWhite)) << x << "," << y;
}

TEST(DrawCaption, DoubleAmpersandDrawsOneAmpersandWithoutUnderline) {
    const Rect box{10, 5, 300, 33};
    ui::Bitmap doubled = Drawn({FontOf(-27), "&&", box}, 320, 45);
    EXPECT_FALSE(InkBounds(doubled).Empty());
    // The third ampersand has no character after it to underline, so it leaves no trace and "&&&"
    // looks like "&&".
    EXPECT_EQ(Difference(doubled, Drawn({FontOf(-27), "&&&", box}, 320, 45)), Rect{});
    ui::Bitmap withWord = Drawn({FontOf(-27), "&&x", box}, 320, 45);
    ui::Bitmap underlinedWord = Drawn({FontOf(-27), "&&&x", box}, 320, 45);
    // Both texts begin with one drawn ampersand and only the second underlines the x, so nothing
    // may differ before the x. This relies on "&&" being measured as the single ampersand that is
    // drawn.
    EXPECT_GE(Difference(withWord, underlinedWord).Left, box.Left + WidthOf(FontOf(-27), "&&"));
}

// Glyphs are blended over what is there: no background, full ink in the font colour.
TEST(DrawCaption, BlendsTheFontColourOverThePaper) {
    ui::Bitmap drawn = Drawn({FontOf(-27, kLavender), "Overview", {10, 5, 300, 33}}, 320, 45);
    const ui::Pixel ink = ui::PixelOf(kLavender);
    // A blank bitmap would pass the range check below, so at least one pixel must also reach the
    // pure font colour.
    bool fullInk = false;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x) {
            ui::Pixel p = drawn.At(x, y);
            fullInk |= p == ink;
            // The ends come in either order, because a channel of the ink may be darker or lighter
            // than the same channel of the paper.
            auto between = [](int value, int a, int b) {
                return value >= std::min(a, b) && value <= std::max(a, b);
            };
            EXPECT_TRUE(between(ui::RedOf(p), ui::RedOf(kPaper), ui::RedOf(ink)) &&
                        between(ui::GreenOf(p), ui::GreenOf(kPaper), ui::GreenOf(ink)) &&
                        between(ui::BlueOf(p), ui::BlueOf(kPaper), ui::BlueOf(ink)))
                << x << "," << y;
        }
    EXPECT_TRUE(fullInk);
}

struct Placement {
    const char* Name;
    TAlignment Horizontal;
    TVerticalAlignment Vertical;
    int ShiftX;  // from the left-and-top placement, in the box of the fixture
    int ShiftY;
};

// GoogleTest finds this overload through the argument's namespace and names the case in its
// messages instead of dumping the bytes of the struct.
void PrintTo(const Placement& p, std::ostream* out) { *out << p.Name; }

class Alignment : public testing::TestWithParam<Placement> {};

TEST_P(Alignment, PutsTheLineAgainstItsEdgeWithoutInset) {
    const ui::TFont font = FontOf(-27);
    const Rect box{20, 10, 300, 80};
    const std::string text = "Overview";
    // The line at the left and top is the reference: each placement must show the same ink, only
    // moved.
    Rect leftTop = InkBounds(Drawn({font, text, box}, 340, 100));
    ASSERT_GE(leftTop.Left, box.Left);
    EXPECT_LE(leftTop.Left, box.Left + 3);  // the letter's own side bearing, no inset
    EXPECT_GT(leftTop.Top, box.Top);        // the line's internal leading lies above the letters

    const int spareX = box.Width - WidthOf(font, text);
    const int spareY = box.Height - ui::LineHeight(font);
    const Placement& p = GetParam();
    Caption placed{font, text, box, p.Horizontal, p.Vertical};
    // Multiplying before halving keeps the far edge exact. With 171 spare pixels, a shift of 2
    // moves the ink by 342 / 2 = 171, right up to the edge, and a shift of 1 by 171 / 2 = 85, the
    // odd pixel staying on the far side.
    EXPECT_EQ(InkBounds(Drawn(placed, 340, 100)),
              leftTop.Offset(p.ShiftX * spareX / 2, p.ShiftY * spareY / 2));
}

// Shifts in halves of the spare room: 0 at the start, 1 in the middle, 2 at the end.
INSTANTIATE_TEST_SUITE_P(
    Edges, Alignment,
    testing::Values(
        Placement{"Right", TAlignment::taRightJustify, TVerticalAlignment::taAlignTop, 2, 0},
        Placement{"Centre", TAlignment::taCenter, TVerticalAlignment::taAlignTop, 1, 0},
        Placement{"Bottom", TAlignment::taLeftJustify, TVerticalAlignment::taAlignBottom, 0, 2},
        Placement{"Middle", TAlignment::taLeftJustify, TVerticalAlignment::taVerticalCenter, 0, 1},
        Placement{"CentreMiddle", TAlignment::taCenter, TVerticalAlignment::taVerticalCenter, 1,
                  1}),
    [](const testing::TestParamInfo<Placement>& info) { return std::string(info.param.Name); });

struct Cut {
    const char* Name;
    Caption Drawing;
    bool Left, Top, Right, Bottom;  // which sides of the box lose ink
};

void PrintTo(const Cut& cut, std::ostream* out) { *out << cut.Name; }

class Clipping : public testing::TestWithParam<Cut> {};

// The unclipped drawing serves twice: its ink shows which sides of the box the text passes, and
// its pixels are what the clipped drawing must show inside the box.
TEST_P(Clipping, ShowsOnlyWhatLiesInsideTheClip) {
    const Cut& cut = GetParam();
    const Rect box = cut.Drawing.Box;
    ui::Bitmap whole = Drawn(cut.Drawing, 400, 80);
    ui::Bitmap clipped = Drawn(cut.Drawing, 400, 80, box);

    Rect ink = InkBounds(whole);
    // These checks guard the table itself: a text that fitted its box would prove nothing about
    // clipping.
    EXPECT_EQ(ink.Left < box.Left, cut.Left);
    EXPECT_EQ(ink.Top < box.Top, cut.Top);
    EXPECT_EQ(ink.Right() > box.Right(), cut.Right);
    EXPECT_EQ(ink.Bottom() > box.Bottom(), cut.Bottom);
    // Outside the box the paper must be untouched. The assertion ends the test at the first wrong
    // pixel, where an expectation could report up to 32,000 of them.
    for (int y = 0; y < clipped.Height(); ++y)
        for (int x = 0; x < clipped.Width(); ++x)
            ASSERT_EQ(clipped.At(x, y), box.Contains({x, y}) ? whole.At(x, y) : kPaper)
                << x << "," << y;
}

// In a box 80 pixels wide at 100, about 170 pixels do not fit. Centred, the text runs from about
// 15 to 265, and left-aligned from 100 to 350, both within the bitmap of 400. Right-aligned it
// would begin near -70, so the bitmap's own edge cuts it as well.
const std::string kLong = "Overview of the system";  // about 250 pixels at 27

// One case a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, Clipping,
    testing::Values(
        Cut{"RightAlignedLosesItsBeginning",
            {FontOf(-27), kLong, {100, 20, 80, 33}, TAlignment::taRightJustify}, true, false, false, false},
        Cut{"CentredLosesBothEnds",
            {FontOf(-27), kLong, {100, 20, 80, 33}, TAlignment::taCenter}, true, false, true, false},
        Cut{"LeftAlignedLosesItsEnd",
            {FontOf(-27), kLong, {100, 20, 80, 33}}, false, false, true, false},
        Cut{"TopAlignedInALowBoxLosesItsBottom",
            {FontOf(-27), "Quality", {10, 20, 300, 15}}, false, false, false, true},
        Cut{"CentredInALowBoxLosesTopAndBottom",
            {FontOf(-27), "Quality", {10, 30, 300, 8}, TAlignment::taLeftJustify,
             TVerticalAlignment::taVerticalCenter},
            false, true, false, true}),
    [](const testing::TestParamInfo<Cut>& info) { return std::string(info.param.Name); });
// clang-format on

TEST(DrawCaption, RightToLeftShowsTheFinalFullStopAtTheLeftEnd) {
    const Rect box{10, 5, 250, 42};
    // The full stop has no direction of its own and at the end of the text takes that of the line,
    // so it moves to the left end. Under this reading order taLeftJustify sets the line against
    // the right edge.
    Caption title{FontOf(-35, kLavender),
                  "Overview.",
                  box,
                  TAlignment::taLeftJustify,
                  TVerticalAlignment::taAlignTop,
                  TBiDiMode::bdRightToLeft};
    ui::Bitmap drawn = Drawn(title, 270, 55);

    std::vector<Rect> runs = InkedColumnRuns(drawn);
    // Both the first run and the one after it are read below, so the test stops here if there are
    // fewer.
    ASSERT_GE(runs.size(), 2u);
    const Rect dot = runs.front();
    EXPECT_LE(dot.Width, 5);
    EXPECT_LE(dot.Height, 5);
    EXPECT_NEAR(dot.Bottom(), runs[1].Bottom(), 1);        // on the baseline, beside the "O"
    EXPECT_GE(InkBounds(drawn).Right(), box.Right() - 3);  // drawn against the right edge
}

// Without neutral characters at the ends, right-to-left order changes nothing but the alignment.
TEST(DrawCaption, RightToLeftTitleOfLettersAndDigitsLooksAsLeftToRight) {
    // In "Page 12" the digits and the space follow Latin letters and take their direction, so the
    // whole text stays one left-to-right run.
    for (std::string text : {"Overview", "Page 12"}) {
        const Rect box{10, 5, 250, 42};
        Caption rightToLeft{FontOf(-35),
                            text,
                            box,
                            TAlignment::taLeftJustify,
                            TVerticalAlignment::taAlignTop,
                            TBiDiMode::bdRightToLeft};
        Caption rightAligned{FontOf(-35), text, box, TAlignment::taRightJustify};
        EXPECT_EQ(Difference(Drawn(rightToLeft, 270, 55), Drawn(rightAligned, 270, 55)), Rect{})
            << text;
    }
}

// As 7 and 256 have no common factor, 256 characters in a row hold each byte value once: index 1
// gives 7, and index 37 gives 259 % 256 = 3. The first byte is zero, so the length is known only
// from the string object.
std::string EveryByteRepeated(std::size_t length) {
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>(i * 7 % 256);
    return text;
}

// Any text a configuration file can hold is drawn inside its clip, in either character set.
TEST(DrawCaption, SurvivesLongBrokenAndControlTexts) {
    const Rect clip{50, 10, 200, 30};
    // Besides the long mix of bytes there are two bytes that UTF-8 never uses with a lead byte cut
    // short, then line breaks and control characters. The 2047 ampersands make 1023 pairs and
    // leave one with nothing to mark.
    const std::vector<std::string> texts = {EveryByteRepeated(2047), "\xFF\xFE\xC3",
                                            "a\r\nb\tc\x01\x1B", std::string(2047, '&'),
                                            std::string(2047, '\t')};
    for (test_support::Charset set : {test_support::Charset::Ascii, test_support::Charset::Utf8}) {
        test_support::ScopedCharset charset(set);
        ASSERT_TRUE(charset.Taken());
        for (const std::string& text : texts)
            for (TBiDiMode mode : {TBiDiMode::bdLeftToRight, TBiDiMode::bdRightToLeft})
                for (TAlignment alignment : {TAlignment::taLeftJustify, TAlignment::taCenter,
                                             TAlignment::taRightJustify}) {
                    // The box reaches past the clip on all four sides, 40 to 260 against 50 to 250
                    // across and 0 to 60 against 10 to 40 down, so text kept only to its box could
                    // still be caught outside the clip.
                    Caption caption{FontOf(-27),
                                    text,
                                    {40, 0, 220, 60},
                                    alignment,
                                    TVerticalAlignment::taVerticalCenter,
                                    mode};
                    Rect ink = InkBounds(Drawn(caption, 300, 60, clip));
                    // Cutting the ink to the clip leaves it as it was only if none of it lies
                    // outside.
                    EXPECT_EQ(ui::Intersect(ink, clip), ink)
                        << static_cast<int>(set) << " " << text.size();
                }
    }
}

// Drawing the new caption over the old one's background changes pixels only inside the box that
// CaptionChange gives, and for a clock's next second that box holds no more than the last digits.
TEST(CaptionChange, HoldsEveryChangedPixelAndLittleMoreForAClock) {
    struct Case {
        const char* Before;
        const char* After;
        TAlignment Alignment;
        TBiDiMode BiDi;
        int WidestChange;  // in pixels; 0 for as wide as the whole text
    };
    // From "12:34:59" to "12:35:00" the change spans "4:59", four characters, hence the wider
    // limit than for a single digit. "10:00:00" is one character longer than "9:59:59", so the
    // whole centred line moves and no limit is set. "&File" and "F&ile" have the same letters and
    // differ only in which one is underlined.
    const Case cases[] = {
        {"12:34:56 01.02.2025", "12:34:57 01.02.2025", TAlignment::taCenter,
         TBiDiMode::bdLeftToRight, 30},
        {"12:34:59 01.02.2025", "12:35:00 01.02.2025", TAlignment::taCenter,
         TBiDiMode::bdLeftToRight, 80},
        {"9:59:59 01.02.2025", "10:00:00 01.02.2025", TAlignment::taCenter,
         TBiDiMode::bdLeftToRight, 0},
        {"&File", "F&ile", TAlignment::taLeftJustify, TBiDiMode::bdLeftToRight, 0},
        {"Overview", "Overviews", TAlignment::taRightJustify, TBiDiMode::bdLeftToRight, 0},
        {"abc 12", "abd 12", TAlignment::taLeftJustify, TBiDiMode::bdRightToLeft, 0},
        {"", "x", TAlignment::taLeftJustify, TBiDiMode::bdLeftToRight, 0},
        {"x", "", TAlignment::taLeftJustify, TBiDiMode::bdLeftToRight, 0},
        {"same", "same", TAlignment::taCenter, TBiDiMode::bdLeftToRight, 0},
    };
    const Rect box{10, 5, 400, 33};
    for (const Case& c : cases) {
        Caption before{
            FontOf(-27), c.Before, box, c.Alignment, TVerticalAlignment::taVerticalCenter, c.BiDi};
        // Only the text differs between the two captions, so any changed pixel comes from it.
        Caption after = before;
        after.Text = c.After;
        const Rect changed = Difference(Drawn(before, 420, 45), Drawn(after, 420, 45));
        const Rect told = ui::CaptionChange(box, before.Font, c.Before, c.After, c.Alignment,
                                            TVerticalAlignment::taVerticalCenter, c.BiDi);
        // The union equals the told box only if that box already holds every changed pixel; it may
        // be larger than needed.
        EXPECT_EQ(ui::Union(told, changed), told) << c.Before << " -> " << c.After;
        // Different texts must really change pixels, or the check above would hold for want of
        // anything to contain.
        EXPECT_EQ(changed.Empty(), std::string(c.Before) == c.After) << c.Before;
        if (c.WidestChange > 0) {
            EXPECT_LE(told.Width, c.WidestChange) << c.Before;
        }
    }
}

TEST(DrawCaption, ClipOutsideTheTargetDrawsOnlyOnTheTarget) {
    // The box is centred on the bitmap: it runs from -40 to 160 across and -20 to 40 down, so its
    // middle is at 60, 10, as is that of the 120 by 20 target. Some of the text must therefore
    // show.
    Caption caption{FontOf(-35),
                    "Overview",
                    {-40, -20, 200, 60},
                    TAlignment::taCenter,
                    TVerticalAlignment::taVerticalCenter};
    // The clip, from -100 to 900 both ways, cuts nothing off here, so the bitmap's own bounds are
    // what limits the drawing.
    ui::Bitmap drawn = Drawn(caption, 120, 20, {-100, -100, 1000, 1000});
    EXPECT_FALSE(InkBounds(drawn).Empty());
}

}  // namespace
