/*
 * Turns picture bytes into a shared, read-only graphic, and copies such a graphic unscaled onto a
 * bitmap. LoadGraphic picks the decoder by looking at the data and passes a decoder's error text
 * on. A graphic made from a JPEG keeps a view of its bytes; DecodedFor sends them through
 * LoadGraphic again and returns a new graphic, leaving the old one as it was.
 */
#include "pictures/Picture.h"

#include <algorithm>
#include <utility>

#include "pictures/Bmp.h"
#include "pictures/Jpeg.h"

namespace ui {
namespace {

constexpr Pixel kWhite = 0x00FFFFFF;

// A picture without rows has no corner to read and gives white.
Pixel BottomLeft(const PackedPixels& pixels) {
    return pixels.Height() > 0 ? pixels.At(0, pixels.Height() - 1) : kWhite;
}

Loaded<std::shared_ptr<const TGraphic>> FromBmp(std::span<const std::uint8_t> bytes) {
    Loaded<BmpPicture> bmp = DecodeBmp(bytes);
    if (!bmp) return {.Error = bmp.Error};
    PackedPixels pixels(bmp.Value->Pixels);
    const Pixel leftOut = bmp.Value->BitsPerPixel == 1 ? kWhite : BottomLeft(pixels);
    return {std::make_shared<const TGraphic>(std::move(pixels), leftOut)};
}

Loaded<std::shared_ptr<const TGraphic>> FromJpeg(std::span<const std::uint8_t> bytes,
                                                 Size largestDrawn) {
    Loaded<JpegPicture> jpeg = DecodeJpeg(bytes, largestDrawn);
    if (!jpeg) return {.Error = jpeg.Error};
    // Must be read before the pixels are moved away below.
    const Pixel leftOut = BottomLeft(jpeg.Value->Pixels);
    return {std::make_shared<const TGraphic>(std::move(jpeg.Value->Pixels), leftOut,
                                             jpeg.Value->FullSize, bytes)};
}

}  // namespace

Loaded<std::shared_ptr<const TGraphic>> LoadGraphic(std::span<const std::uint8_t> bytes,
                                                    Size largestDrawn) {
    if (LooksLikeBmp(bytes)) return FromBmp(bytes);
    if (LooksLikeJpeg(bytes)) return FromJpeg(bytes, largestDrawn);
    return {.Error = "neither a BMP nor a JPEG picture"};
}

// The picture's own size caps the demand. Decoded at 1000 x 750 from 4000 x 3000, it covers 800 x
// 600, but not 1200 x 700, since the width falls short.
bool TGraphic::Covers(Size drawn) const {
    return pixels_.Width() >= std::min(drawn.Width, Width()) &&
           pixels_.Height() >= std::min(drawn.Height, Height());
}

Loaded<std::shared_ptr<const TGraphic>> TGraphic::DecodedFor(Size drawn) const {
    return LoadGraphic(encoded_, drawn);
}

void DrawGraphic(Bitmap& target, const Rect& clip, Point origin, const TGraphic& graphic,
                 bool transparent) {
    const PackedPixels& pixels = graphic.Pixels();
    const Rect placed{origin.X, origin.Y, pixels.Width(), pixels.Height()};
    const Rect area = Intersect(Intersect(clip, target.Bounds()), placed);
    if (area.Empty()) return;
    const Pixel leftOut = graphic.TransparentPixel();
    for (int y = area.Top; y < area.Bottom(); ++y) {
        // Skips what is cut off at the left: with origin.X -10 and area.Left 0, reading starts 10
        // pixels into the row.
        const std::uint8_t* in =
            pixels.Row(y - origin.Y) + (area.Left - origin.X) * PackedPixels::kBytesPerPixel;
        Pixel* out = target.Row(y) + area.Left;
        for (int i = 0; i < area.Width; ++i, in += PackedPixels::kBytesPerPixel) {
            const Pixel pixel = PackedPixels::Read(in);
            if (!transparent || pixel != leftOut) out[i] = pixel;
        }
    }
}

}  // namespace ui
