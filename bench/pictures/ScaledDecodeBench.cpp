// Decoding a picture for screens of several sizes: libjpeg's scaled decoding on the smaller ones,
// full size on the others, each beside a memcpy of the full-size picture's pixels run in the same
// loop. The embedded background (1024 x 768), and a large picture (the background scaled to
// 3840 x 2880 and encoded at quality 90, 4:2:0).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "assets/Pictures.h"
#include "bench/Anchor.h"
#include "bench/pictures/LargeJpeg.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace {

void DecodeForScreen(benchmark::State& state, std::span<const std::uint8_t> bytes) {
    const ui::Size screen{static_cast<int>(state.range(0)), static_cast<int>(state.range(1))};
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

void DecodeSpaceSceneForScreen(benchmark::State& state) {
    DecodeForScreen(state, assets::Bytes(assets::Picture::SpaceScene));
}

const std::vector<std::uint8_t>& LargePicture() {
    static const std::vector<std::uint8_t> bytes = [] {
        const ui::PackedPixels scene =
            std::move(ui::DecodeJpeg(assets::Bytes(assets::Picture::SpaceScene), ui::kFullSize)
                          .Value->Pixels);
        ui::Bitmap large(3840, 2880);
        ui::DrawStretched(large, large.Bounds(), large.Bounds(), scene);
        return bench::EncodeJpeg(large, 90);
    }();
    return bytes;
}

void DecodeLargePictureForScreen(benchmark::State& state) {
    DecodeForScreen(state, LargePicture());
}

BENCHMARK(DecodeSpaceSceneForScreen)
    ->Args({128, 96})
    ->Args({256, 192})
    ->Args({384, 288})
    ->Args({512, 384})
    ->Args({640, 480})
    ->Args({768, 576})
    ->Args({896, 672})
    ->Args({1024, 768})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeLargePictureForScreen)
    ->Args({640, 480})
    ->Args({1280, 960})
    ->Args({1920, 1080})
    ->Args({2560, 1440})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace
