#pragma once
// The pictures embedded in the executable.
#include <cstdint>
#include <span>

namespace assets {

enum class Picture {
    SpaceScene,         // the background, JPEG 1024 x 768
    OuterCornerTop,     // 34 x 23, 1 bit
    InnerCornerTop,     // 34 x 23, 1 bit
    OuterCornerBottom,  // 34 x 23, 1 bit
    InnerCornerBottom,  // 34 x 23, 1 bit
    EndCap,             // 41 x 41, 24 bits
    SmallLeftCap,       // 14 x 17, 1 bit
};

std::span<const std::uint8_t> Bytes(Picture picture);
// The name of the file the picture was made from, which a report of a damaged picture names.
const char* FileName(Picture picture);

}  // namespace assets
