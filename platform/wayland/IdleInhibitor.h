#pragma once
// Keeping a Wayland compositor from going idle (blanking, locking, powering the outputs down)
// while the console runs, from a connection of its own: the way to reach the compositor when the
// window is drawn through XWayland, whose X screen saver the compositor never hears of. The
// inhibitor lies on a surface that is never shown; compositors take one without a window as
// always visible.
#include <memory>

struct wl_compositor;
struct wl_display;
struct wl_registry;
struct wl_surface;
struct zwp_idle_inhibit_manager_v1;
struct zwp_idle_inhibitor_v1;

namespace ui {

class IdleInhibitor {
public:
    // Inhibits idle on the compositor that WAYLAND_DISPLAY names; nothing where there is none or
    // it offers no idle inhibition.
    static std::unique_ptr<IdleInhibitor> Start();
    ~IdleInhibitor();
    IdleInhibitor(const IdleInhibitor&) = delete;
    IdleInhibitor& operator=(const IdleInhibitor&) = delete;

    // The connection, to wait on; -1 once the compositor has gone.
    int Fd() const;
    // Takes what the compositor sent, when Fd() is readable. A compositor that has gone is let
    // go: its idleness is nothing the console can change any more.
    void TakeNews();

    // What the registry tells.
    void Announce(wl_registry* registry, unsigned name, const char* interface);

private:
    explicit IdleInhibitor(wl_display* display);
    void Drop();

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    zwp_idle_inhibit_manager_v1* manager_ = nullptr;
    wl_surface* surface_ = nullptr;
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
};

}  // namespace ui
