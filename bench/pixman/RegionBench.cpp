// The dirty region of a click on a menu entry with a page shown: the entries, the page's fields
// and bar, the title and the clock, added one by one and taken out. Ours (DirtyRegion: touching
// rectangles joined into their bounding box, at most 32) and pixman's region32 (an exact union in
// bands), beside a memcpy of the frame; the counters give the rectangles each hands out and the
// pixels they cover.
#include <benchmark/benchmark.h>

#include <pixman.h>

#include <cstdint>
#include <vector>

#include "bench/Anchor.h"
#include "gfx/DirtyRegion.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;

// The rectangles, in the places the 1920 x 1080 layout gives them, some overlapping.
std::vector<ui::Rect> ClickRectangles() {
    std::vector<ui::Rect> rects;
    for (int entry = 0; entry < 11; ++entry) rects.push_back({10, 85 + entry * 62, 179, 36});
    for (int field = 0; field < 20; ++field)
        rects.push_back({230 + field % 2 * 840, 200 + field / 2 * 70, 820, 36});
    rects.push_back({216, 140, 1694, 41});  // the page bar
    rects.push_back({1500, 10, 400, 50});   // the title
    rects.push_back({1700, 20, 200, 23});   // the clock, inside the title's row
    rects.push_back({216, 160, 300, 60});   // the corner piece, over the bar
    return rects;
}

void DirtyRegion_Ours(benchmark::State& state) {
    const std::vector<ui::Rect> rects = ClickRectangles();
    std::size_t count = 0;
    std::int64_t covered = 0;
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(std::size_t(kWidth) * kHeight * 4), [&] {
        ui::DirtyRegion region;
        for (const ui::Rect& r : rects) region.Add(r);
        const std::vector<ui::Rect> taken = region.Take();
        count = taken.size();
        covered = 0;
        for (const ui::Rect& r : taken) covered += AreaOf(r);
        benchmark::DoNotOptimize(covered);
    });
    state.counters["rectangles"] = static_cast<double>(count);
    state.counters["pixels"] = static_cast<double>(covered);
}
BENCHMARK(DirtyRegion_Ours)->Unit(benchmark::kMicrosecond);

void DirtyRegion_Pixman(benchmark::State& state) {
    const std::vector<ui::Rect> rects = ClickRectangles();
    int count = 0;
    std::int64_t covered = 0;
    bench::AgainstAnchor(state, "memcpy", bench::Memcpy(std::size_t(kWidth) * kHeight * 4), [&] {
        pixman_region32_t region;
        pixman_region32_init(&region);
        for (const ui::Rect& r : rects)
            pixman_region32_union_rect(&region, &region, r.Left, r.Top,
                                       static_cast<unsigned>(r.Width),
                                       static_cast<unsigned>(r.Height));
        const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
        covered = 0;
        for (int i = 0; i < count; ++i)
            covered += std::int64_t{boxes[i].x2 - boxes[i].x1} * (boxes[i].y2 - boxes[i].y1);
        benchmark::DoNotOptimize(covered);
        pixman_region32_fini(&region);
    });
    state.counters["rectangles"] = count;
    state.counters["pixels"] = static_cast<double>(covered);
}
BENCHMARK(DirtyRegion_Pixman)->Unit(benchmark::kMicrosecond);

}  // namespace
