// Presses counted into double-clicks as SDL counts them on the other platforms: near in time and
// place adds to the count, anything else starts anew.
#include "platform/screen/ClickCount.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

TEST(ClickCount, NearInTimeAndPlaceCountsOnElseStartsAnew) {
    struct Case {
        const char* What;
        Point At;
        int AfterMs;  // since the press before
        int Count;
    };
    // clang-format off
    const Case cases[] = {
        {"a first press", {100, 100}, 0, 1},
        {"a second one on the spot", {100, 100}, 200, 2},
        {"a third one, 2 pixels off", {102, 98}, 200, 3},
        {"3 pixels off the one before", {105, 98}, 100, 1},
        {"on that spot again", {105, 98}, 100, 2},
        {"later than the double-click time", {105, 98}, 501, 1},
        {"just within it", {105, 98}, 500, 2},
    };
    // clang-format on
    ClickCount clicks;
    TimePoint now{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        now += Duration(c.AfterMs);
        EXPECT_EQ(clicks.Press(c.At, now), c.Count);
    }
}

}  // namespace
}  // namespace ui
