#pragma once
// The picture files that the build generates and compiles into the program (see embed_files).
#include <cstdint>
#include <span>

namespace assets::embedded {

extern const std::span<const std::uint8_t> SpaceScene;
extern const std::span<const std::uint8_t> OuterCornerTop;
extern const std::span<const std::uint8_t> InnerCornerTop;
extern const std::span<const std::uint8_t> OuterCornerBottom;
extern const std::span<const std::uint8_t> InnerCornerBottom;
extern const std::span<const std::uint8_t> EndCap;
extern const std::span<const std::uint8_t> SmallLeftCap;

}  // namespace assets::embedded
