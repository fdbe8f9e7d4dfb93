// A picture that cannot be loaded is told of once on stderr, with its name and the reason, and
// the caller goes on without it, as the screens do with their pictures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/Pictures.h"
#include "base/Loaded.h"
#include "base/Report.h"
#include "pictures/Picture.h"

namespace {

using Graphic = std::shared_ptr<const ui::TGraphic>;

// The copy can be cut short while the embedded bytes stay as they are.
std::vector<std::uint8_t> CopyOf(assets::Picture picture) {
    const auto bytes = assets::Bytes(picture);
    return {bytes.begin(), bytes.end()};
}

TEST(PictureReport, ADamagedPictureIsReportedOnceWithItsNameAndLeftOut) {
    struct Case {
        const char* name;
        assets::Picture picture;
        // How much of the file's start is left. For the end cap, 60 of 5138 bytes keep the 54
        // bytes of headers whole and six bytes of pixel data, so loading fails on the pixels and
        // not on a header.
        std::size_t keptBytes;
        const char* reason;
    };
    const Case cases[] = {
        {"space_scene.jpg", assets::Picture::SpaceScene, 20000, "JPEG: "},
        {"end_cap.bmp", assets::Picture::EndCap, 60, "BMP: the pixel data runs past the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::uint8_t> cut = CopyOf(c.picture);
        cut.resize(c.keptBytes);

        testing::internal::CaptureStderr();
        const Graphic shown = ui::ValueOrReport(ui::LoadGraphic(cut), c.name, Graphic());
        const std::string said = testing::internal::GetCapturedStderr();

        EXPECT_EQ(shown, nullptr);
        // The reason is matched as a prefix, so the rest of the JPEG message may be worded in any
        // way.
        const std::string start = std::string(ui::ProgramName()) + ": " + c.name + ": " + c.reason;
        EXPECT_TRUE(said.starts_with(start)) << said;
        EXPECT_TRUE(said.ends_with("\n")) << said;
        // The first newline must also be the last character. An empty text would pass this line,
        // with npos on both sides, but the two checks above rule it out.
        EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
    }
}

TEST(PictureReport, AWholePictureIsShownAndNothingIsSaid) {
    testing::internal::CaptureStderr();
    const Graphic shown = ui::ValueOrReport(ui::LoadGraphic(assets::Bytes(assets::Picture::EndCap)),
                                            "end_cap.bmp", Graphic());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Width(), 41);
}

}  // namespace
