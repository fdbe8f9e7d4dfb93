/*
 * Checks the sizes that MeasureCaption and LineHeight report for a caption. Tests on the
 * TahomaMetrics fixture expect designed pixel numbers and are skipped when another face draws the
 * text. The others compare one measurement with another, so they need no particular face.
 */
#include <gtest/gtest.h>

#include "tests/text/TextTestSupport.h"
#include "text/FaceLookup.h"
#include "text/Text.h"

namespace {

using text_test::FontOf;
using text_test::TahomaDrawsText;
using ui::MeasureCaption;
using ui::TextSize;

// The designed sizes hold only with Tahoma's metrics; the last-resort face measures otherwise.
class TahomaMetrics : public testing::Test {
protected:
    // A skip raised here keeps the test body from running, so a system without the face reports a
    // skip instead of a failure.
    void SetUp() override {
        if (!TahomaDrawsText()) {
            GTEST_SKIP() << "no Tahoma face: " << ui::DisplayName(ui::TahomaFaceFile().Path);
        }
    }
};

// A negative height gives the em, not the line, so the line comes out taller: an em of 35 gives
// 42.
TEST_F(TahomaMetrics, LineHeightIsAscentPlusDescent) {
    EXPECT_EQ(ui::LineHeight(FontOf(-35)), 42);
    EXPECT_EQ(ui::LineHeight(FontOf(-27)), 33);
    EXPECT_EQ(ui::LineHeight(FontOf(-11)), 13);
}

TEST_F(TahomaMetrics, TheTitleMeasuresItsDesignedSize) {
    TextSize label = MeasureCaption(FontOf(-35), "Label1");
    EXPECT_NEAR(label.Width, 99, 2);
    EXPECT_EQ(label.Height, 42);
}

// Resolution scaling compares this height with 13: at 96 pixels per inch nothing may be scaled.
TEST_F(TahomaMetrics, ZeroInTheWindowFontIs13High) {
    EXPECT_EQ(MeasureCaption(FontOf(-11), "0").Height, 13);
}

TEST_F(TahomaMetrics, TabStopsLieEveryEightAverageCharacterWidths) {
    // The average width here is 21, so a tab at the start reaches its first stop at 168 pixels.
    EXPECT_EQ(MeasureCaption(FontOf(-35), "\t").Width, 8 * 21);
}

// A positive height asks for the whole line: 42 pixels is the line of the 35-pixel em.
TEST_F(TahomaMetrics, PositiveHeightIsTheLineHeight) {
    EXPECT_EQ(ui::LineHeight(FontOf(42)), 42);
    EXPECT_EQ(MeasureCaption(FontOf(42), "Label1"), MeasureCaption(FontOf(-35), "Label1"));
}

TEST(Measure, EmptyCaptionAndLoneAmpersandMeasureAsOneBlank) {
    TextSize blank = MeasureCaption(FontOf(-35), " ");
    // Without this, the equalities below would also hold if all widths were zero.
    EXPECT_GT(blank.Width, 0);
    EXPECT_EQ(blank.Height, ui::LineHeight(FontOf(-35)));
    EXPECT_EQ(MeasureCaption(FontOf(-35), ""), blank);
    EXPECT_EQ(MeasureCaption(FontOf(-35), "&"), blank);
}

int WidthOf(const std::string& caption) { return MeasureCaption(FontOf(-27), caption).Width; }

struct SameWidth {
    const char* Name;
    std::string Caption;
    std::string LooksLike;  // laid out as wide as this
};

void PrintTo(const SameWidth& same, std::ostream* out) { *out << same.Name; }

class MeasureRules : public testing::TestWithParam<SameWidth> {};

TEST_P(MeasureRules, AmpersandsTabsAndControlsMeasureAsDrawn) {
    EXPECT_EQ(WidthOf(GetParam().Caption), WidthOf(GetParam().LooksLike));
}

// In "&&&" the first two draw one ampersand and the last takes no room. "abc" ends before the
// first stop, so the x after the tab lands where it does in "\tx".
INSTANTIATE_TEST_SUITE_P(
    Captions, MeasureRules,
    testing::Values(SameWidth{"AmpersandTakesNoRoom", "&File", "File"},
                    SameWidth{"FinalAmpersandTakesNoRoom", "File&", "File"},
                    SameWidth{"DoubleThenFinalAmpersand", "&&&", "&&"},
                    SameWidth{"TabGoesToTheNextStop", "abc\tx", "\tx"},
                    SameWidth{"LineBreaksTakeNoRoom", "Line\nbreak\r", "Linebreak"},
                    SameWidth{"ControlsTakeNoRoom", "\x01x\x7F", "x"}),
    [](const testing::TestParamInfo<SameWidth>& info) { return std::string(info.param.Name); });

TEST(Measure, DoubleAmpersandIsOneAmpersand) {
    EXPECT_GT(WidthOf("&&"), 0);
    EXPECT_EQ(WidthOf("&&&&"), 2 * WidthOf("&&"));
    // Adding up the parts works only because neighbouring letters are not kerned.
    EXPECT_EQ(WidthOf("A&&B"), WidthOf("A") + WidthOf("&&") + WidthOf("B"));
    // The first pair draws an ampersand; the third only marks the x.
    EXPECT_EQ(WidthOf("&&&x"), WidthOf("&&") + WidthOf("x"));
}

}  // namespace
