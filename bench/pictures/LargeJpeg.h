#pragma once
// A JPEG picture larger than the embedded one, made for the benchmarks: the background scaled up
// and encoded with libjpeg's default settings at the given quality.
#include <cstdint>
#include <vector>

#include "gfx/Bitmap.h"

namespace bench {

std::vector<std::uint8_t> EncodeJpeg(const ui::Bitmap& pixels, int quality);

}  // namespace bench
