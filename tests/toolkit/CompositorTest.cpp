// The compositor on its own: windows handed to it in their order and composed onto a bitmap, as
// the frame would show them. No event is dispatched and no timer runs; the application is there
// only because a window belongs to one.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/headless/HeadlessPlatform.h"
#include "tests/toolkit/ToolkitTestSupport.h"
#include "toolkit/Compositor.h"

namespace toolkit_test {
namespace {

using ui::Pixel;
using ui::Point;
using ui::Rect;
using ui::RgbPixel;
using ui::TFormStyle;

constexpr ui::TColor kGrey = 0x00808080;
constexpr ui::TColor kRed = 0x000000FF;
constexpr ui::TColor kBlue = 0x00FF0000;
constexpr Pixel kGreyPixel = RgbPixel(128, 128, 128);
constexpr Pixel kRedPixel = RgbPixel(255, 0, 0);
constexpr Pixel kBluePixel = RgbPixel(0, 0, 255);

struct Window {
    Rect Bounds;
    ui::TColor Color;
    TFormStyle Style = TFormStyle::fsNormal;
    bool KeyedOnBlack = false;
    int Alpha = 255;  // 255: opaque
};

// A grey window lies under all others and is the surface: the frame is its rectangle.
constexpr Window kSurfaceWindow{{0, 0, 40, 20}, kGrey};

// The windows as the compositor stacks them, each made and raised in turn.
class Stack {
public:
    explicit Stack(const std::vector<Window>& windows, Rect surface = kSurfaceWindow.Bounds)
        : application_(platform_) {
        compositor_.SetSurfaceForm(Raise({surface, kGrey}));
        for (const Window& window : windows) Raise(window);
    }

    ui::TForm* Raise(const Window& window) {
        auto& form = *forms_.emplace_back(std::make_unique<TestForm>(application_));
        form.SetBounds(window.Bounds);
        form.SetColor(window.Color);
        form.SetFormStyle(window.Style);
        form.SetTransparentColor(window.KeyedOnBlack);
        form.SetAlphaBlend(window.Alpha != 255);
        form.SetAlphaBlendValue(window.Alpha);
        compositor_.Raise(&form);
        return &form;
    }

    ui::Compositor& Compositor() { return compositor_; }
    ui::TForm& Form(int index) { return *forms_[index]; }

    // Repaints the windows and composes what changed onto `frame`; returns the areas composed.
    std::vector<Rect> ComposeChanges(ui::Bitmap& frame) {
        compositor_.RepaintForms();
        std::vector<Rect> changed = compositor_.TakeChanged();
        compositor_.Compose(frame, changed);
        return changed;
    }
    ui::Bitmap WholeFrame() {
        ui::Bitmap frame(kSurfaceWindow.Bounds.Width, kSurfaceWindow.Bounds.Height, 0x00123456);
        compositor_.RepaintForms();
        compositor_.Compose(frame, {{0, 0, frame.Width(), frame.Height()}});
        return frame;
    }

private:
    ui::HeadlessPlatform platform_;
    ui::TApplication application_;
    ui::Compositor compositor_;
    std::vector<std::unique_ptr<TestForm>> forms_;
};

bool SamePixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    for (int y = 0; y < a.Height(); ++y)
        if (!std::equal(a.Row(y), a.Row(y) + a.Width(), b.Row(y))) return false;
    return a.Width() == b.Width() && a.Height() == b.Height();
}

struct ComposeRow {
    const char* Name;
    std::vector<Window> Windows;  // above the surface window, raised in this order
    Point At;
    Pixel Shown;
};

// A translucent window shows (200 x own + 55 x beneath) / 255 per channel, rounded to nearest.
// clang-format off
const ComposeRow kRows[] = {
    {"an opaque window covers what is beneath", {{{10, 0, 10, 20}, kBlue}}, {15, 5}, kBluePixel},
    {"beside a window the lowest one shows", {{{10, 0, 10, 20}, kBlue}}, {5, 5}, kGreyPixel},
    {"a window in its key colour is left out",
     {{{10, 0, 10, 20}, ui::clBlack, TFormStyle::fsNormal, true}}, {15, 5}, kGreyPixel},
    {"a keyed window shows what is not its key",
     {{{10, 0, 10, 20}, kBlue, TFormStyle::fsNormal, true}}, {15, 5}, kBluePixel},
    {"a translucent window over grey",
     {{{10, 0, 10, 20}, kRed, TFormStyle::fsNormal, false, 200}}, {15, 5}, RgbPixel(228, 28, 28)},
    {"a translucent window over another window",
     {{{10, 0, 20, 20}, kBlue}, {{15, 0, 10, 20}, kRed, TFormStyle::fsNormal, false, 200}},
     {17, 5}, RgbPixel(200, 0, 55)},
    {"the window raised last lies on top",
     {{{10, 0, 10, 20}, kRed}, {{15, 0, 10, 20}, kBlue}}, {17, 5}, kBluePixel},
    {"always on top stays above a window raised after it",
     {{{10, 0, 10, 20}, kRed, TFormStyle::fsStayOnTop}, {{15, 0, 10, 20}, kBlue}}, {17, 5}, kRedPixel},
    {"a window partly off the surface shows its part on it", {{{-5, 15, 10, 10}, kBlue}}, {2, 17}, kBluePixel},
};
// clang-format on

TEST(Compositor, ComposesTheStackedWindowsPixelByPixel) {
    for (const ComposeRow& row : kRows) {
        Stack stack(row.Windows);
        EXPECT_EQ(stack.WholeFrame().At(row.At.X, row.At.Y), row.Shown) << row.Name;
    }
}

// After the first frame, what is composed is what changed: a window's new colour is composed
// where the window lies and nowhere else, and the result is the frame composed in full.
TEST(Compositor, ComposesOnlyTheRectanglesThatChanged) {
    Stack stack({{{10, 0, 10, 20}, kRed}, {{25, 5, 10, 10}, kBlue}});
    ui::Bitmap frame(40, 20, 0x00123456);
    EXPECT_EQ(stack.ComposeChanges(frame), std::vector<Rect>({{0, 0, 40, 20}}));

    stack.Form(2).SetColor(kRed);
    EXPECT_EQ(stack.ComposeChanges(frame), std::vector<Rect>({{25, 5, 10, 10}}));
    EXPECT_EQ(frame.At(30, 10), kRedPixel);
    EXPECT_TRUE(SamePixels(frame, stack.WholeFrame()));
}

// A surface smaller than the main window (a compositor that has not yet given the window its new
// size) gets the part that lies on it, and nothing is written beyond it.
TEST(Compositor, ASurfaceSmallerThanTheWindowGetsItsPartOnly) {
    Stack stack({{{10, 0, 20, 20}, kBlue}});
    const ui::Bitmap whole = stack.WholeFrame();
    std::vector<Pixel> memory(16 * 10 + 16, 0x00ABCDEF);
    ui::Bitmap small = ui::Bitmap::Over(memory.data(), 16, 10, 16);
    stack.Compositor().Compose(small, {{0, 0, 40, 20}});
    EXPECT_EQ(small.At(15, 9), whole.At(15, 9));
    EXPECT_EQ(small.At(5, 5), whole.At(5, 5));
    EXPECT_TRUE(std::all_of(memory.end() - 16, memory.end(), [](Pixel pixel) {
        return pixel == 0x00ABCDEF;
    })) << "the rows beyond the surface were written";
}

// A window taken away and raised again in the same place changes no pixel, so nothing is
// composed; one raised above another changes the pixels where they overlap.
TEST(Compositor, RestackingComposesOnlyWhereTheOrderChangedAPixel) {
    Stack stack({{{10, 0, 10, 20}, kRed}, {{15, 0, 10, 20}, kBlue}});
    ui::Bitmap frame(40, 20);
    stack.ComposeChanges(frame);

    stack.Compositor().Remove(&stack.Form(2));
    stack.Compositor().Raise(&stack.Form(2));
    EXPECT_TRUE(stack.ComposeChanges(frame).empty());

    stack.Compositor().Raise(&stack.Form(1));
    EXPECT_FALSE(stack.ComposeChanges(frame).empty());
    EXPECT_EQ(frame.At(17, 5), kRedPixel);
}

// The surface lies where its window lies on the desktop: windows are composed at their place
// relative to it.
TEST(Compositor, PlacesWindowsRelativeToTheSurfaceWindow) {
    Stack stack({{{110, 50, 10, 20}, kBlue}}, {100, 50, 40, 20});
    ui::Bitmap frame = stack.WholeFrame();
    EXPECT_EQ(frame.At(9, 5), kGreyPixel);
    EXPECT_EQ(frame.At(10, 5), kBluePixel);
    EXPECT_EQ(stack.Compositor().FormAt({115, 55}), &stack.Form(1));
}

}  // namespace
}  // namespace toolkit_test
