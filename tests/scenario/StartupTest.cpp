// Start-up, closing, timers, composition and pointer routing of the whole console.
#include <gtest/gtest.h>

#include "gfx/Compose.h"
#include "screens/Palette.h"
#include "screens/Unitbotton.h"
#include "screens/Unitleft.h"
#include "screens/Unitsystem.h"
#include "screens/unitback.h"
#include "screens/unittop.h"
#include "tests/support/Console.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Point;
using ui::Rect;

// Runs the console without a real screen and checks what a user would notice. Each test builds its
// own Console, which sets up the global forms, then drives it through clicks, injected events or
// the platform's clock. Results are read from the forms, from the composed frame or from what the
// platform recorded. Time passes only when a test advances it, so tick counts come out exact.
TEST(Startup, OnlyTheBackgroundShowsCoveringTheFirstMonitor) {
    Console console({.Monitors = {{-1280, 200, 1280, 1024}, {0, 0, 1920, 1080}}});

    EXPECT_TRUE(FormBack->Visible());
    for (ui::TForm* form : {static_cast<ui::TForm*>(FormTop), static_cast<ui::TForm*>(FormBottom),
                            static_cast<ui::TForm*>(FormLeft), static_cast<ui::TForm*>(FormSystem)})
        EXPECT_FALSE(form->Visible()) << form->Name();
    // The first monitor lies left of and below the desktop's origin, so a form placed at 0, 0 or
    // on the second monitor fails here. Image1 is placed within its form and therefore starts at
    // 0, 0.
    EXPECT_EQ(FormBack->BoundsRect(), (Rect{-1280, 200, 1280, 1024}));
    EXPECT_EQ(console.Platform().WindowArea(), (Rect{-1280, 200, 1280, 1024}));
    EXPECT_EQ(FormBack->Image1->BoundsRect(), (Rect{0, 0, 1280, 1024}));
    EXPECT_EQ(console.Frame().Width(), 1280);
}

TEST(Startup, ClosingAnOverlayHidesItAndTheProgramGoesOn) {
    Console console;
    for (ui::TForm* form :
         {static_cast<ui::TForm*>(FormTop), static_cast<ui::TForm*>(FormBottom),
          static_cast<ui::TForm*>(FormLeft), static_cast<ui::TForm*>(FormSystem)}) {
        // The overlays start hidden, so without this Show the check after Close would pass even if
        // Close did nothing.
        form->Show();
        form->Close();
        EXPECT_FALSE(form->Visible()) << form->Name();
    }
    EXPECT_FALSE(console.Application().Terminated());
}

TEST(Startup, ACloseRequestEndsTheLoop) {
    Console console;
    console.Platform().Close();
    // The request is already waiting when the loop starts, so Run coming back at all is part of
    // the check.
    console.Application().Run();
    EXPECT_TRUE(console.Application().Terminated());
}

TEST(Startup, TimersTickOnceASecondAndDoNotPileUpBehindASlowHandler) {
    Console console;
    int ticks = 0;
    // The form's own handler is kept and called from the wrapper, so the clock still does its
    // normal work on every counted tick.
    auto clockTick = FormTop->Timer1->OnTimer;
    FormTop->Timer1->OnTimer = [&](ui::TObject* sender) {
        if (++ticks == 1) console.Platform().AdvanceClock(ui::Duration(3500));
        clockTick(sender);
    };
    // Ticks at 1 s (taking until 4.5 s), one late tick at 4.5 s, then 5, 6, 7, 8, 9 and 10 s.
    console.Advance(ui::Duration(10000));
    // Seconds 2, 3 and 4 pass inside the first tick and give one late tick instead of three: 1 + 1
    // + 6 = 8. Making up every missed tick would give 10.
    EXPECT_EQ(ticks, 8);
}

// The left menu is keyed: where its pixels are exactly black (the gaps between the entries)
// they are left out and a click goes through to the background, whose click lays out the frame;
// a pixel of #000001 is shown at 200/255 and takes the click.
TEST(Startup, KeyedBlackIsLeftOutAndClickThrough) {
    Console console;
    // Taken while the menu is still hidden, so it holds the bare background that both later pixel
    // checks compare with.
    ui::Bitmap before = console.Frame();
    FormLeft->Show();
    Point inGap{FormLeft->Left() + 100, FormLeft->Top() + 38};

    // A form colour keeps blue in its third byte and a pixel keeps it in the lowest, so 0x00010000
    // here and 0x000001 below are the same colour.
    FormLeft->SetColor(0x00010000);  // #000001
    console.Application().Flush();
    EXPECT_EQ(console.Frame().At(inGap.X, inGap.Y),
              ui::BlendPixel(0x000001, before.At(inGap.X, inGap.Y), 200));
    console.Click(inGap);
    EXPECT_FALSE(FormTop->Visible()) << "the menu took the click";

    FormLeft->SetColor(Black);
    console.Application().Flush();
    EXPECT_EQ(console.Frame().At(inGap.X, inGap.Y), before.At(inGap.X, inGap.Y));
    console.Platform().AdvanceClock(ui::Duration(1000));  // not a double-click
    console.Click(inGap);
    EXPECT_TRUE(FormTop->Visible()) << "the background took the click and laid out the frame";
}

TEST(Startup, ALostSurfaceIsComposedAgainInFull) {
    Console console;
    std::size_t before = console.Platform().Presentations().size();
    console.Platform().Inject({.Kind = ui::Event::Type::SurfaceLost, .At = {}});
    console.Application().ProcessMessages();
    // Nothing on the forms has changed, so the one extra presentation can only come from the lost
    // surface. It must cover the whole window, as none of the old content can be relied on.
    ASSERT_EQ(console.Platform().Presentations().size(), before + 1);
    EXPECT_EQ(console.Platform().Presentations().back(),
              (std::vector<Rect>{{0, 0, FormBack->Width(), FormBack->Height()}}));
}

TEST(Startup, HidingAndShowingRunsOnShowOnce) {
    Console console;
    int shows = 0;
    FormSystem->OnShow = [&](ui::TObject*) { ++shows; };
    FormSystem->Show();
    FormSystem->Show();
    EXPECT_EQ(shows, 1);
    FormSystem->Hide();
    FormSystem->Hide();
    FormSystem->Show();
    // Only a change from hidden to visible counts: the repeated Show and the repeated Hide add
    // nothing, which leaves the first and the last Show.
    EXPECT_EQ(shows, 2);
}

TEST(Startup, AnErrorInAHandlerIsShownAndTheLoopGoesOn) {
    Console console;
    FormSystem->OnShow = [](ui::TObject*) { throw std::runtime_error("page missing"); };
    FormSystem->Show();
    EXPECT_TRUE(FormSystem->Visible()) << "an error in OnShow does not stop the showing";
    // An assertion that stops the test, because the next lines read the first entry.
    ASSERT_EQ(console.Platform().Errors().size(), 1u);
    // The shown message gains a full stop that the exception's text lacks.
    EXPECT_EQ(console.Platform().Errors()[0].Message, "page missing.");
    EXPECT_EQ(console.Platform().Errors()[0].Title, "test_scenario");
}

}  // namespace
}  // namespace scenario
