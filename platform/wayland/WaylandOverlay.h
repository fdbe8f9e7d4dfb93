#pragma once
// A small sub-surface above a window's surface that shows a part of the frame newer than the
// surface's own buffer. Compositors that draw from the client's buffer hold the buffer shown
// until the next one arrives: a small change shown here leaves the window's buffer with them and
// needs no second buffer of the whole frame, only two of the part. It takes no input: the
// pointer and touches reach the window beneath.
#include <memory>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "platform/wayland/ShmBuffer.h"

struct wl_compositor;
struct wl_shm;
struct wl_subcompositor;
struct wl_subsurface;
struct wl_surface;

namespace ui {

class WaylandOverlay {
public:
    WaylandOverlay(wl_compositor* compositor, wl_subcompositor* subcompositor, wl_shm* shm,
                   wl_surface* parent);
    ~WaylandOverlay();
    WaylandOverlay(const WaylandOverlay&) = delete;
    WaylandOverlay& operator=(const WaylandOverlay&) = delete;

    // Shows `area` of `frame` (in buffer pixels, `scale` of them to a logical pixel, the area
    // aligned to them; a scale other than 1 wants a compositor of version 3 on) with the parent's
    // next commit; false when the compositor holds every buffer.
    bool Show(const Bitmap& frame, const Rect& area, int scale);
    // Shows nothing with the parent's next commit.
    void Hide();
    // Where it shows the frame; empty while hidden.
    const Rect& Area() const { return area_; }
    // Copies `part`, which lies in Area(), into the same place of `into`, a whole frame.
    void CopyOut(Bitmap& into, const Rect& part) const;

private:
    ShmBuffer* FreeBuffer(int width, int height);

    wl_shm* shm_;
    wl_surface* surface_ = nullptr;
    wl_subsurface* subsurface_ = nullptr;
    std::vector<std::unique_ptr<ShmBuffer>> buffers_;
    ShmBuffer* shown_ = nullptr;
    Rect area_;
    int scale_ = 1;
};

}  // namespace ui
