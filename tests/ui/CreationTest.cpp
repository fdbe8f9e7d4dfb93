// The state of every screen as it is created, before the user does anything.
#include <gtest/gtest.h>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

// Appends the controls depth first, each one before its own children. The parent passed in is not
// added, so a form never counts itself. Only a TWinControl can hold children, and the cast returns
// null for the rest, which end the recursion.
void CollectControls(const ui::TWinControl& parent, std::vector<const ui::TControl*>& into) {
    for (const ui::TControl* control : parent.Controls()) {
        into.push_back(control);
        if (auto* holder = dynamic_cast<const ui::TWinControl*>(control))
            CollectControls(*holder, into);
    }
}

TEST(Creation, EveryElementIsVisibleButTheMenusMarker) {
    scenario::Console console;
    std::vector<std::string> hidden;
    std::size_t elements = 0;
    for (ui::TForm* form : AllForms()) {
        std::vector<const ui::TControl*> controls;
        CollectControls(*form, controls);
        elements += controls.size();
        for (const ui::TControl* control : controls)
            if (!control->Visible()) hidden.push_back(form->Name() + "." + control->Name());
    }
    // One sum over all forms, 64 elements, nested ones included. An element added to or taken from
    // any screen changes it.
    EXPECT_EQ(elements, 1u + 14u + 9u + 12u + 28u);  // timers are not drawn and not counted
    EXPECT_EQ(hidden, std::vector<std::string>{"FormLeft.Panel12"});
}

TEST(Creation, OnlyTheTopBarsTimerRuns) {
    scenario::Console console;
    EXPECT_TRUE(FormTop->Timer1->Enabled());
    EXPECT_FALSE(FormSystem->Timer1->Enabled());
    EXPECT_EQ(FormTop->Timer1->Interval(), 1000);
    EXPECT_EQ(FormSystem->Timer1->Interval(), 1000);
    // Stops the test when no due time is set, because the next line dereferences it. The
    // difference there is exactly one interval, since the clock has not been advanced after the
    // console was created.
    ASSERT_TRUE(FormTop->Timer1->Due());
    EXPECT_EQ(*FormTop->Timer1->Due() - console.Platform().Now(), ui::Duration(1000));
    EXPECT_FALSE(FormSystem->Timer1->Due());
}

TEST(Creation, PanelsCarryTheirDesignCaptions) {
    scenario::Console console;
    struct Stored {
        const char* Form;
        const char* Panel;
        const char* Caption;
    };
    // A caption need not match its panel's name: Panel18 and Panel21 carry each other's names, and
    // so do Panel19 and Panel20. These rows are meant to look crossed.
    const Stored stored[] = {
        {"FormTop", "PanelTimeDate", "00:00:00 00.00.0000"},
        {"FormTop", "Panel1", "Panel1"},
        {"FormTop", "Panel9", "Panel9"},
        {"FormLeft", "Panel12", "Panel12"},
        {"FormBottom", "Panel4", "Panel4"},
        {"FormSystem", "Panel17", "Panel17"},
        {"FormSystem", "Panel18", "Panel21"},
        {"FormSystem", "Panel19", "Panel20"},
        {"FormSystem", "Panel20", "Panel19"},
        {"FormSystem", "Panel21", "Panel18"},
        {"FormSystem", "Panel22", "Panel22"},
        {"FormSystem", "Panel26", ""},
    };
    for (const Stored& s : stored)
        EXPECT_EQ(FormNamed(s.Form)->Find<ui::TPanel>(s.Panel)->Caption(), s.Caption)
            << s.Form << "." << s.Panel;
    EXPECT_EQ(FormTop->Label1->Caption(), "Label1");
}

// The title measures itself at creation: "Label1" in its font, right edge where it was stored.
TEST(Creation, TheTitleIsMeasuredAtCreation) {
    scenario::Console console;
    const ui::TextSize size = ui::MeasureCaption(FormTop->Label1->Font(), "Label1");
    // The left edge follows from the fixed right edge at 631: a width of 99 puts it at 532. The
    // expected size comes from the same measuring function, so the two checks below pin the font
    // itself, with 96 to 102 accepted as the width.
    EXPECT_EQ(FormTop->Label1->BoundsRect(), (Rect{631 - size.Width, 10, size.Width, size.Height}));
    EXPECT_EQ(size.Height, 42);
    EXPECT_NEAR(size.Width, 99, 3) << "not a Tahoma-sized face";
}

TEST(Creation, TheMenuEntriesHaveTheirHeights) {
    scenario::Console console;
    struct Entry {
        ui::TPanel* Panel;
        int Height;
    };
    // Listed from top to bottom, because the loop compares each entry with the one before it.
    const Entry entries[] = {
        {FormLeft->Panel1, 36},  {FormLeft->Panel2, 40},  {FormLeft->Panel3, 40},
        {FormLeft->Panel4, 40},  {FormLeft->Panel5, 40},  {FormLeft->Panel6, 17},
        {FormLeft->Panel7, 40},  {FormLeft->Panel8, 40},  {FormLeft->Panel9, 40},
        {FormLeft->Panel10, 40}, {FormLeft->Panel11, 36},
    };
    // Starting at 0 lets the first entry stand at the very top. After that an entry may touch the
    // one above, its top equal to the previous bottom, or leave a gap, but not reach into it.
    int previousBottom = 0;
    for (const Entry& e : entries) {
        EXPECT_EQ(e.Panel->Height(), e.Height) << e.Panel->Name();
        EXPECT_GT(e.Panel->Top(), previousBottom - 1)
            << e.Panel->Name() << " overlaps the entry above";
        previousBottom = e.Panel->BoundsRect().Bottom();
    }
    // The last entry ends on the menu's lower edge. The heights add up to 409, so whatever the
    // menu has beyond that is gaps between entries.
    EXPECT_EQ(previousBottom, FormLeft->Height());
}

}  // namespace
}  // namespace ui_test
