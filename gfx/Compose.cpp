#include "gfx/Compose.h"

#include <algorithm>
#include <cassert>

namespace ui {

namespace {

// BlendPixel for a run of pixels, one byte (channel) at a time, which the vectoriser turns into
// eight or sixteen channels an instruction. Left-out pixels then get back what lay beneath.
void BlendRun(Pixel* out, const Pixel* in, int count, const LayerStyle& style) {
    constexpr int kMost = 16;
    const std::uint16_t alpha = style.Alpha;
    for (int start = 0; start < count; start += kMost) {
        const int n = std::min(kMost, count - start);
        Pixel beneath[kMost];
        std::copy(out + start, out + start + n, beneath);
        auto* o = reinterpret_cast<std::uint8_t*>(out + start);
        const auto* own = reinterpret_cast<const std::uint8_t*>(in + start);
        for (int b = 0; b < n * 4; ++b) o[b] = Blend(own[b], o[b], alpha);
        if (style.Keyed)
            for (int i = 0; i < n; ++i)
                out[start + i] = in[start + i] == style.Key ? beneath[i] : out[start + i];
    }
}

// Keyed windows are mostly key colour: blocks left out entirely are passed over.
constexpr int kBlock = 16;

// Differences gathered by OR, which the vectoriser does four or eight pixels at a time.
bool AllKey(const Pixel* in, Pixel key) {
    Pixel differ = 0;
    for (int i = 0; i < kBlock; ++i) differ |= in[i] ^ key;
    return differ == 0;
}

void ComposeRow(Pixel* out, const Pixel* in, int count, const LayerStyle& style) {
    int i = 0;
    for (; i + kBlock <= count; i += kBlock)
        if (!style.Keyed || !AllKey(in + i, style.Key)) BlendRun(out + i, in + i, kBlock, style);
    BlendRun(out + i, in + i, count - i, style);
}

}  // namespace

void ComposeLayer(Bitmap& frame, const Rect& area, const Bitmap& layer, Point origin,
                  const LayerStyle& style) {
    assert(frame.Holds(area));
    assert(layer.Holds(area.Offset(-origin.X, -origin.Y)));
    for (int y = area.Top; y < area.Bottom(); ++y) {
        Pixel* out = frame.Row(y) + area.Left;
        const Pixel* in = layer.Row(y - origin.Y) + (area.Left - origin.X);
        ComposeRow(out, in, area.Width, style);
    }
}

}  // namespace ui
