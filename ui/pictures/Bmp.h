#pragma once
// Reading Windows bitmap files, uncompressed, of 1 or 24 bits per pixel: the mask pictures.
#include <cstdint>
#include <span>
#include <string>

#include "ui/Bitmap.h"

namespace ui {

struct BmpResult {
    Bitmap Pixels;  // empty on failure
    int BitsPerPixel = 0;
    std::string Error;  // why the file could not be read; empty on success
};

bool LooksLikeBmp(std::span<const std::uint8_t> bytes);

// Every field is checked against the data's length before it is used.
BmpResult DecodeBmp(std::span<const std::uint8_t> bytes);

}  // namespace ui
