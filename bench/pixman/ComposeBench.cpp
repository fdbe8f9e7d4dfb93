// Composing a translucent layer over the frame, ours (ComposeLayer) and pixman's OVER with a solid
// mask at the layer's opacity, beside a memcpy of the frame. A plain translucent layer (as the top
// bar) and a keyed one (as the menu, the page and the bottom bar, black left out): pixman has no
// colour key, so the keyed layer is given to it with alpha 0 where the key is, converted once
// outside the timing, or inside it as a frame of the console would have to. The counters say how
// many pixels differ from ours and by how many steps at most.
#include <benchmark/benchmark.h>

#include <utility>

#include "bench/Anchor.h"
#include "bench/pixman/PixmanSubject.h"
#include "gfx/Compose.h"

namespace {

constexpr std::uint8_t kAlpha = 200;

struct Subject {
    int Width;
    int Height;
    ui::Bitmap Frame;
    ui::Bitmap Layer;
    ui::LayerStyle Style;

    Subject(const benchmark::State& state, bool keyed)
        : Width(static_cast<int>(state.range(0))),
          Height(static_cast<int>(state.range(1))),
          Frame(bench::PictureFrame(Width, Height)),
          Layer(bench::BarsLayer(Width, Height)),
          Style{.Keyed = keyed, .Key = 0, .Blended = true, .Alpha = kAlpha} {}

    std::size_t FrameBytes() const { return std::size_t(Width) * Height * sizeof(ui::Pixel); }
    ui::Rect Whole() const { return {0, 0, Width, Height}; }
};

void Ours(ui::Bitmap& frame, const ui::Bitmap& layer, const ui::LayerStyle& style) {
    ui::ComposeLayer(frame, frame.Bounds(), layer, {0, 0}, style);
}

void Pixman(ui::Bitmap& frame, ui::Bitmap& layer, bool layerHasAlpha) {
    const bench::PixmanImage source = bench::ImageOver(layer, layerHasAlpha);
    const bench::PixmanImage target = bench::ImageOver(frame);
    const bench::PixmanImage mask = bench::SolidMask(kAlpha);
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), target.get(), 0, 0, 0, 0, 0,
                             0, frame.Width(), frame.Height());
}

void Record(benchmark::State& state, const bench::PixelDifference& d, const ui::Bitmap& frame) {
    state.counters["differing_pixels_pct"] =
        100.0 * static_cast<double>(d.Pixels) / (double(frame.Width()) * frame.Height());
    state.counters["largest_step"] = d.LargestChannel;
    state.counters["top_byte_differs_pct"] =
        100.0 * static_cast<double>(d.TopBytes) / (double(frame.Width()) * frame.Height());
}

// The same layer composed once each way over the same frame.
bench::PixelDifference CompareOnce(const Subject& s, ui::Bitmap& pixmanLayer, bool withAlpha) {
    ui::Bitmap ours = s.Frame, theirs = s.Frame;
    Ours(ours, s.Layer, s.Style);
    Pixman(theirs, pixmanLayer, withAlpha);
    return bench::Differ(ours, theirs);
}

void ComposeTranslucent_Ours(benchmark::State& state) {
    Subject s(state, false);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()),
                         [&] { Ours(s.Frame, s.Layer, s.Style); });
}

void ComposeTranslucent_Pixman(benchmark::State& state) {
    Subject s(state, false);
    Record(state, CompareOnce(s, s.Layer, false), s.Frame);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()),
                         [&] { Pixman(s.Frame, s.Layer, false); });
}

void ComposeKeyed_Ours(benchmark::State& state) {
    Subject s(state, true);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()),
                         [&] { Ours(s.Frame, s.Layer, s.Style); });
}

void ComposeKeyed_PixmanAlphaReady(benchmark::State& state) {
    Subject s(state, true);
    ui::Bitmap withAlpha(s.Width, s.Height);
    bench::KeyToAlpha(s.Layer, s.Style.Key, withAlpha);
    Record(state, CompareOnce(s, withAlpha, true), s.Frame);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()),
                         [&] { Pixman(s.Frame, withAlpha, true); });
}

void ComposeKeyed_PixmanWithConversion(benchmark::State& state) {
    Subject s(state, true);
    ui::Bitmap withAlpha(s.Width, s.Height);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()), [&] {
        bench::KeyToAlpha(s.Layer, s.Style.Key, withAlpha);
        Pixman(s.Frame, withAlpha, true);
    });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({1920, 1080})->Args({3840, 2160})->ArgNames({"w", "h"});
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(ComposeTranslucent_Ours)->Apply(Sizes);
BENCHMARK(ComposeTranslucent_Pixman)->Apply(Sizes);
BENCHMARK(ComposeKeyed_Ours)->Apply(Sizes);
BENCHMARK(ComposeKeyed_PixmanAlphaReady)->Apply(Sizes);
BENCHMARK(ComposeKeyed_PixmanWithConversion)->Apply(Sizes);

}  // namespace
