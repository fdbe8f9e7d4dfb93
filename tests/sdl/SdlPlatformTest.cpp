// The SDL backend on a real (virtual) X server: what reaches the screen, where the window lies,
// and which events the toolkit gets for the pointer, the window manager and signals.
#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "tests/sdl/VirtualDisplay.h"

namespace ui {
namespace {

using namespace std::chrono_literals;
using Type = Event::Type;

constexpr Pixel kGrey = 0x808080;
constexpr Pixel kGreen = 0x00C000;
constexpr Pixel kPink = 0xFF80C0;

// A window away from where Xvfb puts the pointer (the middle of the screen), so that no event
// arrives before the test makes one.
constexpr Rect kCornerArea{100, 50, 320, 240};

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        Loaded<std::unique_ptr<SdlPlatform>> opened = SdlPlatform::Open();
        ASSERT_TRUE(opened) << opened.Error;
        platform = std::move(*opened.Value);
    }

    // Composes `frame` on the window's surface and presents the given rectangles of it.
    void Draw(const Bitmap& frame, std::span<const Rect> areas) {
        Bitmap& surface = platform->Surface();
        EXPECT_EQ(surface.Bounds(), frame.Bounds());
        for (int y = 0; y < frame.Height(); ++y)
            for (int x = 0; x < frame.Width(); ++x) surface.At(x, y) = frame.At(x, y);
        platform->Present(areas);
    }
    void DrawAll(const Bitmap& frame) {
        const Rect all = frame.Bounds();
        Draw(frame, {&all, 1});
    }

    // Shows the window over `area` with a frame of one colour and lets the window settle.
    Bitmap ShowFilled(const Rect& area, Pixel fill) {
        Bitmap frame(area.Width, area.Height, fill);
        platform->ShowWindow(area);
        DrawAll(frame);
        Drain();
        return frame;
    }

    // Handles what the window system has to say until it has been quiet for a moment.
    void Drain() {
        while (platform->WaitEvent(100ms)) {
        }
    }

    // The events up to and including the first of kind `last`; stops early when nothing comes.
    std::vector<Event> EventsUntil(Type last) {
        std::vector<Event> events;
        while (auto event = platform->WaitEvent(5s)) {
            events.push_back(*event);
            if (event->Kind == last) break;
        }
        return events;
    }

    std::vector<Event> Presses(const std::vector<Event>& events) {
        std::vector<Event> presses;
        for (const Event& event : events)
            if (event.Kind == Type::PointerDown) presses.push_back(event);
        return presses;
    }

    VirtualDisplay display{1024, 768};
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, MonitorsAreTheScreensFullRectangles) {
    EXPECT_EQ(platform->Monitors(), (std::vector<Rect>{{0, 0, 1024, 768}}));
}

// A screen split with `xrandr --setmonitor`, as video walls are driven, is two monitors from the
// start (before the window exists, when --monitor is counted) and after; the window covers the
// half it is given.
TEST_F(SdlPlatformTest, MonitorsAreTheServersMonitorsAlsoWhereAScreenIsSplit) {
    ASSERT_TRUE(display.Xrandr("--setmonitor left 512/135x768/203+0+0 screen"));
    ASSERT_TRUE(display.Xrandr("--setmonitor right 512/135x768/203+512+0 none"));
    const std::vector<Rect> halves{{0, 0, 512, 768}, {512, 0, 512, 768}};
    EXPECT_EQ(platform->Monitors(), halves);

    ShowFilled(halves[1], kPink);
    EXPECT_EQ(platform->Monitors(), halves);
    const Bitmap screen = display.Screenshot();
    for (auto [x, y] : {std::pair{512, 0}, {1023, 767}, {700, 300}})
        EXPECT_EQ(screen.At(x, y), kPink) << "at " << x << "," << y;
    for (auto [x, y] : {std::pair{511, 0}, {0, 767}, {300, 300}})
        EXPECT_NE(screen.At(x, y), kPink) << "at " << x << "," << y;
}

TEST_F(SdlPlatformTest, PresentedFrameCoversTheMonitor) {
    Bitmap frame(1024, 768, kGrey);
    frame.Fill({0, 0, 1, 1}, kPink);
    frame.Fill({1023, 767, 1, 1}, kGreen);
    frame.Fill({512, 0, 512, 384}, 0x123456);
    platform->ShowWindow({0, 0, 1024, 768});
    DrawAll(frame);
    Drain();

    const Bitmap screen = display.Screenshot();
    for (auto [x, y] : {std::pair{0, 0}, {1023, 767}, {511, 383}, {512, 383}, {700, 100}})
        EXPECT_EQ(screen.At(x, y), frame.At(x, y)) << "at " << x << "," << y;
}

TEST_F(SdlPlatformTest, PresentCopiesOnlyTheGivenRectangles) {
    Bitmap frame = ShowFilled({0, 0, 1024, 768}, kGrey);
    frame.Fill(frame.Bounds(), kGreen);
    const Rect areas[] = {{10, 20, 30, 40}, {500, 600, 5, 5}};
    Draw(frame, areas);
    Drain();

    const Bitmap screen = display.Screenshot();
    EXPECT_EQ(screen.At(10, 20), kGreen);
    EXPECT_EQ(screen.At(39, 59), kGreen);
    EXPECT_EQ(screen.At(504, 604), kGreen);
    EXPECT_EQ(screen.At(40, 20), kGrey);
    EXPECT_EQ(screen.At(10, 60), kGrey);
    EXPECT_EQ(screen.At(505, 600), kGrey);
}

TEST_F(SdlPlatformTest, WindowLiesExactlyOnTheGivenArea) {
    ShowFilled(kCornerArea, kPink);

    const Bitmap screen = display.Screenshot();
    EXPECT_EQ(screen.At(kCornerArea.Left, kCornerArea.Top), kPink);
    EXPECT_EQ(screen.At(kCornerArea.Right() - 1, kCornerArea.Bottom() - 1), kPink);
    EXPECT_NE(screen.At(kCornerArea.Left - 1, kCornerArea.Top), kPink);
    EXPECT_NE(screen.At(kCornerArea.Left, kCornerArea.Top - 1), kPink);
    EXPECT_NE(screen.At(kCornerArea.Right(), kCornerArea.Bottom() - 1), kPink);
    EXPECT_NE(screen.At(kCornerArea.Right() - 1, kCornerArea.Bottom()), kPink);
}

TEST_F(SdlPlatformTest, MovedAndResizedWindowHasASurfaceOfItsNewSize) {
    ShowFilled({0, 0, 200, 200}, kGrey);
    const Rect moved{300, 200, 100, 80};
    platform->ShowWindow(moved);
    Drain();
    DrawAll(Bitmap(moved.Width, moved.Height, kGreen));
    Drain();

    const Bitmap screen = display.Screenshot();
    EXPECT_EQ(screen.At(300, 200), kGreen);
    EXPECT_EQ(screen.At(399, 279), kGreen);
    EXPECT_NE(screen.At(150, 150), kGrey);
}

TEST_F(SdlPlatformTest, UncoveredPartIsDrawnAgain) {
    ShowFilled({0, 0, 1024, 768}, kPink);
    display.CoverAndUncover({200, 200, 300, 100});
    Drain();

    const Bitmap screen = display.Screenshot();
    EXPECT_EQ(screen.At(200, 200), kPink);
    EXPECT_EQ(screen.At(499, 299), kPink);
}

TEST_F(SdlPlatformTest, PointerEventsAreInDesktopCoordinates) {
    ShowFilled(kCornerArea, kGrey);
    ASSERT_TRUE(display.Xdotool("mousemove 150 80 click 1"));

    const std::vector<Event> events = EventsUntil(Type::PointerUp);
    ASSERT_GE(events.size(), 3u);
    for (const Event& event : events) {
        EXPECT_EQ(event.At, (Point{150, 80}));
        EXPECT_FALSE(event.DoubleClick);
    }
    EXPECT_EQ(events[0].Kind, Type::PointerMove);
    EXPECT_EQ(events[events.size() - 2].Kind, Type::PointerDown);
    EXPECT_EQ(events.back().Kind, Type::PointerUp);
}

// What SDL reports of a finger on the window reaches the toolkit as the pointer's press and
// release at the tapped point (the server here has no touch device: the finger is SDL's event).
TEST_F(SdlPlatformTest, ATapIsAPressAndReleaseWhereTheFingerTouched) {
    ShowFilled(kCornerArea, kGrey);
    for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
        SDL_Event finger{};
        finger.tfinger.type = type;
        finger.tfinger.touchId = 1;
        finger.tfinger.fingerId = 1;
        finger.tfinger.x = 0.25f;
        finger.tfinger.y = 0.5f;
        ASSERT_EQ(SDL_PushEvent(&finger), 1) << SDL_GetError();
    }
    const std::vector<Event> events = EventsUntil(Type::PointerUp);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Kind, Type::PointerDown);
    EXPECT_EQ(events[1].Kind, Type::PointerUp);
    for (const Event& event : events) EXPECT_EQ(event.At, (Point{100 + 80, 50 + 120}));
}

TEST_F(SdlPlatformTest, EverySecondQuickPressOnTheSameSpotCompletesADoubleClick) {
    ShowFilled(kCornerArea, kGrey);
    ASSERT_TRUE(display.Xdotool("mousemove 150 80 click --repeat 4 --delay 60 1"));

    std::vector<Event> events;
    for (int press = 0; press < 4; ++press) {
        auto more = EventsUntil(Type::PointerUp);
        events.insert(events.end(), more.begin(), more.end());
    }
    const std::vector<Event> presses = Presses(events);
    ASSERT_EQ(presses.size(), 4u);
    EXPECT_FALSE(presses[0].DoubleClick);
    EXPECT_TRUE(presses[1].DoubleClick);
    EXPECT_FALSE(presses[2].DoubleClick);
    EXPECT_TRUE(presses[3].DoubleClick);
}

TEST_F(SdlPlatformTest, QuickPressesOnNeighbouringSpotsStaySingleClicks) {
    ShowFilled(kCornerArea, kGrey);
    ASSERT_TRUE(display.Xdotool("mousemove 150 80 click 1 mousemove 150 95 click 1"));

    std::vector<Event> events = EventsUntil(Type::PointerUp);
    auto second = EventsUntil(Type::PointerUp);
    events.insert(events.end(), second.begin(), second.end());
    const std::vector<Event> presses = Presses(events);
    ASSERT_EQ(presses.size(), 2u);
    EXPECT_EQ(presses[1].At, (Point{150, 95}));
    EXPECT_FALSE(presses[1].DoubleClick);
}

TEST_F(SdlPlatformTest, PointerLeavingTheWindowIsReported) {
    ShowFilled(kCornerArea, kGrey);
    ASSERT_TRUE(display.Xdotool("mousemove 150 80"));
    EventsUntil(Type::PointerMove);
    ASSERT_TRUE(display.Xdotool("mousemove 700 600"));

    const std::vector<Event> events = EventsUntil(Type::PointerLeave);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().Kind, Type::PointerLeave);
}

TEST_F(SdlPlatformTest, WaitEndsAtTheDeadlineWhenNothingHappens) {
    ShowFilled(kCornerArea, kGrey);
    const TimePoint start = platform->Now();

    EXPECT_EQ(platform->WaitEvent(300ms), std::nullopt);
    EXPECT_GE(platform->Now() - start, 300ms);
}

TEST_F(SdlPlatformTest, ErrorBoxShowsOverTheWindowUntilDismissed) {
    ShowFilled({0, 0, 1024, 768}, kGrey);
    auto closing = std::async(std::launch::async,
                              [this] { return display.CloseWindowTitled("Console error"); });

    platform->ShowError("Console error", "Something went wrong.");
    const VirtualDisplay::ClosedWindow box = closing.get();
    EXPECT_TRUE(box.Came);
    EXPECT_TRUE(box.HasOwner);
}

class SignalTest : public SdlPlatformTest, public ::testing::WithParamInterface<int> {};

TEST_P(SignalTest, SignalWhileWaitingIsACloseRequest) {
    ShowFilled(kCornerArea, kGrey);
    const int signal = GetParam();
    // Sent from a thread that blocks it, so that it interrupts the waiting thread as it does in
    // the single-threaded program.
    std::jthread sender([signal] {
        sigset_t blocked;
        sigemptyset(&blocked);
        sigaddset(&blocked, signal);
        pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
        std::this_thread::sleep_for(200ms);
        kill(getpid(), signal);
    });

    const std::optional<Event> event = platform->WaitEvent(10s);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->Kind, Type::CloseRequest);
}

INSTANTIATE_TEST_SUITE_P(SigtermAndSigint, SignalTest, ::testing::Values(SIGTERM, SIGINT));

TEST(SdlPlatformWithoutDisplay, OpenFailsWithAReason) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // As in a login session; without it the Wayland client library prints a complaint.
    setenv("XDG_RUNTIME_DIR", ::testing::TempDir().c_str(), 1);

    const Loaded<std::unique_ptr<SdlPlatform>> opened = SdlPlatform::Open();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(opened.Error.starts_with("cannot open the display: ")) << opened.Error;
    EXPECT_EQ(opened.Error.find('\n'), std::string::npos) << opened.Error;
}

}  // namespace
}  // namespace ui
