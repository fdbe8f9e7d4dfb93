// The background decoded ahead, on a thread of its own, is what the loader would decode for the
// screen: taken where the screen needs the picture at full size, decoded anew, smaller, for a
// small screen, and the loader's own work for other pictures.
#include <gtest/gtest.h>

#include <vector>

#include "assets/Pictures.h"
#include "pictures/GraphicAhead.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace {

using ui::GraphicAhead;
using ui::Size;

std::span<const std::uint8_t> Scene() { return assets::Bytes(assets::Picture::SpaceScene); }

void ExpectSamePixels(const ui::TGraphic& got, const ui::TGraphic& expected) {
    const ui::PackedPixels& a = got.Pixels();
    const ui::PackedPixels& b = expected.Pixels();
    ASSERT_EQ(a.Width(), b.Width());
    ASSERT_EQ(a.Height(), b.Height());
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.At(x, y), b.At(x, y)) << x << ", " << y;
}

TEST(GraphicAhead, GivesWhatTheLoaderGivesForEveryScreen) {
    struct Case {
        Size screen;
        int decodedWidth;  // the picture is 1024 x 768
    };
    const Case cases[] = {{{1920, 1080}, 1024},
                          {{1024, 768}, 1024},
                          {{800, 600}, 896},
                          {{320, 240}, 384},
                          {ui::kFullSize, 1024}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.Width << " x " << c.screen.Height);
        GraphicAhead ahead(Scene());
        const auto loaded = ahead.Load(Scene(), c.screen);
        ASSERT_TRUE(loaded) << loaded.Error;
        EXPECT_EQ((*loaded.Value)->Pixels().Width(), c.decodedWidth);
        EXPECT_EQ((*loaded.Value)->Width(), 1024) << "the picture's own size";
        ExpectSamePixels(**loaded.Value, **ui::LoadGraphic(Scene(), c.screen).Value);
    }
}

// A reload builds the screens again: the picture is then decoded as without a picture ahead.
TEST(GraphicAhead, OtherPicturesAndLaterLoadsAreDecodedWhenAsked) {
    GraphicAhead ahead(Scene());
    const auto mask = ahead.Load(assets::Bytes(assets::Picture::OuterCornerTop), ui::kFullSize);
    ASSERT_TRUE(mask) << mask.Error;
    EXPECT_EQ((*mask.Value)->Pixels().Width(), 34);

    const auto first = ahead.Load(Scene(), {1920, 1080});
    ASSERT_TRUE(first) << first.Error;
    EXPECT_EQ((*first.Value)->Pixels().Width(), 1024);
    const auto again = ahead.Load(Scene(), {640, 480});
    ASSERT_TRUE(again) << again.Error;
    EXPECT_EQ((*again.Value)->Pixels().Width(), 640);
}

TEST(GraphicAhead, ADamagedPictureGivesTheLoadersError) {
    std::vector<std::uint8_t> half(Scene().begin(), Scene().end());
    half.resize(half.size() / 2);
    GraphicAhead ahead(half);
    const auto loaded = ahead.Load(half, {1920, 1080});
    EXPECT_FALSE(loaded);
    EXPECT_EQ(loaded.Error, ui::LoadGraphic(half, {1920, 1080}).Error);
    EXPECT_NE(loaded.Error, "");
}

}  // namespace
