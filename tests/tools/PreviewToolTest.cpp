// opconsole-preview, run as an operator runs it, and the headless console it drives.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "config/ConfigFolder.h"
#include "gfx/Bitmap.h"
#include "screens/Palette.h"
#include "screens/unittop.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/ToolRun.h"
#include "tools/CommandLine.h"
#include "tools/HeadlessConsole.h"

namespace {

using test_support::TempFolder;
using tools_test::RunTool;
using tools_test::ToolRun;

// Reads an 8-bit RGB PNG file into a bitmap; an empty one when it cannot.
ui::Bitmap ReadPng(const std::string& path) {
    // libpng's simplified reader works in two steps: the first call reads the header for width and
    // height, the second fills a buffer sized from them. The version must be set beforehand, or
    // the first call refuses the image.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    // On a little-endian machine the bytes B, G, R, A make one pixel 0xAARRGGBB, so the mask below
    // drops alpha and leaves 0xRRGGBB.
    image.format = PNG_FORMAT_BGRA;
    std::vector<ui::Pixel> pixels(static_cast<std::size_t>(image.width) * image.height);
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    ui::Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            bitmap.At(x, y) = pixels[static_cast<std::size_t>(y) * image.width + x] & 0xFFFFFF;
    return bitmap;
}

std::string Hex(ui::Pixel pixel) {
    // Six digits and the closing zero take 7 of the 8 chars. The mask keeps a pixel with a set top
    // byte from printing eight digits.
    char text[8];
    std::snprintf(text, sizeof text, "%06X", pixel & 0xFFFFFF);
    return text;
}

// The second menu entry's left part, left of the picture on a 1920 x 1080 screen: the overlays
// show their colours at 200/255 over black there.
constexpr ui::Point kSecondEntry{20, 135};
// A full channel of 255 comes to 200, written C8.
const std::string kOrangeOverBlack = "C87A00";
// A channel of 204 comes to 204 * 200 / 255 = 160, written A0, and one of 153 to 120, written 78.
const std::string kMauveOverBlack = "A078A0";

// Tells the states apart by two pixels, one in the menu's second entry and one in the page field.
// "Power Grid" is that second entry, so choosing it recolours the very spot being read.
TEST(PreviewTool, RendersTheStateAskedFor) {
    TempFolder folder;
    struct Case {
        std::vector<std::string> state;
        std::string secondEntry;  // what the menu's second entry shows, "" where the picture is
    };
    const Case cases[] = {
        {{}, ""},
        {{"--show-frame"}, kOrangeOverBlack},
        {{"--page", "Power Grid"}, kMauveOverBlack},
    };
    for (const Case& c : cases) {
        std::string out = (folder.Path() / "frame.png").string();
        std::vector<std::string> arguments = c.state;
        arguments.insert(arguments.end(), {"--time", "2025-03-07 09:05:03", "-o", out});
        ToolRun run = RunTool("opconsole-preview", arguments);
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        ui::Bitmap frame = ReadPng(out);
        // ReadPng gives an empty bitmap on failure, so the size is asserted before At asks for a
        // pixel. Without --size the frame must be 1920 x 1080, the screen kSecondEntry is measured
        // on.
        ASSERT_EQ(frame.Width(), 1920);
        ASSERT_EQ(frame.Height(), 1080);
        std::string entry = Hex(frame.At(kSecondEntry.X, kSecondEntry.Y));
        // The picture's own colour is left open; it is enough that the entry's orange is absent.
        if (c.secondEntry.empty())
            EXPECT_NE(entry, kOrangeOverBlack);
        else
            EXPECT_EQ(entry, c.secondEntry);
        // The page field below the page bar shows only when a page is chosen.
        bool pageShown = c.secondEntry == kMauveOverBlack;
        // Comparing two truths checks both directions: the colour must be there with a page and
        // missing without one. The colour is streamed because a failure would otherwise print just
        // true and false.
        EXPECT_EQ(Hex(frame.At(220, 810)) == "78A0C8", pageShown) << Hex(frame.At(220, 810));
    }
}

// The preview writes exactly the frame the console composes, at any size.
int DifferingPixels(const ui::Bitmap& a, const ui::Bitmap& b) {
    // Walks the size of a, so b must be no smaller. Each unequal pair adds true, which counts as
    // 1.
    int differing = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) differing += a.At(x, y) != b.At(x, y);
    return differing;
}

// At the console's own scale and at --scale 2, which lays the frame out at about twice the size.
TEST(PreviewTool, WritesTheConsolesOwnFrame) {
    struct Case {
        std::vector<std::string> Scale;
        int PixelsPerInch;
    };
    // The tool takes a factor, the console built below takes pixels per inch, and both must mean
    // the same scale: 96 * 2 = 192.
    const Case cases[] = {{{}, 96}, {{"--scale", "2"}, 192}};
    std::vector<ui::Bitmap> written;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.PixelsPerInch);
        TempFolder folder;
        std::string out = (folder.Path() / "page.png").string();
        std::vector<std::string> arguments = {"--size",       "1280x720", "--page",
                                              "Life Support", "--time",   "2025-03-07 09:05:03",
                                              "-o",           out};
        arguments.insert(arguments.end(), c.Scale.begin(), c.Scale.end());
        // "C" replaces the default locale because the console below composes its frame in the
        // test's own C locale.
        ToolRun run = RunTool("opconsole-preview", arguments, "C");
        ASSERT_EQ(run.ExitCode, 0) << run.Err;
        written.push_back(ReadPng(out));

        // The sample beside the built tools, which the preview reads too.
        config::SetConfigFolder(OPCONSOLE_BUILD_DIR "/ini");
        // The time's fields are year, month, day, day of the week, hour, minute and second. The 5
        // after the day is Friday; the others repeat the --time text.
        tools::HeadlessConsole console({{1280, 720}, c.PixelsPerInch}, {2025, 3, 7, 5, 9, 5, 3});
        console.ShowFrame();
        bool chosen = console.ChooseEntry("Life Support");
        // The folder is set again before ASSERT_TRUE, which leaves the function on failure and
        // would otherwise keep this folder in force for later tests.
        config::SetConfigFolder("");
        ASSERT_TRUE(chosen);
        const ui::Bitmap& frame = console.Frame();
        ASSERT_EQ(written.back().Width(), frame.Width());
        ASSERT_EQ(written.back().Height(), frame.Height());
        EXPECT_EQ(DifferingPixels(written.back(), frame), 0);
    }
    // If tool and console both ignored the scale, the comparisons in the loop would still pass. So
    // more than 1280 * 720 / 4 = 230400 of the 921600 pixels must differ between the two scales.
    EXPECT_GT(DifferingPixels(written[0], written[1]), 1280 * 720 / 4) << "--scale changes nothing";
}

// Construction alone must bring the clock and the lamp to this state; ShowFrame is not called.
TEST(HeadlessConsole, TheClockShowsTheTimeAskedForAndTheLampIsYellow) {
    tools::HeadlessConsole console({1024, 768}, {2025, 3, 7, 5, 9, 5, 3});
    // The test runs in the C locale: 24 hours, month/day/year.
    EXPECT_EQ(screens::FormTop->PanelTimeDate->Caption(), "09:05:03 03/07/25");
    EXPECT_EQ(screens::FormTop->Panel8->Color(), screens::Yellow);
}

// One second past midnight on 1 January: a moment two seconds earlier already has another day,
// month and year, so a slip in counting back shows in the date too.
TEST(HeadlessConsole, TheClockCountsBackOverTheTurnOfTheYear) {
    tools::HeadlessConsole console({1024, 768}, {2026, 1, 1, 4, 0, 0, 1});
    EXPECT_EQ(screens::FormTop->PanelTimeDate->Caption(), "00:00:01 01/01/26");
}

// Pins the limits from both sides: 16384 and 1 are accepted, 16385 and 0 refused. Signs, spaces, a
// capital X and a third number are refused as well.
TEST(CommandLine, ReadsSizesAndTimes) {
    EXPECT_EQ(tools::ParseSize("1920x1080"), (tools::ScreenSize{1920, 1080}));
    EXPECT_EQ(tools::ParseSize("16384x1"), (tools::ScreenSize{16384, 1}));
    for (const char* bad : {"", "1920", "1920x", "x1080", "0x10", "10x0", "-5x10", "16385x10",
                            "1920X1080", "1920x1080x1", " 10x10", "10x10 ", "+10x10"})
        EXPECT_FALSE(tools::ParseSize(bad)) << bad;

    auto time = tools::ParseTime("2024-02-29 23:59:58");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->Year, 2024);
    EXPECT_EQ(time->Month, 2);
    EXPECT_EQ(time->Day, 29);
    EXPECT_EQ(time->DayOfWeek, 4);  // a Thursday
    EXPECT_EQ(time->Second, 58);
    // 2024 is a leap year and 2025 is not, so 29 February passes above and fails here. Fields have
    // a fixed width and seconds are required.
    for (const char* bad : {"", "2025-02-29 10:00:00", "2025-13-01 10:00:00", "2025-01-01 24:00:00",
                            "2025-01-01 10:60:00", "2025-01-01 10:00:60", "2025-1-01 10:00:00",
                            "2025-01-01T10:00:00", "2025-01-01 10:00", "2025-01-01 10:00:00 "})
        EXPECT_FALSE(tools::ParseTime(bad)) << bad;
}

// "Powergrid" misses "Power Grid" by a space and a capital, and must not be matched loosely. The
// command line itself is well formed, hence status 1 and not the 2 of a usage error.
TEST(PreviewTool, AMenuEntryThatIsNotThereIsNamedWithTheOnesThatAre) {
    TempFolder folder;
    std::string out = (folder.Path() / "none.png").string();
    ToolRun run = RunTool("opconsole-preview", {"--page", "Powergrid", "-o", out});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err,
              "opconsole-preview: the menu has no entry \"Powergrid\"; its entries: "
              "\"Navigation\", \"Power Grid\", \"Life Support\", \"Comms\", \"Docking\", "
              "\"Sensors\", \"Cargo\", \"Medical\", \"Habitat\", \"Diagnostics\"\n");
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A folder already standing at the output path makes the write fail whatever the user's
// permissions, even for root.
TEST(PreviewTool, AFileItCannotWriteLeavesNothingBehind) {
    TempFolder folder;
    std::filesystem::create_directory(folder.Path() / "taken.png");
    std::string out = (folder.Path() / "taken.png").string();
    ToolRun run = RunTool("opconsole-preview", {"-o", out});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_TRUE(run.Err.starts_with("opconsole-preview: " + out + ": ")) << run.Err;
    EXPECT_FALSE(std::filesystem::exists(out + ".part"));
}

TEST(PreviewTool, ABadCommandLineIsAUsageError) {
    using Arguments = std::vector<std::string>;
    // Arguments{} gives the list its element type, and the braced lists after it convert to that.
    // It is also a case of its own: without -o there is nowhere to write.
    for (const Arguments& arguments : {Arguments{},
                                       {"--show-frame"},
                                       {"-o"},
                                       {"-o", ""},
                                       {"--size", "big", "-o", "x.png"},
                                       {"--time", "now", "-o", "x.png"},
                                       {"--page"},
                                       {"--frame", "-o", "x.png"},
                                       {"-o", "x.png", "extra"},
                                       {"--scale", "0.2", "-o", "x.png"},
                                       {"--scale", "-1", "-o", "x.png"}}) {
        ToolRun run = RunTool("opconsole-preview", arguments);
        EXPECT_EQ(run.ExitCode, 2) << testing::PrintToString(arguments);
        EXPECT_NE(run.Err.find("usage: opconsole-preview"), std::string::npos) << run.Err;
    }
}

}  // namespace
