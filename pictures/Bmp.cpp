/*
 * Decodes an uncompressed bitmap of 1 or 24 bits per pixel into a Bitmap with its top row first.
 * DecodeBmp reads the header fields, refuses what it cannot handle with a message, and then copies
 * row by row through DecodeRow. The order of its checks matters, since later ones rely on the
 * limits set by earlier ones.
 */
#include "pictures/Bmp.h"

#include <climits>
#include <string>
#include <utility>

namespace ui {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::size_t kTwoColourTableSize = 8;

// Little-endian, as the file stores it; the caller must make sure that the bytes from `at` on
// exist.
std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

Loaded<BmpPicture> Failure(const std::string& why) { return {.Error = "BMP: " + why}; }

// Colour-table entries and 24-bit pixels are stored blue, green, red.
Pixel StoredPixel(const std::uint8_t* bgr) { return RgbPixel(bgr[2], bgr[1], bgr[0]); }

void DecodeRow(const std::uint8_t* stored, int bits, const Pixel* colourTable, Pixel* out,
               int width) {
    for (int x = 0; x < width; ++x) {
        if (bits == 1) {
            // The leftmost pixel is the highest bit: pixel 10 is in byte 1, shifted down by 7 - 2
            // = 5.
            out[x] = colourTable[(stored[x / 8] >> (7 - x % 8)) & 1];
        } else {
            out[x] = StoredPixel(stored + 3 * x);
        }
    }
}

}  // namespace

bool LooksLikeBmp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

Loaded<BmpPicture> DecodeBmp(std::span<const std::uint8_t> bytes) {
    if (!LooksLikeBmp(bytes) || bytes.size() < kFileHeaderSize + kInfoHeaderSize) {
        return Failure("not a bitmap file");
    }
    const std::uint32_t pixelOffset = Read32(bytes, 10);
    const std::uint32_t infoSize = Read32(bytes, 14);
    const auto width = static_cast<std::int32_t>(Read32(bytes, 18));
    const auto height = static_cast<std::int32_t>(Read32(bytes, 22));
    const int bits = Read16(bytes, 28);
    // The length check above keeps this subtraction from wrapping below zero.
    if (infoSize < kInfoHeaderSize || infoSize > bytes.size() - kFileHeaderSize) {
        return Failure("unknown information header");
    }
    if (Read32(bytes, 30) != 0) return Failure("compressed bitmaps are not supported");
    if (bits != 1 && bits != 24) return Failure("only 1 and 24 bits per pixel are supported");
    // INT32_MIN has no positive counterpart in an int, so negating it below would overflow.
    if (width <= 0 || height == 0 || height == INT32_MIN) return Failure("bad picture size");

    // A negative height stores the rows top-down.
    const int rows = height > 0 ? height : -height;
    // Stored rows are filled up to a multiple of 4 bytes: 10 pixels of 24 bits take 30 bytes, and
    // (240 + 31) / 32 * 4 gives 32.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    // Testing the offset first keeps the subtraction from wrapping, and 64 bits hold the largest
    // possible product. The bitmap is created only after this test, so a false size in a short
    // file allocates nothing.
    if (pixelOffset > bytes.size() || stride * rows > bytes.size() - pixelOffset) {
        return Failure("the pixel data runs past the end of the file");
    }
    Pixel colourTable[2] = {};
    if (bits == 1) {
        const std::size_t tableStart = kFileHeaderSize + infoSize;
        // The table must end before the pixels, whose offset is already known to be within the
        // file.
        if (tableStart + kTwoColourTableSize > pixelOffset) {
            return Failure("the colour table is missing");
        }
        colourTable[0] = StoredPixel(&bytes[tableStart]);
        colourTable[1] = StoredPixel(&bytes[tableStart + 4]);
    }

    BmpPicture picture{Bitmap(width, rows), bits};
    for (int y = 0; y < rows; ++y) {
        // In a bottom-up picture of 3 rows, the top row y = 0 is stored row 2.
        const int storedRow = height > 0 ? rows - 1 - y : y;
        DecodeRow(&bytes[pixelOffset + storedRow * stride], bits, colourTable,
                  picture.Pixels.Row(y), width);
    }
    return {std::move(picture)};
}

}  // namespace ui
