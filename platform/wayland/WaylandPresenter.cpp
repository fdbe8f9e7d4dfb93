#include "platform/wayland/WaylandPresenter.h"

#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace ui {

// One shared-memory buffer: the compositor reads it from attaching until it releases it, so a
// busy one is never written. What changed in the frame since it was last filled is kept, so
// that filling it copies only that.
struct WaylandPresenter::Buffer {
    wl_buffer* Handle = nullptr;
    Pixel* Pixels = nullptr;
    std::size_t Bytes = 0;
    bool Busy = false;
    DirtyRegion Stale;

    ~Buffer() {
        if (Handle) wl_buffer_destroy(Handle);
        if (Pixels) munmap(Pixels, Bytes);
    }
};

namespace {

// Two buffers suffice while the compositor takes every frame; a third covers one that it holds
// a little longer.
constexpr std::size_t kMostBuffers = 3;

void OnRelease(void* data, wl_buffer*) { *static_cast<bool*>(data) = false; }
const wl_buffer_listener kBufferListener{OnRelease};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    static_cast<WaylandPresenter*>(data)->Announce(registry, name, interface);
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

}  // namespace

std::unique_ptr<WaylandPresenter> WaylandPresenter::For(wl_display* display, wl_surface* surface) {
    std::unique_ptr<WaylandPresenter> presenter(new WaylandPresenter(display, surface));
    if (!presenter->shm_) return nullptr;
    return presenter;
}

WaylandPresenter::WaylandPresenter(wl_display* display, wl_surface* surface)
    : display_(display), surface_(surface) {
    queue_ = wl_display_create_queue(display_);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue_);
    registry_ = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    wl_display_roundtrip_queue(display_, queue_);
}

WaylandPresenter::~WaylandPresenter() {
    DropBuffers();
    if (shm_) wl_shm_destroy(shm_);
    if (registry_) wl_registry_destroy(registry_);
    if (queue_) wl_event_queue_destroy(queue_);
}

void WaylandPresenter::Announce(wl_registry* registry, unsigned name, const char* interface) {
    if (std::strcmp(interface, wl_shm_interface.name) == 0 && !shm_)
        shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
}

void WaylandPresenter::DropBuffers() {
    lent_ = newest_ = nullptr;
    buffers_.clear();
}

Bitmap& WaylandPresenter::Frame(int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        DropBuffers();
        spare_ = Bitmap();
        spareNewest_ = false;
    }
    lent_ = FreeBuffer();
    if (!lent_) {
        if (spare_.Width() != width_ || spare_.Height() != height_)
            spare_ = Bitmap(width_, height_);
        if (!spareNewest_ && newest_)
            std::copy(newest_->Pixels, newest_->Pixels + newest_->Bytes / sizeof(Pixel),
                      spare_.Row(0));
        return spare_;
    }
    CatchUp(*lent_);
    frame_ = Bitmap::Over(lent_->Pixels, width_, height_, width_);
    return frame_;
}

// Copies into `buffer` what changed since it was last shown, from where the newest frame is.
void WaylandPresenter::CatchUp(Buffer& buffer) {
    const Pixel* newest = spareNewest_ ? spare_.Row(0) : newest_ ? newest_->Pixels : nullptr;
    const std::vector<Rect> stale = buffer.Stale.Take();
    if (!newest || newest == buffer.Pixels) return;  // nothing shown yet: a new buffer is black
    for (const Rect& area : stale)
        for (int y = area.Top; y < area.Bottom(); ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width_;
            std::copy(newest + row + area.Left, newest + row + area.Right(),
                      buffer.Pixels + row + area.Left);
        }
}

WaylandPresenter::Buffer* WaylandPresenter::FreeBuffer() {
    // Releases may still be on their way: one round trip fetches them. A compositor that keeps
    // every buffer (a hidden window) gets no new frame; the changes wait in each buffer's stale
    // region for the next one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        wl_display_dispatch_queue_pending(display_, queue_);
        for (auto& buffer : buffers_)
            if (!buffer->Busy) return buffer.get();
        if (buffers_.size() < kMostBuffers) break;
        if (attempt == 1 || wl_display_roundtrip_queue(display_, queue_) < 0) return nullptr;
    }
    auto buffer = std::make_unique<Buffer>();
    const int stride = width_ * static_cast<int>(sizeof(Pixel));
    buffer->Bytes = static_cast<std::size_t>(stride) * height_;
    int fd = memfd_create("opconsole-frame", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, static_cast<off_t>(buffer->Bytes)) != 0) {
        if (fd >= 0) close(fd);
        return nullptr;
    }
    void* pixels = mmap(nullptr, buffer->Bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    buffer->Pixels = static_cast<Pixel*>(pixels);
    wl_shm_pool* pool = wl_shm_create_pool(shm_, fd, static_cast<int32_t>(buffer->Bytes));
    buffer->Handle =
        wl_shm_pool_create_buffer(pool, 0, width_, height_, stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(pool);
    close(fd);
    wl_buffer_add_listener(buffer->Handle, &kBufferListener, &buffer->Busy);
    buffer->Stale.Add(Bounds());  // a new buffer holds nothing of the frame yet
    buffers_.push_back(std::move(buffer));
    return buffers_.back().get();
}

// The changed rectangles are stale in every other buffer. Without a lent buffer the frame was
// composed in the spare bitmap, which every buffer then catches up from.
void WaylandPresenter::Present(std::span<const Rect> areas) {
    for (auto& buffer : buffers_) {
        if (buffer.get() == lent_) continue;
        for (const Rect& area : areas) buffer->Stale.Add(Intersect(area, Bounds()));
    }
    if (!lent_) {
        spareNewest_ = true;
        return;
    }
    if (scale_ != shownScale_) {
        wl_surface_set_buffer_scale(surface_, scale_);
        shownScale_ = scale_;
    }
    wl_surface_attach(surface_, lent_->Handle, 0, 0);
    for (const Rect& area : areas) Damage(area);
    lent_->Busy = true;
    newest_ = std::exchange(lent_, nullptr);
    spareNewest_ = false;
    wl_surface_commit(surface_);
    wl_display_flush(display_);
}

// In the buffer's pixels where the compositor takes them (version 4 on), else in the surface's
// logical pixels, rounded out.
void WaylandPresenter::Damage(const Rect& area) {
    if (wl_proxy_get_version(reinterpret_cast<wl_proxy*>(surface_)) >= 4) {
        wl_surface_damage_buffer(surface_, area.Left, area.Top, area.Width, area.Height);
        return;
    }
    const int left = area.Left / shownScale_, top = area.Top / shownScale_;
    const int right = (area.Right() + shownScale_ - 1) / shownScale_;
    const int bottom = (area.Bottom() + shownScale_ - 1) / shownScale_;
    wl_surface_damage(surface_, left, top, right - left, bottom - top);
}

}  // namespace ui
