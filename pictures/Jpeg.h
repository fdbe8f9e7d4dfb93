#pragma once
// Reading JPEG files with libjpeg. A damaged file gives an error message, never a crash: libjpeg's
// warnings about corrupt or missing data count as errors, so a picture is either whole or absent.
#include <cstdint>
#include <span>

#include "base/Loaded.h"
#include "gfx/Bitmap.h"

namespace ui {

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

// Decodes the whole picture at full size into 24-bit colour, with libjpeg's default settings.
Loaded<Bitmap> DecodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace ui
