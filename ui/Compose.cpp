#include "ui/Compose.h"

#include <algorithm>

namespace ui {

namespace {

// BlendPixel for a run of pixels, red and blue in one multiply (each keeps 16 bits of the word,
// enough for 255 x 255 + 127) and x / 255 taken as (x + 1 + x / 256) / 256, exact below 65535.
// Without branches the compiler blends several pixels at once; left-out pixels keep what lies
// beneath.
void BlendRun(Pixel* out, const Pixel* in, int count, const LayerStyle& style) {
    const bool keyed = style.Keyed;
    const Pixel key = style.Key;
    const std::uint32_t alpha = style.Alpha;
    const std::uint32_t rest = 255 - alpha;
    for (int i = 0; i < count; ++i) {
        const Pixel own = in[i];
        const Pixel beneath = out[i];
        std::uint32_t redBlue = (own & 0xFF00FF) * alpha + (beneath & 0xFF00FF) * rest + 0x7F007F;
        std::uint32_t green = (own & 0xFF00) * alpha + (beneath & 0xFF00) * rest + 0x7F00;
        redBlue = (redBlue + 0x10001 + (redBlue >> 8 & 0xFF00FF)) >> 8 & 0xFF00FF;
        green = (green + 0x100 + (green >> 8 & 0xFFFF00)) >> 8 & 0xFF00;
        out[i] = keyed && own == key ? beneath : (redBlue | green);
    }
}

// Keyed windows are mostly key colour: blocks left out entirely are passed over.
constexpr int kBlock = 16;

bool AllKey(const Pixel* in, Pixel key) {
    bool all = true;
    for (int i = 0; i < kBlock; ++i) all &= in[i] == key;
    return all;
}

void ComposeRowBlended(Pixel* out, const Pixel* in, int count, const LayerStyle& style) {
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        if (!style.Keyed || !AllKey(in + i, style.Key)) BlendRun(out + i, in + i, kBlock, style);
    BlendRun(out + i, in + i, count - i, style);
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
