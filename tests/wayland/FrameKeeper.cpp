/*
 * Runs a small Wayland server on its own thread and keeps a bitmap of what the window shows after
 * its commits. Requests reach free functions through the interface tables, and a resource's user
 * data leads them to a Surface or to the keeper. A surface's buffer goes from pending to shown at
 * a commit, with a stop in the cache for a sub-surface until its parent commits; then the frame is
 * composed and stored. While the server thread runs, surfaces_ is its alone, and mutex_ guards
 * just frames_ and windowBuffers_, which the test's thread reads.
 */
#include "tests/wayland/FrameKeeper.h"

#include <sys/socket.h>
#include <wayland-client.h>
#include <wayland-server.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace ui::test {

// The entry outlives its wl_surface: surfaces_ keeps it until the keeper goes, so Parent and a
// sub-surface's user data stay valid whatever order the client destroys things in.
struct FrameKeeper::Surface {
    FrameKeeper* Keeper = nullptr;
    wl_resource* Resource = nullptr;
    Surface* Parent = nullptr;  // while it is a sub-surface
    // Asked for since the last commit.
    bool Attached = false;
    // Null while Attached is set means the client attached no buffer, which takes the surface off
    // the screen. A commit does not clear it, so it counts only together with Attached.
    wl_resource* Pending = nullptr;
    Point PendingPosition;
    // A sub-surface's commit, which waits for its parent's.
    bool CachedAttached = false;
    wl_resource* Cached = nullptr;
    // On the screen.
    wl_resource* Shown = nullptr;
    Bitmap Copy;  // what a window shows from a buffer it gave back
    Point Position;
    wl_listener ShownGone{};  // the client destroyed the buffer shown

    // `buffer` (none: nothing) in place of the one shown, which is given back unless every
    // buffer is kept.
    void Show(wl_resource* buffer, bool giveBack) {
        // Committing the shown buffer again must neither release it nor link the listener twice.
        if (buffer == Shown) return;
        if (Shown) {
            // The one listener node can be in only one buffer's list at a time, so it must leave
            // the old buffer before it is added to the new one. It is linked exactly while Shown
            // is set.
            wl_list_remove(&ShownGone.link);
            if (giveBack) wl_buffer_send_release(Shown);
        }
        Shown = buffer;
        if (!Shown) return;
        ShownGone.notify = [](wl_listener* listener, void*) {
            Surface* surface = wl_container_of(listener, surface, ShownGone);
            wl_list_remove(&listener->link);
            surface->Shown = nullptr;
        };
        wl_resource_add_destroy_listener(Shown, &ShownGone);
    }
};

namespace {

using Surface = FrameKeeper::Surface;

Surface& SurfaceOf(wl_resource* resource) {
    return *static_cast<Surface*>(wl_resource_get_user_data(resource));
}
FrameKeeper* KeeperOf(wl_resource* resource) {
    return static_cast<FrameKeeper*>(wl_resource_get_user_data(resource));
}

void Destroy(wl_client*, wl_resource* resource) { wl_resource_destroy(resource); }
void Attach(wl_client*, wl_resource* surface, wl_resource* buffer, int32_t, int32_t) {
    SurfaceOf(surface).Attached = true;
    SurfaceOf(surface).Pending = buffer;
}
void Damage(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {}
void Frame(wl_client*, wl_resource*, uint32_t) {}
void Region(wl_client*, wl_resource*, wl_resource*) {}
void Commit(wl_client*, wl_resource* surface) {
    SurfaceOf(surface).Keeper->Commit(SurfaceOf(surface));
}
void Transform(wl_client*, wl_resource*, int32_t) {}
void Scale(wl_client*, wl_resource*, int32_t) {}
// Has a handler for each request up to version 4, the version the constructor offers for
// wl_compositor; offering a higher one would let clients send requests that have no entry here.
const struct wl_surface_interface kSurface {
    .destroy = Destroy, .attach = Attach, .damage = Damage, .frame = Frame,
    .set_opaque_region = Region, .set_input_region = Region, .commit = Commit,
    .set_buffer_transform = Transform, .set_buffer_scale = Scale, .damage_buffer = Damage,
};

// A surface the client destroyed shows nothing and is no one's sub-surface any more.
void SurfaceGone(wl_resource* resource) {
    Surface& surface = SurfaceOf(resource);
    surface.Show(nullptr, false);
    surface.Resource = nullptr;
    surface.Parent = nullptr;
}

void CreateSurface(wl_client* client, wl_resource* compositor, uint32_t id) {
    wl_resource* resource =
        wl_resource_create(client, &wl_surface_interface, wl_resource_get_version(compositor), id);
    Surface* surface = KeeperOf(compositor)->NewSurface();
    surface->Resource = resource;
    wl_resource_set_implementation(resource, &kSurface, surface, SurfaceGone);
}

void RegionArea(wl_client*, wl_resource*, int32_t, int32_t, int32_t, int32_t) {}
const struct wl_region_interface kRegion {
    .destroy = Destroy, .add = RegionArea, .subtract = RegionArea,
};
void CreateRegion(wl_client* client, wl_resource* compositor, uint32_t id) {
    wl_resource* region = wl_resource_create(client, &wl_region_interface, 1, id);
    wl_resource_set_implementation(region, &kRegion, KeeperOf(compositor), nullptr);
}
const struct wl_compositor_interface kCompositor {
    .create_surface = CreateSurface, .create_region = CreateRegion,
};

void BindCompositor(wl_client* client, void* keeper, uint32_t version, uint32_t id) {
    wl_resource* compositor = wl_resource_create(client, &wl_compositor_interface, version, id);
    wl_resource_set_implementation(compositor, &kCompositor, keeper, nullptr);
}

// A sub-surface's resource speaks for its surface; destroyed, the surface leaves its parent.
void SetPosition(wl_client*, wl_resource* subsurface, int32_t x, int32_t y) {
    if (Surface* surface = static_cast<Surface*>(wl_resource_get_user_data(subsurface)))
        surface->PendingPosition = {x, y};
}
void Place(wl_client*, wl_resource*, wl_resource*) {}
void Mode(wl_client*, wl_resource*) {}
const struct wl_subsurface_interface kSubsurface {
    .destroy = Destroy, .set_position = SetPosition, .place_above = Place, .place_below = Place,
    .set_sync = Mode, .set_desync = Mode,
};
void SubsurfaceGone(wl_resource* subsurface) {
    if (Surface* surface = static_cast<Surface*>(wl_resource_get_user_data(subsurface))) {
        surface->Show(nullptr, false);
        surface->Parent = nullptr;
    }
}

void GetSubsurface(wl_client* client, wl_resource*, uint32_t id, wl_resource* surface,
                   wl_resource* parent) {
    wl_resource* subsurface = wl_resource_create(client, &wl_subsurface_interface, 1, id);
    SurfaceOf(surface).Parent = &SurfaceOf(parent);
    wl_resource_set_implementation(subsurface, &kSubsurface, &SurfaceOf(surface), SubsurfaceGone);
}
const struct wl_subcompositor_interface kSubcompositor {
    .destroy = Destroy, .get_subsurface = GetSubsurface,
};

void BindSubcompositor(wl_client* client, void* keeper, uint32_t version, uint32_t id) {
    wl_resource* subcompositor =
        wl_resource_create(client, &wl_subcompositor_interface, version, id);
    wl_resource_set_implementation(subcompositor, &kSubcompositor, keeper, nullptr);
}

// Draws the shared-memory `buffer` into `frame` at `at`, as much as fits.
void Draw(wl_resource* buffer, Bitmap& frame, Point at) {
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    const int width = wl_shm_buffer_get_width(shm), height = wl_shm_buffer_get_height(shm);
    // Clipping also moves the start within the buffer: with at.X = -10 the area begins at column 0
    // of the frame, and reading begins at 0 - (-10) = 10 in the buffer's row.
    const Rect area = Intersect({at.X, at.Y, width, height}, frame.Bounds());
    // Until the matching end, libwayland turns a memory fault from a pool the client has shrunk
    // into a protocol error instead of a crash.
    wl_shm_buffer_begin_access(shm);
    const auto* pixels = static_cast<const Pixel*>(wl_shm_buffer_get_data(shm));
    const int stride = wl_shm_buffer_get_stride(shm) / static_cast<int>(sizeof(Pixel));
    for (int y = area.Top; y < area.Bottom(); ++y)
        std::memcpy(frame.Row(y) + area.Left, pixels + (y - at.Y) * stride + (area.Left - at.X),
                    area.Width * sizeof(Pixel));
    wl_shm_buffer_end_access(shm);
}

// The shared-memory `buffer`'s pixels.
Bitmap Read(wl_resource* buffer) {
    wl_shm_buffer* shm = wl_shm_buffer_get(buffer);
    Bitmap pixels(wl_shm_buffer_get_width(shm), wl_shm_buffer_get_height(shm));
    Draw(buffer, pixels, {0, 0});
    return pixels;
}

}  // namespace

FrameKeeper::FrameKeeper(Hold hold) : hold_(hold), server_(wl_display_create()) {
    wl_display_init_shm(server_);
    wl_global_create(server_, &wl_compositor_interface, 4, this, BindCompositor);
    wl_global_create(server_, &wl_subcompositor_interface, 1, this, BindSubcompositor);
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    wl_client_create(server_, ends[0]);
    client_ = wl_display_connect_to_fd(ends[1]);
    // Started last, so that the setup above does not race with the event loop over the same server
    // objects.
    thread_ = std::thread([this] { wl_display_run(server_); });
}

FrameKeeper::~FrameKeeper() {
    wl_display_terminate(server_);
    thread_.join();
    wl_display_disconnect(client_);
    // The thread has been joined, so the destroy callbacks, SurfaceGone among them, run on this
    // one. They still find their entries, since surfaces_ is destroyed after this body.
    wl_display_destroy_clients(server_);
    wl_display_destroy(server_);
}

FrameKeeper::Surface* FrameKeeper::NewSurface() {
    // Allocated one by one so that an address stays valid when the vector grows: resources, Parent
    // and a buffer's listener list hold such addresses.
    surfaces_.push_back(std::make_unique<Surface>());
    surfaces_.back()->Keeper = this;
    return surfaces_.back().get();
}

// A sub-surface's commit waits for its parent's; the window's shows a frame.
void FrameKeeper::Commit(Surface& surface) {
    if (surface.Parent) {
        if (surface.Attached) {
            surface.CachedAttached = true;
            surface.Cached = surface.Pending;
        }
        surface.Attached = false;
        return;
    }
    // Worked out before Apply, which clears Attached and changes Shown. Attaching the buffer
    // already shown does not count as new.
    const bool newBuffer = surface.Attached && surface.Pending && surface.Pending != surface.Shown;
    if (newBuffer) {
        std::lock_guard lock(mutex_);
        ++windowBuffers_;
    }
    Apply(surface);
    if (newBuffer) surface.Copy = Bitmap();
    // With UntilCopied, a buffer A is held through the commit that brought it. The next commit
    // without a new buffer copies A and releases it, and later ones compose from the copy until a
    // buffer B empties it.
    if (hold_ == Hold::UntilCopied && !newBuffer && surface.Shown) {
        surface.Copy = Read(surface.Shown);
        surface.Show(nullptr, true);
    }
    // A commit before the window has had a buffer shows nothing and adds no frame.
    if (!surface.Shown && surface.Copy.Width() == 0) return;
    Bitmap frame = Compose(surface);
    std::lock_guard lock(mutex_);
    frames_.push_back(std::move(frame));
    committed_.notify_all();
}

void FrameKeeper::Apply(Surface& surface) {
    const bool giveBack = hold_ != Hold::Forever;
    if (surface.Attached) surface.Show(surface.Pending, giveBack);
    surface.Attached = false;
    for (auto& child : surfaces_) {
        if (child->Parent != &surface) continue;
        if (child->CachedAttached) child->Show(child->Cached, giveBack);
        child->CachedAttached = false;
        // Applied even without a new buffer, so a sub-surface that only moved shows its new place
        // in the parent's next frame.
        child->Position = child->PendingPosition;
    }
}

Bitmap FrameKeeper::Compose(const Surface& window) const {
    Bitmap frame = window.Shown ? Read(window.Shown) : window.Copy;
    // Drawn in the order the surfaces were created, a later one covering an earlier, since
    // place_above and place_below are ignored.
    for (const auto& child : surfaces_)
        if (child->Parent == &window && child->Shown) Draw(child->Shown, frame, child->Position);
    return frame;
}

std::vector<Bitmap> FrameKeeper::Frames() {
    std::lock_guard lock(mutex_);
    return frames_;
}

bool FrameKeeper::WaitFrames(std::size_t count) {
    std::unique_lock lock(mutex_);
    // The count runs from the keeper's creation, so this returns at once when enough frames are
    // already there.
    return committed_.wait_for(lock, std::chrono::seconds(1),
                               [&] { return frames_.size() >= count; });
}

std::size_t FrameKeeper::WindowBuffers() {
    std::lock_guard lock(mutex_);
    return windowBuffers_;
}

}  // namespace ui::test
