#include "ui/Compose.h"

#include <algorithm>

namespace ui {

namespace {

void ComposeRowBlended(Pixel* out, const Pixel* in, int count, const LayerStyle& style) {
    for (int i = 0; i < count; ++i) {
        Pixel own = in[i];
        if (style.Keyed && own == style.Key) continue;
        out[i] = BlendPixel(own, out[i], style.Alpha);
    }
}

void ComposeRowOpaque(Pixel* out, const Pixel* in, int count, const LayerStyle& style) {
    if (!style.Keyed) {
        std::copy(in, in + count, out);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (in[i] != style.Key) out[i] = in[i];
}

}  // namespace

void ComposeLayer(Bitmap& frame, const Rect& area, const Bitmap& layer, Point origin,
                  const LayerStyle& style) {
    for (int y = area.Top; y < area.Bottom(); ++y) {
        Pixel* out = frame.Row(y) + area.Left;
        const Pixel* in = layer.Row(y - origin.Y) + (area.Left - origin.X);
        if (style.Blended)
            ComposeRowBlended(out, in, area.Width, style);
        else
            ComposeRowOpaque(out, in, area.Width, style);
    }
}

}  // namespace ui
