// What a kiosk may ask to see at start: the frame and a page without a click, another monitor.
#include "app/StartView.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/Console.h"
#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;

const char* const kDefault =
    "[FormTop]\nPanel4=Start\n"
    "[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\nPanel3=\n";

// What the user sees and what the screens hold after `steps` on a fresh console.
struct Seen {
    ui::Bitmap Frame;
    std::string Title;
    bool FrameShown = false;
    bool PageShown = false;
    std::optional<std::string> PageFile;
};

int DifferingPixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    if (a.Bounds() != b.Bounds()) return a.Width() * a.Height();
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
    return differing;
}

// As much time as `clicks` clicks take in the steps that these are compared with, so that the
// clocks agree.
void PassTimeOfClicks(Console& console, int clicks) {
    console.Advance(clicks * (ui::HeadlessPlatform::kDoubleClickTime + ui::Duration(1)));
}

template <class Steps>
Seen SeenAfter(Steps steps) {
    Console console;
    steps(console);
    return {console.Frame(), FormTop->Label1->Caption(), FormLeft->Visible(), FormSystem->Visible(),
            PageConfig ? std::optional(AsPath(PageConfig->FileName())) : std::nullopt};
}

class StartView : public ::testing::Test {
protected:
    StartView() {
        folder.Write("default.ini", kDefault);
        folder.Write("PowerGrid.ini", "[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n");
    }
    ~StartView() override { PageConfig.reset(); }

    ConfigFolder folder;
};

TEST_F(StartView, TheFrameLooksAsAfterTheFirstClick) {
    Seen shown = SeenAfter([](Console& console) {
        PassTimeOfClicks(console, 1);
        app::ShowFrame();
        console.Application().Flush();
    });
    Seen clicked = SeenAfter([](Console& console) { ClickBackground(console); });

    EXPECT_TRUE(shown.FrameShown);
    EXPECT_FALSE(shown.PageShown);
    EXPECT_EQ(shown.Title, "Start");
    EXPECT_EQ(shown.Title, clicked.Title);
    EXPECT_EQ(DifferingPixels(shown.Frame, clicked.Frame), 0);
}

TEST_F(StartView, APageLooksAsAfterAClickOnItsEntry) {
    Seen chosen = SeenAfter([](Console& console) {
        PassTimeOfClicks(console, 2);
        app::ShowFrame();
        EXPECT_TRUE(app::ChoosePage("Power Grid"));
        console.Application().Flush();
    });
    Seen clicked = SeenAfter([](Console& console) {
        ClickBackground(console);
        ClickOn(console, *FormLeft->Panel2);
    });

    EXPECT_TRUE(chosen.PageShown);
    EXPECT_EQ(chosen.Title, "PowerGrid");
    EXPECT_EQ(chosen.PageFile, PagePath(folder, "PowerGrid.ini"));
    EXPECT_EQ(chosen.Title, clicked.Title);
    EXPECT_EQ(DifferingPixels(chosen.Frame, clicked.Frame), 0);
}

// The entry was chosen without the pointer: the back control must not take it for the entry
// under the pointer and choose it again.
TEST_F(StartView, BackLeavesAChosenPage) {
    Console console;
    app::ShowFrame();
    ASSERT_TRUE(app::ChoosePage("Power Grid"));
    EXPECT_FALSE(FormLeft->Panel2->MouseInClient());

    ClickOn(console, *FormBottom->Panel2);

    ExpectMenuState(nullptr, "Start", PagePath(folder, "default.ini"));
}

TEST_F(StartView, ATextNoEntryReadsChoosesNothing) {
    Console console;
    app::ShowFrame();
    for (const char* text : {"Nowhere", "Power", "PowerGrid", "Power Grid ", " "}) {
        EXPECT_FALSE(app::ChoosePage(text)) << text;
        EXPECT_FALSE(FormSystem->Visible()) << text;
        EXPECT_EQ(FormTop->Label1->Caption(), "Start");
    }
}

TEST(StartViewMonitor, TheBackgroundCoversTheChosenMonitor) {
    const ui::Rect first{0, 0, 1920, 1080};
    const ui::Rect second{1920, 200, 800, 600};
    ui::HeadlessPlatform platform({.Monitors = {first, second}});
    ui::TApplication application(platform);
    app::CreateScreens(application);
    app::CoverMonitor(1);
    application.ShowMainForm();

    EXPECT_EQ(MonitorIndex, 1);
    EXPECT_EQ(FormBack->BoundsRect(), second);
    EXPECT_EQ(platform.Surface().Bounds(), (ui::Rect{0, 0, 800, 600}));
}

}  // namespace
}  // namespace scenario
