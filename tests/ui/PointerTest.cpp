// Clicks, pointer capture and the pointer-inside flag, from real pointer input.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;
using ui::Duration;

// The console with the left menu and the top bar shown where they are created (the desktop's
// top-left corner, the bar over the menu's top), every click counted instead of handled.
class Pointer : public ::testing::Test {
protected:
    Pointer() {
        FormLeft->SetTop(100);
        FormLeft->Show();
        FormTop->Show();
        for (ui::TControl* control : FormLeft->Controls()) Count(*control);
        for (ui::TControl* control : {static_cast<ui::TControl*>(FormTop->Panel5),
                                      static_cast<ui::TControl*>(FormTop->Image1),
                                      static_cast<ui::TControl*>(FormTop->Panel1),
                                      static_cast<ui::TControl*>(FormBack->Image1)})
            Count(*control);
        FormTop->Image4->OnClick = nullptr;  // the corner picture takes the press, handler or not
        console_.Application().Flush();
        entry2_ = Middle(DesktopRect(*FormLeft->Panel2));
        entry3_ = Middle(DesktopRect(*FormLeft->Panel3));
        gap_ = Inside(DesktopRect(*FormLeft->Panel2), 80, 42);  // between entries 2 and 3
        picture_ = Middle(DesktopRect(*FormBack->Image1));
    }

    // Counts the element's clicks under "Window.Element", and what the last click saw.
    void Count(ui::TControl& control) {
        control.OnClick = [this, &control](ui::TObject* sender) {
            ++clicks_[control.Form()->Name() + "." + control.Name()];
            lastSender_ = sender;
            if (auto* panel = dynamic_cast<ui::TPanel*>(&control))
                lastFlag_ = panel->MouseInClient();
        };
    }
    int Clicks(const std::string& name) const {
        auto found = clicks_.find(name);
        return found == clicks_.end() ? 0 : found->second;
    }
    int AllClicks() const {
        int all = 0;
        for (const auto& [name, count] : clicks_) all += count;
        return all;
    }
    void Press(Point at) {
        console_.Platform().Press(at);
        console_.Application().ProcessMessages();
    }
    void Release(Point at) {
        console_.Platform().Release(at);
        console_.Application().ProcessMessages();
    }
    void Wait(int milliseconds) { console_.Platform().AdvanceClock(Duration(milliseconds)); }
    // Panels of the menu that have the pointer.
    std::vector<std::string> Hovered() const {
        std::vector<std::string> names;
        for (ui::TControl* control : FormLeft->Controls())
            if (static_cast<ui::TPanel*>(control)->MouseInClient())
                names.push_back(control->Name());
        for (ui::TPanel* panel : {FormTop->Panel1, FormTop->Panel5})
            if (panel->MouseInClient()) names.push_back("FormTop." + panel->Name());
        return names;
    }
    using Names = std::vector<std::string>;

    scenario::Console console_;
    std::map<std::string, int> clicks_;
    ui::TObject* lastSender_ = nullptr;
    bool lastFlag_ = false;
    Point entry2_;
    Point entry3_;
    Point gap_;
    Point picture_;
};

TEST_F(Pointer, AClickGoesToTheElementUnderThePointer) {
    console_.Click(entry2_);
    EXPECT_EQ(Clicks("FormLeft.Panel2"), 1);
    EXPECT_EQ(lastSender_, FormLeft->Panel2);
    EXPECT_TRUE(lastFlag_) << "a panel that raises OnClick has the pointer";
    Wait(1000);
    console_.Click(gap_);
    EXPECT_EQ(Clicks("FormBack.Image1"), 1) << "the menu's black gap lets the click through";
    EXPECT_EQ(AllClicks(), 2);
}

TEST_F(Pointer, AReleaseOutsideThePressedElementClicksNothing) {
    struct Drag {
        const char* Name;
        Point From;
        Point To;
        std::map<std::string, int> Expected;
    };
    const Drag drags[] = {
        {"entry to entry", entry2_, entry3_, {}},
        {"entry to the background", entry2_, picture_, {}},
        {"entry to the gap below it", entry2_, gap_, {}},
        // The picture spans the whole desktop, under the menu too, so the release lies on it.
        {"background to entry", picture_, entry3_, {{"FormBack.Image1", 1}}},
    };
    for (const Drag& drag : drags) {
        clicks_.clear();
        Press(drag.From);
        console_.MoveTo(drag.To);
        Release(drag.To);
        Wait(1000);
        EXPECT_EQ(clicks_, drag.Expected) << drag.Name;
    }
}

// From the press on, the pressed element hears the pointer: leaving it and coming back before
// the release is still a click, and no other panel notices the pointer passing over it.
TEST_F(Pointer, ThePressedElementCapturesThePointerUntilTheRelease) {
    Press(entry2_);
    console_.MoveTo(entry3_);
    EXPECT_EQ(Hovered(), Names{}) << "entry 3 heard the pointer while entry 2 held it";
    console_.MoveTo(picture_);
    console_.MoveTo(Inside(DesktopRect(*FormLeft->Panel2), 5, 5));
    Release(Inside(DesktopRect(*FormLeft->Panel2), 5, 5));
    EXPECT_EQ(Clicks("FormLeft.Panel2"), 1);
    EXPECT_EQ(AllClicks(), 1);
}

// The pressed element hears where its press begins and ends: the end comes at the release,
// wherever it is, and when its window is hidden while it holds the pointer.
TEST_F(Pointer, APressBeginsAndEndsOnThePressedElement) {
    std::vector<std::string> heard;
    for (ui::TPanel* entry : {FormLeft->Panel2, FormLeft->Panel3}) {
        entry->OnMouseDown = [&heard, entry](ui::TObject*) {
            heard.push_back(entry->Name() + " down");
        };
        entry->OnMouseUp = [&heard, entry](ui::TObject*) {
            heard.push_back(entry->Name() + " up");
        };
    }
    Press(entry2_);
    console_.MoveTo(entry3_);
    Release(entry3_);
    EXPECT_EQ(heard, (Names{"Panel2 down", "Panel2 up"})) << "released over another entry";
    EXPECT_EQ(AllClicks(), 0);

    heard.clear();
    Wait(1000);
    Press(entry3_);
    FormLeft->Hide();
    EXPECT_EQ(heard, (Names{"Panel3 down", "Panel3 up"})) << "its window hidden while pressed";
    Release(entry3_);
    EXPECT_EQ(heard.size(), 2u) << "the release after it ends nothing more";
}

TEST_F(Pointer, TwoQuickClicksAreOneClick) {
    struct Clicking {
        const char* Name;
        Point At;
        int Pause;  // between presses
        int Shift;  // of the second and third press
        int Presses;
        int Expected;
    };
    const Clicking cases[] = {
        {"double-click on the background", picture_, 200, 0, 2, 1},
        {"double-click on an entry", entry2_, 200, 1, 2, 1},
        {"slow clicks", entry2_, 600, 0, 2, 2},
        {"quick clicks far apart", entry2_, 100, 30, 2, 2},
        {"a third quick click starts anew", picture_, 100, 0, 3, 2},
    };
    for (const Clicking& c : cases) {
        clicks_.clear();
        for (int n = 0; n < c.Presses; ++n) {
            if (n > 0) Wait(c.Pause);
            Point at{c.At.X + (n > 0 ? c.Shift : 0), c.At.Y};
            console_.Click(at);
        }
        EXPECT_EQ(AllClicks(), c.Expected) << c.Name;
        Wait(1000);
    }
}

// A picture on a panel takes the press, with or without a handler of its own.
TEST_F(Pointer, AClickOnAPictureOnAPanelGoesToThePicture) {
    console_.Click(Middle(DesktopRect(*FormTop->Image1)));
    EXPECT_EQ(Clicks("FormTop.Image1"), 1);
    EXPECT_EQ(Clicks("FormTop.Panel5"), 0);
    Wait(1000);
    console_.Click(Inside(DesktopRect(*FormTop->Panel5), 5, 5));
    EXPECT_EQ(Clicks("FormTop.Panel5"), 1);
    Wait(1000);
    console_.Click(Inside(DesktopRect(*FormTop->Image4), 30, 2));
    EXPECT_EQ(Clicks("FormTop.Panel1"), 0) << "the corner picture lies over Panel1";
    Wait(1000);
    console_.Click(Inside(DesktopRect(*FormTop->Panel1), 100, 30));
    EXPECT_EQ(Clicks("FormTop.Panel1"), 1);
    EXPECT_EQ(AllClicks(), 3);
}

TEST_F(Pointer, ThePointerInsideFlagFollowsThePointer) {
    const Rect panel5 = DesktopRect(*FormTop->Panel5);
    struct Step {
        Point To;
        Names Expected;
    };
    const Step steps[] = {
        {entry2_, {"Panel2"}},
        {Inside(DesktopRect(*FormLeft->Panel2), 0, 0), {"Panel2"}},
        {entry3_, {"Panel3"}},
        {gap_, {}},
        {entry3_, {"Panel3"}},
        {picture_, {}},
        {Middle(DesktopRect(*FormTop->Image1)), {"FormTop.Panel5"}},  // its picture counts
        {Inside(panel5, 5, 5), {"FormTop.Panel5"}},
        {{540, 53}, {}},  // the bar's black background, between the title and the lamp
        {Inside(DesktopRect(*FormTop->Image4), 2, 2), {"FormTop.Panel1"}},
    };
    EXPECT_EQ(Hovered(), Names{});
    for (const Step& step : steps) {
        console_.MoveTo(step.To);
        EXPECT_EQ(Hovered(), step.Expected) << step.To.X << "," << step.To.Y;
    }
    console_.Platform().Inject({.Kind = ui::Event::Type::PointerLeave, .At = {}});
    console_.Application().ProcessMessages();
    EXPECT_EQ(Hovered(), Names{}) << "the pointer left the window";
}

TEST_F(Pointer, ClicksAndHandlersLeaveTheFlagAlone) {
    console_.Click(entry2_);
    EXPECT_EQ(Hovered(), Names{"Panel2"});
    // Running a handler is a plain call: no flag, no capture, no redraw.
    FormLeft->Panel3->OnClick(FormBottom->Panel2);
    EXPECT_EQ(lastSender_, FormBottom->Panel2);
    EXPECT_FALSE(lastFlag_);
    EXPECT_EQ(Hovered(), Names{"Panel2"});
    EXPECT_EQ(Clicks("FormLeft.Panel3"), 1);
    FormLeft->Panel2->SetCaption("Cargo");
    FormLeft->Panel2->SetColor(Mauve);
    EXPECT_EQ(Hovered(), Names{"Panel2"});
    // The pointer moves on within the entry; its release after a press elsewhere clicks nothing.
    Wait(1000);
    console_.MoveTo(Inside(DesktopRect(*FormLeft->Panel2), 3, 3));
    EXPECT_EQ(Hovered(), Names{"Panel2"});
}

// The movement that ends a click sees what the click's handler changed: an entry that the handler
// grows under the pointer has the pointer at once.
TEST_F(Pointer, AnEntryAClickGrowsUnderThePointerHasIt) {
    FormBack->Image1->OnClick = [](ui::TObject*) {
        FormLeft->Panel2->SetHeight(FormLeft->Panel2->Height() + 10);
    };
    console_.Click(gap_);
    EXPECT_EQ(Hovered(), Names{"Panel2"});
}

}  // namespace
}  // namespace ui_test
