// The mask pictures carried in the program: their files, and black pixels that make the shapes
// described for the corners and the caps: where each shape starts and ends, that each row is one
// run from an edge, how the runs grow or shrink, the symmetries, and how the variants relate.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "assets/Pictures.h"
#include "pictures/Picture.h"

namespace {

using assets::Picture;

constexpr ui::Pixel kBlack = 0x000000;
constexpr ui::Pixel kWhite = 0xFFFFFF;

struct MaskCase {
    Picture picture;
    const char* name;
    int width;
    int height;
    int bits;
    std::size_t fileSize;
    int blackCount;
    ui::Pixel bottomLeft;
};

// Sizes, counts and the bottom-left pixel as the pictures are described; which pixels make the
// shapes is checked further down against the shapes' geometry, not against a copy of a table.
const MaskCase kMasks[] = {
    {Picture::OuterCornerTop, "outer corner top", 34, 23, 1, 246, 163, kWhite},
    {Picture::InnerCornerTop, "inner corner top", 34, 23, 1, 246, 619, kBlack},
    {Picture::OuterCornerBottom, "outer corner bottom", 34, 23, 1, 246, 163, kBlack},
    {Picture::InnerCornerBottom, "inner corner bottom", 34, 23, 1, 246, 619, kWhite},
    {Picture::EndCap, "end cap", 41, 41, 24, 5138, 278, kWhite},
    {Picture::SmallLeftCap, "small left cap", 14, 17, 1, 130, 172, kBlack},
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

// A loaded mask as rows of booleans, true where the pixel is black. Every pixel must be black or
// white, and white is left out when drawn.
using Mask = std::vector<std::vector<bool>>;

Mask Load(Picture picture) {
    const auto loaded = ui::LoadGraphic(assets::Bytes(picture));
    EXPECT_TRUE(loaded) << loaded.Error;
    if (!loaded) return {};
    const ui::TGraphic& graphic = **loaded.Value;
    EXPECT_EQ(graphic.TransparentPixel(), kWhite);
    const ui::PackedPixels& pixels = graphic.Pixels();
    Mask mask(graphic.Height(), std::vector<bool>(graphic.Width()));
    for (int y = 0; y < graphic.Height(); ++y) {
        for (int x = 0; x < graphic.Width(); ++x) {
            const ui::Pixel pixel = pixels.At(x, y);
            EXPECT_TRUE(pixel == kBlack || pixel == kWhite) << "at " << x << "," << y;
            mask[y][x] = pixel == kBlack;
        }
    }
    return mask;
}

int BlackCount(const Mask& mask) {
    int count = 0;
    for (const auto& row : mask)
        count += static_cast<int>(std::count(row.begin(), row.end(), true));
    return count;
}

// How many pixels of `row` from its left end (or its right end) are black in one run, when the
// rest of the row is white; nothing when the row is not one such run.
std::optional<int> RunFromLeft(const std::vector<bool>& row) {
    const auto run = std::find(row.begin(), row.end(), false) - row.begin();
    if (std::find(row.begin() + run, row.end(), true) != row.end()) return std::nullopt;
    return static_cast<int>(run);
}

std::optional<int> RunFromRight(std::vector<bool> row) {
    std::reverse(row.begin(), row.end());
    return RunFromLeft(row);
}

Mask UpsideDown(Mask mask) {
    std::ranges::reverse(mask);
    return mask;
}

Mask Inverted(Mask mask) {
    for (auto& row : mask) row.flip();
    return mask;
}

TEST(MaskPictures, SizesCountsAndTheBottomLeftPixelAreAsDescribed) {
    for (const MaskCase& c : kMasks) {
        SCOPED_TRACE(c.name);
        const Mask mask = Load(c.picture);
        ASSERT_EQ(static_cast<int>(mask.size()), c.height);
        ASSERT_EQ(static_cast<int>(mask.front().size()), c.width);
        EXPECT_EQ(BlackCount(mask), c.blackCount);
        EXPECT_EQ(static_cast<bool>(mask[c.height - 1][0]), c.bottomLeft == kBlack);
    }
}

// The corner fills the box's top-left corner up to a curve from the top edge 29 columns in down
// to the left edge 19 rows down: each row is one run from the left edge, no longer than the row
// above it, and the curve never turns back.
TEST(MaskPictures, TheTopCornerIsACurveFromTheTopEdgeToTheLeftEdge) {
    const Mask corner = Load(Picture::OuterCornerTop);
    ASSERT_EQ(corner.size(), 23u);
    std::vector<int> runs;
    for (const auto& row : corner) {
        const std::optional<int> run = RunFromLeft(row);
        ASSERT_TRUE(run) << "row " << runs.size() << " is not one run from the left edge";
        runs.push_back(*run);
    }
    EXPECT_EQ(runs.front(), 29) << "where the curve meets the top edge";
    EXPECT_TRUE(std::ranges::is_sorted(runs, std::greater<>())) << "the curve turns back";
    const auto rowsTouched = std::ranges::find(runs, 0) - runs.begin();
    EXPECT_EQ(rowsTouched, 19) << "where the curve meets the left edge";
    // Rounded, not cut straight: the first step down from the top edge is the longest.
    EXPECT_EQ(runs[0] - runs[1], 8);
    for (std::size_t y = 2; y < runs.size(); ++y) EXPECT_LT(runs[y - 1] - runs[y], 8) << y;
}

TEST(MaskPictures, TheCornersAreOneShapeTurnedAndInverted) {
    const Mask top = Load(Picture::OuterCornerTop);
    EXPECT_EQ(Load(Picture::OuterCornerBottom), UpsideDown(top));
    EXPECT_EQ(Load(Picture::InnerCornerTop), Inverted(top));
    EXPECT_EQ(Load(Picture::InnerCornerBottom), Inverted(UpsideDown(top)));
}

// The end cap: a two-column stripe at columns 15 and 16 of every row, nothing to its left, and a
// white half disc between the stripe and a black right-hand part; mirrored about its middle row.
TEST(MaskPictures, TheEndCapIsAStripeAndAHalfDiscCutFromTheRight) {
    const Mask cap = Load(Picture::EndCap);
    ASSERT_EQ(cap.size(), 41u);
    EXPECT_EQ(cap, UpsideDown(cap)) << "not mirrored about the middle row";
    std::vector<int> rightParts;
    for (std::size_t y = 0; y < cap.size(); ++y) {
        const auto& row = cap[y];
        for (int x = 0; x < 15; ++x)
            EXPECT_FALSE(row[x]) << "left of the stripe at " << x << "," << y;
        EXPECT_TRUE(row[15] && row[16]) << "the stripe in row " << y;
        const std::optional<int> right =
            RunFromRight(std::vector<bool>(row.begin() + 17, row.end()));
        ASSERT_TRUE(right) << "row " << y << ": the right-hand part is not one run from the edge";
        rightParts.push_back(*right);
    }
    // The half disc is widest in the middle, where it reaches the right edge, and narrows
    // towards the top and bottom edges, where the right-hand part is widest.
    EXPECT_EQ(rightParts[20], 0);
    EXPECT_EQ(rightParts[0], 18);
    for (std::size_t y = 1; y <= 20; ++y)
        EXPECT_LE(rightParts[y], rightParts[y - 1]) << "the disc narrows going down at row " << y;
    // Round, not pointed: the middle rows all reach the edge, and the disc's flat side is the
    // stripe, so next to it every row is white.
    for (std::size_t y = 18; y <= 22; ++y) EXPECT_EQ(rightParts[y], 0) << "row " << y;
    for (std::size_t y = 0; y < cap.size(); ++y)
        EXPECT_FALSE(cap[y][17]) << "beside the stripe, row " << y;
}

// The small left cap: black but for a white part at the right edge that bulges out from a point
// at the top and bottom edges to six columns in the middle rows; mirrored about its middle row.
TEST(MaskPictures, TheSmallLeftCapIsBlackButForARoundedBiteAtTheRight) {
    const Mask cap = Load(Picture::SmallLeftCap);
    ASSERT_EQ(cap.size(), 17u);
    EXPECT_EQ(cap, UpsideDown(cap)) << "not mirrored about the middle row";
    std::vector<int> whiteParts;
    for (const auto& row : cap) {
        std::vector<bool> white = row;
        white.flip();
        const std::optional<int> whiteRun = RunFromRight(white);
        ASSERT_TRUE(whiteRun) << "row " << whiteParts.size() << ": the white part is not one run";
        whiteParts.push_back(*whiteRun);
    }
    EXPECT_EQ(whiteParts.front(), 0);
    EXPECT_EQ(whiteParts[8], 6);
    EXPECT_EQ(*std::ranges::max_element(whiteParts), 6);
    for (std::size_t y = 1; y <= 8; ++y)
        EXPECT_GE(whiteParts[y], whiteParts[y - 1]) << "the bite shrinks going down at row " << y;
    for (const auto& row : cap) EXPECT_TRUE(row[0] && row[7]) << "the left part is solid";
}

}  // namespace
