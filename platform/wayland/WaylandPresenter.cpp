#include "platform/wayland/WaylandPresenter.h"

#include <wayland-client.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace ui {

namespace {

// Two buffers suffice while the compositor takes every frame; a third covers one that it holds
// a little longer.
constexpr std::size_t kMostBuffers = 3;
// A change goes to the overlay while all that changed since the last whole frame fits in a box
// of at most this share of the frame (its buffers, two of them, cost that much each).
constexpr std::int64_t kOverlayShareDivisor = 8;

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    static_cast<WaylandPresenter*>(data)->Announce(registry, name, interface, version);
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// What of `from` lies outside `hole`: up to four rectangles.
std::vector<Rect> Minus(const Rect& from, const Rect& hole) {
    const Rect cut = Intersect(from, hole);
    if (cut.Empty()) return from.Empty() ? std::vector<Rect>{} : std::vector<Rect>{from};
    std::vector<Rect> rest{
        {from.Left, from.Top, from.Width, cut.Top - from.Top},
        {from.Left, cut.Bottom(), from.Width, from.Bottom() - cut.Bottom()},
        {from.Left, cut.Top, cut.Left - from.Left, cut.Height},
        {cut.Right(), cut.Top, from.Right() - cut.Right(), cut.Height},
    };
    std::erase_if(rest, [](const Rect& r) { return r.Empty(); });
    return rest;
}

std::vector<Rect> Minus(const Rect& from, std::span<const Rect> holes) {
    std::vector<Rect> rest{from};
    for (const Rect& hole : holes) {
        std::vector<Rect> next;
        for (const Rect& part : rest)
            for (const Rect& piece : Minus(part, hole)) next.push_back(piece);
        rest = std::move(next);
    }
    return rest;
}

// `area` grown to whole logical pixels of `scale` frame pixels, within `bounds`.
Rect Aligned(const Rect& area, int scale, const Rect& bounds) {
    const int left = area.Left / scale * scale, top = area.Top / scale * scale;
    const int right = (area.Right() + scale - 1) / scale * scale;
    const int bottom = (area.Bottom() + scale - 1) / scale * scale;
    return Intersect({left, top, right - left, bottom - top}, bounds);
}

}  // namespace

std::unique_ptr<WaylandPresenter> WaylandPresenter::For(
    wl_display* display, wl_surface* surface, std::chrono::steady_clock::duration giveBackAfter) {
    std::unique_ptr<WaylandPresenter> presenter(
        new WaylandPresenter(display, surface, giveBackAfter));
    if (!presenter->shm_) return nullptr;
    return presenter;
}

WaylandPresenter::WaylandPresenter(wl_display* display, wl_surface* surface,
                                   std::chrono::steady_clock::duration giveBackAfter)
    : display_(display), surface_(surface), giveBackAfter_(giveBackAfter) {
    queue_ = wl_display_create_queue(display_);
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display_));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue_);
    registry_ = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    wl_display_roundtrip_queue(display_, queue_);
    if (shm_ && compositor_ && subcompositor_)
        overlay_ = std::make_unique<WaylandOverlay>(compositor_, subcompositor_, shm_, surface_);
}

WaylandPresenter::~WaylandPresenter() {
    DropBuffers();
    overlay_.reset();
    if (subcompositor_) wl_subcompositor_destroy(subcompositor_);
    if (compositor_) wl_compositor_destroy(compositor_);
    if (shm_) wl_shm_destroy(shm_);
    if (registry_) wl_registry_destroy(registry_);
    if (queue_) wl_event_queue_destroy(queue_);
}

// The overlay's surface takes a buffer scale from version 3 on.
void WaylandPresenter::Announce(wl_registry* registry, unsigned name, const char* interface,
                                unsigned version) {
    if (std::strcmp(interface, wl_shm_interface.name) == 0 && !shm_)
        shm_ = static_cast<wl_shm*>(wl_registry_bind(registry, name, &wl_shm_interface, 1));
    if (std::strcmp(interface, wl_compositor_interface.name) == 0 && !compositor_)
        compositor_ = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, std::min(version, 3u)));
    if (std::strcmp(interface, wl_subcompositor_interface.name) == 0 && !subcompositor_)
        subcompositor_ = static_cast<wl_subcompositor*>(
            wl_registry_bind(registry, name, &wl_subcompositor_interface, 1));
}

void WaylandPresenter::DropBuffers() {
    lent_ = shown_ = nullptr;
    buffers_.clear();
}

Bitmap& WaylandPresenter::Frame(int width, int height) {
    if (width != width_ || height != height_) {
        width_ = width;
        height_ = height;
        DropBuffers();
        if (overlay_) overlay_->Hide();
        spare_ = Bitmap();
        spareNewest_ = false;
    }
    lent_ = FreeBuffer();
    if (!lent_) {
        if (spare_.Width() != width_ || spare_.Height() != height_)
            spare_ = Bitmap(width_, height_);
        if (!spareNewest_) CopyNewest(spare_, Bounds());
        return spare_;
    }
    frame_ = Bitmap::Over(lent_->Pixels, width_, height_, width_);
    return frame_;
}

ShmBuffer* WaylandPresenter::FreeBuffer() {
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
    auto buffer = ShmBuffer::Create(shm_, width_, height_);
    if (!buffer) return nullptr;
    buffers_.push_back(std::move(buffer));
    return buffers_.back().get();
}

// The changed rectangles are stale in every other buffer. Without a lent buffer the frame was
// composed in the spare bitmap, which every buffer then catches up from.
void WaylandPresenter::Present(std::span<const Rect> areas) {
    std::vector<Rect> changed;
    for (const Rect& area : areas) {
        const Rect part = Intersect(area, Bounds());
        if (!part.Empty()) changed.push_back(part);
    }
    for (auto& buffer : buffers_) {
        if (buffer.get() == lent_) continue;
        for (const Rect& area : changed) buffer->Stale.Add(area);
    }
    if (!lent_) {
        spareNewest_ = true;
        return;
    }
    const Rect overlayArea = OverlayArea(changed);
    if (overlayArea.Empty() || !ShowInOverlay(changed, overlayArea)) ShowWhole(changed);
    lent_ = nullptr;
    spareNewest_ = false;
    wl_display_flush(display_);
}

// Where the overlay would show all that changed since the last whole frame; empty when the
// whole frame is to be attached: the compositor gave the buffer shown back (it copied it and
// one buffer serves), the change is too large, or the overlay cannot follow the surface.
Rect WaylandPresenter::OverlayArea(std::span<const Rect> changed) const {
    if (!overlay_ || !overlayAllowed_ || spareNewest_ || scale_ != shownScale_) return {};
    if (!shown_ || !shown_->Busy || shown_ == lent_) return {};
    Rect box = overlay_->Area();
    for (const Rect& area : changed) box = Union(box, area);
    box = Aligned(box, scale_, Bounds());
    if (AreaOf(box) * kOverlayShareDivisor > AreaOf(Bounds())) return {};
    return box;
}

// The buffer composed in needs to be up to date only in the overlay's area.
bool WaylandPresenter::ShowInOverlay(std::span<const Rect> changed, const Rect& area) {
    CatchUp(*lent_, changed, area);
    if (!overlay_->Show(frame_, area, scale_)) return false;
    wl_surface_commit(surface_);  // a sub-surface's state takes effect with its parent's
    if (std::chrono::steady_clock::now() - pagesNeededAt_ >= giveBackAfter_) GiveBackPages(area);
    return true;
}

// Every buffer that the compositor does not hold gives back the pages outside the rows of
// `kept`, where changes are composed meanwhile. Pages already given back cost nothing.
void WaylandPresenter::GiveBackPages(const Rect& kept) {
    for (auto& buffer : buffers_)
        if (!buffer->Busy && buffer.get() != shown_)
            buffer->GiveBackRowsOutside(kept.Top, kept.Bottom());
}

// The clock's ticks until the release keep them.
void WaylandPresenter::ExpectLargeChange() {
    for (auto& buffer : buffers_) buffer->Pages.TakeBack();
    pagesNeededAt_ = std::chrono::steady_clock::now();
}

// Where the overlay lay, the buffer's pixels differ from the one attached before.
void WaylandPresenter::ShowWhole(std::span<const Rect> changed) {
    CatchUp(*lent_, changed, Bounds());
    if (scale_ != shownScale_) {
        wl_surface_set_buffer_scale(surface_, scale_);
        shownScale_ = scale_;
    }
    wl_surface_attach(surface_, lent_->Handle, 0, 0);
    for (const Rect& area : changed) Damage(area);
    if (overlay_ && !overlay_->Area().Empty()) {
        Damage(overlay_->Area());
        overlay_->Hide();
    }
    lent_->Busy = true;
    shown_ = lent_;
    pagesNeededAt_ = std::chrono::steady_clock::now();
    wl_surface_commit(surface_);
}

// Copies into `buffer` what is stale in it within `within`, but for what was just drawn there,
// from where the newest frame is; the rest stays stale.
void WaylandPresenter::CatchUp(ShmBuffer& buffer, std::span<const Rect> drawn, const Rect& within) {
    Bitmap view = buffer.View();
    for (const Rect& stale : buffer.Stale.Take()) {
        for (const Rect& outside : Minus(stale, within)) buffer.Stale.Add(outside);
        for (const Rect& part : Minus(Intersect(stale, within), drawn)) CopyNewest(view, part);
    }
}

// The newest frame is in the spare bitmap after a present without a buffer; else in the overlay
// where it lies and in the buffer attached last elsewhere. Before anything is shown it is black,
// as a new buffer is.
void WaylandPresenter::CopyNewest(Bitmap& into, const Rect& part) const {
    if (spareNewest_) {
        into.CopyFrom(spare_, part, {part.Left, part.Top});
        return;
    }
    const Rect overlaid = overlay_ ? Intersect(part, overlay_->Area()) : Rect{};
    if (!overlaid.Empty()) overlay_->CopyOut(into, overlaid);
    if (!shown_ || shown_->Pixels == into.Row(0)) return;
    const Bitmap shown = shown_->View();
    for (const Rect& rest : Minus(part, overlaid))
        into.CopyFrom(shown, rest, {rest.Left, rest.Top});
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
