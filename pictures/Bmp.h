#pragma once
// Reading Windows bitmap files, uncompressed, of 1 or 24 bits per pixel: the mask pictures.
#include <cstdint>
#include <span>

#include "base/Loaded.h"
#include "gfx/Bitmap.h"

namespace ui {

struct BmpPicture {
    Bitmap Pixels;
    int BitsPerPixel = 0;
};

bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// Every field is checked against the data's length before it is used.
Loaded<BmpPicture> DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace ui
