// A label wider than its text: right-to-left text stands against the right edge whatever the
// alignment says; left-to-right text goes where the alignment puts it.
#include <gtest/gtest.h>

#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/Label.h"

namespace toolkit_test {
namespace {

using ui::Rect;
using ui::TAlignment;
using ui::TBiDiMode;

// The box covers x 10 up to 310 and y 10 up to 52, so it lies within the 320 x 60 bitmap painted
// below and the scan for ink stays inside the picture.
constexpr Rect kBox{10, 10, 300, 42};

enum class Lies { AtTheLeft, InTheMiddle, AtTheRight };

struct AlignmentRow {
    TBiDiMode Mode;
    TAlignment Alignment;
    Lies Text;
};

const AlignmentRow kRows[] = {
    {TBiDiMode::bdRightToLeft, TAlignment::taLeftJustify, Lies::AtTheRight},
    {TBiDiMode::bdRightToLeft, TAlignment::taCenter, Lies::AtTheRight},
    {TBiDiMode::bdRightToLeft, TAlignment::taRightJustify, Lies::AtTheRight},
    {TBiDiMode::bdLeftToRight, TAlignment::taLeftJustify, Lies::AtTheLeft},
    {TBiDiMode::bdLeftToRight, TAlignment::taCenter, Lies::InTheMiddle},
    {TBiDiMode::bdLeftToRight, TAlignment::taRightJustify, Lies::AtTheRight},
};

// Where the ink of the painted label lies in its box.
Lies WhereTheTextLies(const ui::Bitmap& painted, ui::Pixel fill) {
    // Starts empty and grows by one pixel square for each pixel that is not the fill. This relies
    // on Union passing over an empty rectangle: if it counted the corner at 0, 0, the ink would
    // seem to stand on the left in each row.
    Rect ink;
    for (int y = kBox.Top; y < kBox.Bottom(); ++y)
        for (int x = kBox.Left; x < kBox.Right(); ++x)
            if (painted.At(x, y) != fill) ink = ui::Union(ink, {x, y, 1, 1});
    EXPECT_FALSE(ink.Empty());
    // Ink wider than half the box could lie near both edges at once, and the three answers would
    // no longer exclude each other.
    EXPECT_LT(ink.Width, kBox.Width / 2);
    // Fewer than four pixels of gap count as standing at the edge. Ink from x 12 leaves 2 on the
    // left; ink ending at 308 leaves 2 on the right.
    if (ink.Left - kBox.Left < 4) return Lies::AtTheLeft;
    if (kBox.Right() - ink.Right() < 4) return Lies::AtTheRight;
    return Lies::InTheMiddle;
}

TEST(LabelAlignment, RightToLeftTextStandsAgainstTheRightEdge) {
    for (const AlignmentRow& row : kRows) {
        Desktop desktop;
        ui::TForm& window = *desktop.NewForm({0, 0, 320, 60}, ui::clBlack);
        ui::TLabel label(&window, "Label1");
        // The box must stay wider than the text, since alignment shows only where there is room to
        // spare.
        label.SetAutoSize(false);
        label.SetBounds(kBox);
        // The same black is handed to WhereTheTextLies as the fill, so the white caption is what
        // counts as ink.
        label.SetColor(ui::clBlack);
        label.SetFont({.Name = "Tahoma", .Height = -35, .Color = ui::clWhite});
        label.SetBiDiMode(row.Mode);
        label.SetAlignment(row.Alignment);
        label.SetCaption("Overview");

        ui::Bitmap painted(320, 60);
        label.Paint(painted, kBox);
        EXPECT_EQ(WhereTheTextLies(painted, ui::PixelOf(ui::clBlack)), row.Text)
            << "alignment " << int(row.Alignment)
            << (row.Mode == TBiDiMode::bdRightToLeft ? ", right to left" : "");
    }
}

}  // namespace
}  // namespace toolkit_test
