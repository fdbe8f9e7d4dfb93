// The title label sizes itself to its caption, keeping its right edge, and reads right to left.
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

TEST(LabelSizing, ACaptionSizesTheTitleKeepingItsRightEdge) {
    scenario::Console console;
    ui::TLabel& title = *FormTop->Label1;
    const int right = title.BoundsRect().Right();
    const ui::TFont font = title.Font();
    const ui::TextSize blank = ui::MeasureCaption(font, " ");
    struct Case {
        const char* Caption;
        int Width;
    };
    const Case cases[] = {
        {"Operations", ui::MeasureCaption(font, "Operations").Width},
        {"Navigation and Docking", ui::MeasureCaption(font, "Navigation and Docking").Width},
        {"A", ui::MeasureCaption(font, "A").Width},
        // An empty caption and a lone ampersand measure as one blank.
        {"", blank.Width},
        {"&", blank.Width},
        {"&Cargo", ui::MeasureCaption(font, "Cargo").Width},
    };
    EXPECT_GT(blank.Width, 0);
    for (const Case& c : cases) {
        title.SetCaption(c.Caption);
        EXPECT_EQ(title.BoundsRect(), (Rect{right - c.Width, 10, c.Width, 42})) << c.Caption;
    }
}

// The same caption again changes nothing: the bounds stay and nothing is painted or presented.
TEST(LabelSizing, TheSameCaptionAgainChangesNothing) {
    scenario::Console console;
    FormTop->Show();
    FormTop->Label1->SetCaption("Operations");
    FormTop->Panel1->SetCaption("KESTREL ");
    console.Application().Flush();
    const Rect bounds = FormTop->Label1->BoundsRect();
    const std::size_t presented = console.Platform().Presentations().size();

    FormTop->Label1->SetCaption("Operations");
    FormTop->Panel1->SetCaption("KESTREL ");
    EXPECT_EQ(FormTop->Label1->BoundsRect(), bounds);
    EXPECT_TRUE(FormTop->PaintInvalidated().empty()) << "the bar has something new to paint";
    console.Application().Flush();
    EXPECT_EQ(console.Platform().Presentations().size(), presented);
}

// In right-to-left reading order the title's final full stop stands at its left end.
TEST(LabelSizing, TheFullStopOfARightToLeftTitleIsDrawnAtItsLeftEnd) {
    scenario::Console console;
    const Bitmap beneath = console.Frame();
    FormTop->Show();
    // As the handlers do, the title's neighbour panel makes room for the title each time.
    auto setTitle = [](const char* title) {
        FormTop->Label1->SetCaption(title);
        FormTop->Panel3->OnResize(FormTop->Panel3);
    };
    setTitle("Overview");
    console.Application().Flush();
    const Bitmap word = console.Frame();
    const Rect wordArea = DesktopRect(*FormTop->Label1);

    setTitle("Overview.");
    console.Application().Flush();
    const Rect titleArea = DesktopRect(*FormTop->Label1);
    ASSERT_EQ(titleArea.Right(), wordArea.Right());
    ASSERT_GT(titleArea.Width, wordArea.Width);

    Overlay label{console.Frame(), beneath, Black};
    std::vector<Rect> runs = label.InkRuns(titleArea);
    ASSERT_GE(runs.size(), 2u);
    const Rect stop = runs.front();
    // A small dot on the line's foot, in the part that the full stop added at the left.
    EXPECT_LT(stop.Right(), wordArea.Left + 2);
    EXPECT_LE(stop.Width, 6);
    EXPECT_LE(stop.Height, 6);
    EXPECT_GT(stop.Top, label.InkBounds(wordArea).Top + 15);
    // The word itself stands where it stood without the full stop.
    for (int y = wordArea.Top; y < wordArea.Bottom(); ++y)
        for (int x = wordArea.Left; x < wordArea.Right(); ++x)
            ASSERT_EQ(console.Frame().At(x, y), word.At(x, y)) << x << "," << y;
}

// A title with a tab is sized for the order it is drawn in: all of it shows, "X" at the label's
// left edge and "Tab" at its right edge, with the tab's gap between them.
TEST(LabelSizing, ATitleWithATabShowsAllOfIt) {
    scenario::Console console;
    const Bitmap beneath = console.Frame();
    FormTop->Show();
    FormTop->Label1->SetCaption("Tab\tX");
    FormTop->Panel3->OnResize(FormTop->Panel3);
    console.Application().Flush();

    const Rect titleArea = DesktopRect(*FormTop->Label1);
    Overlay label{console.Frame(), beneath, Black};
    const Rect ink = label.InkBounds(titleArea);
    const std::vector<Rect> runs = label.InkRuns(titleArea);
    ASSERT_GE(runs.size(), 2u);
    EXPECT_LE(ink.Left, titleArea.Left + 3) << "the X is cut off";
    EXPECT_GE(ink.Right(), titleArea.Right() - 3);
    EXPECT_GE(runs[1].Left - runs[0].Right(), 60) << "no tab's gap after the X";
}

}  // namespace
}  // namespace ui_test
