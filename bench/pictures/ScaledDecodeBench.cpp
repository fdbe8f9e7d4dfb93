// Decoding the background for screens of several sizes: libjpeg's scaled decoding on the smaller
// ones, full size on the others, each beside a memcpy of the full-size picture's pixels run in
// the same loop.
#include <benchmark/benchmark.h>

#include "assets/Pictures.h"
#include "bench/Anchor.h"
#include "pictures/Jpeg.h"

namespace {

void DecodeForScreen(benchmark::State& state) {
    const ui::Size screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
    const auto bytes = assets::Bytes(assets::Picture::SpaceScene);
    const ui::JpegPicture full = *ui::DecodeJpeg(bytes, ui::kFullSize).Value;
    const std::size_t fullBytes =
        static_cast<std::size_t>(full.Pixels.Width()) * full.Pixels.Height() * sizeof(ui::Pixel);
    int decodedWidth = 0;
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(fullBytes), [&] {
        ui::Loaded<ui::JpegPicture> decoded = ui::DecodeJpeg(bytes, screen);
        decodedWidth = decoded.Value->Pixels.Width();
        benchmark::DoNotOptimize(decoded.Value->Pixels.Row(0));
    });
    state.counters["decoded_width"] = decodedWidth;
}
BENCHMARK(DecodeForScreen)
    ->Args({128, 96})
    ->Args({256, 192})
    ->Args({384, 288})
    ->Args({512, 384})
    ->Args({640, 480})
    ->Args({768, 576})
    ->Args({896, 672})
    ->Args({1024, 768})
    ->Unit(benchmark::kMillisecond);

}  // namespace
