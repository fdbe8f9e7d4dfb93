// The frame reaches the compositor whole in every buffer it is given, though each present copies
// and composes only what changed: buffers taking turns are brought up to date before they are
// shown, and a compositor that keeps every buffer gets no half frame. A small change shown in a
// sub-surface above the window's buffer makes the same frame on the screen.
#include "platform/wayland/WaylandPresenter.h"

#include <gtest/gtest.h>
#include <wayland-client.h>

#include <chrono>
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
    // The buffers not held give their pages back at once, unless told otherwise.
    explicit Presenting(FrameKeeper& keeper, std::chrono::steady_clock::duration giveBackAfter = {})
        : display_(keeper.Client()) {
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kRegistryListener, &compositor_);
        wl_display_roundtrip(display_);
        surface_ = wl_compositor_create_surface(compositor_);
        presenter_ = WaylandPresenter::For(display_, surface_, giveBackAfter);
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

// Each frame the compositor showed is the one modelled for it.
void ExpectFramesAsModelled(const std::vector<Bitmap>& frames,
                            const std::vector<Bitmap>& expected) {
    for (std::size_t index = 0; index < frames.size() && index < expected.size(); ++index)
        EXPECT_TRUE(Same(frames[index], expected[index])) << "frame " << index;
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
    ExpectFramesAsModelled(frames, expected);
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

// A clock ticking in a corner, a cursor in another, a click that changes the page: on a frame of
// 64 x 32, whose rows of 256 bytes fill a page of memory in 16. Whether the window gets a new
// buffer for each: a change whose box with the others since the window's last buffer is at most
// an eighth of the frame goes to the sub-surface.
const struct {
    Rect Area;
    Pixel Colour;
    bool NewWindowBuffer;
} kScreenChanges[] = {
    {{0, 0, 64, 32}, 0x203040, true},   // the first frame
    {{50, 0, 10, 4}, 0xFFFFFF, false},  // the clock
    {{50, 0, 10, 4}, 0xFF0000, false},  // its next tick, over the same
    {{0, 28, 4, 4}, 0x00FF00, true},    // the cursor: the box of both spans the frame
    {{50, 0, 10, 4}, 0x0000FF, false},
    {{0, 8, 64, 16}, 0x808080, true},  // a click
    {{50, 0, 10, 4}, 0xFFFF00, false},
    {{52, 1, 4, 2}, 0x00FFFF, false},  // within the box already shown
};

// Makes the screen changes in turn, each once the compositor showed the one before and the
// buffers it gave back are known, as a window's loop reads them; checks that every frame on the
// screen, from the window's buffer and the sub-surface's together, is the frame as it was then.
// How many of the changes brought the window a new buffer.
std::size_t ShowScreenChanges(FrameKeeper& keeper) {
    Presenting presenting(keeper);
    Bitmap model(64, 32);
    std::vector<Bitmap> expected;
    for (const auto& change : kScreenChanges) {
        Change(presenting.Presenter(), model, change.Area, change.Colour);
        expected.push_back(model);
        EXPECT_TRUE(keeper.WaitFrames(expected.size()));
        wl_display_roundtrip(keeper.Client());
    }
    const std::vector<Bitmap> frames = keeper.Frames();
    EXPECT_EQ(frames.size(), expected.size());
    ExpectFramesAsModelled(frames, expected);
    return keeper.WindowBuffers();
}

// The rows that the buffer composed in gave back come back whole.
TEST(WaylandPresenter, SmallChangesShownAboveTheWindowMakeTheSameScreen) {
    FrameKeeper keeper(FrameKeeper::Hold::UntilNext);
    std::size_t newBuffers = 0;
    for (const auto& change : kScreenChanges) newBuffers += change.NewWindowBuffer;
    EXPECT_EQ(ShowScreenChanges(keeper), newBuffers);
}

// A compositor that gives the window's buffer back while the sub-surface shows newer pixels
// above it: that buffer is lent again, and the sub-surface's pixels are brought into it.
TEST(WaylandPresenter, ABufferGivenBackUnderTheSubSurfaceCatchesUpFromIt) {
    FrameKeeper keeper(FrameKeeper::Hold::UntilCopied);
    ShowScreenChanges(keeper);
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
