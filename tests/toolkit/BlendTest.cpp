// One blend for translucent windows and for the edges of glyphs: every alpha, rounded to the
// nearest step, and the composer and the text drawing agree with it pixel for pixel.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "gfx/Blend.h"
#include "gfx/Compose.h"
#include "text/Text.h"

namespace {

using ui::Bitmap;
using ui::Pixel;

// Ink and what lies beneath it, as pixels: each channel pair apart in a different way.
const std::pair<Pixel, Pixel> kColourPairs[] = {
    {0xFFFFFF, 0x000000}, {0x000000, 0xFFFFFF}, {0xFF8040, 0x204060},
    {0x123456, 0xFEDCBA}, {0x01FE7F, 0xFE0180}, {0xC0C0C0, 0xC1BFC0},
};

// The exact value, rounded half up: what every channel of a blended pixel must be.
std::uint32_t Rounded(std::uint32_t own, std::uint32_t beneath, std::uint32_t alpha) {
    return (own * alpha + beneath * (255 - alpha) + 127) / 255;
}

TEST(Blend, EveryChannelPairAtEveryAlphaIsRoundedToTheNearestStep) {
    for (std::uint32_t alpha = 0; alpha < 256; ++alpha)
        for (std::uint32_t own = 0; own < 256; ++own)
            for (std::uint32_t beneath = 0; beneath < 256; ++beneath)
                ASSERT_EQ(ui::Blend(own, beneath, alpha), Rounded(own, beneath, alpha))
                    << own << " over " << beneath << " at " << alpha;
}

// A translucent window of one colour over another, at every alpha: rows long enough for the
// vectorised runs and a few pixels more, left out where keyed.
TEST(Blend, TheComposerBlendsEveryPixelAsBlendPixelDoes) {
    constexpr int kLength = 16 * 3 + 5;
    for (auto [own, beneath] : kColourPairs) {
        Bitmap layer(kLength, 1, own);
        layer.At(7, 0) = 0x000001;  // the key
        for (int alpha = 0; alpha < 256; ++alpha)
            for (bool keyed : {false, true}) {
                Bitmap frame(kLength, 1, beneath);
                const ui::LayerStyle style{.Keyed = keyed,
                                           .Key = 0x000001,
                                           .Blended = true,
                                           .Alpha = static_cast<std::uint8_t>(alpha)};
                ui::ComposeLayer(frame, frame.Bounds(), layer, {0, 0}, style);
                for (int x = 0; x < kLength; ++x) {
                    const Pixel expected =
                        keyed && x == 7 ? beneath : ui::BlendPixel(layer.At(x, 0), beneath, alpha);
                    ASSERT_EQ(frame.At(x, 0), expected) << std::hex << own << " over " << beneath
                                                        << std::dec << " at " << alpha << ", " << x;
                }
            }
    }
}

// A caption drawn large, so that its edges hold many coverage values.
Bitmap DrawnCaption(Pixel ink, Pixel paper) {
    Bitmap target(320, 80, paper);
    const ui::TColor color = ui::PixelOf(ink);  // the swap of red and blue is its own inverse
    ui::DrawCaption(target, target.Bounds(), target.Bounds(),
                    {.Name = "Tahoma", .Height = -48, .Color = color}, "AWgs@8O",
                    ui::TAlignment::taLeftJustify, ui::TVerticalAlignment::taAlignTop,
                    ui::TBiDiMode::bdLeftToRight);
    return target;
}

// A glyph's edge pixel is its ink blended over the paper at the glyph's coverage there. White on
// black shows the coverage itself, read from green.
TEST(Blend, GlyphEdgesBlendTheInkAsTheComposerDoes) {
    const Bitmap coverage = DrawnCaption(0xFFFFFF, 0x000000);
    std::set<int> partial;
    for (int y = 0; y < coverage.Height(); ++y)
        for (int x = 0; x < coverage.Width(); ++x)
            if (int alpha = ui::GreenOf(coverage.At(x, y)); alpha != 0 && alpha != 255)
                partial.insert(alpha);
    ASSERT_GT(partial.size(), 100u) << "too few edge pixels to show the blend";

    for (auto [ink, paper] : kColourPairs) {
        const Bitmap drawn = DrawnCaption(ink, paper);
        for (int y = 0; y < drawn.Height(); ++y)
            for (int x = 0; x < drawn.Width(); ++x) {
                const std::uint32_t alpha = ui::GreenOf(coverage.At(x, y));
                ASSERT_EQ(drawn.At(x, y), ui::BlendPixel(ink, paper, alpha))
                    << std::hex << ink << " on " << paper << std::dec << " at " << x << "," << y
                    << ", coverage " << alpha;
            }
    }
}

}  // namespace
