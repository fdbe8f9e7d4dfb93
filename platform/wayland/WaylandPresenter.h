#pragma once
// Presenting on Wayland. SDL 2.26 gives a Wayland window no software framebuffer; its window
// surface would go through the GL stack, several times the console's whole memory. The frame is
// plain XRGB pixels, which is what a Wayland shared-memory buffer holds, so the changed
// rectangles are copied into such a buffer and attached to SDL's own surface. (SDL's Wayland
// driver still loads the GL library for every window that is not meant for Vulkan; without a GL
// context that costs mapped files, not the frame buffers and shaders of the GL path.)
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

    // The frame, `width` x `height`; a new size starts from black.
    Bitmap& Frame(int width, int height);
    // Shows the given rectangles of the frame.
    void Present(std::span<const Rect> areas);

    // What the registry tells: the shared-memory global.
    void Announce(wl_registry* registry, unsigned name, const char* interface);

private:
    struct Buffer;
    WaylandPresenter(wl_display* display, wl_surface* surface);
    Buffer* FreeBuffer();
    void DropBuffers();

    wl_display* display_;
    wl_surface* surface_;
    wl_event_queue* queue_ = nullptr;  // our events apart from SDL's
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    Bitmap frame_;
    std::vector<std::unique_ptr<Buffer>> buffers_;
};

}  // namespace ui
