#pragma once
// The platform natively on Wayland, speaking the compositor's protocol itself: one full-screen
// window presented in shared-memory buffers, the seat's pointer and touch screen, the outputs
// as monitors. SDL's Wayland driver would load the whole GL stack for every window, several
// times the console's memory, for pixels that the console composes itself.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "base/Loaded.h"
#include "platform/posix/LoopServices.h"
#include "platform/screen/CursorHider.h"
#include "platform/screen/ScreenPlatform.h"
#include "platform/wayland/WaylandOutputs.h"
#include "platform/wayland/WaylandSeat.h"
#include "platform/wayland/WaylandWindow.h"

struct wl_compositor;
struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_shm;
struct wp_viewporter;
struct xdg_wm_base;
struct zwp_idle_inhibit_manager_v1;
struct zwp_idle_inhibitor_v1;

namespace ui {

class WaylandPlatform : public ScreenPlatform {
public:
    // Connects to the compositor that WAYLAND_DISPLAY names; without one, or one that lacks what
    // a window needs, the reason, for the caller to print after the program's name.
    static Loaded<std::unique_ptr<WaylandPlatform>> Open();
    ~WaylandPlatform() override;
    WaylandPlatform(const WaylandPlatform&) = delete;
    WaylandPlatform& operator=(const WaylandPlatform&) = delete;

    std::string DisplayName() const override;
    std::string DisplayServer() const override;
    void SetTitle(const std::string& title) override;
    void SetPixelsPerInch(int pixelsPerInch) override { pixelsPerInch_ = pixelsPerInch; }
    void SetMonitor(int index) override { monitorIndex_ = index; }
    void KeepAwake() override;
    void HideIdleCursor(Duration delay) override;
    Loaded<std::string> WatchFolder(const std::string& folder) override;
    void WatchFolderAnew() override { services_.WatchFolderAnew(); }
    void ReportErrorsOnStderr() override { errorsOnStderr_ = true; }
    Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                               bool replace) override;
    void AnswerRequests(
        const std::function<std::string(std::string_view request)>& answer) override;

    std::vector<Rect> Monitors() override;
    int PixelsPerInch() override;
    TimePoint Now() override;
    LocalDateTime LocalNow() override;
    LocaleFormats ReadLocaleFormats() override;
    std::optional<Event> WaitEvent(std::optional<Duration> timeout) override;
    void ShowWindow(const Rect& desktopArea) override;
    Bitmap& Surface() override;
    void Present(std::span<const Rect> areas) override;
    void ShowError(const std::string& title, const std::string& message) override;

    // What the registry announces and withdraws.
    void Announce(wl_registry* registry, std::uint32_t name, const char* interface,
                  std::uint32_t version);
    void Withdraw(std::uint32_t name);

private:
    explicit WaylandPlatform(wl_display* display);
    std::optional<Event> Next();
    bool FirstMonitorMoved();
    void Wait(std::optional<Duration> timeout);
    void Take(const Event& event);
    void InhibitIdle();

    wl_display* display_;
    wl_registry* registry_ = nullptr;
    wl_compositor* compositor_ = nullptr;
    wl_shm* shm_ = nullptr;
    xdg_wm_base* shell_ = nullptr;
    wl_seat* seatHandle_ = nullptr;
    zwp_idle_inhibit_manager_v1* idleManager_ = nullptr;
    zwp_idle_inhibitor_v1* inhibitor_ = nullptr;
    wp_viewporter* viewporter_ = nullptr;
    // Each of these is let go before the connection they live on.
    std::unique_ptr<WaylandOutputs> outputs_ = std::make_unique<WaylandOutputs>();
    std::unique_ptr<WaylandSeat> seat_;
    std::unique_ptr<WaylandWindow> window_;
    std::deque<Event> events_;          // heard from the compositor, not yet taken
    std::optional<Rect> firstMonitor_;  // as last seen
    Point origin_;                      // where the window lies on the desktop
    double scale_ = 1;                  // of the output it lies on
    int monitorIndex_ = 0;
    bool keepAwake_ = false;
    std::optional<int> pixelsPerInch_;
    std::string title_;
    bool errorsOnStderr_ = false;
    std::optional<CursorHider> cursorHider_;
    int folderNews_ = -1;  // an eventfd that the folder watch's thread writes to
    LoopServices services_;
};

}  // namespace ui
