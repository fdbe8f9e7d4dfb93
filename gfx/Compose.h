#pragma once
// Putting one form's pixels onto the frame beneath it.
#include <cstdint>

#include "gfx/Bitmap.h"
#include "gfx/Blend.h"

namespace ui {

// How a form's layer is put over what lies beneath it.
struct LayerStyle {
    bool Keyed = false;  // pixels of exactly the key colour are left out
    Pixel Key = 0;
    bool Blended = false;      // the rest is shown at Alpha / 255
    std::uint8_t Alpha = 255;  // an opaque layer is one at 255
    friend bool operator==(const LayerStyle&, const LayerStyle&) = default;
};

// Composes `area` (frame coordinates) of `layer`, whose top-left corner lies at `origin` in the
// frame, over `frame`. The caller clips `area` to both bitmaps. Every layer is blended at its
// Alpha: the one opaque window, the main one, draws straight onto the frame instead.
void ComposeLayer(Bitmap& frame, const Rect& area, const Bitmap& layer, Point origin,
                  const LayerStyle& style);

}  // namespace ui
