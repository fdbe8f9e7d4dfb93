// The background scaled into the frame, ours (DrawStretched, nearest neighbour, source index
// offset x source size / destination size cut toward zero) and pixman's nearest filter through a
// scaling transform set to sample the same places, beside a memcpy of the frame. The counters
// say how many pixels differ from ours and by how many steps at most.
#include <benchmark/benchmark.h>

#include "assets/Pictures.h"
#include "bench/Anchor.h"
#include "bench/pixman/PixmanSubject.h"
#include "pictures/Jpeg.h"
#include "pictures/Picture.h"

namespace {

struct Subject {
    ui::Bitmap Scene = *ui::DecodeJpeg(assets::Bytes(assets::Picture::SpaceScene)).Value;
    ui::PackedPixels PackedScene{Scene};  // as the console keeps the picture
    ui::Bitmap Frame;
    ui::Rect Destination;

    explicit Subject(const benchmark::State& state)
        : Frame(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))),
          Destination(ui::ProportionalDestination(Scene.Width(), Scene.Height(), Frame.Width(),
                                                  Frame.Height())) {}
    std::size_t FrameBytes() const {
        return std::size_t(Frame.Width()) * Frame.Height() * sizeof(ui::Pixel);
    }
};

// One step of the source per destination pixel, in pixman's 16.16 fixed point, rounded up so that
// the product with an offset does not fall short of the exact quotient.
pixman_fixed_t Step(int source, int destination) {
    const long long scaled = static_cast<long long>(source) << 16;
    return static_cast<pixman_fixed_t>((scaled + destination - 1) / destination);
}

// pixman samples the destination pixel's centre, x + 1/2, and its nearest filter takes the source
// pixel that holds the point just before the one transformed: moving back by half a step and
// forward by that one unit samples offset x step, as ours does.
void PixmanStretch(Subject& s) {
    const bench::PixmanImage source = bench::ImageOver(s.Scene);
    const bench::PixmanImage target = bench::ImageOver(s.Frame);
    const pixman_fixed_t stepX = Step(s.Scene.Width(), s.Destination.Width);
    const pixman_fixed_t stepY = Step(s.Scene.Height(), s.Destination.Height);
    pixman_transform_t transform;
    pixman_transform_init_identity(&transform);
    transform.matrix[0][0] = stepX;
    transform.matrix[1][1] = stepY;
    transform.matrix[0][2] = pixman_fixed_e - stepX / 2;
    transform.matrix[1][2] = pixman_fixed_e - stepY / 2;
    pixman_image_set_transform(source.get(), &transform);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_NEAREST, nullptr, 0);
    pixman_image_composite32(PIXMAN_OP_SRC, source.get(), nullptr, target.get(), 0, 0, 0, 0,
                             s.Destination.Left, s.Destination.Top, s.Destination.Width,
                             s.Destination.Height);
}

void StretchPicture_Ours(benchmark::State& state) {
    Subject s(state);
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()), [&] {
        ui::DrawStretched(s.Frame, s.Frame.Bounds(), s.Destination, s.PackedScene);
    });
}

void StretchPicture_Pixman(benchmark::State& state) {
    Subject s(state);
    ui::Bitmap ours(s.Frame.Width(), s.Frame.Height());
    ui::DrawStretched(ours, ours.Bounds(), s.Destination, s.PackedScene);
    PixmanStretch(s);
    const bench::PixelDifference d = bench::Differ(ours, s.Frame);
    state.counters["differing_pixels_pct"] =
        100.0 * static_cast<double>(d.Pixels) / (double(ours.Width()) * ours.Height());
    state.counters["largest_step"] = d.LargestChannel;
    state.counters["top_byte_differs_pct"] =
        100.0 * static_cast<double>(d.TopBytes) / (double(ours.Width()) * ours.Height());
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(s.FrameBytes()), [&] { PixmanStretch(s); });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Args({800, 600})->Args({1920, 1080})->Args({3840, 2160})->ArgNames({"w", "h"});
    benchmark->Unit(benchmark::kMillisecond);
}
BENCHMARK(StretchPicture_Ours)->Apply(Sizes);
BENCHMARK(StretchPicture_Pixman)->Apply(Sizes);

}  // namespace
