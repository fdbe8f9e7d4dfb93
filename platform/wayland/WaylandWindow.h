#pragma once
// The console's one window on Wayland: a full-screen xdg toplevel on the monitor asked for,
// whose pixels reach the compositor in shared-memory buffers (WaylandPresenter). The compositor
// gives its size; until its first word the window shows nothing. At a fractional scale the
// buffer has the output's own pixels and the surface the compositor's logical size (a viewport).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "platform/wayland/WaylandPresenter.h"

struct wl_compositor;
struct wl_display;
struct wl_output;
struct wl_surface;
struct wp_viewport;
struct wp_viewporter;
struct xdg_surface;
struct xdg_toplevel;
struct xdg_wm_base;

namespace ui {

class WaylandWindow {
public:
    // A window with the title `title` (UTF-8), not yet shown; `viewporter` is none where the
    // compositor offers none.
    WaylandWindow(wl_display* display, wl_compositor* compositor, xdg_wm_base* shell,
                  wp_viewporter* viewporter, const std::string& title);
    ~WaylandWindow();
    WaylandWindow(const WaylandWindow&) = delete;
    WaylandWindow& operator=(const WaylandWindow&) = delete;

    // Full screen on `output`, or where the compositor likes without one, with the size of
    // `size` (only its width and height count, in the output's pixels) until the compositor
    // gives another; `scale` of them make one of the compositor's logical pixels, a fraction
    // only with a viewporter.
    void FullScreen(wl_output* output, double scale, const Rect& size);
    // Whether the compositor has said how the window is to be shown.
    bool Configured() const { return configured_; }
    void SetTitle(const std::string& title);
    wl_surface* Surface() const { return surface_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    // Whether the compositor gave another size, or asked the window to close, since the last
    // call.
    bool TakeResized();
    bool TakeCloseAsked();

    // The frame, as large as the window; Present() shows its rectangles.
    Bitmap& Frame();
    void Present(std::span<const Rect> areas);
    // A press was made: a large change may follow at its release.
    void Pressed() { presenter_->ExpectLargeChange(); }

    // What the shell's listeners hear.
    void ToplevelConfigure(int width, int height);
    void Configure(std::uint32_t serial);
    void CloseAsked() { closeAsked_ = true; }

private:
    bool Fractional() const;

    wl_surface* surface_ = nullptr;
    xdg_surface* shellSurface_ = nullptr;
    xdg_toplevel* toplevel_ = nullptr;
    wp_viewport* viewport_ = nullptr;
    std::unique_ptr<WaylandPresenter> presenter_;
    int width_ = 0;  // in the output's pixels
    int height_ = 0;
    double scale_ = 1;
    int offeredWidth_ = 0;  // by the compositor's last configure; 0: the window's own choice
    int offeredHeight_ = 0;
    bool configured_ = false;
    bool resized_ = false;
    bool presented_ = false;  // a frame is attached
    bool closeAsked_ = false;
};

}  // namespace ui
