#pragma once
// A compositor for tests: wl_compositor, wl_subcompositor and wl_shm on a thread of their own,
// over a socket pair with one client. Every commit of the window's surface shows a frame, which
// is kept: the window's buffer with its sub-surfaces' above, read from the buffers held then, as
// a screen shows the whole surface whatever the damage said. A buffer is held until another one
// is committed in its place, as compositors that draw from the client's buffer do, or for ever,
// or the window's only until a commit brings it none, as a compositor that has copied it by then.
// Sub-surfaces are synchronized: their state takes effect with the window's next commit.
#include <wayland-server-core.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"

struct wl_display;
struct wl_resource;

namespace ui::test {

class FrameKeeper {
public:
    enum class Hold { UntilNext, Forever, UntilCopied };
    struct Surface;

    explicit FrameKeeper(Hold hold);
    ~FrameKeeper();

    // The client's connection.
    wl_display* Client() const { return client_; }
    // The frames shown so far, copied.
    std::vector<Bitmap> Frames();
    // Waits until `count` frames were shown; false after a second.
    bool WaitFrames(std::size_t count);
    // How many of the window's commits brought it a new buffer.
    std::size_t WindowBuffers();

    // What the fake protocol objects hear (on the compositor's thread).
    Surface* NewSurface();
    void Commit(Surface& surface);

private:
    void Apply(Surface& surface);
    Bitmap Compose(const Surface& window) const;

    Hold hold_;
    wl_display* server_;
    wl_display* client_ = nullptr;
    std::thread thread_;
    std::vector<std::unique_ptr<Surface>> surfaces_;
    std::mutex mutex_;
    std::condition_variable committed_;
    std::vector<Bitmap> frames_;
    std::size_t windowBuffers_ = 0;
};

}  // namespace ui::test
