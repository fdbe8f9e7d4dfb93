/*
 * Turns file bytes into a graphic by their format and copies its pixels into a target. LoadGraphic
 * picks the class, and DrawGraphic works through the TGraphic interface alone, so the first
 * drawing of a JPEG sets off its decoding. A file that cannot be decoded yields an empty bitmap,
 * which draws nothing.
 */
#include "ui/pictures/Picture.h"

#include "ui/pictures/Bmp.h"
#include "ui/pictures/Jpeg.h"

namespace ui {
namespace {

constexpr Pixel kWhite = 0x00FFFFFF;

// Mask pictures are tiny, so they are read when loaded.
class BmpGraphic : public TGraphic {
public:
    explicit BmpGraphic(std::span<const std::uint8_t> bytes) : bmp_(DecodeBmp(bytes)) {}
    int Width() const override { return bmp_.Pixels.Width(); }
    int Height() const override { return bmp_.Pixels.Height(); }
    const Bitmap& Pixels() const override { return bmp_.Pixels; }
    Pixel TransparentPixel() const override {
        // An empty bitmap has no bottom row: At(0, -1) would read outside the pixels.
        if (bmp_.BitsPerPixel == 1 || bmp_.Pixels.Height() == 0) return kWhite;
        return bmp_.Pixels.At(0, bmp_.Pixels.Height() - 1);
    }

private:
    BmpResult bmp_;
};

// The background is large: it is decoded when first drawn and kept from then on.
class JpegGraphic : public TGraphic {
public:
    explicit JpegGraphic(std::span<const std::uint8_t> bytes)
        : bytes_(bytes), size_(ReadJpegSize(bytes)) {}
    int Width() const override { return size_.Width; }
    int Height() const override { return size_.Height; }
    const Bitmap& Pixels() const override {
        if (!decoded_) {
            pixels_ = DecodeJpeg(bytes_).Pixels;
            // Set even when decoding fails, so a damaged file is tried once and pixels_ stays
            // empty.
            decoded_ = true;
        }
        return pixels_;
    }
    Pixel TransparentPixel() const override {
        const Bitmap& pixels = Pixels();
        return pixels.Height() > 0 ? pixels.At(0, pixels.Height() - 1) : kWhite;
    }

private:
    // Only a view: the bytes have to stay alive until the first drawing has decoded them.
    std::span<const std::uint8_t> bytes_;
    JpegSize size_;
    mutable bool decoded_ = false;
    mutable Bitmap pixels_;
};

}  // namespace

std::shared_ptr<const TGraphic> LoadGraphic(std::span<const std::uint8_t> bytes) {
    if (LooksLikeBmp(bytes)) return std::make_shared<BmpGraphic>(bytes);
    if (LooksLikeJpeg(bytes)) return std::make_shared<JpegGraphic>(bytes);
    return nullptr;
}

void DrawGraphic(Bitmap& target, const Rect& clip, Point origin, const TGraphic& graphic,
                 bool transparent) {
    const Bitmap& pixels = graphic.Pixels();
    // Uses the decoded size, not Width() and Height(), which for a JPEG come from the headers and
    // can be above zero though no pixels exist.
    const Rect placed{origin.X, origin.Y, pixels.Width(), pixels.Height()};
    const Rect area = Intersect(Intersect(clip, target.Bounds()), placed);
    if (area.Empty()) return;
    const Pixel leftOut = graphic.TransparentPixel();
    for (int y = area.Top; y < area.Bottom(); ++y) {
        // With origin.X at -5 and area.Left at 0, copying starts at the picture's column 5.
        const Pixel* in = pixels.Row(y - origin.Y) + (area.Left - origin.X);
        Pixel* out = target.Row(y) + area.Left;
        for (int i = 0; i < area.Width; ++i) {
            if (!transparent || in[i] != leftOut) out[i] = in[i];
        }
    }
}

}  // namespace ui
