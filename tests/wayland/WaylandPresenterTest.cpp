// The frame reaches the compositor whole in every buffer it is given, though each present copies
// and composes only what changed: buffers taking turns are brought up to date before they are
// lent again, and a compositor that keeps every buffer gets no half frame.
#include "platform/wayland/WaylandPresenter.h"

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <cstring>
#include <memory>
#include <vector>

#include "tests/wayland/FrameKeeper.h"

namespace ui {
namespace {

using test::FrameKeeper;

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t) {
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        *static_cast<wl_compositor**>(data) = static_cast<wl_compositor*>(
            wl_registry_bind(registry, name, &wl_compositor_interface, 1));
}
void OnGlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// A surface on the keeper's compositor with a presenter for it.
class Presenting {
public:
    explicit Presenting(FrameKeeper& keeper) : display_(keeper.Client()) {
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kRegistryListener, &compositor_);
        wl_display_roundtrip(display_);
        surface_ = wl_compositor_create_surface(compositor_);
        presenter_ = WaylandPresenter::For(display_, surface_);
    }
    ~Presenting() {
        presenter_.reset();
        wl_surface_destroy(surface_);
        wl_compositor_destroy(compositor_);
        wl_registry_destroy(registry_);
        wl_display_roundtrip(display_);
    }
    WaylandPresenter& Presenter() { return *presenter_; }

private:
    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_surface* surface_ = nullptr;
    std::unique_ptr<WaylandPresenter> presenter_;
};

bool Same(const Bitmap& a, const Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.Row(y), b.Row(y), a.Width() * sizeof(Pixel)) != 0) return false;
    return true;
}

// Paints `area` in the lent frame and in the model of what the screen must show, and presents
// only that area.
void Change(WaylandPresenter& presenter, Bitmap& model, const Rect& area, Pixel colour) {
    presenter.Frame(model.Width(), model.Height()).Fill(area, colour);
    model.Fill(area, colour);
    const Rect areas[] = {area};
    presenter.Present(areas);
}

// Small changes in turn, each in another place, as a clock and a click make them.
const struct {
    Rect Area;
    Pixel Colour;
} kChanges[] = {
    {{0, 0, 16, 8}, 0x102030}, {{1, 1, 3, 2}, 0xFF0000},  {{10, 4, 4, 3}, 0x00FF00},
    {{2, 2, 9, 5}, 0x0000FF},  {{0, 7, 16, 1}, 0xFFFFFF}, {{5, 0, 1, 8}, 0x808080},
};

// Makes the changes in turn on a frame of 16 x 8 and checks that every frame the compositor got
// is the frame as it was then; the frames it got.
std::vector<Bitmap> PresentChanges(FrameKeeper& keeper, std::size_t framesAtLeast) {
    Presenting presenting(keeper);
    Bitmap model(16, 8);
    std::vector<Bitmap> expected;
    for (const auto& change : kChanges) {
        Change(presenting.Presenter(), model, change.Area, change.Colour);
        expected.push_back(model);
    }
    EXPECT_TRUE(keeper.WaitFrames(framesAtLeast));
    const std::vector<Bitmap> frames = keeper.Frames();
    for (std::size_t index = 0; index < frames.size() && index < expected.size(); ++index)
        EXPECT_TRUE(Same(frames[index], expected[index])) << "frame " << index;
    return frames;
}

TEST(WaylandPresenter, EveryCommittedFrameIsWholeWhileBuffersTakeTurns) {
    FrameKeeper keeper(FrameKeeper::Hold::UntilNext);
    EXPECT_EQ(PresentChanges(keeper, std::size(kChanges)).size(), std::size(kChanges));
}

// A compositor that keeps every buffer (a hidden window) gets no new frame once the buffers
// allowed are all with it; what changed meanwhile is kept, and nothing is committed in part.
TEST(WaylandPresenter, ACompositorKeepingEveryBufferGetsOnlyWholeFrames) {
    FrameKeeper keeper(FrameKeeper::Hold::Forever);
    EXPECT_LT(PresentChanges(keeper, 1).size(), std::size(kChanges))
        << "a buffer the compositor keeps was reused";
}

TEST(WaylandPresenter, ANewSizeStartsFromBlack) {
    FrameKeeper keeper(FrameKeeper::Hold::UntilNext);
    Presenting presenting(keeper);
    Bitmap large(16, 8);
    Change(presenting.Presenter(), large, {0, 0, 16, 8}, 0xFFFFFF);
    Bitmap small(6, 3);
    Change(presenting.Presenter(), small, {1, 1, 2, 1}, 0xFF0000);
    ASSERT_TRUE(keeper.WaitFrames(2));
    EXPECT_TRUE(Same(keeper.Frames()[1], small));
}

}  // namespace
}  // namespace ui
