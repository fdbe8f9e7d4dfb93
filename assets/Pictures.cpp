/*
 * Two parallel switches turn a Picture into its embedded bytes and into the file name used in
 * reports. A new enumerator needs a case in both, and a span of its own in assets/Embedded.h.
 */
#include "assets/Pictures.h"

#include "assets/Embedded.h"

namespace assets {

std::span<const std::uint8_t> Bytes(Picture picture) {
    switch (picture) {
        case Picture::SpaceScene: return embedded::SpaceScene;
        case Picture::OuterCornerTop: return embedded::OuterCornerTop;
        case Picture::InnerCornerTop: return embedded::InnerCornerTop;
        case Picture::OuterCornerBottom: return embedded::OuterCornerBottom;
        case Picture::InnerCornerBottom: return embedded::InnerCornerBottom;
        case Picture::EndCap: return embedded::EndCap;
        case Picture::SmallLeftCap: return embedded::SmallLeftCap;
    }
    // Reached only by a value that is none of the enumerators, as each has its case above.
    return {};
}

const char* FileName(Picture picture) {
    switch (picture) {
        case Picture::SpaceScene: return "space_scene.jpg";
        case Picture::OuterCornerTop: return "outer_corner_top.bmp";
        case Picture::InnerCornerTop: return "inner_corner_top.bmp";
        case Picture::OuterCornerBottom: return "outer_corner_bottom.bmp";
        case Picture::InnerCornerBottom: return "inner_corner_bottom.bmp";
        case Picture::EndCap: return "end_cap.bmp";
        case Picture::SmallLeftCap: return "small_left_cap.bmp";
    }
    // Empty rather than null, so the result can still be printed as a string.
    return "";
}

}  // namespace assets
