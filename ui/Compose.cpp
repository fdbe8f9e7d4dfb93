#include "ui/Compose.h"

#include <algorithm>

namespace ui {

namespace {

void ComposeRowBlended(Pixel* out, const Pixel* in, int count, std::uint32_t alpha, bool keyed) {
    for (int i = 0; i < count; ++i) {
        Pixel own = in[i];
        if (keyed && own == 0) continue;
        out[i] = BlendPixel(own, out[i], alpha);
    }
}

void ComposeRowOpaque(Pixel* out, const Pixel* in, int count, bool keyed) {
    if (!keyed) {
        std::copy(in, in + count, out);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (in[i] != 0) out[i] = in[i];
}

}  // namespace

void ComposeLayer(Bitmap& frame, const Rect& area, const Bitmap& layer, Point origin,
                  const LayerStyle& style) {
    for (int y = area.Top; y < area.Bottom(); ++y) {
        Pixel* out = frame.Row(y) + area.Left;
        const Pixel* in = layer.Row(y - origin.Y) + (area.Left - origin.X);
        if (style.Blended)
            ComposeRowBlended(out, in, area.Width, style.Alpha, style.Keyed);
        else
            ComposeRowOpaque(out, in, area.Width, style.Keyed);
    }
}

}  // namespace ui
