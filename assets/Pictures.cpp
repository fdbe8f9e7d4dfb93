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
    return {};
}

}  // namespace assets
