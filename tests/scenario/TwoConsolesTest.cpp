// Two consoles in one process: each has its own platform, windows, timers and pointer, so a click
// or a clock tick in one leaves the other's frame as it was.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

bool SamePixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return true;
}

TEST(TwoConsoles, AClickInOneLeavesTheOtherAsItWas) {
    ConfigFolder folder;
    folder.Write("default.ini", "[FormTop]\nPanel4=Overview\n");
    Console first({.Monitors = {{0, 0, 1024, 768}}});
    Console second({.Monitors = {{0, 0, 800, 600}}});
    const ui::Bitmap firstBefore = first.Frame();
    const ui::Bitmap secondBefore = second.Frame();

    // On the picture, where the page will not lie: the click frames it with the bars.
    first.Click({512, 150});

    EXPECT_FALSE(SamePixels(first.Frame(), firstBefore)) << "the click showed the bars";
    EXPECT_TRUE(screens::FormTop->Visible());
    EXPECT_EQ(screens::FormTop->Label1->Caption(), "Overview");
    EXPECT_TRUE(SamePixels(second.Frame(), secondBefore)) << "the other console changed";

    // The globals now show the second console's screens: its bars were never laid out.
    second.Application();
    EXPECT_FALSE(screens::FormTop->Visible());
    EXPECT_EQ(screens::FormBack->Width(), 800);
}

// Time passes for each console on its own platform's clock: the second one's clock ticks, and
// the first one, whose clock stands, shows what it showed.
TEST(TwoConsoles, ATickInOneLeavesTheOtherAsItWas) {
    ConfigFolder folder;
    Console first({.Monitors = {{0, 0, 1024, 768}}});
    Console second({.Monitors = {{0, 0, 1024, 768}}});
    first.Click({512, 150});
    second.Click({512, 150});
    const ui::Bitmap firstBefore = first.Frame();
    const std::string firstClock = screens::FormTop->PanelTimeDate->Caption();
    second.Application();
    const std::string secondClock = screens::FormTop->PanelTimeDate->Caption();

    second.Advance(ui::Duration(1000));

    EXPECT_NE(screens::FormTop->PanelTimeDate->Caption(), secondClock) << "the second ticked";
    first.Application();
    EXPECT_EQ(screens::FormTop->PanelTimeDate->Caption(), firstClock);
    EXPECT_TRUE(SamePixels(first.Frame(), firstBefore)) << "the first console changed";
}

}  // namespace
}  // namespace scenario
