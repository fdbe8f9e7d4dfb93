// The page screen: the page bar stands level with the menu's marker, and only the fields that
// have a text are shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/scenario/Steps.h"

namespace scenario {
namespace {

using namespace screens;
using ui::Rect;

// A menu of one entry, "Page", whose page file each test writes.
class PageScreen : public ::testing::Test {
protected:
    PageScreen() {
        folder.Write("default.ini", "[FormLeft]\nPanel1=Page\n");
        // Taken before the click lays out the frame, so it holds the picture alone; the colour
        // checks below compare against it or blend a fill over it.
        background = console.Frame();
        ClickBackground(console);
    }

    // Writes Page.ini and selects its entry.
    void ShowPage(const std::string& text) {
        folder.Write("Page.ini", text);
        // The file has to be written first, because the click is what reads it. A second call in
        // the same test clicks the selected entry, which loads the page again.
        ClickOn(console, *FormLeft->Panel1);
        // A failure here leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(FormSystem->Visible());
    }

    ConfigFolder folder;
    Console console;
    ui::Bitmap background;
};

// Both ends are included: Keys(6, 25) gives the section line and twenty texts, from Panel6=TEXT6
// to Panel25=TEXT25.
std::string Keys(int from, int to) {
    std::string text = "[1]\n";
    for (int n = from; n <= to; ++n)
        text += "Panel" + std::to_string(n) + "=TEXT" + std::to_string(n) + "\n";
    return text;
}

TEST_F(PageScreen, AMissingPageFileShowsTheBarWithoutTextAndNoField) {
    // ShowPage is not used here because it would write Page.ini; the entry must lead to a file
    // that does not exist.
    ClickOn(console, *FormLeft->Panel1);

    ASSERT_TRUE(FormSystem->Visible());
    // The bar's five segments and the corner piece stay visible without a text, unlike the fields,
    // Panel6 to Panel25.
    for (int n : {1, 2, 3, 4, 5, 26}) {
        EXPECT_TRUE(PageElement(n)->Visible()) << n;
        EXPECT_EQ(PageElement(n)->Caption(), "") << n;
    }
    EXPECT_EQ(ShownFields(), std::vector<std::string>{});
    // The bar's wide segment shows nothing but its fill; a hidden field lets the picture through.
    ui::Point bar = MiddleOf(*FormSystem->Panel1);
    EXPECT_EQ(console.Frame().At(bar.X, bar.Y), Over(background.At(bar.X, bar.Y), Blue));
    ui::Point field = MiddleOf(*FormSystem->Panel6);
    EXPECT_EQ(console.Frame().At(field.X, field.Y), background.At(field.X, field.Y));
}

TEST_F(PageScreen, OnlyPanel6ShowsTheTopFieldOfTheLeftColumn) {
    ShowPage("[1]\nPanel6=ONLY\n");

    EXPECT_EQ(ShownFields(), std::vector<std::string>{"Panel6"});
    // Equality is allowed, since other fields share Panel6's column or its row; none may lie
    // further left or higher.
    for (int n = 7; n <= 25; ++n) {
        EXPECT_GE(PageElement(n)->Left(), FormSystem->Panel6->Left());
        EXPECT_GE(PageElement(n)->Top(), FormSystem->Panel6->Top());
    }
    ui::Point field = MiddleOf(*FormSystem->Panel6);
    // Only a difference is asked for, as the middle may fall on a letter of the caption instead of
    // the bare fill.
    EXPECT_NE(console.Frame().At(field.X, field.Y), background.At(field.X, field.Y));
}

TEST_F(PageScreen, AFieldOfOneBlankStaysShown) {
    // The quotes keep the blank as a text, so Panel7 counts as filled, while the empty Panel8 is
    // hidden. A blank draws nothing, which lets the check below expect the pure fill colour.
    ShowPage("[1]\nPanel7=\" \"\nPanel8=\n");
    EXPECT_EQ(FormSystem->Panel7->Caption(), " ");
    EXPECT_EQ(ShownFields(), std::vector<std::string>{"Panel7"});
    ui::Point field = MiddleOf(*FormSystem->Panel7);
    EXPECT_EQ(console.Frame().At(field.X, field.Y), Over(background.At(field.X, field.Y), SkyBlue));
}

TEST_F(PageScreen, APageOfThreeFieldsAfterOneOfTwentyHidesSeventeen) {
    ShowPage(Keys(1, 25));
    // Keys 1 to 5 go to the bar, which leaves 25 - 5 = 20 fields.
    ASSERT_EQ(ShownFields().size(), 20u);

    ShowPage("[1]\nPanel9=A\nPanel15=B\nPanel25=C\n");
    EXPECT_EQ(ShownFields(), (std::vector<std::string>{"Panel9", "Panel15", "Panel25"}));
    // Starts at 1 to cover the bar too: its segments have no key on the second page and must lose
    // TEXT1 to TEXT5.
    for (int n = 1; n <= 25; ++n) {
        const char* caption = n == 9 ? "A" : n == 15 ? "B" : n == 25 ? "C" : "";
        EXPECT_EQ(PageElement(n)->Caption(), caption) << "no text of the first page survives";
    }
}

// Texts go by the element's name: the right-hand column counts upwards.
TEST_F(PageScreen, Panel18IsTheLowestAndPanel21TheHighestFieldOfTheRightColumn) {
    ShowPage(Keys(6, 25));
    std::vector<ui::TPanel*> fields;
    for (int n = 6; n <= 25; ++n) fields.push_back(PageElement(n));
    // Top grows downwards, so the lowest field has the largest Top and the highest the smallest;
    // that search therefore starts from the form's full height.
    int rightmost = 0, lowest = 0, highest = FormSystem->Height();
    for (ui::TPanel* f : fields) {
        rightmost = std::max(rightmost, f->Left());
        lowest = std::max(lowest, f->Top());
        highest = std::min(highest, f->Top());
    }
    EXPECT_EQ(FormSystem->Panel18->Caption(), "TEXT18");
    EXPECT_EQ(FormSystem->Panel18->Left(), rightmost);
    EXPECT_EQ(FormSystem->Panel18->Top(), lowest);
    EXPECT_EQ(FormSystem->Panel21->Caption(), "TEXT21");
    EXPECT_EQ(FormSystem->Panel21->Left(), rightmost);
    EXPECT_EQ(FormSystem->Panel21->Top(), highest);
}

TEST_F(PageScreen, Panel26AndOtherSectionsChangeNothingOnTheScreen) {
    const std::string page = "[1]\nPanel1=BAR\nPanel6=ONE\nPanel13=TWO\n";
    ShowPage(page);
    // Kept before the second page is shown, as the reference for the row by row comparison.
    const ui::Bitmap plain = console.Frame();

    // Panel7 and Panel8 stand outside section [1]; if sections were ignored, both would turn up
    // among the shown fields.
    ShowPage(page + "Panel26=CORNER\nPanel27=MORE\n[2]\nPanel7=OTHER\n[Panel1]\nPanel8=X\n");
    EXPECT_EQ(FormSystem->Panel26->Caption(), "");
    EXPECT_EQ(ShownFields(), (std::vector<std::string>{"Panel6", "Panel13"}));
    const Rect area = FormSystem->BoundsRect();  // the monitor is at the origin
    // Bottom() and Right() are exclusive. Desktop coordinates serve directly as frame rows and
    // columns only because the monitor starts at 0, 0.
    for (int y = area.Top; y < area.Bottom(); ++y)
        ASSERT_TRUE(std::equal(plain.Row(y) + area.Left, plain.Row(y) + area.Right(),
                               console.Frame().Row(y) + area.Left))
            << "row " << y << " of the page differs";
}

// The page bar's lower edge lies on the marker's lower screen row on any monitor; the five
// segments stand on one line and the corner piece sits on the bar.
TEST(PageScreenPlacement, TheBarIsLevelWithTheMarkerOnEveryMonitor) {
    const Rect monitors[] = {
        {0, 0, 1024, 768}, {0, 0, 1920, 1080}, {-1280, 200, 1280, 1024}, {0, 0, 800, 600}};
    for (const Rect& monitor : monitors) {
        SCOPED_TRACE(::testing::Message() << monitor.Width << "x" << monitor.Height << " at "
                                          << monitor.Left << "," << monitor.Top);
        ConfigFolder folder;
        folder.Write("default.ini", "[FormLeft]\nPanel3=Page\n");
        folder.Write("Page.ini", "[1]\nPanel1=BAR\n");
        // Each round starts a new console on its monitor, so the placement comes from a first
        // layout and not from a change of bounds.
        Console console({.Monitors = {monitor}});
        ClickBackground(console);
        ClickOn(console, *FormLeft->Panel3);

        const ui::TPanel& marker = *FormLeft->Panel12;
        const ui::TPanel& bar = *FormSystem->Panel1;
        ASSERT_TRUE(marker.Visible());
        // A panel's Top is relative to its form, so each form's own Top is added before the two
        // edges are compared.
        EXPECT_EQ(FormSystem->Top() + bar.Top() + bar.Height(),
                  FormLeft->Top() + marker.Top() + marker.Height());
        for (int n : {2, 3, 4, 5}) EXPECT_EQ(PageElement(n)->Top(), bar.Top()) << n;
        // The corner piece ends exactly where the bar begins, with neither a gap nor an overlap.
        EXPECT_EQ(FormSystem->Panel26->Top() + FormSystem->Panel26->Height(), bar.Top());
        EXPECT_EQ(FormSystem->Panel26->Left(), bar.Left());
    }
}

}  // namespace
}  // namespace scenario
