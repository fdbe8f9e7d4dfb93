// A finger on the window drives the pointer: the first finger down presses, slides and releases
// at its point on the desktop, and other fingers are left out while it is down.
#include "platform/sdl/TouchTaps.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ui {
namespace {

using Type = Event::Type;

// The window as the tests place it: not at the desktop's corner, so that the origin counts.
constexpr Rect kWindow{100, 50, 320, 240};

SDL_TouchFingerEvent Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_TouchFingerEvent finger{};
    finger.type = type;
    finger.touchId = 7;
    finger.fingerId = id;
    finger.x = x;
    finger.y = y;
    return finger;
}

TEST(TouchTaps, TheFirstFingerDrivesThePointerAndOthersAreLeftOut) {
    struct Case {
        const char* What;
        SDL_TouchFingerEvent Finger;
        std::optional<Type> Kind;  // nothing: left out
        Point At;
    };
    // clang-format off
    const Case cases[] = {
        {"the first finger lands", Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Type::PointerDown, {260, 170}},
        {"a second finger lands", Finger(SDL_FINGERDOWN, 2, 0.1f, 0.1f), std::nullopt, {}},
        {"the second finger slides", Finger(SDL_FINGERMOTION, 2, 0.2f, 0.2f), std::nullopt, {}},
        {"the first finger slides", Finger(SDL_FINGERMOTION, 1, 0.25f, 0.75f), Type::PointerMove, {180, 230}},
        {"the second finger lifts", Finger(SDL_FINGERUP, 2, 0.2f, 0.2f), std::nullopt, {}},
        {"the first lifts at the far edge", Finger(SDL_FINGERUP, 1, 1.0f, 1.0f), Type::PointerUp, {419, 289}},
        {"a lift of no finger down", Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), std::nullopt, {}},
        {"the next finger down is the first", Finger(SDL_FINGERDOWN, 2, 0.0f, 0.0f), Type::PointerDown, {100, 50}},
        {"just outside the window", Finger(SDL_FINGERMOTION, 2, -0.01f, 1.02f), Type::PointerMove, {100, 289}},
        {"it lifts", Finger(SDL_FINGERUP, 2, 0.0f, 0.0f), Type::PointerUp, {100, 50}},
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
    ASSERT_TRUE(taps.Translate(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), kWindow));
    SDL_TouchFingerEvent other = Finger(SDL_FINGERUP, 1, 0.5f, 0.5f);
    other.touchId = 8;
    EXPECT_FALSE(taps.Translate(other, kWindow));
    const std::optional<Event> lifted =
        taps.Translate(Finger(SDL_FINGERUP, 1, 0.5f, 0.5f), kWindow);
    ASSERT_TRUE(lifted);
    EXPECT_EQ(lifted->Kind, Type::PointerUp);
}

}  // namespace
}  // namespace ui
