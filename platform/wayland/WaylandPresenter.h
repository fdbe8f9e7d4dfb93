#pragma once
// Presenting on Wayland in shared-memory buffers, which hold plain XRGB pixels as the frame does:
// the frame is composed right in a buffer that the compositor does not hold, which is then
// attached with the changed rectangles as damage. A buffer is brought up to date with what
// changed since it was last shown before it is lent again, so that composing changes only what
// changed; two buffers take turns while the compositor holds the one shown. Used for the
// console's own Wayland window, and for SDL's where SDL is asked to draw on Wayland (SDL 2.26
// gives a Wayland window no software framebuffer).
#include <memory>
#include <span>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/DirtyRegion.h"
#include "gfx/Geometry.h"

struct wl_buffer;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_surface;

namespace ui {

class WaylandPresenter {
public:
    // For the surface of a window on `display`; nothing when the compositor offers no shared
    // memory.
    static std::unique_ptr<WaylandPresenter> For(wl_display* display, wl_surface* surface);
    ~WaylandPresenter();
    WaylandPresenter(const WaylandPresenter&) = delete;
    WaylandPresenter& operator=(const WaylandPresenter&) = delete;

    // The frame, `width` x `height`, to compose in; a new size starts from black. Valid until
    // Present().
    Bitmap& Frame(int width, int height);
    // Shows the given rectangles of the frame.
    void Present(std::span<const Rect> areas);
    // How many of the frame's pixels make one of the surface's logical pixels, from the next
    // present on: an output of scale 2 shows a frame of twice the window's logical size.
    void SetScale(int scale) { scale_ = scale; }

    // What the registry tells: the shared-memory global.
    void Announce(wl_registry* registry, unsigned name, const char* interface);

private:
    struct Buffer;
    WaylandPresenter(wl_display* display, wl_surface* surface);
    Buffer* FreeBuffer();
    void DropBuffers();
    void CatchUp(Buffer& buffer);
    void Damage(const Rect& area);
    Rect Bounds() const { return {0, 0, width_, height_}; }

    wl_display* display_;
    wl_surface* surface_;
    wl_event_queue* queue_ = nullptr;  // our events apart from SDL's
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    int shownScale_ = 1;  // the surface's buffer scale as last set
    std::vector<std::unique_ptr<Buffer>> buffers_;
    Buffer* lent_ = nullptr;    // the buffer that Frame() lent, until Present()
    Buffer* newest_ = nullptr;  // the buffer shown last, which holds the newest frame
    // Where the frame is composed when the compositor holds every buffer (a hidden window): it
    // then holds the newest frame, and each buffer is brought up to date from it.
    Bitmap spare_;
    bool spareNewest_ = false;
    Bitmap frame_;  // over the lent buffer's pixels
};

}  // namespace ui
