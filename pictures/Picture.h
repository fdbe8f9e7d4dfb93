#pragma once
// Pictures that image elements show: the mask bitmaps (uncompressed BMP, 1 or 24 bits per pixel)
// and the JPEG background. Both are decoded when loaded, so that a picture is either whole or
// absent, and a damaged one is known, and reported, before anything is drawn.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "base/Loaded.h"
#include "gfx/Bitmap.h"

namespace ui {

class TGraphic {
public:
    TGraphic(Bitmap pixels, Pixel transparentPixel)
        : pixels_(std::move(pixels)), transparentPixel_(transparentPixel) {}

    int Width() const { return pixels_.Width(); }
    int Height() const { return pixels_.Height(); }
    const Bitmap& Pixels() const { return pixels_; }
    // The pixel that a transparent image leaves out: white for 1-bit pictures, the bottom-left
    // pixel's colour otherwise.
    Pixel TransparentPixel() const { return transparentPixel_; }

private:
    Bitmap pixels_;
    Pixel transparentPixel_;
};

// Decodes BMP or JPEG data; an error for anything else and for a damaged picture.
Loaded<std::shared_ptr<const TGraphic>> LoadGraphic(std::span<const std::uint8_t> bytes);

// The destination of a stretched, proportional, centred picture of w x h in an element of cw x ch.
Rect ProportionalDestination(int w, int h, int cw, int ch);

// Draws `source` scaled into `destination` by nearest-neighbour sampling, clipped to `clip`.
void DrawStretched(Bitmap& target, const Rect& clip, const Rect& destination, const Bitmap& source);

// Draws `graphic` at its own size with its top-left corner at `origin`, clipped to `clip`;
// `transparent` leaves out the graphic's transparent pixel.
void DrawGraphic(Bitmap& target, const Rect& clip, Point origin, const TGraphic& graphic,
                 bool transparent);

}  // namespace ui
