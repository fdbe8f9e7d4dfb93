#pragma once
// Pictures that image elements show: the mask bitmaps (uncompressed BMP, 1 or 24 bits per pixel)
// and the JPEG background. Both are decoded when loaded, so that a picture is either whole or
// absent, and a damaged one is known, and reported, before anything is drawn. The background is
// decoded no larger than the screen needs, as libjpeg can scale while it decodes.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "base/Loaded.h"
#include "gfx/Bitmap.h"
#include "gfx/PackedPixels.h"
#include "pictures/Jpeg.h"

namespace ui {

// Its pixels are kept packed, three bytes each: the background picture is kept for as long as the
// console runs, so that any part of it can be drawn again.
class TGraphic {
public:
    // A picture decoded at its own size.
    TGraphic(PackedPixels pixels, Pixel transparentPixel)
        : pixels_(std::move(pixels)),
          transparentPixel_(transparentPixel),
          size_{pixels_.Width(), pixels_.Height()} {}
    // A JPEG picture of `size`, decoded into `pixels` at that size or smaller from `encoded`,
    // which it keeps for decoding again at a larger size.
    TGraphic(PackedPixels pixels, Pixel transparentPixel, Size size,
             std::span<const std::uint8_t> encoded)
        : pixels_(std::move(pixels)),
          transparentPixel_(transparentPixel),
          size_(size),
          encoded_(encoded) {}

    // The picture's own size, also while it is decoded smaller.
    int Width() const { return size_.Width; }
    int Height() const { return size_.Height; }
    const PackedPixels& Pixels() const { return pixels_; }
    // The pixel that a transparent image leaves out: white for 1-bit pictures, the bottom-left
    // pixel's colour otherwise.
    Pixel TransparentPixel() const { return transparentPixel_; }

    // Whether the pixels are as many as drawing the picture at `drawn` takes: at least that many
    // in both directions, or all of the picture's own.
    bool Covers(Size drawn) const;
    // The same picture decoded again for drawing at `drawn`; only a picture decoded smaller than
    // its own size needs that.
    Loaded<std::shared_ptr<const TGraphic>> DecodedFor(Size drawn) const;

private:
    PackedPixels pixels_;
    Pixel transparentPixel_;
    Size size_;
    std::span<const std::uint8_t> encoded_;
};

// Decodes BMP or JPEG data; an error for anything else and for a damaged picture. A JPEG picture
// is decoded only as large as drawing it at `largestDrawn` takes, at the smallest of libjpeg's
// scales that gives that many pixels, and keeps a view of `bytes` to decode them again should it
// be drawn larger: such bytes must outlive it, as the embedded pictures do. BMP pictures are
// always decoded at their own size.
Loaded<std::shared_ptr<const TGraphic>> LoadGraphic(std::span<const std::uint8_t> bytes,
                                                    Size largestDrawn = kFullSize);

// The destination of a stretched, proportional, centred picture of w x h in an element of cw x ch.
Rect ProportionalDestination(int w, int h, int cw, int ch);

// Draws `source` scaled into `destination` by nearest-neighbour sampling, clipped to `clip`.
void DrawStretched(Bitmap& target, const Rect& clip, const Rect& destination,
                   const PackedPixels& source);

// Draws `graphic` at its own size with its top-left corner at `origin`, clipped to `clip`;
// `transparent` leaves out the graphic's transparent pixel.
void DrawGraphic(Bitmap& target, const Rect& clip, Point origin, const TGraphic& graphic,
                 bool transparent);

}  // namespace ui
