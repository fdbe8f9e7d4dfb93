#include "platform/wayland/WaylandOverlay.h"

#include <wayland-client.h>

#include <cstdint>
#include <limits>

namespace ui {
namespace {

// Two take turns while the compositor holds the one shown; a third covers one held longer.
constexpr std::size_t kMostBuffers = 3;

}  // namespace

WaylandOverlay::WaylandOverlay(wl_compositor* compositor, wl_subcompositor* subcompositor,
                               wl_shm* shm, wl_surface* parent)
    : shm_(shm) {
    surface_ = wl_compositor_create_surface(compositor);
    wl_region* nowhere = wl_compositor_create_region(compositor);
    wl_surface_set_input_region(surface_, nowhere);
    wl_region_destroy(nowhere);
    subsurface_ = wl_subcompositor_get_subsurface(subcompositor, surface_, parent);
}

WaylandOverlay::~WaylandOverlay() {
    buffers_.clear();
    wl_subsurface_destroy(subsurface_);
    wl_surface_destroy(surface_);
}

// A buffer of the area's size; buffers of another size go once the compositor gave them back,
// but not the one shown, which holds the newest pixels of the area.
ShmBuffer* WaylandOverlay::FreeBuffer(int width, int height) {
    std::erase_if(buffers_, [&](const auto& buffer) {
        return !buffer->Busy && buffer.get() != shown_ &&
               (buffer->Width != width || buffer->Height != height);
    });
    for (auto& buffer : buffers_)
        if (!buffer->Busy && buffer->Width == width && buffer->Height == height)
            return buffer.get();
    if (buffers_.size() >= kMostBuffers) return nullptr;
    auto buffer = ShmBuffer::Create(shm_, width, height);
    if (!buffer) return nullptr;
    buffers_.push_back(std::move(buffer));
    return buffers_.back().get();
}

bool WaylandOverlay::Show(const Bitmap& frame, const Rect& area, int scale) {
    ShmBuffer* buffer = FreeBuffer(area.Width, area.Height);
    if (!buffer) return false;
    buffer->View().CopyFrom(frame, area, {0, 0});
    if (scale != scale_) {
        wl_surface_set_buffer_scale(surface_, scale);
        scale_ = scale;
    }
    wl_subsurface_set_position(subsurface_, area.Left / scale, area.Top / scale);
    wl_surface_attach(surface_, buffer->Handle, 0, 0);
    wl_surface_damage(surface_, 0, 0, std::numeric_limits<int32_t>::max(),
                      std::numeric_limits<int32_t>::max());
    buffer->Busy = true;
    shown_ = buffer;
    area_ = area;
    wl_surface_commit(surface_);
    return true;
}

void WaylandOverlay::Hide() {
    if (area_.Empty()) return;
    wl_surface_attach(surface_, nullptr, 0, 0);
    wl_surface_commit(surface_);
    area_ = {};
}

void WaylandOverlay::CopyOut(Bitmap& into, const Rect& part) const {
    into.CopyFrom(shown_->View(), part.Offset(-area_.Left, -area_.Top), {part.Left, part.Top});
}

}  // namespace ui
