#pragma once
// Presenting on Wayland in shared-memory buffers, which hold plain XRGB pixels as the frame does:
// the frame is composed right in a buffer that the compositor does not hold, which is then
// attached with the changed rectangles as damage. A buffer is brought up to date with what
// changed since it was last shown before it is shown, so that composing changes only what
// changed; two buffers take turns while the compositor holds the one shown.
// A compositor that draws from the buffer shown holds it until the next one: a small change is
// then shown in a sub-surface above it (WaylandOverlay). Once no whole frame was shown for a
// while, the buffers it does not hold give their pages back but for the rows of the change, so
// that a clock ticking on an idle screen keeps one frame's memory, not two; the next large
// change takes them again (page faults: that change is slower by about a frame's allocation).
// Used for the console's own Wayland window, and for SDL's where SDL is asked to draw on Wayland
// (SDL 2.26 gives a Wayland window no software framebuffer).
#include <chrono>
#include <memory>
#include <span>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "platform/wayland/ShmBuffer.h"
#include "platform/wayland/WaylandOverlay.h"

struct wl_compositor;
struct wl_display;
struct wl_event_queue;
struct wl_registry;
struct wl_shm;
struct wl_subcompositor;
struct wl_surface;

namespace ui {

class WaylandPresenter {
public:
    // For the surface of a window on `display`; nothing when the compositor offers no shared
    // memory. The buffers not held give their pages back once no whole frame was shown for
    // `giveBackAfter`.
    static std::unique_ptr<WaylandPresenter> For(
        wl_display* display, wl_surface* surface,
        std::chrono::steady_clock::duration giveBackAfter = std::chrono::seconds(5));
    ~WaylandPresenter();
    WaylandPresenter(const WaylandPresenter&) = delete;
    WaylandPresenter& operator=(const WaylandPresenter&) = delete;

    // The frame, `width` x `height`, to compose in; a new size starts from black. It holds the
    // newest frame only where it is composed: Present() is told where that is, and every area
    // named must be composed whole. Valid until Present().
    Bitmap& Frame(int width, int height);
    // Shows the given rectangles of the frame.
    void Present(std::span<const Rect> areas);
    // A large change may come soon (a press was made, which a release may make a click): the
    // pages that buffers gave back are taken again now, so that the change waits for none.
    void ExpectLargeChange();
    // How many of the frame's pixels make one of the surface's logical pixels, from the next
    // present on: an output of scale 2 shows a frame of twice the window's logical size.
    void SetScale(int scale) { scale_ = scale; }
    // Whether small changes may be shown in a sub-surface: not while a viewport scales the
    // surface, which the sub-surface would not follow.
    void AllowOverlay(bool allow) { overlayAllowed_ = allow; }

    // What the registry tells: the shared-memory global, the compositor and the subcompositor.
    void Announce(wl_registry* registry, unsigned name, const char* interface, unsigned version);

private:
    WaylandPresenter(wl_display* display, wl_surface* surface,
                     std::chrono::steady_clock::duration giveBackAfter);
    void GiveBackPages(const Rect& kept);
    ShmBuffer* FreeBuffer();
    void DropBuffers();
    Rect OverlayArea(std::span<const Rect> changed) const;
    bool ShowInOverlay(std::span<const Rect> changed, const Rect& area);
    void ShowWhole(std::span<const Rect> changed);
    void CatchUp(ShmBuffer& buffer, std::span<const Rect> drawn, const Rect& within);
    void CopyNewest(Bitmap& into, const Rect& part) const;
    void Damage(const Rect& area);
    Rect Bounds() const { return {0, 0, width_, height_}; }

    wl_display* display_;
    wl_surface* surface_;
    wl_event_queue* queue_ = nullptr;  // our events apart from SDL's
    wl_registry* registry_ = nullptr;
    wl_shm* shm_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_subcompositor* subcompositor_ = nullptr;
    std::unique_ptr<WaylandOverlay> overlay_;  // where the compositor offers sub-surfaces
    bool overlayAllowed_ = true;
    std::chrono::steady_clock::duration giveBackAfter_;
    // When the buffers' pages were last needed: a whole frame shown, or a press.
    std::chrono::steady_clock::time_point pagesNeededAt_;
    int width_ = 0;
    int height_ = 0;
    int scale_ = 1;
    int shownScale_ = 1;  // the surface's buffer scale as last set
    std::vector<std::unique_ptr<ShmBuffer>> buffers_;
    ShmBuffer* lent_ = nullptr;   // the buffer that Frame() lent, until Present()
    ShmBuffer* shown_ = nullptr;  // the buffer attached last, newest but where the overlay lies
    // Where the frame is composed when the compositor holds every buffer (a hidden window): it
    // then holds the newest frame, and each buffer is brought up to date from it.
    Bitmap spare_;
    bool spareNewest_ = false;
    Bitmap frame_;  // over the lent buffer's pixels
};

}  // namespace ui
