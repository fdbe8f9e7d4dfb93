// The screen's resolution as the desktop sets it for HiDPI screens: the X server's Xft.dpi.
#include "platform/x11/XftDpi.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/sdl/SdlPlatform.h"
#include "tests/sdl/VirtualDisplay.h"

namespace {

// Name becomes the end of the test's name, so it must be unique and hold only letters, digits and
// underscores. An empty Dpi means that the text gives no resolution.
struct Resources {
    const char* Name;
    const char* Text;
    std::optional<int> Dpi;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Resources.
void PrintTo(const Resources& r, std::ostream* out) { *out << r.Name; }

// Shares its name with the function under test, which is why calls to that one are written with
// ui::.
class XftDpiIn : public testing::TestWithParam<Resources> {};

TEST_P(XftDpiIn, ReadsTheResourceAsToolkitsDo) {
    EXPECT_EQ(ui::XftDpiIn(GetParam().Text), GetParam().Dpi);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, XftDpiIn,
    testing::Values(Resources{"AsDesktopsWriteIt", "Xft.dpi:\t192\n", 192},
                    Resources{"AmongOthers", "Xft.antialias:\t1\nXft.dpi:\t144\nXft.rgba:\tnone\n",
                              144},
                    Resources{"Wildcard", "*dpi: 120\n", 120},
                    Resources{"FractionRounds", "Xft.dpi: 120.6\n", 121},
                    Resources{"OtherResourcesOnly", "Xcursor.size: 48\n", std::nullopt},
                    Resources{"Empty", "", std::nullopt},
                    Resources{"NotANumber", "Xft.dpi: large\n", std::nullopt},
                    Resources{"Zero", "Xft.dpi: 0\n", std::nullopt},
                    Resources{"BeyondAnyScreen", "Xft.dpi: 9600\n", std::nullopt}),
    [](const testing::TestParamInfo<Resources>& info) { return std::string(info.param.Name); });

TEST(XftDpiInNothing, IsNothing) { EXPECT_EQ(ui::XftDpiIn(nullptr), std::nullopt); }

// Loads resources into the X server that DISPLAY names, as a desktop's session does.
bool Merge(const std::string& resources) {
    // printf turns the two characters \n into a newline, so callers write "\\n"; a single quote or
    // percent sign in the text would be misread. The status is that of xrdb, the last command of
    // the pipe.
    return std::system(("printf '" + resources + "' | xrdb -merge").c_str()) == 0;
}

std::unique_ptr<ui::SdlPlatform> OpenPlatform() {
    ui::Loaded<std::unique_ptr<ui::SdlPlatform>> opened = ui::SdlPlatform::Open();
    // ASSERT_TRUE needs a function returning void, so a failure is recorded here and the callers
    // stop at the null pointer.
    EXPECT_TRUE(opened) << opened.Error;
    return opened ? std::move(*opened.Value) : nullptr;
}

TEST(SdlPlatformResolution, IsXftDpiOfTheServer) {
    // Declared before the platform, so that it is destroyed after it and the server outlives its
    // client.
    VirtualDisplay display(640, 480);
    ASSERT_TRUE(Merge("Xft.dpi: 192\\n"));
    auto platform = OpenPlatform();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->PixelsPerInch(), 192);
}

TEST(SdlPlatformResolution, Is96WithoutXftDpi) {
    // Each test starts a server of its own, so the resource merged by another test is not present
    // here.
    VirtualDisplay display(640, 480);
    auto platform = OpenPlatform();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->PixelsPerInch(), 96);
}

TEST(SdlPlatformResolution, ChosenResolutionTakesThePlaceOfTheDesktops) {
    VirtualDisplay display(640, 480);
    ASSERT_TRUE(Merge("Xft.dpi: 192\\n"));
    auto platform = OpenPlatform();
    ASSERT_TRUE(platform);
    // The server says 192, so a reading of 144 can come only from this call.
    platform->SetPixelsPerInch(144);
    EXPECT_EQ(platform->PixelsPerInch(), 144);
}

}  // namespace
