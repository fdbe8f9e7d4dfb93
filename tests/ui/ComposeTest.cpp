// A translucent window over what lies beneath: every channel value blended exactly, key-coloured
// pixels left out wherever they stand in a row, and a lone pixel among them composed wherever it
// stands in the composer's blocks of sixteen.
#include <gtest/gtest.h>

#include "gfx/Compose.h"

namespace {

using ui::Bitmap;
using ui::Pixel;

constexpr int kSide = 256 + 5;  // rows that do not end on a block of pixels

Bitmap Pattern(int seed) {
    Bitmap bitmap(kSide, kSide);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            bitmap.At(x, y) =
                ui::RgbPixel((x + seed) & 0xFF, (y * 7 + seed) & 0xFF, (x ^ y) & 0xFF);
    return bitmap;
}

TEST(ComposeLayer, BlendsEveryChannelValueAndLeavesOutTheKey) {
    const Bitmap beneath = Pattern(91);
    Bitmap layer = Pattern(0);
    const Pixel key = 0;
    // Key pixels alone, in short runs and in long ones.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            if (x % 37 == 0 || (y % 3 == 0 && x > 40 && x < 140)) layer.At(x, y) = key;

    for (std::uint8_t alpha : {0, 1, 55, 127, 200, 254, 255}) {
        for (bool keyed : {false, true}) {
            Bitmap frame = beneath;
            const ui::LayerStyle style{.Keyed = keyed, .Key = key, .Blended = true, .Alpha = alpha};
            ui::ComposeLayer(frame, {1, 2, kSide - 1, kSide - 2}, layer, {0, 0}, style);
            for (int y = 0; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    const bool inArea = x >= 1 && y >= 2;
                    const Pixel own = layer.At(x, y);
                    Pixel expected = beneath.At(x, y);
                    if (inArea && !(keyed && own == key))
                        expected = ui::BlendPixel(own, expected, alpha);
                    ASSERT_EQ(frame.At(x, y), expected)
                        << "alpha " << int(alpha) << (keyed ? " keyed" : "") << " at " << x << ","
                        << y;
                }
        }
    }
}

// A keyed window passes over blocks of sixteen key pixels. One pixel of another colour, at each
// place of the first and of the last block, must still be composed: a row of fifteen key pixels
// and then one of the window's own is no block to pass over.
TEST(ComposeLayer, ALonePixelAmongKeyPixelsIsComposedAtEveryPlaceOfItsBlock) {
    constexpr int kBlock = 16;
    constexpr int kBlocks = 3;
    const Pixel key = 0x000001;
    const Pixel own = 0xFF8040;
    const Pixel beneath = 0x204060;
    const ui::LayerStyle style{.Keyed = true, .Key = key, .Blended = true, .Alpha = 200};
    for (int block : {0, kBlocks - 1})
        for (int at = 0; at < kBlock; ++at) {
            const int odd = block * kBlock + at;
            Bitmap layer(kBlocks * kBlock, 1, key);
            layer.At(odd, 0) = own;
            Bitmap frame(layer.Width(), 1, beneath);
            ui::ComposeLayer(frame, frame.Bounds(), layer, {0, 0}, style);
            for (int x = 0; x < frame.Width(); ++x) {
                const Pixel expected = x == odd ? ui::BlendPixel(own, beneath, 200) : beneath;
                ASSERT_EQ(frame.At(x, 0), expected)
                    << "the odd pixel at " << at << " of block " << block << ", looking at " << x;
            }
        }
}

}  // namespace
