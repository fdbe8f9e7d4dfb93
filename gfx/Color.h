#pragma once
// Colours are the toolkit's 32-bit colour numbers, 0x00BBGGRR, stored and compared unchanged.
// Pixels in bitmaps are 0x00RRGGBB (XRGB8888), the layout the window surface uses.
#include <cstdint>

namespace ui {

using TColor = std::uint32_t;
using Pixel = std::uint32_t;

constexpr TColor clBlack = 0x00000000;
constexpr TColor clWhite = 0x00FFFFFF;
// The operating system's window-text colour; on this platform it is black.
constexpr TColor clWindowText = 0x00000000;

constexpr Pixel PixelOf(TColor color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

constexpr std::uint8_t RedOf(Pixel p) { return (p >> 16) & 0xFF; }
constexpr std::uint8_t GreenOf(Pixel p) { return (p >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Pixel p) { return p & 0xFF; }
constexpr Pixel RgbPixel(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (r << 16) | (g << 8) | b;
}

}  // namespace ui
