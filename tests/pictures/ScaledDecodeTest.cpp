// The background decoded for a smaller screen: libjpeg's smallest scale that still gives enough
// pixels, and a picture that, stretched, looks as the full-size one stretched the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "assets/Pictures.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace {

using ui::Bitmap;
using ui::Rect;
using ui::Size;

std::span<const std::uint8_t> Scene() { return assets::Bytes(assets::Picture::SpaceScene); }

TEST(ScaledDecode, TakesTheSmallestScaleThatGivesEnoughPixels) {
    struct Case {
        Size atLeast;
        Size decoded;  // the picture is 1024 x 768; libjpeg's scales are eighths of it
    };
    const Case cases[] = {
        {{640, 480}, {640, 480}},    {{641, 480}, {768, 576}},  {{800, 600}, {896, 672}},
        {{897, 100}, {1024, 768}},   {{100, 673}, {1024, 768}}, {{1024, 768}, {1024, 768}},
        {{1920, 1080}, {1024, 768}}, {{300, 400}, {640, 480}},  {{1, 1}, {128, 96}},
        {{0, 0}, {128, 96}},         {{-5, -5}, {128, 96}},     {ui::kFullSize, {1024, 768}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atLeast.Width << " x " << c.atLeast.Height);
        const auto decoded = ui::DecodeJpeg(Scene(), c.atLeast);
        ASSERT_TRUE(decoded) << decoded.Error;
        EXPECT_EQ(decoded.Value->Pixels.Width(), c.decoded.Width);
        EXPECT_EQ(decoded.Value->Pixels.Height(), c.decoded.Height);
        EXPECT_EQ(decoded.Value->FullSize, (Size{1024, 768}));
    }
}

// Channel differences between two pictures of one size: their mean over all channels, and the
// largest difference of the mean of a 16 x 16 block, which shows a shift or a change of colour
// that single pixels hide.
struct Difference {
    double MeanPerChannel = 0;
    double LargestBlockMean = 0;
};

int Channel(ui::Pixel p, int shift) { return static_cast<int>(p >> shift & 0xFF); }

double BlockDifference(const Bitmap& a, const Bitmap& b, int left, int top, int side, int shift) {
    long difference = 0;
    for (int y = top; y < top + side; ++y)
        for (int x = left; x < left + side; ++x)
            difference += Channel(a.At(x, y), shift) - Channel(b.At(x, y), shift);
    return std::abs(static_cast<double>(difference)) / (side * side);
}

Difference Compare(const Bitmap& a, const Bitmap& b) {
    constexpr int kBlock = 16;
    Difference d;
    long long sum = 0;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            for (int shift : {0, 8, 16})
                sum += std::abs(Channel(a.At(x, y), shift) - Channel(b.At(x, y), shift));
    d.MeanPerChannel = static_cast<double>(sum) / (3.0 * a.Width() * a.Height());
    for (int top = 0; top + kBlock <= a.Height(); top += kBlock)
        for (int left = 0; left + kBlock <= a.Width(); left += kBlock)
            for (int shift : {0, 8, 16})
                d.LargestBlockMean =
                    std::max(d.LargestBlockMean, BlockDifference(a, b, left, top, kBlock, shift));
    return d;
}

Bitmap Stretched(const ui::PackedPixels& picture, Size size, int shiftRight = 0) {
    Bitmap out(size.Width, size.Height);
    const Rect whole{0, 0, size.Width, size.Height};
    ui::DrawStretched(out, whole, whole.Offset(shiftRight, 0), picture);
    return out;
}

// Where pixels of the full-size picture fall out when it is shrunk, the scaled decoding averages
// them: stars and edges differ by more than a step, the rest by a step or two. Measured here:
// 1.3 to 2.4 per channel on average, at most 6.4 for a block; the same picture two pixels to the
// right is 4.4 to 6.9 and 19 to 22 apart, and fails both bounds.
constexpr double kMostMeanPerChannel = 3.0;
constexpr double kMostBlockMean = 8.0;

TEST(ScaledDecode, StretchedLooksAsTheFullSizePictureStretched) {
    const ui::PackedPixels full = std::move(ui::DecodeJpeg(Scene(), ui::kFullSize).Value->Pixels);
    for (Size size : {Size{800, 600}, Size{640, 480}, Size{320, 240}}) {
        SCOPED_TRACE(testing::Message() << size.Width << " x " << size.Height);
        const auto scaled = ui::DecodeJpeg(Scene(), size);
        ASSERT_TRUE(scaled) << scaled.Error;
        EXPECT_LT(scaled.Value->Pixels.Width(), full.Width()) << "decoded at full size";

        const Bitmap expected = Stretched(full, size);
        const Difference shown = Compare(Stretched(scaled.Value->Pixels, size), expected);
        EXPECT_LE(shown.MeanPerChannel, kMostMeanPerChannel);
        EXPECT_LE(shown.LargestBlockMean, kMostBlockMean);

        const Difference moved = Compare(Stretched(full, size, 2), expected);
        EXPECT_GT(moved.MeanPerChannel, kMostMeanPerChannel) << "the tolerance hides a shift";
        EXPECT_GT(moved.LargestBlockMean, kMostBlockMean) << "the tolerance hides a shift";
    }
}

TEST(ScaledDecode, AtFullScaleGivesTheDefaultDecodingsPixels) {
    const Bitmap full = *ui::DecodeJpeg(Scene()).Value;
    const auto atFullScale = ui::DecodeJpeg(Scene(), {1000, 750});
    ASSERT_TRUE(atFullScale) << atFullScale.Error;
    const Bitmap pixels = atFullScale.Value->Pixels.Unpacked();
    ASSERT_EQ(pixels.Width(), full.Width());
    for (int y = 0; y < full.Height(); ++y)
        ASSERT_TRUE(std::equal(full.Row(y), full.Row(y) + full.Width(), pixels.Row(y))) << y;
}

// The graphic keeps its own size for the proportional fit, and gives its pixels again, decoded
// larger, when it is to be drawn larger than they are.
TEST(ScaledDecode, AGraphicDecodedSmallIsDecodedAgainForALargerDrawing) {
    const auto loaded = ui::LoadGraphic(Scene(), {640, 480});
    ASSERT_TRUE(loaded) << loaded.Error;
    const ui::TGraphic& small = **loaded.Value;
    EXPECT_EQ(small.Width(), 1024);
    EXPECT_EQ(small.Height(), 768);
    EXPECT_EQ(small.Pixels().Width(), 640);
    EXPECT_TRUE(small.Covers({640, 480}));
    EXPECT_FALSE(small.Covers({641, 480}));
    EXPECT_FALSE(small.Covers({1439, 1080}));

    const auto larger = small.DecodedFor({1439, 1080});
    ASSERT_TRUE(larger) << larger.Error;
    EXPECT_EQ((*larger.Value)->Pixels().Width(), 1024);
    EXPECT_TRUE((*larger.Value)->Covers({3000, 3000})) << "all of its own pixels are there";
}

}  // namespace
