#pragma once
// Pictures that image elements show: the mask bitmaps (uncompressed BMP, 1 or 24 bits per pixel)
// and the JPEG background, which is decoded at its first drawing and kept.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "ui/Bitmap.h"

namespace ui {

class TGraphic {
public:
    virtual ~TGraphic() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // The pixels; decodes at the first call and keeps them. Empty when the data cannot be decoded.
    virtual const Bitmap& Pixels() const = 0;
    // The pixel that a transparent image leaves out: white for 1-bit pictures, the bottom-left
    // pixel's colour otherwise.
    virtual Pixel TransparentPixel() const = 0;
};

// Recognises BMP or JPEG data; nothing for anything else. The bytes must outlive the graphic.
std::shared_ptr<const TGraphic> LoadGraphic(std::span<const std::uint8_t> bytes);

// The destination of a stretched, proportional, centred picture of w x h in an element of cw x ch.
Rect ProportionalDestination(int w, int h, int cw, int ch);

// Draws `source` scaled into `destination` by nearest-neighbour sampling, clipped to `clip`.
void DrawStretched(Bitmap& target, const Rect& clip, const Rect& destination, const Bitmap& source);

// Draws `graphic` at its own size with its top-left corner at `origin`, clipped to `clip`;
// `transparent` leaves out the graphic's transparent pixel.
void DrawGraphic(Bitmap& target, const Rect& clip, Point origin, const TGraphic& graphic,
                 bool transparent);

}  // namespace ui
