// The background's costs: decoding it once, and redrawing it full screen at every redraw, beside a
// plain copy of the same frame as the yardstick for the redraw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <utility>

#include "assets/Pictures.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace {

// The decoded bitmap lives inside the loop body, so each iteration also times its allocation and
// release.
void DecodeSpaceScene(benchmark::State& state) {
    const auto bytes = assets::Bytes(assets::Picture::SpaceScene);
    for (auto _ : state) {
        ui::Loaded<ui::Bitmap> decoded = ui::DecodeJpeg(bytes);
        benchmark::DoNotOptimize(decoded.Value->Row(0));
    }
}
BENCHMARK(DecodeSpaceScene)->Unit(benchmark::kMillisecond);

void RedrawBackground(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    // Decoded and packed before the loop, so that only the stretching is timed.
    const ui::PackedPixels scene = std::move(
        ui::DecodeJpeg(assets::Bytes(assets::Picture::SpaceScene), ui::kFullSize).Value->Pixels);
    ui::Bitmap frame(width, height);
    const ui::Rect destination =
        ui::ProportionalDestination(scene.Width(), scene.Height(), width, height);
    for (auto _ : state) {
        ui::DrawStretched(frame, frame.Bounds(), destination, scene);
        benchmark::DoNotOptimize(frame.Row(0));
        // Makes the compiler treat the frame's pixels as read after each pass, so no redraw is
        // dropped as overwritten by the next.
        benchmark::ClobberMemory();
    }
    // Counts the whole frame, whatever part the destination covers. The 64-bit iteration count
    // comes first, so the product is 64 bits wide: at 3840 x 2160 with 4-byte pixels a pass is
    // 33,177,600 bytes, and 65 passes already exceed a 32-bit int.
    state.SetBytesProcessed(state.iterations() * width * height *
                            static_cast<std::int64_t>(sizeof(ui::Pixel)));
}
BENCHMARK(RedrawBackground)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

void CopyFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0));
    const int height = static_cast<int>(state.range(1));
    const ui::Bitmap source(width, height, 0x102030);
    ui::Bitmap frame(width, height);
    const std::size_t bytes = static_cast<std::size_t>(width) * height * sizeof(ui::Pixel);
    for (auto _ : state) {
        // A single copy starting at row 0 relies on the rows lying one after another without
        // padding, in both bitmaps.
        std::memcpy(frame.Row(0), source.Row(0), bytes);
        benchmark::DoNotOptimize(frame.Row(0));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes));
}
BENCHMARK(CopyFrame)->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);

}  // namespace
