#pragma once
// A picture kept for long and only read, such as the decoded background: three bytes a pixel, in
// the order blue, green, red, so that the four bytes from a pixel on read as its XRGB value once
// the top byte is masked. That keeps a quarter less memory than a Bitmap and reads a pixel with
// one load, as a Bitmap does.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "gfx/Bitmap.h"

namespace ui {

static_assert(std::endian::native == std::endian::little,
              "a pixel is read as the little-endian value of its bytes");

class PackedPixels {
public:
    static constexpr int kBytesPerPixel = 3;

    PackedPixels() = default;
    // Pixels left as the allocator gives them, for a caller that writes every row before it
    // reads any.
    PackedPixels(int width, int height)
        : width_(width > 0 ? width : 0),
          height_(height > 0 ? height : 0),
          // One byte more, as the last pixel is read with four.
          bytes_(new std::uint8_t[RowBytes() * height_ + 1]) {
        bytes_[RowBytes() * height_] = 0;
    }
    explicit PackedPixels(const Bitmap& pixels) : PackedPixels(pixels.Width(), pixels.Height()) {
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                std::memcpy(Row(y) + x * kBytesPerPixel, pixels.Row(y) + x, kBytesPerPixel);
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::size_t RowBytes() const { return static_cast<std::size_t>(width_) * kBytesPerPixel; }

    std::uint8_t* Row(int y) { return bytes_.get() + static_cast<std::size_t>(y) * RowBytes(); }
    const std::uint8_t* Row(int y) const {
        return bytes_.get() + static_cast<std::size_t>(y) * RowBytes();
    }
    // The pixel whose bytes start at `bytes`, within a row of these pixels.
    static Pixel Read(const std::uint8_t* bytes) {
        std::uint32_t value;
        std::memcpy(&value, bytes, sizeof value);
        return value & 0x00FFFFFF;
    }
    Pixel At(int x, int y) const { return Read(Row(y) + x * kBytesPerPixel); }

    // The same pixels as a Bitmap.
    Bitmap Unpacked() const {
        Bitmap pixels = Bitmap::Uninitialized(width_, height_);
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) pixels.At(x, y) = At(x, y);
        return pixels;
    }

private:
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t[]> bytes_;
};

}  // namespace ui
