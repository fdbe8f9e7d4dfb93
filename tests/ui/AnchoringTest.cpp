// Anchored elements follow their window's size, whether the window is shown or hidden.
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

enum class Side { Width, Height };

struct ResizeCase {
    const char* Form;
    Side Along;
    int NewSize;
    const char* Element;
    Rect Expected;
};

const ResizeCase kResizeCases[] = {
    // top, right: the distance to the right edge stays
    {"FormTop", Side::Width, 1920, "Panel5", {1755, 10, 157, 41}},
    {"FormTop", Side::Width, 1920, "PanelTimeDate", {1672, 52, 200, 23}},
    {"FormTop", Side::Width, 1920, "Panel9", {1874, 55, 38, 17}},
    {"FormTop", Side::Width, 1920, "Panel1", {10, 10, 213, 41}},
    // a picture on a panel moves with the panel and keeps its place on it
    {"FormTop", Side::Width, 1920, "Image1", {116, 0, 41, 41}},
    // left, top, right: stretches
    {"FormBottom", Side::Width, 1920, "Panel3", {354, 24, 1242, 41}},
    {"FormBottom", Side::Width, 1920, "Panel4", {1601, 24, 153, 41}},
    {"FormBottom", Side::Width, 1920, "Panel2", {228, 24, 121, 41}},
    // left, bottom: the distance to the bottom edge stays; left, top, bottom: stretches
    {"FormLeft", Side::Height, 930, "Panel7", {10, 718, 179, 40}},
    {"FormLeft", Side::Height, 930, "Panel11", {10, 894, 179, 36}},
    {"FormLeft", Side::Height, 930, "Panel6", {10, 216, 179, 497}},
    {"FormLeft", Side::Height, 930, "Panel12", {194, 215, 12, 500}},
    {"FormLeft", Side::Height, 930, "Panel5", {10, 172, 179, 40}},
    // right, bottom and left, right, bottom in both directions
    {"FormSystem", Side::Width, 1714, "Panel21", {1575, 362, 130, 41}},
    {"FormSystem", Side::Width, 1714, "Panel22", {341, 362, 1031, 41}},
    {"FormSystem", Side::Height, 930, "Panel18", {674, 871, 130, 41}},
    {"FormSystem", Side::Height, 930, "Panel1", {0, 296, 430, 41}},
};

// The windows stay hidden: a size change places their anchored elements at once.
TEST(Anchoring, AHiddenWindowsSizeChangePlacesItsAnchoredElementsAtOnce) {
    for (const ResizeCase& c : kResizeCases) {
        scenario::Console console;
        ui::TForm* form = FormNamed(c.Form);
        if (c.Along == Side::Width)
            form->SetWidth(c.NewSize);
        else
            form->SetHeight(c.NewSize);
        EXPECT_FALSE(form->Visible());
        EXPECT_EQ(form->Find<ui::TControl>(c.Element)->BoundsRect(), c.Expected)
            << c.Form << "." << c.Element;
    }
}

// The top bar's right-hand elements keep their distances to the bar's right edge: Panel5 and
// Panel9 end 8 pixels, the title 169 pixels left of it, at every width.
TEST(Anchoring, TheTopBarsRightHandElementsKeepTheirDistances) {
    scenario::Console console;
    for (int width : {800, 1024, 1920, 1366}) {
        FormTop->SetWidth(width);
        EXPECT_EQ(FormTop->Panel5->BoundsRect().Right(), width - 8) << width;
        EXPECT_EQ(FormTop->Panel9->BoundsRect().Right(), width - 8) << width;
        EXPECT_EQ(FormTop->Label1->BoundsRect().Right(), width - 169) << width;
    }
}

// A label that sized itself to a new title takes a new reference: later widenings keep its new
// right edge at its distance from the bar's right edge.
TEST(Anchoring, TheTitleKeepsItsRightEdgeAfterGrowingToALongerTitle) {
    scenario::Console console;
    FormTop->SetWidth(1024);
    const int right = FormTop->Label1->BoundsRect().Right();
    FormTop->Label1->SetCaption("Operations Centre Overview");
    const int width =
        ui::MeasureCaption(FormTop->Label1->Font(), "Operations Centre Overview").Width;
    EXPECT_EQ(FormTop->Label1->BoundsRect(), (Rect{right - width, 10, width, 42}));

    FormTop->SetWidth(1920);
    EXPECT_EQ(FormTop->Label1->BoundsRect(), (Rect{1920 - 169 - width, 10, width, 42}));
    FormTop->SetWidth(900);
    EXPECT_EQ(FormTop->Label1->BoundsRect(), (Rect{900 - 169 - width, 10, width, 42}));
}

// A bound set by the program is the new reference: a panel moved by hand keeps its new distance.
TEST(Anchoring, ABoundSetByTheProgramIsTheNewReference) {
    scenario::Console console;
    FormTop->Panel5->SetLeft(600);
    FormTop->SetWidth(1000);
    EXPECT_EQ(FormTop->Panel5->Left(), 800);
    FormTop->Panel3->SetWidth(100);  // left, top: never moves with the window
    FormTop->SetWidth(1200);
    EXPECT_EQ(FormTop->Panel3->BoundsRect(), (Rect{324, 10, 100, 41}));
    EXPECT_EQ(FormTop->Panel5->Left(), 1000);
}

// On the screen: the widened bar shows its end cap panel at its new place.
TEST(Anchoring, AWidenedBarShowsItsElementsAtTheirNewPlaces) {
    scenario::Console console;
    const Bitmap beneath = console.Frame();
    FormTop->Show();
    FormTop->SetWidth(1024);
    console.Application().Flush();

    const Rect panel5 = DesktopRect(*FormTop->Panel5);
    EXPECT_EQ(panel5, (Rect{859, 10, 157, 41}));
    Overlay gold{console.Frame(), beneath, Gold};
    // The bottom row of Panel5, left of its end cap, below its caption.
    for (int x = panel5.Left; x < panel5.Left + 116; ++x)
        EXPECT_TRUE(gold.IsFill(x, panel5.Bottom() - 1)) << x;
    // Where Panel5 stood at 800 pixels, the bar is black now.
    Overlay black{console.Frame(), beneath, Black};
    EXPECT_TRUE(black.IsFill(640, 50));
}

}  // namespace
}  // namespace ui_test
