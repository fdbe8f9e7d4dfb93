/*
 * Prepares the frames, layers and pixman images for the trial, and measures how far two results
 * are apart. Pixman images borrow a bitmap's pixels, while KeyToAlpha turns a colour key into the
 * alpha that pixman understands.
 */
#include "bench/pixman/PixmanSubject.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "assets/Pictures.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace bench {

// Pixman draws straight into the bitmap's memory, so the bitmap must outlive the image. The stride
// is in bytes and assumes unpadded rows.
PixmanImage ImageOver(ui::Bitmap& bitmap, bool withAlpha) {
    return PixmanImage(pixman_image_create_bits(
        withAlpha ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8, bitmap.Width(), bitmap.Height(),
        bitmap.Row(0), static_cast<int>(bitmap.Width() * sizeof(ui::Pixel))));
}

PixmanImage SolidMask(std::uint8_t alpha) {
    // Widens 8 bits to 16 exactly: 255 becomes 65535, and 200 becomes 51400.
    const auto channel = static_cast<std::uint16_t>(alpha * 257);
    const pixman_color_t colour{channel, channel, channel, channel};
    return PixmanImage(pixman_image_create_solid_fill(&colour));
}

ui::Bitmap BarsLayer(int width, int height) {
    ui::Bitmap layer(width, height, 0);
    constexpr int kPanel = 64;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // The first 16 of every 64 columns and rows stay black. Red is 0 only where x is a
            // multiple of 256, which is in a gap, so no panel pixel equals the key.
            const bool gap = x % kPanel < kPanel / 4 || y % kPanel < kPanel / 4;
            if (!gap) layer.At(x, y) = ui::RgbPixel((x * 7) & 0xFF, (y * 5) & 0xFF, (x + y) & 0xFF);
        }
    return layer;
}

ui::Bitmap PictureFrame(int width, int height) {
    const ui::PackedPixels scene = std::move(
        ui::DecodeJpeg(assets::Bytes(assets::Picture::SpaceScene), ui::kFullSize).Value->Pixels);
    ui::Bitmap frame(width, height);
    // Fills the whole frame without keeping the picture's proportions.
    ui::DrawStretched(frame, frame.Bounds(), {0, 0, width, height}, scene);
    return frame;
}

void KeyToAlpha(const ui::Bitmap& layer, ui::Pixel key, ui::Bitmap& out) {
    for (int y = 0; y < layer.Height(); ++y) {
        const ui::Pixel* in = layer.Row(y);
        ui::Pixel* to = out.Row(y);
        // The whole pixel is compared, top byte included; `out` must be at least as large as the
        // layer.
        for (int x = 0; x < layer.Width(); ++x) to[x] = in[x] == key ? 0 : in[x] | 0xFF000000u;
    }
}

PixelDifference Differ(const ui::Bitmap& a, const ui::Bitmap& b) {
    PixelDifference d;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x) {
            // Counted before the colour test, so pixels of equal colour still count here.
            if ((a.At(x, y) ^ b.At(x, y)) >> 24) ++d.TopBytes;
            const ui::Pixel p = a.At(x, y) & 0xFFFFFF, q = b.At(x, y) & 0xFFFFFF;
            if (p == q) continue;
            ++d.Pixels;
            // For 0x102030 against 0x102233 the channels differ by 3, 2 and 0, so the largest is
            // 3.
            for (int shift : {0, 8, 16})
                d.LargestChannel =
                    std::max(d.LargestChannel, std::abs(static_cast<int>(p >> shift & 0xFF) -
                                                        static_cast<int>(q >> shift & 0xFF)));
        }
    return d;
}

}  // namespace bench
