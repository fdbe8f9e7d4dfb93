#include "tests/wayland/FrameKeeper.h"

#include <sys/socket.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace ui::test {
namespace {

FrameKeeper* KeeperOf(wl_resource* resource) {
    return static_cast<FrameKeeper*>(wl_resource_get_user_data(resource));
}

void Destroy(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
void Attach(wl_client*, wl_resource* surface, wl_resource* buffer, int32_t, int32_t) {
    KeeperOf(surface)->Attach(buffer);
}
void Damage(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {}
void Frame(wl_client*, wl_resource*, uint32_t) {}
void Region(wl_client*, wl_resource*, wl_resource*) {}
void Commit(wl_client*, wl_resource* surface) { KeeperOf(surface)->Commit(); }
void Transform(wl_client*, wl_resource*, int32_t) {}
void Scale(wl_client*, wl_resource*, int32_t) {}
const struct wl_surface_interface kSurface {
    .destroy = Destroy, .attach = Attach, .damage = Damage, .frame = Frame,
    .set_opaque_region = Region, .set_input_region = Region, .commit = Commit,
    .set_buffer_transform = Transform, .set_buffer_scale = Scale, .damage_buffer = Damage,
};

void CreateSurface(wl_client* client, wl_resource* compositor, uint32_t id) {
    wl_resource* surface =
        wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(compositor), id);
    wl_resource_set_implementation(surface, &kSurface, KeeperOf(compositor), nullptr);
}
void CreateRegion(wl_client*, wl_resource*, uint32_t) {}
const struct wl_compositor_interface kCompositor {
    .create_surface = CreateSurface, .create_region = CreateRegion,
};

void BindCompositor(wl_client* client, void* keeper, uint32_t version, uint32_t id) {
    wl_resource* compositor = wl_resource_create(client, &wl_compositor_interface, version, id);
    wl_resource_set_implementation(compositor, &kCompositor, keeper, nullptr);
}

}  // namespace

FrameKeeper::FrameKeeper(Hold hold) : hold_(hold), server_(wl_display_create()) {
    wl_display_init_shm(server_);
    wl_global_create(server_, &wl_compositor_interface, 4, this, BindCompositor);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    wl_client_create(server_, ends[0]);
    client_ = wl_display_connect_to_fd(ends[1]);
    thread_ = std::thread([this] { wl_display_run(server_); });
}

FrameKeeper::~FrameKeeper() {
    wl_display_terminate(server_);
    thread_.join();
    wl_display_disconnect(client_);
    wl_display_destroy_clients(server_);
    wl_display_destroy(server_);
}

void FrameKeeper::Commit() {
    wl_shm_buffer* shm = pending_ ? wl_shm_buffer_get(pending_) : nullptr;
    if (!shm) return;
    Bitmap copy(wl_shm_buffer_get_width(shm), wl_shm_buffer_get_height(shm));
    wl_shm_buffer_begin_access(shm);
    const auto* pixels = static_cast<const Pixel*>(wl_shm_buffer_get_data(shm));
    const int stride = wl_shm_buffer_get_stride(shm) / static_cast<int>(sizeof(Pixel));
    for (int y = 0; y < copy.Height(); ++y)
        std::memcpy(copy.Row(y), pixels + y * stride, copy.Width() * sizeof(Pixel));
    wl_shm_buffer_end_access(shm);
    Show(pending_);
    std::lock_guard lock(mutex_);
    frames_.push_back(std::move(copy));
    committed_.notify_all();
}

// The buffer shown before is given back, unless every buffer is kept; one that the client
// destroys is forgotten.
void FrameKeeper::Show(wl_resource* buffer) {
    if (buffer == shown_) return;
    if (shown_) {
        wl_list_remove(&shownGone_.link);
        if (hold_ == Hold::UntilNext) wl_buffer_send_release(shown_);
    }
    shown_ = buffer;
    shownGone_.notify = [](wl_listener* listener, void*) {
        FrameKeeper* keeper = wl_container_of(listener, keeper, shownGone_);
        wl_list_remove(&listener->link);
        keeper->ShownGone();
    };
    wl_resource_add_destroy_listener(shown_, &shownGone_);
}

std::vector<Bitmap> FrameKeeper::Frames() {
    std::lock_guard lock(mutex_);
    return frames_;
}

bool FrameKeeper::WaitFrames(std::size_t count) {
    std::unique_lock lock(mutex_);
    return committed_.wait_for(lock, std::chrono::seconds(1),
                               [&] { return frames_.size() >= count; });
}

}  // namespace ui::test
