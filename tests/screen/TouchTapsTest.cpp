// A finger on the window drives the pointer: the first finger down presses, slides and releases
// at its point on the desktop, and other fingers are left out while it is down.
#include "platform/screen/TouchTaps.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace ui {
namespace {

using Type = Event::Type;

// The window as the tests place it: not at the desktop's corner, so that the origin counts.
constexpr Rect kWindow{100, 50, 320, 240};

using Change = ui::Finger::Change;

ui::Finger On(Change kind, std::int64_t id, float x, float y) {
    return {.Kind = kind, .Device = 7, .Id = id, .X = x, .Y = y};
}

TEST(TouchTaps, TheFirstFingerDrivesThePointerAndOthersAreLeftOut) {
    struct Case {
        const char* What;
        ui::Finger Finger;
        std::optional<Type> Kind;  // nothing: left out
        Point At;
    };
    // clang-format off
    const Case cases[] = {
        {"the first finger lands", On(Change::Down, 1, 0.5f, 0.5f), Type::PointerDown, {260, 170}},
        {"a second finger lands", On(Change::Down, 2, 0.1f, 0.1f), std::nullopt, {}},
        {"the second finger slides", On(Change::Move, 2, 0.2f, 0.2f), std::nullopt, {}},
        {"the first finger slides", On(Change::Move, 1, 0.25f, 0.75f), Type::PointerMove, {180, 230}},
        {"the second finger lifts", On(Change::Up, 2, 0.2f, 0.2f), std::nullopt, {}},
        {"the first lifts at the far edge", On(Change::Up, 1, 1.0f, 1.0f), Type::PointerUp, {419, 289}},
        {"a lift of no finger down", On(Change::Up, 1, 0.5f, 0.5f), std::nullopt, {}},
        {"the next finger down is the first", On(Change::Down, 2, 0.0f, 0.0f), Type::PointerDown, {100, 50}},
        {"just outside the window", On(Change::Move, 2, -0.01f, 1.02f), Type::PointerMove, {100, 289}},
        {"it lifts", On(Change::Up, 2, 0.0f, 0.0f), Type::PointerUp, {100, 50}},
        {"a finger lands", On(Change::Down, 3, 0.5f, 0.5f), Type::PointerDown, {260, 170}},
        {"the system takes it for a gesture", On(Change::Cancel, 0, 0.0f, 0.0f), Type::PointerLeave, {}},
        {"its lift is no click", On(Change::Up, 3, 0.5f, 0.5f), std::nullopt, {}},
        {"a cancel with no finger down", On(Change::Cancel, 0, 0.0f, 0.0f), std::nullopt, {}},
    };
    // clang-format on
    TouchTaps taps;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const std::optional<Event> event = taps.Translate(c.Finger, kWindow);
        ASSERT_EQ(event.has_value(), c.Kind.has_value());
        if (!event) continue;
        EXPECT_EQ(event->Kind, *c.Kind);
        EXPECT_EQ(event->At, c.At);
        EXPECT_FALSE(event->DoubleClick) << "every tap is a click of its own";
    }
}

// The same finger id on another touch device is another finger.
TEST(TouchTaps, FingersOfAnotherDeviceAreOthers) {
    TouchTaps taps;
    ASSERT_TRUE(taps.Translate(On(Change::Down, 1, 0.5f, 0.5f), kWindow));
    ui::Finger other = On(Change::Up, 1, 0.5f, 0.5f);
    other.Device = 8;
    EXPECT_FALSE(taps.Translate(other, kWindow));
    const std::optional<Event> lifted = taps.Translate(On(Change::Up, 1, 0.5f, 0.5f), kWindow);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->Kind, Type::PointerUp);
}

}  // namespace
}  // namespace ui
