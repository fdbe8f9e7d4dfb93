// The bottom bar: back leaves the page, then the frame; exit ends the program; the bar's black
// parts let clicks through to the background.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Point;

class BottomBar : public ::testing::Test {
protected:
    BottomBar() {
        CopySampleConfiguration(folder);
        picture = console.Frame();
        ClickBackground(console);
    }

    bool BarsShown() const {
        return FormTop->Visible() && FormBottom->Visible() && FormLeft->Visible();
    }
    bool BarsHidden() const {
        return !FormTop->Visible() && !FormBottom->Visible() && !FormLeft->Visible();
    }
    bool FrameIsThePictureAlone() const {
        const ui::Bitmap& frame = console.Frame();
        return std::equal(picture.Row(0), picture.Row(0) + picture.Width() * picture.Height(),
                          frame.Row(0));
    }

    ConfigFolder folder;
    Console console;
    ui::Bitmap picture;  // the screen before the frame was laid out
};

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

// Where the bar is black (its background, the black pixels of its pictures) the click reaches
// the background, which lays out the frame again; on its other panels a click does nothing.
TEST_F(BottomBar, ClicksOnSeeThroughPartsReachTheBackground) {
    ClickOn(console, *FormLeft->Panel2);
    struct Place {
        const char* What;
        Point At;
        bool SeeThrough;
    };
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
        std::string title = "Title" + std::to_string(++round);
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=" + title + "\n[FormLeft]\nPanel2=Power Grid\n");
        EXPECT_EQ(console.Frame().At(place.At.X, place.At.Y) == picture.At(place.At.X, place.At.Y),
                  place.SeeThrough);

        ClickAfterPause(console, place.At);
        EXPECT_EQ(FormTop->Label1->Caption() == title, place.SeeThrough);
        ExpectMenuState(FormLeft->Panel2, FormTop->Label1->Caption(),
                        PagePath(folder, "PowerGrid.ini"));
        EXPECT_TRUE(BarsShown());
    }
}

}  // namespace
}  // namespace scenario
