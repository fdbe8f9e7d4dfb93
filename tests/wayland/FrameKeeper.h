#pragma once
// A compositor for tests: wl_compositor and wl_shm on a thread of their own, over a socket pair
// with one client. Every committed frame is copied whole, as a screen shows the whole surface
// whatever the damage said; a buffer is held until another one is committed, as compositors
// that draw from the client's buffer do, or for ever.
#include <wayland-server-core.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "gfx/Bitmap.h"

struct wl_display;
struct wl_resource;

namespace ui::test {

class FrameKeeper {
public:
    enum class Hold { UntilNext, Forever };
    explicit FrameKeeper(Hold hold);
    ~FrameKeeper();

    // The client's connection.
    wl_display* Client() const { return client_; }
    // The frames committed so far, copied.
    std::vector<Bitmap> Frames();
    // Waits until `count` frames were committed; false after a second.
    bool WaitFrames(std::size_t count);

    // What the fake surface hears (on the compositor's thread).
    void Attach(wl_resource* buffer) { pending_ = buffer; }
    void Commit();
    void ShownGone() { shown_ = nullptr; }

private:
    void Show(wl_resource* buffer);

    Hold hold_;
    wl_display* server_;
    wl_display* client_ = nullptr;
    std::thread thread_;
    wl_resource* pending_ = nullptr;
    wl_resource* shown_ = nullptr;
    wl_listener shownGone_{};  // the client destroyed the buffer shown
    std::mutex mutex_;
    std::condition_variable committed_;
    std::vector<Bitmap> frames_;
};

}  // namespace ui::test
