// Reading bitmap files: row order, colour table, bit order, and damaged files.
#include <gtest/gtest.h>

#include <vector>

#include "assets/Pictures.h"
#include "pictures/Bmp.h"
#include "pictures/Picture.h"

namespace {

// Appends the low `size` bytes of value, lowest first, as BMP fields are stored: 0x102030 in 4
// bytes becomes 30 20 10 00.
void Put(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A bitmap file around `stored`, the rows as they lie in the file; height < 0 for top-down rows.
std::vector<std::uint8_t> BitmapFile(int width, int height, int bits,
                                     const std::vector<std::uint32_t>& colourTable,
                                     std::vector<std::uint8_t> stored) {
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    // The pixel data follows 14 bytes of file header, 40 of information header and 4 for each
    // colour: with two colours it starts at 62.
    const auto offset = static_cast<std::uint32_t>(54 + 4 * colourTable.size());
    Put(bytes, offset + static_cast<std::uint32_t>(stored.size()), 4);
    Put(bytes, 0, 4);
    Put(bytes, offset, 4);
    Put(bytes, 40, 4);
    Put(bytes, static_cast<std::uint32_t>(width), 4);
    // A negative height is stored in two's complement, so -2 becomes FE FF FF FF.
    Put(bytes, static_cast<std::uint32_t>(height), 4);
    Put(bytes, 1, 2);
    Put(bytes, static_cast<std::uint32_t>(bits), 2);
    // The remaining 24 bytes of the information header. Zero means no compression, and zero
    // colours used means the full table for the bit depth.
    for (int i = 0; i < 6; ++i) Put(bytes, 0, 4);
    for (std::uint32_t entry : colourTable) Put(bytes, entry, 4);
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    return bytes;
}

TEST(Bmp, TwentyFourBitRowsAreStoredBottomUpInBlueGreenRedOrder) {
    // Rows are padded to a multiple of four bytes: two pixels take 6 bytes, so 2 more follow.
    const auto bytes =
        BitmapFile(2, 2, 24, {},
                   {0xFF, 0, 0, 0, 0xFF, 0, /*pad*/ 0, 0,          // bottom: blue, green
                    0, 0, 0xFF, 0x30, 0x20, 0x10, /*pad*/ 0, 0});  // top: red, #102030
    const auto decoded = ui::DecodeBmp(bytes);
    // Stops the test here on failure, because Value is dereferenced next.
    ASSERT_TRUE(decoded) << decoded.Error;
    const ui::BmpPicture& bmp = *decoded.Value;
    EXPECT_EQ(bmp.BitsPerPixel, 24);
    EXPECT_EQ(bmp.Pixels.At(0, 0), 0xFF0000u);
    EXPECT_EQ(bmp.Pixels.At(1, 0), 0x102030u);
    EXPECT_EQ(bmp.Pixels.At(0, 1), 0x0000FFu);
    EXPECT_EQ(bmp.Pixels.At(1, 1), 0x00FF00u);
    // The transparent colour of a 24-bit picture is its bottom-left pixel.
    EXPECT_EQ((*ui::LoadGraphic(bytes).Value)->TransparentPixel(), 0x0000FFu);
}

TEST(Bmp, NegativeHeightStoresRowsTopDown) {
    // Each row is one pixel of 3 bytes and one byte of padding. Red is stored first and must come
    // out as the top row.
    const auto bytes = BitmapFile(1, -2, 24, {}, {0, 0, 0xFF, 0, 0xFF, 0, 0, 0});
    const auto decoded = ui::DecodeBmp(bytes);
    ASSERT_TRUE(decoded) << decoded.Error;
    const ui::BmpPicture& bmp = *decoded.Value;
    EXPECT_EQ(bmp.Pixels.At(0, 0), 0xFF0000u);
    EXPECT_EQ(bmp.Pixels.At(0, 1), 0x0000FFu);
}

TEST(Bmp, OneBitPixelsIndexTheColourTableFromTheHighBit) {
    // Colour table: index 0 red, index 1 blue. One row of 10 pixels: 1000 0001 01.
    const auto bytes = BitmapFile(10, 1, 1, {0xFF0000, 0x0000FF}, {0x81, 0x40, 0, 0});
    const auto decoded = ui::DecodeBmp(bytes);
    ASSERT_TRUE(decoded) << decoded.Error;
    const ui::BmpPicture& bmp = *decoded.Value;
    const std::vector<ui::Pixel> expected = {0x0000FF, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000,
                                             0xFF0000, 0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF};
    // 0x81 holds the first eight pixels and the top two bits of 0x40 the last two; the other bits
    // and the two zero bytes are padding.
    for (int x = 0; x < 10; ++x) EXPECT_EQ(bmp.Pixels.At(x, 0), expected[x]) << "column " << x;
    // A 1-bit picture leaves out white, whatever its colours.
    EXPECT_EQ((*ui::LoadGraphic(bytes).Value)->TransparentPixel(), 0xFFFFFFu);
}

TEST(Bmp, DamagedFilesGiveAnErrorAndNoPixels) {
    const auto good = assets::Bytes(assets::Picture::OuterCornerTop);
    // Returns a copy of the good file with one little-endian field overwritten, so each case below
    // differs from a readable bitmap in that field alone.
    auto with = [&](std::size_t at, std::uint32_t value, int size) {
        std::vector<std::uint8_t> bytes(good.begin(), good.end());
        for (int i = 0; i < size; ++i) {
            bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
        }
        return bytes;
    };
    struct Damage {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Offsets into the file: 10 is where the pixel data starts, 14 the information header's size,
    // 18 the width, 22 the height, 28 the bits per pixel and 30 the compression. The extreme
    // values aim at arithmetic: 0xFFFFFFF0 plus a data size can wrap in 32 bits, and 0x80000000 as
    // a signed height has no positive counterpart. An offset of 54 puts the pixels right behind
    // the headers, where the colour table should lie.
    const std::vector<Damage> damages = {
        {"cut in the pixel data", {good.begin(), good.begin() + 200}},
        {"cut in the header", {good.begin(), good.begin() + 30}},
        {"only the signature", {'B', 'M'}},
        {"8 bits per pixel", with(28, 8, 2)},
        {"run-length compressed", with(30, 1, 4)},
        {"pixel data beyond the end", with(10, 0xFFFFFFF0, 4)},
        {"huge width", with(18, 0x7FFFFFFF, 4)},
        {"zero width", with(18, 0, 4)},
        {"most negative height", with(22, 0x80000000, 4)},
        {"huge information header", with(14, 0xFFFFFFFF, 4)},
        {"no room for the colour table", with(10, 54, 4)},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        const auto bmp = ui::DecodeBmp(damage.bytes);
        EXPECT_FALSE(bmp);
        EXPECT_TRUE(bmp.Error.starts_with("BMP: ")) << bmp.Error;
        // The reason reaches the caller of the picture loader, which has no picture to draw.
        const auto graphic = ui::LoadGraphic(damage.bytes);
        EXPECT_FALSE(graphic);
        EXPECT_EQ(graphic.Error, bmp.Error);
    }
}

}  // namespace
