#pragma once
// Reading JPEG files with libjpeg. A damaged file gives an error message, never a crash: libjpeg's
// warnings about corrupt or missing data count as errors, so a picture is either whole or absent.
#include <climits>
#include <cstdint>
#include <span>

#include "base/Loaded.h"
#include "gfx/Bitmap.h"
#include "gfx/PackedPixels.h"

namespace ui {

// A size larger than any picture: what a picture decoded at full size is decoded for.
constexpr Size kFullSize{INT_MAX, INT_MAX};

struct JpegPicture {
    PackedPixels Pixels;  // as decoded, at full size or smaller
    Size FullSize;        // the picture's own size
};

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

// Decodes the picture into 24-bit colour at the smallest of libjpeg's scales (1/8 to 8/8) that
// gives at least `atLeast` pixels in both directions, or at full size where none of the smaller
// ones does; otherwise with libjpeg's default settings. Every scale reads all of the file's data,
// so a damaged file fails at any scale.
Loaded<JpegPicture> DecodeJpeg(std::span<const std::uint8_t> bytes, Size atLeast);

// Decodes the whole picture at full size.
Loaded<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace ui
