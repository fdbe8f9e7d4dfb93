// The top bar: the title grows to the left and the orange row ends five pixels before it; the
// clock shows the time in the user's formats and the lamp blinks with every tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "tests/scenario/Steps.h"
#include "text/Text.h"

namespace scenario {
namespace {

using namespace screens;

// A text of exactly `width` pixels in `font`, made of letters of different widths.
std::optional<std::string> CaptionOfWidth(const ui::TFont& font, int width) {
    for (int wide = 0; wide <= 8; ++wide)
        for (int middle = 0; middle <= 12; ++middle)
            for (int narrow = 0; narrow <= 25; ++narrow) {
                std::string text =
                    std::string(wide, 'M') + std::string(middle, 'e') + std::string(narrow, 'i');
                if (!text.empty() && ui::MeasureCaption(font, text).Width == width) return text;
            }
    return std::nullopt;
}

std::string DefaultWithTitle(const std::string& title) {
    return "[FormTop]\nPanel1=\nPanel2=\nPanel3=\nPanel4=" + title + "\n";
}

TEST(TopBar, ATitle200PixelsWideStartsAt655AndPanel3Becomes326) {
    ConfigFolder folder;
    Console console;
    std::optional<std::string> title = CaptionOfWidth(FormTop->Label1->Font(), 200);
    ASSERT_TRUE(title) << "no text of 200 pixels found";
    folder.Write("default.ini", DefaultWithTitle(*title));
    ClickBackground(console);

    ASSERT_EQ(FormTop->Label1->Caption(), *title);
    EXPECT_EQ(FormTop->Label1->Left(), 655);
    EXPECT_EQ(FormTop->Label1->Width(), 200);
    EXPECT_EQ(FormTop->Panel3->Left(), 324);
    EXPECT_EQ(FormTop->Panel3->Width(), 326);
}

// Whatever the title, it ends at x = 855 on a 1024 screen and the orange row ends five pixels
// left of it, where the bar's black shows; an empty title is as wide as one blank, and a title
// with no room leaves Panel3 no width and is hidden behind the panels to its left.
TEST(TopBar, TheOrangeRowEndsFivePixelsLeftOfAnyTitle) {
    ConfigFolder folder;
    Console console;
    const ui::Bitmap background = console.Frame();
    const ui::TFont& font = FormTop->Label1->Font();
    const std::string titles[] = {"Operations", "", "Over.", "W&ide", std::string(40, 'W')};
    for (const std::string& title : titles) {
        SCOPED_TRACE("title \"" + title + "\"");
        folder.Write("default.ini", DefaultWithTitle(title));
        ClickBackground(console);

        const ui::TLabel& label = *FormTop->Label1;
        const ui::TPanel& panel3 = *FormTop->Panel3;
        int width = ui::MeasureCaption(font, title.empty() ? " " : title).Width;
        EXPECT_EQ(label.Left() + label.Width(), 855);
        EXPECT_EQ(label.Width(), width);
        EXPECT_EQ(panel3.Left(), 324);
        EXPECT_EQ(panel3.Width(), std::max(label.Left() - 5 - 324, 0));

        const int row = 11;
        auto at = [&](int x) { return console.Frame().At(x, row); };
        if (panel3.Width() > 0) {
            EXPECT_EQ(at(label.Left() - 6), Over(background.At(label.Left() - 6, row), Orange));
            for (int x = label.Left() - 5; x < label.Left(); ++x)
                EXPECT_EQ(at(x), Over(background.At(x, row), Black)) << "gap column " << x;
        } else {
            EXPECT_LT(label.Left(), 324);
            EXPECT_EQ(at(300), Over(background.At(300, row), Orange)) << "Panel2 covers the title";
        }
    }
}

TEST(TopBar, BeforeTheFirstTickTheClockShowsItsLayoutTextAndTheLampIsYellow) {
    Console console;
    console.Advance(ui::Duration(999));
    EXPECT_EQ(FormTop->PanelTimeDate->Caption(), "00:00:00 00.00.0000");
    EXPECT_EQ(FormTop->Panel8->Color(), Yellow);
    console.Advance(ui::Duration(1));
    EXPECT_NE(FormTop->PanelTimeDate->Caption(), "00:00:00 00.00.0000");
    EXPECT_EQ(FormTop->Panel8->Color(), Peach);
}

TEST(TopBar, TheLampIsPeachAfterOddAndYellowAfterEvenTicksOnTheScreenToo) {
    ConfigFolder folder;
    folder.Write("default.ini", "[FormTop]\nPanel8=\n");  // a lamp without text
    Console console;
    const ui::Bitmap background = console.Frame();
    ClickBackground(console);
    console.Advance(ui::Duration(1000) - ui::HeadlessPlatform::kDoubleClickTime - ui::Duration(1));
    ui::Point lamp = MiddleOf(*FormTop->Panel8);
    for (int ticks = 1; ticks <= 4; ++ticks) {
        SCOPED_TRACE(ticks);
        EXPECT_EQ(FormTop->Panel8->Color(), ticks % 2 ? Peach : Yellow);
        EXPECT_EQ(console.Frame().At(lamp.X, lamp.Y),
                  Over(background.At(lamp.X, lamp.Y), ticks % 2 ? Peach : Yellow));
        console.Advance(ui::Duration(1000));
    }
}

ui::LocaleFormats TwentyFourHours() {
    return {.LeadingZeroHours = true,
            .TwentyFourHour = true,
            .ShortDatePattern = "dd.MM.yyyy",
            .DateSeparator = "."};
}

ui::LocaleFormats TwelveHours(bool markerInFront) {
    return {.MarkerInFront = markerInFront,
            .ShortDatePattern = "M/d/yyyy",
            .AmText = "AM",
            .PmText = "PM"};
}

struct ClockCase {
    const char* Case;
    ui::LocaleFormats Formats;
    int Hour;
    const char* Shows;
};

// The first tick comes one second after the start, at hh:05:03 on 7 March 2025.
TEST(TopBar, TheClockShowsTheTimeAndDateInTheLocaleFormats) {
    const ClockCase cases[] = {
        {"24 hours, dd.MM.yyyy", TwentyFourHours(), 9, "09:05:03 07.03.2025"},
        {"12 hours, marker behind", TwelveHours(false), 13, "1:05:03 PM 3/7/2025"},
        {"12 hours, marker in front", TwelveHours(true), 13, "PM 1:05:03 3/7/2025"},
        {"12 hours, past midnight", TwelveHours(false), 0, "12:05:03 AM 3/7/2025"},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.Case);
        Console console({.StartTime = {2025, 3, 7, 5, c.Hour, 5, 2}, .Formats = c.Formats});
        console.Advance(ui::Duration(1000));
        EXPECT_EQ(FormTop->PanelTimeDate->Caption(), c.Shows);
    }
}

TEST(TopBar, ALocaleChangeShowsAtTheNextTick) {
    Console console({.StartTime = {2025, 3, 7, 5, 13, 5, 2}, .Formats = TwentyFourHours()});
    console.Advance(ui::Duration(1000));
    ASSERT_EQ(FormTop->PanelTimeDate->Caption(), "13:05:03 07.03.2025");

    console.Platform().SetLocaleFormats(TwelveHours(false));
    console.Advance(ui::Duration(500));
    EXPECT_EQ(FormTop->PanelTimeDate->Caption(), "13:05:03 07.03.2025") << "no tick yet";
    console.Advance(ui::Duration(500));
    EXPECT_EQ(FormTop->PanelTimeDate->Caption(), "1:05:04 PM 3/7/2025");
}

}  // namespace
}  // namespace scenario
