#pragma once
// Writes a frame as a PNG file.
#include <string>

#include "gfx/Bitmap.h"

namespace tools {

// Writes `frame` to `path` as an 8-bit RGB PNG. Returns an empty text, or what went wrong.
std::string WritePng(const ui::Bitmap& frame, const std::string& path);

}  // namespace tools
