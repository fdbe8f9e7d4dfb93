// Only what changed is redrawn and presented: a tick of the clock touches the clock and the lamp,
// not the frame.
#include <gtest/gtest.h>

#include <algorithm>

#include "UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

TEST(DirtyRectangles, AClockTickPresentsOnlyTheClockAndTheLamp) {
    SampleConfig config;
    scenario::Console console({.Monitors = {{0, 0, 1920, 1080}}});
    const Bitmap picture = console.Frame();
    console.Click({960, 540});
    ASSERT_TRUE(FormTop->Visible());
    const std::size_t before = console.Platform().Presentations().size();
    const Bitmap framed = console.Frame();
    const std::string time = FormTop->PanelTimeDate->Caption();

    console.Advance(ui::Duration(1000));

    const Rect clock = DesktopRect(*FormTop->PanelTimeDate);
    const Rect lamp = DesktopRect(*FormTop->Panel8);
    const auto& presentations = console.Platform().Presentations();
    ASSERT_EQ(presentations.size(), before + 1) << "one tick, one presentation";
    std::vector<Rect> areas = presentations.back();
    std::sort(areas.begin(), areas.end(),
              [](const Rect& a, const Rect& b) { return a.Left < b.Left; });
    EXPECT_EQ(areas, (std::vector<Rect>{lamp, clock}));

    // There the user sees the lamp's other colour and the next second; nothing else changed.
    EXPECT_NE(FormTop->PanelTimeDate->Caption(), time);
    EXPECT_TRUE((Overlay{console.Frame(), picture, Peach}.InkBounds(lamp).Empty()));
    for (int y = 0; y < framed.Height(); ++y)
        for (int x = 0; x < framed.Width(); ++x)
            if (!lamp.Contains({x, y}) && !clock.Contains({x, y})) {
                ASSERT_EQ(console.Frame().At(x, y), framed.At(x, y)) << x << "," << y;
            }
    EXPECT_FALSE(Difference(console.Frame(), framed).Empty());
}

}  // namespace
}  // namespace ui_test
