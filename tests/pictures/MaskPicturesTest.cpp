// The mask pictures carried in the program: their files and exactly which pixels are black.
#include <gtest/gtest.h>

#include <array>

#include "assets/Pictures.h"
#include "pictures/Picture.h"

namespace {

using assets::Picture;

constexpr ui::Pixel kBlack = 0x000000;
constexpr ui::Pixel kWhite = 0xFFFFFF;

// Row widths: the corner shape, the end cap's right-hand part, the small cap's white part.
constexpr std::array<int, 23> kCorner = {29, 21, 18, 16, 14, 12, 10, 8, 7, 6, 5, 4,
                                         3,  3,  2,  2,  1,  1,  1,  0, 0, 0, 0};
constexpr std::array<int, 41> kCapEnd = {18, 13, 11, 10, 8, 7, 6, 5, 4, 4,  3,  2,  2, 1,
                                         1,  1,  1,  1,  0, 0, 0, 0, 0, 1,  1,  1,  1, 1,
                                         2,  2,  3,  4,  4, 5, 6, 7, 8, 10, 11, 13, 18};
constexpr std::array<int, 17> kSmallCapWhite = {0, 1, 3, 4, 5, 5, 6, 6, 6, 6, 6, 5, 5, 4, 3, 1, 0};

bool CornerTop(int x, int y) { return x < kCorner[y]; }
bool CornerBottom(int x, int y) { return x < kCorner[22 - y]; }

struct MaskCase {
    Picture picture;
    const char* name;
    int width;
    int height;
    int bits;
    std::size_t fileSize;
    int blackCount;
    ui::Pixel bottomLeft;
    bool (*black)(int x, int y);
};

const MaskCase kMasks[] = {
    {Picture::OuterCornerTop, "outer corner top", 34, 23, 1, 246, 163, kWhite, CornerTop},
    {Picture::InnerCornerTop, "inner corner top", 34, 23, 1, 246, 619, kBlack,
     [](int x, int y) { return !CornerTop(x, y); }},
    {Picture::OuterCornerBottom, "outer corner bottom", 34, 23, 1, 246, 163, kBlack, CornerBottom},
    {Picture::InnerCornerBottom, "inner corner bottom", 34, 23, 1, 246, 619, kWhite,
     [](int x, int y) { return !CornerBottom(x, y); }},
    {Picture::EndCap, "end cap", 41, 41, 24, 5138, 278, kWhite,
     [](int x, int y) { return x == 15 || x == 16 || x >= 41 - kCapEnd[y]; }},
    {Picture::SmallLeftCap, "small left cap", 14, 17, 1, 130, 172, kBlack,
     [](int x, int y) { return x < 14 - kSmallCapWhite[y]; }},
};

std::uint32_t Field(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

TEST(MaskPictures, FileHeadersAreUncompressedBottomUpBitmaps) {
    for (const MaskCase& mask : kMasks) {
        SCOPED_TRACE(mask.name);
        const auto bytes = assets::Bytes(mask.picture);
        ASSERT_EQ(bytes.size(), mask.fileSize);
        const std::uint32_t tableSize = mask.bits == 1 ? 8 : 0;
        EXPECT_EQ(bytes[0], 'B');
        EXPECT_EQ(bytes[1], 'M');
        EXPECT_EQ(Field(bytes, 2, 4), mask.fileSize);
        EXPECT_EQ(Field(bytes, 10, 4), 14 + 40 + tableSize);  // pixel data offset
        EXPECT_EQ(Field(bytes, 14, 4), 40u);                  // information header size
        EXPECT_EQ(Field(bytes, 18, 4), static_cast<std::uint32_t>(mask.width));
        // A positive height: the rows are stored bottom-up.
        EXPECT_EQ(Field(bytes, 22, 4), static_cast<std::uint32_t>(mask.height));
        EXPECT_EQ(Field(bytes, 26, 2), 1u);  // planes
        EXPECT_EQ(Field(bytes, 28, 2), static_cast<std::uint32_t>(mask.bits));
        EXPECT_EQ(Field(bytes, 30, 4), 0u);  // no compression
        EXPECT_EQ(Field(bytes, 38, 4), 0u);  // resolution
        EXPECT_EQ(Field(bytes, 42, 4), 0u);
        if (mask.bits == 1) {
            EXPECT_EQ(Field(bytes, 54, 4), 0x000000u);  // index 0 black
            EXPECT_EQ(Field(bytes, 58, 4), 0xFFFFFFu);  // index 1 white
        }
        const std::size_t stride = (mask.width * mask.bits + 31) / 32 * 4;
        EXPECT_EQ(bytes.size(), 14 + 40 + tableSize + stride * mask.height);
    }
}

TEST(MaskPictures, BlackPixelsAreExactlyTheShapeAndWhiteIsLeftOut) {
    for (const MaskCase& mask : kMasks) {
        SCOPED_TRACE(mask.name);
        const auto loaded = ui::LoadGraphic(assets::Bytes(mask.picture));
        ASSERT_TRUE(loaded) << loaded.Error;
        const ui::TGraphic& graphic = **loaded.Value;
        ASSERT_EQ(graphic.Width(), mask.width);
        ASSERT_EQ(graphic.Height(), mask.height);
        const ui::Bitmap& pixels = graphic.Pixels();
        int black = 0;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                const ui::Pixel expected = mask.black(x, y) ? kBlack : kWhite;
                ASSERT_EQ(pixels.At(x, y), expected) << "at " << x << "," << y;
                black += pixels.At(x, y) == kBlack;
            }
        }
        EXPECT_EQ(black, mask.blackCount);
        EXPECT_EQ(pixels.At(0, mask.height - 1), mask.bottomLeft);
        EXPECT_EQ(graphic.TransparentPixel(), kWhite);
    }
}

}  // namespace
