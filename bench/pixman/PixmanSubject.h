#pragma once
// What the pixman trial works on: a frame of the background picture, translucent layers like the
// console's bars, and pixman images over the same pixels, so that both ways do the same work and
// their results can be compared pixel by pixel.
#include <pixman.h>

#include <cstdint>
#include <memory>

#include "gfx/Bitmap.h"

namespace bench {

struct PixmanImageDeleter {
    void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using PixmanImage = std::unique_ptr<pixman_image_t, PixmanImageDeleter>;

// A pixman image over the bitmap's pixels; `withAlpha` reads their top byte as alpha.
PixmanImage ImageOver(ui::Bitmap& bitmap, bool withAlpha = false);
// A solid mask of opacity alpha / 255.
PixmanImage SolidMask(std::uint8_t alpha);

// A layer of `width` x `height` like the console's keyed bars: black (the key) with coloured
// panels of varied pixels, every fourth row and column black between them.
ui::Bitmap BarsLayer(int width, int height);
// A frame filled with the background picture scaled into it, as the console shows it.
ui::Bitmap PictureFrame(int width, int height);

// The layer with its top byte as pixman's alpha: 0 where the pixel is the key, 255 elsewhere.
void KeyToAlpha(const ui::Bitmap& layer, ui::Pixel key, ui::Bitmap& out);

// How two bitmaps of one size differ: pixels whose colour differs, the largest channel difference,
// and pixels whose top byte differs (pixman leaves the blended alpha there in a frame of x8r8g8b8,
// where ours keeps 0).
struct PixelDifference {
    long long Pixels = 0;
    int LargestChannel = 0;
    long long TopBytes = 0;
};
PixelDifference Differ(const ui::Bitmap& a, const ui::Bitmap& b);

}  // namespace bench
