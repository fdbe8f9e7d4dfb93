#pragma once
// Laying one colour over another at an opacity. Translucent windows and the edges of glyphs are
// blended by this one rounding, so that text and windows agree to the last step.
#include <cstdint>

#include "gfx/Color.h"

namespace ui {

// One channel: `own` over `beneath` at alpha / 255, rounded to the nearest step, that is
// (x + 127) / 255 of x = own * alpha + beneath * (255 - alpha). It is taken in 16-bit arithmetic
// as (y + y / 256) / 256 of y = x + 128, exact for every x below 65280, so that the vectoriser
// blends eight or sixteen channels an instruction in the composer's loop.
constexpr std::uint8_t Blend(std::uint32_t own, std::uint32_t beneath, std::uint32_t alpha) {
    const auto x = static_cast<std::uint16_t>(own * alpha + beneath * (255 - alpha) + 128);
    return static_cast<std::uint8_t>((x + (x >> 8)) >> 8);
}

constexpr Pixel BlendPixel(Pixel own, Pixel beneath, std::uint32_t alpha) {
    return RgbPixel(Blend(RedOf(own), RedOf(beneath), alpha),
                    Blend(GreenOf(own), GreenOf(beneath), alpha),
                    Blend(BlueOf(own), BlueOf(beneath), alpha));
}

}  // namespace ui
