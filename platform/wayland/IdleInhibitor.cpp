/*
 * Holds a Wayland connection of its own with an idle inhibitor on a surface that never gets a
 * buffer. The constructor's one round trip brings the registry's globals to Announce(), which
 * binds the two it needs, and Start() judges success by whether an inhibitor came of it.
 * Afterwards the caller waits on Fd() and calls TakeNews(). A failed read ends in Drop(), and the
 * null display_ it leaves is what Fd(), TakeNews() and Drop() test.
 */
#include "platform/wayland/IdleInhibitor.h"

#include <poll.h>
#include <wayland-client.h>

#include <cstring>

// Written by wayland-scanner into the build folder, as the protocol's library would ship it.
#include <idle-inhibit-unstable-v1-client-protocol.h>

namespace ui {
namespace {

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    static_cast<IdleInhibitor*>(data)->Announce(registry, name, interface);
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

}  // namespace

std::unique_ptr<IdleInhibitor> IdleInhibitor::Start() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return nullptr;
    std::unique_ptr<IdleInhibitor> inhibitor(new IdleInhibitor(display));
    // Returning here destroys the half-built object, whose destructor closes the connection.
    if (!inhibitor->inhibitor_) return nullptr;
    return inhibitor;
}

IdleInhibitor::IdleInhibitor(wl_display* display) : display_(display) {
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // Blocks until the globals have been announced, so that the test below sees the final
    // pointers.
    wl_display_roundtrip(display_);
    if (!compositor_ || !manager_) return;
    surface_ = wl_compositor_create_surface(compositor_);
    inhibitor_ = zwp_idle_inhibit_manager_v1_create_inhibitor(manager_, surface_);
    // Requests wait in a client-side buffer, and TakeNews() only reads: without this the inhibitor
    // might never be sent.
    wl_display_flush(display_);
}

IdleInhibitor::~IdleInhibitor() { Drop(); }

void IdleInhibitor::Drop() {
    // The destructor calls this again after TakeNews() has let the compositor go.
    if (!display_) return;
    if (inhibitor_) zwp_idle_inhibitor_v1_destroy(inhibitor_);
    if (surface_) wl_surface_destroy(surface_);
    if (manager_) zwp_idle_inhibit_manager_v1_destroy(manager_);
    if (compositor_) wl_compositor_destroy(compositor_);
    if (registry_) wl_registry_destroy(registry_);
    // Comes last, as the proxies destroyed above belong to this connection.
    wl_display_disconnect(display_);
    display_ = nullptr;
}

void IdleInhibitor::Announce(wl_registry* registry, unsigned name, const char* interface) {
    // The first global of each kind is kept and later ones are ignored.
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !compositor_) {
        compositor_ = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 1));
    } else if (std::strcmp(interface, zwp_idle_inhibit_manager_v1_interface.name) == 0 &&
               !manager_) {
        manager_ = static_cast<zwp_idle_inhibit_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_idle_inhibit_manager_v1_interface, 1));
    }
}

int IdleInhibitor::Fd() const { return display_ ? wl_display_get_fd(display_) : -1; }

// Never blocks: the wait before it may have ended for another descriptor. A compositor that
// has gone makes reading fail.
void IdleInhibitor::TakeNews() {
    if (!display_) return;
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    pollfd connection{.fd = wl_display_get_fd(display_), .events = POLLIN, .revents = 0};
    if (poll(&connection, 1, 0) <= 0) {
        // A prepared read has to end in either a read or a cancel.
        wl_display_cancel_read(display_);
        return;
    }
    if (wl_display_read_events(display_) < 0 || wl_display_dispatch_pending(display_) < 0) Drop();
}

}  // namespace ui
