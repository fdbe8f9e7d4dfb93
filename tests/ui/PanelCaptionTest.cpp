// Panel captions as the user sees them on the left menu: ampersands, cutting at the panel's
// edges, and texts that no configuration should hold but a file may.
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

// The left menu alone over the picture, where it is created: at the desktop's top-left corner.
class MenuCaptions : public ::testing::Test {
protected:
    // The picture is taken before the menu is shown, so beneath_ holds what the translucent menu
    // is later blended over.
    MenuCaptions() : beneath_(console_.Frame()) {
        FormLeft->Show();
        console_.Application().Flush();
    }

    // The frame after `panel` has taken `caption`.
    const Bitmap& Showing(ui::TPanel& panel, const std::string& caption) {
        panel.SetCaption(caption);
        console_.Application().Flush();
        // This is a reference to the console's frame, so a test that compares two captions copies
        // the first one into a Bitmap before showing the second.
        return console_.Frame();
    }
    // Inside this class the plain name Orange means this function, hence the qualified colour.
    Overlay Orange() const { return {console_.Frame(), beneath_, screens::Orange}; }
    static int WidthOf(const std::string& caption) {
        return ui::MeasureCaption(FormLeft->Panel2->Font(), caption).Width;
    }

    // Must stay declared before beneath_, which is initialised from this console's frame.
    scenario::Console console_;
    const Bitmap beneath_;
};

TEST_F(MenuCaptions, AnAmpersandIsHiddenAndUnderlinesTheNextLetter) {
    ui::TPanel& entry = *FormLeft->Panel2;
    const Rect area = DesktopRect(entry);
    const Bitmap plain = Showing(entry, "Cargo");
    // Taken while the plain caption is on screen, so the underline cannot count as part of the
    // letter.
    const Rect letterC = Orange().InkRuns(area).front();
    const Bitmap marked = Showing(entry, "&Cargo");

    const Rect underline = Difference(plain, marked);
    ASSERT_FALSE(underline.Empty()) << "no underline";
    // The caption is right-aligned and the hidden ampersand takes no room, so the text begins one
    // width of "Cargo" left of the panel's right edge.
    const int textLeft = area.Right() - WidthOf("Cargo");
    EXPECT_EQ(underline.Left, textLeft);
    EXPECT_EQ(underline.Right(), textLeft + WidthOf("C"));
    EXPECT_GE(underline.Top, letterC.Bottom());
    EXPECT_LE(underline.Height, 3);
    // The underline is not smoothed: every pixel of it is the full ink colour, blended over the
    // picture at the menu's alpha of 200.
    for (int y = underline.Top; y < underline.Bottom(); ++y)
        for (int x = underline.Left; x < underline.Right(); ++x)
            EXPECT_EQ(marked.At(x, y), ui::BlendPixel(ui::PixelOf(Ink), beneath_.At(x, y), 200));
}

TEST_F(MenuCaptions, TwoAmpersandsShowAsOne) {
    ui::TPanel& entry = *FormLeft->Panel2;
    const Rect area = DesktopRect(entry);

    Showing(entry, "&&");
    const std::vector<Rect> one = Orange().InkRuns(area);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_LE(one[0].Right(), area.Right());
    // The last glyph's ink may end a few pixels short of the panel's edge, so up to 4 are allowed.
    EXPECT_GE(one[0].Right(), area.Right() - 4) << "right-aligned";

    Showing(entry, "&& &&");
    const std::vector<Rect> two = Orange().InkRuns(area);
    ASSERT_EQ(two.size(), 2u);
    for (const Rect& ampersand : two) {
        EXPECT_NEAR(ampersand.Width, one[0].Width, 1);  // smoothed at another subpixel offset
        EXPECT_EQ(ampersand.Top, one[0].Top);
        // An underline would lie below the glyph and make its ink taller than that of the single
        // ampersand.
        EXPECT_EQ(ampersand.Height, one[0].Height) << "an underline beneath";
    }

    Showing(entry, "&");
    EXPECT_TRUE(Orange().InkBounds(area).Empty()) << "a lone ampersand shows nothing";
}

TEST_F(MenuCaptions, ARightAlignedCaptionShowsItsEndAndIsCutAtTheLeftEdge) {
    ui::TPanel& entry = *FormLeft->Panel2;
    const Rect area = DesktopRect(entry);
    const Bitmap end = Showing(entry, "Docking");
    const Bitmap cut = Showing(entry, "NavigationNavigationDocking");
    // Without this the long caption would fit and the test would cut nothing.
    ASSERT_GT(WidthOf("NavigationNavigationDocking"), area.Width);

    // Where "Docking" stands in both frames. The comparison skips its first two columns, where the
    // letter before it in the long caption may reach in.
    const Rect word{area.Right() - WidthOf("Docking"), area.Top, WidthOf("Docking"), area.Height};
    for (int y = word.Top; y < word.Bottom(); ++y)
        for (int x = word.Left + 2; x < word.Right(); ++x)
            ASSERT_EQ(cut.At(x, y), end.At(x, y)) << x << "," << y;
    EXPECT_LE(Orange().InkBounds(area).Left, area.Left + 4) << "the caption reaches the left edge";
    const Rect changed = Difference(cut, beneath_);
    // A rectangle equal to its own intersection with another lies wholly inside it. The same test
    // is used below for the single panel.
    EXPECT_EQ(Intersect(changed, DesktopRect(*FormLeft)), changed);
    EXPECT_EQ(Difference(cut, end), Intersect(Difference(cut, end), area))
        << "the caption spilled out of its panel";
}

// Panel6 is 17 pixels high, less than one line of its font: its caption loses its lower part.
TEST_F(MenuCaptions, ATopAlignedCaptionInALowPanelIsCutAtTheBottom) {
    ui::TPanel& low = *FormLeft->Panel6;
    ui::TPanel& high = *FormLeft->Panel2;
    const Bitmap before = console_.Frame();
    low.SetCaption("Habitat");
    high.SetCaption("Habitat");
    console_.Application().Flush();

    const Rect lowArea = DesktopRect(low);
    const Rect highArea = DesktopRect(high);
    ASSERT_EQ(lowArea.Height, 17);
    // The comparison uses the menu's own buffer, not the frame, because the two panels lie over
    // different parts of the picture and would blend differently. Desktop positions serve as
    // buffer positions only because the menu stands at the desktop's top-left corner.
    const Bitmap& buffer = FormLeft->Buffer();
    for (int y = 0; y < lowArea.Height; ++y)
        for (int x = lowArea.Left; x < lowArea.Right(); ++x)
            ASSERT_EQ(buffer.At(x, lowArea.Top + y), buffer.At(x, highArea.Top + y))
                << x << "," << y;
    // Ink in the panel's last row shows that the letters were cut there. The same caption in the
    // higher panel goes on past 17 rows, as the next check confirms.
    EXPECT_EQ(Orange().InkBounds(lowArea).Bottom(), lowArea.Bottom()) << "the letters go on below";
    EXPECT_GT(Orange().InkBounds(highArea).Bottom(), highArea.Top + lowArea.Height);
    // The five rows under the low panel must look as they did before the caption was set.
    const Rect below{lowArea.Left, lowArea.Bottom(), lowArea.Width, 5};
    for (int y = below.Top; y < below.Bottom(); ++y)
        for (int x = below.Left; x < below.Right(); ++x)
            ASSERT_EQ(console_.Frame().At(x, y), before.At(x, y)) << x << "," << y;
}

// Sets the character set that texts are read in for one test.
class ScopedCharset {
public:
    // The name is copied into a string because a later setlocale call may overwrite the buffer
    // that the returned pointer refers to. Passing null only asks for the current setting.
    explicit ScopedCharset(const char* locale) : previous_(std::setlocale(LC_CTYPE, nullptr)) {
        std::setlocale(LC_CTYPE, locale);
    }
    ~ScopedCharset() { std::setlocale(LC_CTYPE, previous_.c_str()); }
    // A copy would restore the setting a second time, at the end of its own life.
    ScopedCharset(const ScopedCharset&) = delete;
    ScopedCharset& operator=(const ScopedCharset&) = delete;

private:
    std::string previous_;
};

struct BadCaption {
    const char* Name;
    std::string Text;
};

// The length counts bytes, and the last piece is cut to fit: "Wide " to 2047 gives 409 whole
// pieces, 2045 bytes, and then "Wi". The piece must not be empty, or the loop would not end.
std::string Repeated(const std::string& piece, std::size_t length) {
    std::string text;
    while (text.size() < length) text += piece;
    text.resize(length);
    return text;
}

// The text with a null byte is built with its length, 6 + 1 + 5 = 12, because a plain literal
// would end at the null.
const BadCaption kBadCaptions[] = {
    {"2047 letters", Repeated("Wide ", 2047)},
    {"2047 ampersands and tabs", Repeated("&\t&&x", 2047)},
    {"line breaks and control characters", "Line\r\nbreak\ttab\x01\x1b\x7f\x08 end\n"},
    {"bytes that are no UTF-8", "\xff\xfe bad \xc3( \xe2\x82 \xed\xa0\x80 end \xc3"},
    {"a null byte", std::string("before\0after", 12)},
};

// Whatever a panel's caption holds, it is drawn on the panel and nowhere else.
TEST_F(MenuCaptions, BadCaptionsAreDrawnWithinTheirPanel) {
    // A named object, so that the character set holds until the test ends, even when an assertion
    // leaves it early.
    ScopedCharset utf8("C.UTF-8");
    ui::TPanel& entry = *FormLeft->Panel2;
    const Rect area = DesktopRect(entry);
    // The empty panel is the baseline, so the differences below are the text alone and not the
    // panel's fill.
    const Bitmap blank = Showing(entry, "");
    for (const BadCaption& bad : kBadCaptions) {
        const Bitmap& shown = Showing(entry, bad.Text);
        const Rect changed = Difference(shown, blank);
        EXPECT_FALSE(changed.Empty()) << bad.Name << ": nothing drawn";
        EXPECT_EQ(Intersect(changed, area), changed) << bad.Name;
        // Drawing may cut or replace what it cannot show, but the stored caption keeps every byte.
        EXPECT_EQ(entry.Caption(), bad.Text) << bad.Name;
    }
    // The title label takes the size of a long caption; the bar shows what lies on it.
    FormTop->Show();
    console_.Application().Flush();
    const Bitmap bar = console_.Frame();
    FormTop->Label1->SetCaption(kBadCaptions[0].Text);
    console_.Application().Flush();
    // The label keeps its right edge and grows to the left. With that edge at 631, as created, a
    // left edge below -10000 means more than 10631 pixels of text, a little over 5 for each of the
    // 2047 characters.
    EXPECT_LT(FormTop->Label1->Left(), -10000);
    const Rect changed = Difference(console_.Frame(), bar);
    EXPECT_FALSE(changed.Empty());
    EXPECT_EQ(Intersect(changed, DesktopRect(*FormTop)), changed);
}

}  // namespace
}  // namespace ui_test
