// The bottom bar: back leaves the page, then the frame; exit ends the program; the bar's black
// parts let clicks through to the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "app/StartView.h"

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Point;

// Each test starts with the frame laid out, no entry selected and a copy of the bare picture for
// comparison.
class BottomBar : public ::testing::Test {
protected:
    // The members exist before this body runs, so the sample files arrive after the console is
    // built but before the click that reads them. The picture has to be copied before that click,
    // which puts the bars over it.
    BottomBar() {
        CopySampleConfiguration(folder);
        picture = console.Frame();
        ClickBackground(console);
    }

    bool BarsShown() const {
        return FormTop->Visible() && FormBottom->Visible() && FormLeft->Visible();
    }
    // Not the negation of BarsShown: with only some of the bars visible both are false, so a
    // half-done change fails either check.
    bool BarsHidden() const {
        return !FormTop->Visible() && !FormBottom->Visible() && !FormLeft->Visible();
    }
    // Compares the pixels as one block from row 0 on, which needs both bitmaps to have the same
    // size and rows that follow each other without a gap.
    bool FrameIsThePictureAlone() const {
        const ui::Bitmap& frame = console.Frame();
        return std::equal(picture.Row(0), picture.Row(0) + picture.Width() * picture.Height(),
                          frame.Row(0));
    }

    // Declared before the console and so destroyed after it: the files outlast the console that
    // reads them.
    ConfigFolder folder;
    Console console;
    ui::Bitmap picture;  // the screen before the frame was laid out
};

// Back goes one level at a time: the first click clears the selection and returns the title and
// PageConfig to default.ini, the second hides the bars.
TEST_F(BottomBar, BackWalksFromThePageToTheStartPageToThePicture) {
    ClickOn(console, *FormLeft->Panel3);
    ExpectMenuState(FormLeft->Panel3, "LifeSupport", PagePath(folder, "LifeSupport.ini"));

    ClickOn(console, *FormBottom->Panel2);
    ExpectMenuState(nullptr, "Operations", PagePath(folder, "default.ini"));
    EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width(), FormTop->Label1->Left() - 5);
    EXPECT_TRUE(BarsShown());

    ClickOn(console, *FormBottom->Panel2);
    EXPECT_TRUE(BarsHidden());
    EXPECT_FALSE(FormSystem->Visible());
    EXPECT_TRUE(FrameIsThePictureAlone());
}

TEST_F(BottomBar, BackBeforeAnySelectionHidesTheBarsAtOnce) {
    ClickOn(console, *FormBottom->Panel2);
    EXPECT_TRUE(BarsHidden());
    EXPECT_FALSE(FormSystem->Visible());
    EXPECT_TRUE(FrameIsThePictureAlone());
}

TEST_F(BottomBar, AfterTheBarsWereHiddenABackgroundClickShowsTheStartPage) {
    ClickOn(console, *FormLeft->Panel2);
    ClickOn(console, *FormBottom->Panel2);
    ClickOn(console, *FormBottom->Panel2);
    ASSERT_TRUE(BarsHidden());

    ClickBackground(console);
    EXPECT_TRUE(BarsShown());
    EXPECT_EQ(FormTop->Label1->Caption(), "Operations");
    for (ui::TPanel* entry : MenuEntries()) EXPECT_EQ(entry->Color(), Orange) << entry->Name();
    EXPECT_FALSE(FormLeft->Panel12->Visible());
    EXPECT_FALSE(FormSystem->Visible());
}

TEST(BottomBarExit, EndsTheLoopWithOrWithoutAPage) {
    for (bool withPage : {false, true}) {
        SCOPED_TRACE(withPage ? "with a page" : "without a page");
        ConfigFolder folder;
        CopySampleConfiguration(folder);
        Console console;
        ClickBackground(console);
        if (withPage) ClickOn(console, *FormLeft->Panel1);
        ASSERT_EQ(FormSystem->Visible(), withPage);

        ClickOn(console, *FormBottom->Panel4);
        EXPECT_TRUE(console.Application().Terminated());
    }
}

// A locked exit (--exit-hold): only a press held on the exit control for the whole time ends the
// console, measured by the event loop's clock; "never" ends it by no press at all.
enum class Act { Press, Wait, SlideOff, Release };
struct Step {
    Act What;
    int Milliseconds = 0;
};

void Perform(Console& console, const Step& step) {
    const Point exit = MiddleOf(*FormBottom->Panel4);
    switch (step.What) {
        case Act::Press:
            // One millisecond more than the double-click time, so that the second press of a case
            // is not taken for a double click.
            console.Platform().AdvanceClock(ui::HeadlessPlatform::kDoubleClickTime +
                                            ui::Duration(1));
            console.Platform().Press(exit);
            console.Application().ProcessMessages();
            break;
        case Act::Wait: console.Advance(ui::Duration(step.Milliseconds)); break;
        case Act::SlideOff: console.MoveTo(MiddleOf(*FormBottom->Panel3)); break;
        case Act::Release:
            console.Platform().Release(exit);
            console.Application().ProcessMessages();
            break;
    }
}

TEST(BottomBarLockedExit, EndsTheConsoleOnlyAfterAPressHeldOnItForTheWholeTime) {
    using enum Act;
    struct Case {
        const char* What;
        double Seconds;
        std::vector<Step> Steps;
        bool Ends;
    };
    const double never = std::numeric_limits<double>::infinity();
    // The hold must reach the limit within one press: 1999 ms of 2 seconds is too short, 2000 ms
    // ends the console without waiting for the release, and two presses of 1500 ms do not add up,
    // as the count starts again with each. Slipping off also loses the hold, though the button
    // stays down.
    const Case cases[] = {
        {"a click", 2, {{Press}, {Release}}, false},
        {"released a moment early", 2, {{Press}, {Wait, 1999}, {Release}}, false},
        {"held for the time, still pressed", 2, {{Press}, {Wait, 2000}}, true},
        {"two presses that only add up to it",
         2,
         {{Press}, {Wait, 1500}, {Release}, {Press}, {Wait, 1500}, {Release}},
         false},
        {"held for the time after slipping off", 2, {{Press}, {SlideOff}, {Wait, 2000}}, false},
        {"a short hold", 0.25, {{Press}, {Wait, 250}}, true},
        {"never, held ten minutes", never, {{Press}, {Wait, 600000}, {Release}}, false},
        {"never, a click", never, {{Press}, {Release}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        ConfigFolder folder;
        CopySampleConfiguration(folder);
        Console console;
        app::LockExit(c.Seconds);
        ClickBackground(console);
        for (const Step& step : c.Steps) Perform(console, step);
        EXPECT_EQ(console.Application().Terminated(), c.Ends);
        if (!c.Ends) {
            // A press that did not end the console leaves nothing behind that ends it later.
            console.Advance(ui::Duration(10000));
            // Ten seconds is five times the longest finite hold, enough for a count left running
            // to end the console, also in the case where the button is still down.
            EXPECT_FALSE(console.Application().Terminated());
            EXPECT_TRUE(FormBottom->Visible()) << "the console goes on as it was";
        }
        // ExitControl belongs to the namespace and not to this console, so without the reset its
        // state would carry over into the next case and into later tests.
        screens::ExitControl = {};
    }
}

// Where the bar is black (its background, the black pixels of its pictures) the click reaches
// the background, which lays out the frame again; on its other panels a click does nothing.
TEST_F(BottomBar, ClicksOnSeeThroughPartsReachTheBackground) {
    ClickOn(console, *FormLeft->Panel2);
    struct Place {
        const char* What;
        Point At;
        bool SeeThrough;
    };
    // The points are offsets from a panel's top left corner and may lie outside the panel: 213 + 2
    // from Panel1's left edge is in the gap before Panel2.
    const Place places[] = {
        {"between Panel1 and Panel2", DesktopPoint(*FormBottom->Panel1, {213 + 2, 20}), true},
        {"beside the strip above Panel1", DesktopPoint(*FormBottom->Panel6, {213 + 20, 10}), true},
        {"the end cap's gap", DesktopPoint(*FormBottom->Panel5, {127, 20}), true},
        {"the outer corner's black", DesktopPoint(*FormBottom->Panel1, {0, 40}), true},
        {"the inner corner's black", DesktopPoint(*FormBottom->Panel6, {212, 2}), true},
        {"the filler Panel3", MiddleOf(*FormBottom->Panel3), false},
        {"the end cap's fill", DesktopPoint(*FormBottom->Panel5, {100, 20}), false},
        {"the corner panel's fill", DesktopPoint(*FormBottom->Panel1, {100, 20}), false},
    };
    int round = 0;
    for (const Place& place : places) {
        SCOPED_TRACE(place.What);
        // A new title in each round, Title1 to Title8, shows whether the click got through: the
        // title changes only when the background click reads default.ini again.
        std::string title = "Title" + std::to_string(++round);
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=" + title + "\n[FormLeft]\nPanel2=Power Grid\n");
        // What is seen and what is clicked must agree: a place shows the picture's own pixel
        // exactly when it lets the click through.
        EXPECT_EQ(console.Frame().At(place.At.X, place.At.Y) == picture.At(place.At.X, place.At.Y),
                  place.SeeThrough);

        ClickAfterPause(console, place.At);
        EXPECT_EQ(FormTop->Label1->Caption() == title, place.SeeThrough);
        // The title is passed as it stands, since it depends on the place, while the selection and
        // the page's file must stay as they were either way.
        ExpectMenuState(FormLeft->Panel2, FormTop->Label1->Caption(),
                        PagePath(folder, "PowerGrid.ini"));
        EXPECT_TRUE(BarsShown());
    }
}

}  // namespace
}  // namespace scenario
