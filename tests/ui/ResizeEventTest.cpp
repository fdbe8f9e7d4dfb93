// A panel's OnResize: nothing before its window is first shown, once at that showing, then on
// every size change, nested when the handler resizes its own panel.
#include <gtest/gtest.h>

#include <map>

#include "tests/ui/UiTestSupport.h"

namespace ui_test {
namespace {

using namespace screens;

// The bottom bar, whose panels have no resize handlers of their own, with every resize counted.
class ResizeEvents : public ::testing::Test {
protected:
    // The members are built before this body runs, so console_ exists by the time FormBottom is
    // used. A panel gets its entry in resizes_ only through the increment in its handler, so one
    // that raised nothing is missing from the map rather than there with 0, and the tests can
    // compare whole maps.
    ResizeEvents() {
        for (ui::TControl* control : FormBottom->Controls())
            if (auto* panel = dynamic_cast<ui::TPanel*>(control))
                panel->OnResize = [this, panel](ui::TObject* sender) {
                    EXPECT_EQ(sender, panel);
                    ++resizes_[panel->Name()];
                };
    }
    using Counts = std::map<std::string, int>;

    scenario::Console console_;
    Counts resizes_;
};

TEST_F(ResizeEvents, BeforeTheFirstShowingNothingIsRaised) {
    FormBottom->SetWidth(1920);  // stretches Panel3, moves Panel4 and Panel5
    FormBottom->Panel2->SetWidth(150);
    FormBottom->Panel1->SetHeight(30);
    FormBottom->Hide();
    // The window grew from 800 to 1920, so Panel3 is 122 + 1120 = 1242 wide. This proves that
    // sizes really changed, and that the empty counts below do not come from nothing having
    // happened.
    EXPECT_EQ(FormBottom->Panel3->Width(), 1242);
    EXPECT_EQ(resizes_, Counts{});
}

TEST_F(ResizeEvents, TheFirstShowingRaisesItOnceForEveryVisiblePanel) {
    // Hidden before the showing, Panel6 must be missing from the counts below.
    FormBottom->Panel6->SetVisible(false);
    FormBottom->Show();
    EXPECT_EQ(resizes_,
              (Counts{{"Panel1", 1}, {"Panel2", 1}, {"Panel3", 1}, {"Panel4", 1}, {"Panel5", 1}}));
    FormBottom->Hide();
    FormBottom->Show();
    EXPECT_EQ(resizes_.at("Panel1"), 1) << "a later showing raises nothing";
}

TEST_F(ResizeEvents, OnceShownEverySizeChangeRaisesItAndAMoveDoesNot) {
    FormBottom->Show();
    resizes_.clear();
    struct Step {
        const char* Name;
        std::function<void()> Change;
        Counts Expected;
    };
    // The steps share one window and run in order, so each starts from what the one before left:
    // the second repeats the 150 set by the first, and the last runs with the window still hidden.
    const Step steps[] = {
        {"width of a panel", [] { FormBottom->Panel2->SetWidth(150); }, {{"Panel2", 1}}},
        {"the same width", [] { FormBottom->Panel2->SetWidth(150); }, {}},
        {"height of a panel", [] { FormBottom->Panel2->SetHeight(30); }, {{"Panel2", 1}}},
        {"a move", [] { FormBottom->Panel2->SetLeft(300); }, {}},
        {"a move by anchoring", [] { FormBottom->SetWidth(1024); }, {{"Panel3", 1}}},
        {"the window moved", [] { FormBottom->SetTop(500); }, {}},
        {"while the window is hidden",
         [] {
             FormBottom->Hide();
             FormBottom->SetWidth(1920);
         },
         {{"Panel3", 1}}},
        {"a hidden panel",
         [] {
             FormBottom->Panel6->SetVisible(false);
             FormBottom->Panel6->SetWidth(100);
         },
         {{"Panel6", 1}}},
    };
    for (const Step& step : steps) {
        resizes_.clear();
        step.Change();
        EXPECT_EQ(resizes_, step.Expected) << step.Name;
    }
}

// A handler that sets its own panel's size runs again, inside that assignment.
TEST_F(ResizeEvents, AHandlerResizingItsOwnPanelRunsAgainNested) {
    FormBottom->Show();
    ui::TPanel& panel = *FormBottom->Panel3;
    std::vector<std::string> calls;
    int depth = 0;
    // Replaces the fixture's counting handler, and only after the showing, so that the showing's
    // own event is not recorded.
    panel.OnResize = [&](ui::TObject*) {
        calls.push_back("enter " + std::to_string(panel.Width()) + " at " + std::to_string(depth));
        ++depth;
        // From 100 the nested calls set 200 and then 300, where the condition fails and the chain
        // ends. The outer calls then read the width anew, so all three leave lines say 300.
        if (panel.Width() < 300) panel.SetWidth(panel.Width() + 100);
        --depth;
        calls.push_back("leave " + std::to_string(panel.Width()) + " at " + std::to_string(depth));
    };
    panel.SetWidth(100);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"enter 100 at 0", "enter 200 at 1", "enter 300 at 2",
                                        "leave 300 at 2", "leave 300 at 1", "leave 300 at 0"}));
}

}  // namespace
}  // namespace ui_test
