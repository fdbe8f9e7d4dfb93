#pragma once
// One shared-memory buffer for a Wayland surface: the compositor reads it from attaching until it
// releases it, so a busy one is never written. What changed in the frame since it was last
// filled is kept, so that filling it copies only that.
#include <cstddef>
#include <memory>

#include "gfx/Bitmap.h"
#include "gfx/DirtyRegion.h"
#include "gfx/Geometry.h"
#include "platform/posix/SharedPages.h"

struct wl_buffer;
struct wl_shm;

namespace ui {

struct ShmBuffer {
    // A black buffer of `width` x `height` XRGB pixels; nothing when the memory is refused.
    static std::unique_ptr<ShmBuffer> Create(wl_shm* shm, int width, int height);
    ~ShmBuffer();

    // Hands the pages of every row outside `kept` back to the system: they read black again and
    // are stale.
    void GiveBackRowsOutside(int keptTop, int keptBottom);
    Rect Bounds() const { return {0, 0, Width, Height}; }
    // The buffer's pixels as a bitmap that lives no longer than the buffer.
    Bitmap View() const { return Bitmap::Over(Pixels, Width, Height, Width); }

    wl_buffer* Handle = nullptr;
    Pixel* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    std::size_t Bytes = 0;
    bool Busy = false;
    SharedPages Pages;
    DirtyRegion Stale;
};

}  // namespace ui
