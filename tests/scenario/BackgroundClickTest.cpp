// A click on the background reads default.ini and frames the picture with the three bars.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Rect;

// Each Rect is left, top, width and height in desktop coordinates. In the first case the bottom
// bar starts at 768 - 75 = 693 and the page gets 1024 - 206 = 818 by 768 - 2 * 75 = 618. The
// second case shifts everything by the monitor's own origin, so its bottom bar lies at 200 + 1024
// - 75 = 1149.
struct Placement {
    const char* Case;
    Rect Monitor;
    Rect Top, Bottom, Left, Page;
};

// The bars tile the monitor: top and bottom bar as wide as it, the menu between them at the
// left edge, the page screen in the rest.
const Placement kPlacements[] = {
    {"1024x768 at the origin",
     {0, 0, 1024, 768},
     {0, 0, 1024, 75},
     {0, 693, 1024, 75},
     {0, 75, 206, 618},
     {206, 75, 818, 618}},
    {"1280x1024 left of and below the origin",
     {-1280, 200, 1280, 1024},
     {-1280, 200, 1280, 75},
     {-1280, 1149, 1280, 75},
     {-1280, 275, 206, 874},
     {-1074, 275, 1074, 874}},
};

TEST(BackgroundClick, PlacesTheBarsAroundThePictureOnTheFirstMonitor) {
    for (const Placement& c : kPlacements) {
        SCOPED_TRACE(c.Case);
        ConfigFolder folder;
        // The second monitor is larger and starts at the origin, so a layout that took it instead
        // of the first would be 1920 wide and fail.
        Console console({.Monitors = {c.Monitor, {0, 0, 1920, 1080}}});
        ClickBackground(console);

        EXPECT_EQ(FormBack->BoundsRect(), c.Monitor);
        EXPECT_EQ(FormTop->BoundsRect(), c.Top);
        EXPECT_EQ(FormBottom->BoundsRect(), c.Bottom);
        EXPECT_EQ(FormLeft->BoundsRect(), c.Left);
        EXPECT_EQ(FormSystem->BoundsRect(), c.Page);
        EXPECT_EQ(FormBottom->Top() + FormBottom->Height(), FormBack->Top() + FormBack->Height());
        EXPECT_TRUE(FormTop->Visible() && FormBottom->Visible() && FormLeft->Visible());
        EXPECT_FALSE(FormSystem->Visible()) << "the page waits for a menu entry";
        EXPECT_FALSE(FormLeft->Panel12->Visible());
    }
}

// Every key of the three sections, with the element that receives it.
struct Key {
    ui::TForm* Form;
    const char* Section;
    std::string Name;
};

// Lists the 8 + 12 + 6 = 26 panel keys. The form pointers are read from the globals at the call,
// so call it once the console to be checked exists.
std::vector<Key> BarKeys() {
    std::vector<Key> keys;
    // Panel4 is left out because the text of that key goes to Label1, the title, which gets no
    // blank behind it.
    for (int n : {1, 2, 3, 5, 6, 7, 8, 9})
        keys.push_back({FormTop, "FormTop", "Panel" + std::to_string(n)});
    for (int n = 1; n <= 12; ++n)
        keys.push_back({FormLeft, "FormLeft", "Panel" + std::to_string(n)});
    for (int n = 1; n <= 6; ++n)
        keys.push_back({FormBottom, "FormBottom", "Panel" + std::to_string(n)});
    return keys;
}

// A caption is the value without its outer blanks plus one blank, so "   Power Grid   " becomes
// "Power Grid ". Quotes in the file keep the blanks inside them, and the added one comes on top,
// so the Deck 7 caption ends in two. An empty value leaves the added blank alone, while an absent
// key shows its own name.
TEST(BackgroundClick, BarAndMenuTextsGetOneBlankAndTheTitleNone) {
    ConfigFolder folder;
    // The section and key written in lower case must be found as well, since the lookup ignores
    // case.
    folder.Write("default.ini",
                 "[FormTop]\nPanel1=MAIN\nPanel3=\nPanel4=Over view\n"
                 "[formleft]\npanel2=   Power Grid   \nPanel4=\nPanel5=\"  Deck  7 \"\n"
                 "[FormBottom]\nPanel2=BACK\nPanel4=EXIT\n");
    Console console;
    ClickBackground(console);

    EXPECT_EQ(FormTop->Label1->Caption(), "Over view");
    const std::vector<std::pair<ui::TPanel*, std::string>> expected = {
        {FormTop->Panel1, "MAIN "},      {FormTop->Panel3, " "},
        {FormTop->Panel7, "Panel7 "},    {FormLeft->Panel2, "Power Grid "},
        {FormLeft->Panel4, " "},         {FormLeft->Panel5, "  Deck  7  "},
        {FormLeft->Panel11, "Panel11 "}, {FormLeft->Panel12, "Panel12 "},
        {FormBottom->Panel2, "BACK "},   {FormBottom->Panel4, "EXIT "},
        {FormBottom->Panel6, "Panel6 "},
    };
    for (const auto& [panel, caption] : expected)
        EXPECT_EQ(panel->Caption(), caption) << panel->Form()->Name() << "." << panel->Name();
}

TEST(BackgroundClick, WithoutAnIniFolderEveryElementShowsItsKeyName) {
    ConfigFolder folder;
    // The folder goes before the click that reads it, so each lookup falls back to the key name,
    // just as for a single absent key.
    std::filesystem::remove_all(folder.IniFolder());
    Console console;
    ClickBackground(console);

    EXPECT_EQ(FormTop->Label1->Caption(), "Panel4");
    for (const Key& key : BarKeys())
        EXPECT_EQ(key.Form->Find<ui::TPanel>(key.Name)->Caption(), key.Name + " ")
            << key.Section << "." << key.Name;
    for (ui::TPanel* entry : MenuEntries()) EXPECT_NE(entry->Caption(), " ") << "not blank";
}

// The background click reads the title anew from default.ini but leaves PageConfig on the page's
// file, so the two differ afterwards: the title Operations stands above the page of PowerGrid.ini.
TEST(BackgroundClick, ASecondClickWithAPageShownKeepsThePageAndTheSelection) {
    ConfigFolder folder;
    CopySampleConfiguration(folder);
    Console console;
    ClickBackground(console);
    ClickOn(console, *FormLeft->Panel2);
    ASSERT_EQ(FormTop->Label1->Caption(), "PowerGrid");
    Rect marker = FormLeft->Panel12->BoundsRect();
    Rect placed = FormSystem->BoundsRect();
    FormSystem->SetBounds({300, 300, 100, 100});  // as if something had moved it

    ClickBackground(console);

    EXPECT_EQ(FormTop->Label1->Caption(), "Operations");
    // Panel3 must end 5 pixels left of the title, also after the title's text has changed from
    // PowerGrid to Operations.
    EXPECT_EQ(FormTop->Panel3->Left() + FormTop->Panel3->Width(), FormTop->Label1->Left() - 5);
    EXPECT_TRUE(FormSystem->Visible());
    EXPECT_EQ(FormSystem->BoundsRect(), placed);
    EXPECT_EQ(FormLeft->Panel2->Color(), Mauve);
    EXPECT_TRUE(FormLeft->Panel12->Visible());
    EXPECT_EQ(FormLeft->Panel12->BoundsRect(), marker);
    EXPECT_EQ(AsPath(PageConfig->FileName()), PagePath(folder, "PowerGrid.ini"));
}

TEST(BackgroundClick, AnEditOfDefaultIniShowsAtTheNextClick) {
    ConfigFolder folder;
    folder.Write("default.ini", "[FormTop]\nPanel4=Before\n[FormLeft]\nPanel3=Old\n");
    Console console;
    ClickBackground(console);

    folder.Write("default.ini", "[FormTop]\nPanel4=After\n[FormLeft]\nPanel3=New\n");
    console.Advance(ui::Duration(3000));
    EXPECT_EQ(FormTop->Label1->Caption(), "Before") << "nothing reads the file between clicks";
    EXPECT_EQ(FormLeft->Panel3->Caption(), "Old ");

    ClickBackground(console);
    EXPECT_EQ(FormTop->Label1->Caption(), "After");
    EXPECT_EQ(FormLeft->Panel3->Caption(), "New ");
}

// After a change of the display mode the picture fills the screen at once; the bars wait for
// the next click.
TEST(BackgroundClick, ThePictureFollowsAResizedScreenAndTheBarsStay) {
    ConfigFolder folder;
    Console console;
    ClickBackground(console);
    const std::vector<std::pair<ui::TForm*, Rect>> bars = {{FormTop, FormTop->BoundsRect()},
                                                           {FormBottom, FormBottom->BoundsRect()},
                                                           {FormLeft, FormLeft->BoundsRect()},
                                                           {FormSystem, FormSystem->BoundsRect()}};

    console.Platform().SetMonitors({{0, 0, 1280, 1024}});
    FormBack->SetBounds({0, 0, 1280, 1024});
    console.Application().Flush();

    EXPECT_EQ(FormBack->Image1->BoundsRect(), (Rect{0, 0, 1280, 1024}));
    // The picture keeps its 4:3 shape: a width of 1280 gives a height of 960, and the 1024 - 960 =
    // 64 rows left over are split into 32 above and 32 below.
    EXPECT_EQ(FormBack->Image1->DestinationRect(), (Rect{0, 32, 1280, 960}));
    // Column 1100 is read next, so the test must stop here if the frame has not grown to the new
    // width.
    ASSERT_EQ(console.Frame().Width(), 1280);
    // Right of the old bars the picture now starts 32 rows down.
    EXPECT_EQ(console.Frame().At(1100, 31), 0u);
    // Row 992 = 32 + 960 is the first one below the picture, as row 31 is the last one above it.
    EXPECT_EQ(console.Frame().At(1100, 992), 0u);
    for (const auto& [form, bounds] : bars) EXPECT_EQ(form->BoundsRect(), bounds) << form->Name();

    ClickBackground(console);
    // Now the layout follows the new screen: the bar starts at 1024 - 75 = 949, and the page gets
    // 1280 - 206 = 1074 by 1024 - 150 = 874.
    EXPECT_EQ(FormBottom->BoundsRect(), (Rect{0, 949, 1280, 75}));
    EXPECT_EQ(FormSystem->BoundsRect(), (Rect{206, 75, 1074, 874}));
}

}  // namespace
}  // namespace scenario
