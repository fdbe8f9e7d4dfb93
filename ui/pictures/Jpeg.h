#pragma once
// Reading JPEG files with libjpeg. A damaged file gives an error message, never a crash: libjpeg's
// warnings about corrupt or missing data count as errors, so a picture is either whole or absent.
#include <cstdint>
#include <span>
#include <string>

#include "ui/Bitmap.h"

namespace ui {

struct JpegResult {
    Bitmap Pixels;      // empty on failure
    std::string Error;  // why the file could not be read; empty on success
};

struct JpegSize {
    int Width = 0;
    int Height = 0;
    std::string Error;
};

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

// Reads only the headers.
JpegSize ReadJpegSize(std::span<const std::uint8_t> bytes);

// Decodes the whole picture at full size into 24-bit colour, with libjpeg's default settings.
JpegResult DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace ui
