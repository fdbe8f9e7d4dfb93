// A change of the first monitor's bounds: the main window takes them at once, the picture is
// scaled to them, and a frame that is shown is laid out on them again.
#include <gtest/gtest.h>

#include "assets/Pictures.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"
#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;

class DisplayChange : public ::testing::Test {
protected:
    DisplayChange() {
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=Operations\n[FormLeft]\nPanel2=Power Grid\n");
        folder.Write("PowerGrid.ini", "[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n");
    }

    void ChangeMonitors(std::vector<ui::Rect> monitors) {
        console.Platform().SetMonitors(std::move(monitors));
        console.Platform().Inject({.Kind = ui::Event::Type::DisplayChanged});
        console.Application().ProcessMessages();
    }

    ConfigFolder folder;
    Console console;  // on a monitor of 1024 x 768
};

TEST_F(DisplayChange, ThePictureAloneTakesTheNewSize) {
    ChangeMonitors({{0, 0, 1920, 1080}});
    EXPECT_EQ(FormBack->BoundsRect(), (ui::Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(console.Platform().WindowArea(), (ui::Rect{0, 0, 1920, 1080}));
    EXPECT_EQ(FormBack->Image1->Width(), 1920);
    EXPECT_EQ(FormBack->Image1->Height(), 1080);
    EXPECT_FALSE(FormTop->Visible());
}

// The title keeps its distance to the right edge, and the row of orange panels still ends five
// pixels left of it, on a smaller screen and a larger one, each straight from the start.
TEST_F(DisplayChange, TheTitleStaysFittedToTheTopBar) {
    for (const int width : {800, 1920}) {
        SCOPED_TRACE(width);
        Console fresh;
        ClickBackground(fresh);
        const int rightGap = 1024 - FormTop->Label1->Left() - FormTop->Label1->Width();
        fresh.Platform().SetMonitors({{0, 0, width, 600}});
        fresh.Platform().Inject({.Kind = ui::Event::Type::DisplayChanged});
        fresh.Application().ProcessMessages();
        EXPECT_EQ(width - FormTop->Label1->Left() - FormTop->Label1->Width(), rightGap);
        EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width() + 5, FormTop->Label1->Left());
    }
}

// Larger, smaller, and a monitor whose origin moved.
TEST_F(DisplayChange, TheFrameAndThePageAreLaidOutOnTheNewBounds) {
    ClickBackground(console);
    const int kTitleRightAt1024 = FormTop->Label1->Left() + FormTop->Label1->Width();
    ASSERT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width() + 5, FormTop->Label1->Left());
    ClickOn(console, *FormLeft->Panel2);
    console.MoveTo(OpenBackground());
    for (ui::Rect monitor : {ui::Rect{0, 0, 1920, 1080}, ui::Rect{0, 0, 1280, 1024},
                             ui::Rect{-1280, 200, 1280, 720}, ui::Rect{0, 0, 800, 600}}) {
        ChangeMonitors({monitor, {5000, 0, 800, 600}});
        SCOPED_TRACE(testing::Message() << monitor.Width << "x" << monitor.Height);
        EXPECT_EQ(FormBack->BoundsRect(), monitor);
        EXPECT_EQ(FormTop->BoundsRect(), (ui::Rect{monitor.Left, monitor.Top, monitor.Width, 75}));
        EXPECT_EQ(FormBottom->BoundsRect(),
                  (ui::Rect{monitor.Left, monitor.Top + monitor.Height - 75, monitor.Width, 75}));
        EXPECT_EQ(FormLeft->BoundsRect(),
                  (ui::Rect{monitor.Left, monitor.Top + 75, 206, monitor.Height - 150}));
        EXPECT_EQ(FormSystem->BoundsRect(), (ui::Rect{monitor.Left + 206, monitor.Top + 75,
                                                      monitor.Width - 206, monitor.Height - 150}));
        // The last orange panel of the top bar ends five pixels left of the title, which keeps
        // its distance to the right edge.
        EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width() + 5, FormTop->Label1->Left());
        EXPECT_EQ(monitor.Width - FormTop->Label1->Left() - FormTop->Label1->Width(),
                  1024 - kTitleRightAt1024);
        // The page stays, with its bar in line with the marker again.
        ExpectMenuState(FormLeft->Panel2, "PowerGrid", PagePath(folder, "PowerGrid.ini"));
        EXPECT_EQ(FormSystem->Top() + FormSystem->Panel1->Top() + FormSystem->Panel1->Height(),
                  FormLeft->Top() + FormLeft->Panel12->Top() + FormLeft->Panel12->Height());
    }
}

// The picture stretched into `destination` of a black frame of `size`.
ui::Bitmap Fitted(const ui::PackedPixels& picture, ui::Rect destination, ui::Size size) {
    ui::Bitmap frame(size.Width, size.Height);
    ui::DrawStretched(frame, frame.Bounds(), destination, picture);
    return frame;
}

void ExpectFrame(const ui::Bitmap& shown, const ui::Bitmap& expected) {
    ASSERT_EQ(shown.Width(), expected.Width());
    ASSERT_EQ(shown.Height(), expected.Height());
    for (int y = 0; y < expected.Height(); ++y)
        for (int x = 0; x < expected.Width(); ++x)
            ASSERT_EQ(shown.At(x, y) & 0xFFFFFF, expected.At(x, y)) << x << ", " << y;
}

// On a small monitor the picture is decoded only as large as it is shown; moved to a larger
// monitor, it is decoded again and shows as a console started there shows it.
TEST(DisplayChangeOfAScaledPicture, ALargerMonitorShowsThePictureDecodedAgain) {
    ConfigFolder folder;
    Console console(ui::HeadlessPlatform::Options{.Monitors = {{0, 0, 640, 480}}});
    const auto scene = assets::Bytes(assets::Picture::SpaceScene);
    EXPECT_EQ(FormBack->Image1->Picture()->Pixels().Width(), 640);
    ExpectFrame(console.Frame(), Fitted(ui::DecodeJpeg(scene, {640, 480}).Value->Pixels,
                                        {0, 0, 640, 480}, {640, 480}));

    console.Platform().SetMonitors({{0, 0, 1920, 1080}});
    console.Platform().Inject({.Kind = ui::Event::Type::DisplayChanged});
    console.Application().ProcessMessages();
    EXPECT_EQ(FormBack->Image1->Picture()->Pixels().Width(), 1024);
    ExpectFrame(console.Frame(), Fitted(ui::DecodeJpeg(scene, ui::kFullSize).Value->Pixels,
                                        {240, 0, 1439, 1080}, {1920, 1080}));
}

}  // namespace
}  // namespace scenario
