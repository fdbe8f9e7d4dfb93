// On a screen of another resolution the stored layouts grow with the window font's "0".
#include <gtest/gtest.h>

#include <cmath>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

// A product taken to the nearest integer, halves away from zero.
int Rounded(double product) { return static_cast<int>(std::lround(product)); }

struct Resolution {
    int PixelsPerInch;
    int WindowFont;  // -11 at 96 pixels per inch, times resolution / 96
};

class Scaling : public ::testing::TestWithParam<Resolution> {
protected:
    Scaling() : console_({.PixelsPerInch = GetParam().PixelsPerInch}) {
        measured_ = ui::MeasureCaption({.Height = GetParam().WindowFont}, "0").Height;
    }
    // A stored length on this screen.
    int Scaled(int length) const { return Rounded(length * measured_ / 13.0); }
    // Stored bounds on this screen: the edges are scaled, the size follows from them.
    Rect Scaled(const Rect& r) const {
        return {Scaled(r.Left), Scaled(r.Top), Scaled(r.Right()) - Scaled(r.Left),
                Scaled(r.Bottom()) - Scaled(r.Top)};
    }

    scenario::Console console_;
    int measured_ = 0;
};

TEST_P(Scaling, WindowFontFollowsTheResolution) {
    EXPECT_EQ(Rounded(-11 * GetParam().PixelsPerInch / 96.0), GetParam().WindowFont);
    for (ui::TForm* form : AllForms())
        EXPECT_EQ(form->Font().Height, GetParam().WindowFont) << form->Name();
}

TEST_P(Scaling, BoundsClientSizesAndFontsGrowByTheMeasuredHeightOfZero) {
    struct Window {
        ui::TForm* Form;
        int Width;
        int Height;
    };
    for (const Window& w : {Window{FormTop, 800, 75}, Window{FormBottom, 800, 75},
                            Window{FormLeft, 206, 450}, Window{FormSystem, 813, 562}}) {
        EXPECT_EQ(w.Form->Width(), Scaled(w.Width)) << w.Form->Name();
        EXPECT_EQ(w.Form->Height(), Scaled(w.Height)) << w.Form->Name();
    }
    struct Element {
        ui::TControl* Control;
        Rect Stored;
    };
    const Element elements[] = {
        {FormTop->Panel5, {635, 10, 157, 41}},    {FormTop->PanelTimeDate, {552, 52, 200, 23}},
        {FormLeft->Panel6, {10, 216, 179, 17}},   {FormSystem->Panel26, {0, 274, 34, 22}},
        {FormBottom->Panel3, {354, 24, 122, 41}},
    };
    for (const Element& e : elements)
        EXPECT_EQ(e.Control->BoundsRect(), Scaled(e.Stored)) << e.Control->Name();
    // Pictures are not scaled: a picture that sizes itself to its picture keeps that size.
    EXPECT_EQ(FormTop->Image2->BoundsRect(), (Rect{Scaled(-7), 0, 14, 17}));

    struct Font {
        ui::TPanel* Panel;
        int Stored;
    };
    for (const Font& f : {Font{FormTop->Panel1, -27}, Font{FormTop->Panel7, -17},
                          Font{FormTop->PanelTimeDate, -21}, Font{FormSystem->Panel4, -21}})
        EXPECT_EQ(f.Panel->Font().Height, Scaled(f.Stored)) << f.Panel->Name();
    EXPECT_EQ(FormTop->Label1->Font().Height, Scaled(-35));
}

// The title measures itself in its scaled font and keeps its scaled right edge.
TEST_P(Scaling, TheTitleMeasuresItselfInItsScaledFont) {
    const ui::TextSize size = ui::MeasureCaption({.Height = Scaled(-35)}, "Label1");
    EXPECT_EQ(FormTop->Label1->BoundsRect(),
              (Rect{Scaled(631) - size.Width, Scaled(10), size.Width, size.Height}));
}

// Anchoring measures from the scaled design size.
TEST_P(Scaling, AnchoringMeasuresFromTheScaledDesignSize) {
    FormTop->SetWidth(1920);
    EXPECT_EQ(FormTop->Panel5->Left(), 1920 - (Scaled(800) - Scaled(635)));
    FormLeft->SetHeight(Scaled(450) + 480);
    EXPECT_EQ(FormLeft->Panel6->Height(), Scaled(233) - Scaled(216) + 480);
}

INSTANTIATE_TEST_SUITE_P(Resolutions, Scaling,
                         ::testing::Values(Resolution{96, -11}, Resolution{120, -14},
                                           Resolution{144, -17}, Resolution{192, -22}),
                         [](const auto& info) {
                             return std::to_string(info.param.PixelsPerInch) + "ppi";
                         });

// On the design screen the window font's "0" is 13 pixels high, so nothing scales at all.
TEST(ScalingAt96, NothingScales) {
    scenario::Console console;
    EXPECT_EQ(ui::MeasureCaption({.Height = -11}, "0").Height, 13);
    EXPECT_EQ(FormTop->BoundsRect(), (Rect{0, 0, 800, 75}));
    EXPECT_EQ(FormSystem->BoundsRect(), (Rect{0, 0, 813, 562}));
    EXPECT_EQ(FormTop->Panel5->BoundsRect(), (Rect{635, 10, 157, 41}));
    EXPECT_EQ(FormTop->Panel1->Font().Height, -27);
    EXPECT_EQ(FormTop->Label1->Font().Height, -35);
}

}  // namespace
}  // namespace ui_test
