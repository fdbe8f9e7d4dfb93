// The left menu: a click selects the entry under the pointer, or deselects where there is none.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/scenario/Steps.h"
#include "text/Text.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Point;

// Panel4 is blank, Panel5 two blanks, Panel7 missing.
const char* const kDefault =
    "[FormTop]\nPanel4=Start\n"
    "[FormLeft]\nPanel1=Navigation\nPanel2=Power Grid\nPanel3=\"  Deck  7 \"\nPanel4=\n"
    "Panel5=\"  \"\nPanel6=Comms\nPanel8=Cargo\nPanel9=Medical\nPanel10=Habitat\n"
    "Panel11=Diagnostics\n";

class LeftMenu : public ::testing::Test {
protected:
    LeftMenu() {
        folder.Write("default.ini", kDefault);
        folder.Write("PowerGrid.ini", "[1]\nPanel1=MAIN POWER\nPanel6=ARRAY A\n");
        folder.Write("Navigation.ini", "[1]\nPanel1=NAV\nPanel6=A\nPanel7=B\nPanel8=C\n");
        background = console.Frame();
        ClickBackground(console);
    }

    std::string Page(const std::string& fileName) const { return PagePath(folder, fileName); }

    ConfigFolder folder;
    Console console;
    ui::Bitmap background;  // the picture alone
};

TEST_F(LeftMenu, AnEntryOfTwoWordsIsHighlightedAndItsPageShown) {
    ClickOn(console, *FormLeft->Panel2);

    ExpectMenuState(FormLeft->Panel2, "PowerGrid", Page("PowerGrid.ini"));
    EXPECT_EQ(FormSystem->Panel1->Caption(), "MAIN POWER");
    EXPECT_EQ(ShownFields(), std::vector<std::string>{"Panel6"});
    EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width(), FormTop->Label1->Left() - 5);
    // The left end of an entry carries no text: only its fill shows there.
    for (ui::TPanel* entry : {FormLeft->Panel1, FormLeft->Panel2}) {
        Point p = DesktopPoint(*entry, {2, 2});
        EXPECT_EQ(console.Frame().At(p.X, p.Y), Over(background.At(p.X, p.Y), entry->Color()))
            << entry->Name();
    }
}

struct Selection {
    int Entry;  // 1 to 11
    const char* Title;
    const char* PageFile;
};

// Every space is dropped, wherever it stands; an entry of blanks only is still an entry, and a
// missing one goes by its key name.
TEST_F(LeftMenu, EachEntryOpensItsTextWithoutSpaces) {
    const Selection selections[] = {
        {1, "Navigation", "Navigation.ini"}, {2, "PowerGrid", "PowerGrid.ini"},
        {3, "Deck7", "Deck7.ini"},           {5, "", ".ini"},
        {7, "Panel7", "Panel7.ini"},         {11, "Diagnostics", "Diagnostics.ini"},
        {1, "Navigation", "Navigation.ini"},
    };
    for (const Selection& s : selections) {
        ui::TPanel* entry = MenuEntries()[s.Entry - 1];
        SCOPED_TRACE(entry->Name() + " \"" + entry->Caption() + "\"");
        ClickOn(console, *entry);
        ExpectMenuState(entry, s.Title, Page(s.PageFile));
        int titleWidth =
            ui::MeasureCaption(FormTop->Label1->Font(), *s.Title ? s.Title : " ").Width;
        EXPECT_EQ(FormTop->Label1->Width(), titleWidth);
        EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width(), FormTop->Label1->Left() - 5);
    }
}

TEST_F(LeftMenu, ClickingTheSelectedEntryReadsItsPageAgain) {
    ClickOn(console, *FormLeft->Panel2);
    ASSERT_EQ(ShownFields(), std::vector<std::string>{"Panel6"});

    folder.Write("PowerGrid.ini", "[1]\nPanel1=RELOADED\nPanel6=\nPanel7=ARRAY B\n");
    ClickOn(console, *FormLeft->Panel2);

    ExpectMenuState(FormLeft->Panel2, "PowerGrid", Page("PowerGrid.ini"));
    EXPECT_EQ(FormSystem->Panel1->Caption(), "RELOADED");
    EXPECT_EQ(ShownFields(), std::vector<std::string>{"Panel7"}) << "the page was shown anew";
}

// A step of the user and the state it leads to; no entry selected means the start title from
// default.ini.
struct Step {
    const char* What;
    std::function<void(Console&)> Do;
    int SelectedEntry;  // 0: none
    const char* Title;
    const char* PageFile;
};

TEST_F(LeftMenu, BlankEntriesAndTheMarkerDeselect) {
    const ui::Rect marker = FormLeft->Panel12->BoundsRect();
    auto click = [](int entry) {
        return [entry](Console& c) { ClickOn(c, *MenuEntries()[entry - 1]); };
    };
    const Step steps[] = {
        {"select Power Grid", click(2), 2, "PowerGrid", "PowerGrid.ini"},
        {"select Navigation", click(1), 1, "Navigation", "Navigation.ini"},
        {"click the blank entry", click(4), 0, "Start", "default.ini"},
        {"click the blank entry again", click(4), 0, "Start", "default.ini"},
        {"select Comms", click(6), 6, "Comms", "Comms.ini"},
        {"click the marker", [](Console& c) { ClickOn(c, *FormLeft->Panel12); }, 0, "Start",
         "default.ini"},
        {"select Cargo", click(8), 8, "Cargo", "Cargo.ini"},
        {"press on Navigation, release on Power Grid",
         [](Console& c) {
             c.Platform().AdvanceClock(ui::Duration(1000));
             c.Platform().Press(MiddleOf(*FormLeft->Panel1));
             c.Platform().Release(MiddleOf(*FormLeft->Panel2));
             c.Application().ProcessMessages();
         },
         8, "Cargo", "Cargo.ini"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do(console);
        ExpectMenuState(step.SelectedEntry ? MenuEntries()[step.SelectedEntry - 1] : nullptr,
                        step.Title, Page(step.PageFile));
        EXPECT_EQ(FormLeft->Panel12->BoundsRect(), marker) << "the marker never moves";
        EXPECT_TRUE(FormLeft->Visible() && FormTop->Visible() && FormBottom->Visible());
    }
}

// The second press of a double-click raises no click: the page is not read again.
TEST_F(LeftMenu, TwoQuickClicksOnAnEntrySelectItOnce) {
    ClickOn(console, *FormLeft->Panel2);
    folder.Write("PowerGrid.ini", "[1]\nPanel1=CHANGED\n");
    console.Platform().AdvanceClock(ui::Duration(200));
    console.Click(MiddleOf(*FormLeft->Panel2));
    ExpectMenuState(FormLeft->Panel2, "PowerGrid", Page("PowerGrid.ini"));
    EXPECT_EQ(FormSystem->Panel1->Caption(), "MAIN POWER");
}

// Without a start title in default.ini, or without the file, deselecting shows "System".
TEST_F(LeftMenu, DeselectingWithoutAStartTitleShowsSystem) {
    const std::function<void()> removals[] = {
        [&] { folder.Write("default.ini", "[FormLeft]\nPanel4=\n"); },
        [&] { std::filesystem::remove(folder.IniFolder() / "default.ini"); },
    };
    for (const auto& remove : removals) {
        folder.Write("default.ini", "[FormLeft]\nPanel4=\n");
        ClickBackground(console);
        EXPECT_EQ(FormTop->Label1->Caption(), "Panel4");
        ClickOn(console, *FormLeft->Panel1);
        remove();
        ClickOn(console, *FormLeft->Panel4);
        ExpectMenuState(nullptr, "System", Page("default.ini"));
    }
}

// Between and beside the entries the menu is see-through: the click lays out the frame again
// and leaves the selection alone.
TEST_F(LeftMenu, AClickBetweenEntriesReachesTheBackground) {
    ClickOn(console, *FormLeft->Panel2);
    const Point gaps[] = {DesktopPoint(*FormLeft->Panel1, {90, 37}),
                          DesktopPoint(*FormLeft->Panel3, {179 + 2, 10}),
                          DesktopPoint(*FormLeft->Panel1, {-5, 10})};
    int round = 0;
    for (Point gap : gaps) {
        SCOPED_TRACE(round);
        std::string title = "Again" + std::to_string(++round);
        folder.Write("default.ini",
                     "[FormTop]\nPanel4=" + title + "\n[FormLeft]\nPanel2=Power Grid\n");
        ASSERT_EQ(console.Application().FormAt(gap), FormBack);
        ClickAfterPause(console, gap);
        ExpectMenuState(FormLeft->Panel2, title, Page("PowerGrid.ini"));
    }
}

}  // namespace
}  // namespace scenario
