#include "platform/sdl/SurfacePages.h"

#include <cstddef>
#include <cstdint>

namespace ui {
namespace {

// A change is small while all that changed since the last large one fits in a box of at most
// this share of the frame; a Wayland window shows such changes in its overlay.
constexpr std::int64_t kSmallShareDivisor = 8;

}  // namespace

// A new surface (SDL makes one for each size) holds all of its pages.
void SurfacePages::Follow(Bitmap& surface, TimePoint now) {
    Pixel* pixels = surface.Bounds().Empty() ? nullptr : surface.Row(0);
    if (pixels == pixels_ && surface.Bounds() == bounds_) return;
    pixels_ = pixels;
    bounds_ = surface.Bounds();
    const std::size_t rowBytes = static_cast<std::size_t>(surface.Stride()) * sizeof(Pixel);
    pages_ = SharedPages(pixels_, rowBytes * surface.Height(), rowBytes);
    holdsFrame_ = true;
    Needed(now);
}

// The pages are all needed from `now` on: the wait starts anew.
void SurfacePages::Needed(TimePoint now) {
    neededAt_ = now;
    changedSince_ = {};
    keptAround_ = {};
}

void SurfacePages::Presented(Bitmap& surface, std::span<const Rect> areas, TimePoint now) {
    Follow(surface, now);
    Rect box = changedSince_;
    for (const Rect& area : areas) {
        box = Union(box, area);
        if (area == bounds_) holdsFrame_ = true;
    }
    if (AreaOf(box) * kSmallShareDivisor > AreaOf(bounds_)) return Needed(now);
    changedSince_ = box;
    // Once given back around the same box, the pages stay given back: the system is not asked
    // again at every tick.
    if (now - neededAt_ < giveBackAfter_ || box == keptAround_) return;
    keptAround_ = box;
    if (pages_.GiveBackRowsOutside(box.Top, box.Bottom())) holdsFrame_ = false;
}

// The click acts at the release: a finger or a button stays down for tens of milliseconds, much
// longer than taking the pages takes. Taking all of them at once is also cheaper than the faults
// of the pages the click writes: a box of many rows touches the pages of every one of them.
void SurfacePages::Pressed(TimePoint now) {
    pages_.TakeBack();
    Needed(now);
}

}  // namespace ui
