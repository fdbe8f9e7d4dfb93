#pragma once
// The pages of SDL's window surface on X11, shared memory that the X server has copied the
// window's pixels from. Once for a while only a small part of the frame has changed (the clock
// ticking), the pages of the rows outside it go back to the system; a press takes them again, as
// its release may change much. A surface whose pages went back holds the frame only where it was
// composed since: what the X server asks to be drawn again must be composed anew.
#include <chrono>
#include <span>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "platform/posix/SharedPages.h"
#include "toolkit/Platform.h"

namespace ui {

class SurfacePages {
public:
    explicit SurfacePages(Duration giveBackAfter = std::chrono::seconds(5))
        : giveBackAfter_(giveBackAfter) {}

    // `areas` of `surface` were presented at `now`.
    void Presented(Bitmap& surface, std::span<const Rect> areas, TimePoint now);
    // A press came at `now`.
    void Pressed(TimePoint now);
    // Whether the surface holds the whole frame as last presented.
    bool HoldsFrame() const { return holdsFrame_; }

private:
    void Follow(Bitmap& surface, TimePoint now);
    void Needed(TimePoint now);

    Duration giveBackAfter_;
    Pixel* pixels_ = nullptr;  // the surface followed
    Rect bounds_;
    SharedPages pages_;
    TimePoint neededAt_;  // the last large change or press
    Rect changedSince_;   // the box of what changed since then
    Rect keptAround_;     // the box whose rows were kept when the others' pages went back
    bool holdsFrame_ = true;
};

}  // namespace ui
