#include "platform/wayland/WaylandWindow.h"

#include <wayland-client.h>

#include <cmath>
#include <utility>

// Written by wayland-scanner into the build folder, as the protocol's library would ship it.
#include <viewporter-client-protocol.h>
#include <xdg-shell-client-protocol.h>

namespace ui {
namespace {

WaylandWindow* WindowOf(void* data) { return static_cast<WaylandWindow*>(data); }

void OnSurfaceConfigure(void* data, xdg_surface*, uint32_t serial) {
    WindowOf(data)->Configure(serial);
}
const xdg_surface_listener kSurfaceListener{OnSurfaceConfigure};

void OnToplevelConfigure(void* data, xdg_toplevel*, int32_t width, int32_t height, wl_array*) {
    WindowOf(data)->ToplevelConfigure(width, height);
}
void OnClose(void* data, xdg_toplevel*) { WindowOf(data)->CloseAsked(); }
void OnBounds(void*, xdg_toplevel*, int32_t, int32_t) {}
void OnCapabilities(void*, xdg_toplevel*, wl_array*) {}
const xdg_toplevel_listener kToplevelListener{.configure = OnToplevelConfigure,
                                              .close = OnClose,
                                              .configure_bounds = OnBounds,
                                              .wm_capabilities = OnCapabilities};

}  // namespace

WaylandWindow::WaylandWindow(wl_display* display, wl_compositor* compositor, xdg_wm_base* shell,
                             wp_viewporter* viewporter, const std::string& title) {
    surface_ = wl_compositor_create_surface(compositor);
    if (viewporter) viewport_ = wp_viewporter_get_viewport(viewporter, surface_);
    shellSurface_ = xdg_wm_base_get_xdg_surface(shell, surface_);
    xdg_surface_add_listener(shellSurface_, &kSurfaceListener, this);
    toplevel_ = xdg_surface_get_toplevel(shellSurface_);
    xdg_toplevel_add_listener(toplevel_, &kToplevelListener, this);
    xdg_toplevel_set_app_id(toplevel_, "opconsole");
    SetTitle(title);
    presenter_ = WaylandPresenter::For(display, surface_);
}

WaylandWindow::~WaylandWindow() {
    presenter_.reset();
    xdg_toplevel_destroy(toplevel_);
    xdg_surface_destroy(shellSurface_);
    if (viewport_) wp_viewport_destroy(viewport_);
    wl_surface_destroy(surface_);
}

// The window takes the size at once, as the toolkit composes for it; the compositor's configure
// for the new output follows. The first commit, without a buffer, asks for the first configure.
void WaylandWindow::FullScreen(wl_output* output, double scale, const Rect& size) {
    width_ = size.Width;
    height_ = size.Height;
    scale_ = scale;
    presenter_->SetScale(Fractional() ? 1 : static_cast<int>(scale));
    presenter_->AllowOverlay(!Fractional());
    if (viewport_ && !Fractional()) wp_viewport_set_destination(viewport_, -1, -1);
    xdg_toplevel_set_fullscreen(toplevel_, output);
    wl_surface_commit(surface_);
}

void WaylandWindow::SetTitle(const std::string& title) {
    xdg_toplevel_set_title(toplevel_, title.c_str());
}

bool WaylandWindow::TakeResized() { return std::exchange(resized_, false); }
bool WaylandWindow::TakeCloseAsked() { return std::exchange(closeAsked_, false); }

void WaylandWindow::ToplevelConfigure(int width, int height) {
    offeredWidth_ = width;
    offeredHeight_ = height;
}

bool WaylandWindow::Fractional() const { return viewport_ && scale_ != std::floor(scale_); }

// The compositor offers a size in logical pixels; a size of 0 leaves the choice to the window,
// which keeps the one it has. At a fractional scale the viewport gives the surface that size,
// with the buffer that comes next.
void WaylandWindow::Configure(std::uint32_t serial) {
    xdg_surface_ack_configure(shellSurface_, serial);
    configured_ = true;
    if (offeredWidth_ > 0 && offeredHeight_ > 0) {
        if (Fractional()) wp_viewport_set_destination(viewport_, offeredWidth_, offeredHeight_);
        const int width = static_cast<int>(std::lround(offeredWidth_ * scale_));
        const int height = static_cast<int>(std::lround(offeredHeight_ * scale_));
        if (width != width_ || height != height_) {
            width_ = width;
            height_ = height;
            resized_ = true;
            return;
        }
    }
    // What was acked takes effect with the next commit. The frame shown fits it, so the surface
    // is committed at once rather than with the next change: sway, for one, shows a new window
    // only then, and a second later the clock's tick would be the first to commit.
    if (presented_) wl_surface_commit(surface_);
}

Bitmap& WaylandWindow::Frame() { return presenter_->Frame(width_, height_); }

void WaylandWindow::Present(std::span<const Rect> areas) {
    presenter_->Present(areas);
    presented_ = true;
}

}  // namespace ui
