#pragma once
// The real backend: one borderless SDL window over the first monitor, into whose window surface
// the composed frame is copied rectangle by rectangle.
#include <memory>
#include <optional>
#include <string>

#include "base/Loaded.h"
#include "platform/posix/ControlServer.h"
#include "platform/posix/FolderWatch.h"
#include "platform/posix/SignalEvents.h"
#include "platform/sdl/CursorHider.h"
#include "platform/sdl/TouchTaps.h"
#include "platform/wayland/WaylandPresenter.h"
#include "platform/x11/X11Monitors.h"
#include "platform/x11/X11Watch.h"
#include "platform/x11/X11Window.h"
#include "toolkit/Platform.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace ui {

class SdlPlatform : public Platform {
public:
    // Starts SDL's video, timer and event subsystems; without a display, the reason, for the
    // caller to print after the program's name.
    static Loaded<std::unique_ptr<SdlPlatform>> Open();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The display the console shows on, as the user named it ("DISPLAY" or "WAYLAND_DISPLAY").
    std::string DisplayName() const;
    // The display server that name reaches, the same for every spelling of it.
    std::string DisplayServer() const;

    // The window's title, which task lists show.
    void SetTitle(const std::string& title);
    // A resolution chosen by the user, which takes the place of the desktop's; set before the
    // windows are made.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

    // What a kiosk may ask for; none of it happens unless asked.
    // The screen saver and the display's power saving stay off while the console runs.
    void KeepAwake();
    // The pointer disappears after `delay` without movement and comes back when it moves.
    void HideIdleCursor(Duration delay);
    // A change to an INI file in `folder` raises a Reload event. The folder watched, or why it
    // cannot be.
    Loaded<std::string> WatchFolder(const std::string& folder);
    // Errors go to stderr as one line each instead of into a message box that waits for a click.
    void ReportErrorsOnStderr() { errorsOnStderr_ = true; }
    // Requests that arrive on `control` raise a Request event; AnswerRequests answers them.
    void ServeControl(std::unique_ptr<ControlServer> control) { control_ = std::move(control); }
    void AnswerRequests(const std::function<std::string(std::string_view request)>& answer);
    // The watched folder is watched anew, whatever happened to it, as on SIGHUP.
    void WatchFolderAnew();

    std::vector<Rect> Monitors() override;
    int PixelsPerInch() override;
    TimePoint Now() override;
    LocalDateTime LocalNow() override;
    LocaleFormats ReadLocaleFormats() override;
    std::optional<Event> WaitEvent(std::optional<Duration> timeout) override;
    // Throws std::runtime_error when the window cannot be created.
    void ShowWindow(const Rect& desktopArea) override;
    Bitmap& Surface() override;
    void Present(std::span<const Rect> areas) override;
    void KeepAbove(bool above) override;
    void ShowError(const std::string& title, const std::string& message) override;

private:
    SdlPlatform() = default;
    std::optional<Event> Take(const SDL_Event& event);
    // The toolkit's event for an SDL event, or nothing for the events the toolkit does not use.
    std::optional<Event> Translate(const SDL_Event& event);
    Point OnDesktop(int windowX, int windowY) const;
    bool FollowDisplay();
    void ListenToX11();
    bool FollowX11News();
    bool KeepOnTop();
    // The X server to ask for its monitors: the window's connection, or before there is a
    // window a connection of our own; nothing on another driver.
    _XDisplay* X11MonitorSource();
    SDL_Surface* WindowSurface();

    SignalEvents signals_;
    SDL_Window* window_ = nullptr;
    std::optional<X11Window> x11_;  // the window as the X server knows it, on X11
    X11Connection ownX11_;          // on X11 until the window is made
    // The display server's connection, where the driver has one to wait on. SDL's own wait,
    // when an event arrives while it sleeps, sends a wake-up message to the window over a second
    // connection to the X server. The server may take that message after the window is gone
    // (the exit control destroys it on the first connection), and the error that it answers
    // kills the process through Xlib's default error handler when SDL closes the second
    // connection. Waiting on the display's connection here and only polling SDL leaves SDL no
    // wait to be woken from, so no such message is ever sent.
    std::optional<int> displayFd_;
    std::unique_ptr<X11Watch> watch_;   // the X server's news, on X11
    bool listening_ = false;            // whether the watch was opened
    std::optional<Rect> firstMonitor_;  // as last seen
    TimePoint nextDisplayLook_;         // without news from a display server
    bool keepAbove_ = false;
    std::optional<TimePoint> stackingLook_;  // when to see whether the window is covered
    TimePoint lastRaise_;
    Point windowOrigin_;
    std::string title_;
    std::optional<int> pixelsPerInch_;
    // Until the first present into a new window surface there is nothing to show again.
    bool surfaceIsNew_ = true;
    Bitmap lent_;       // the window surface's own pixels
    Bitmap converted_;  // where the frame is composed when the window surface is not XRGB
    std::unique_ptr<WaylandPresenter> wayland_;  // on Wayland, in place of the window surface
    std::optional<CursorHider> cursorHider_;
    TouchTaps touchTaps_;
    std::unique_ptr<FolderWatch> folderWatch_;
    unsigned folderWatchEvent_ = 0;  // the SDL event type of its news
    std::unique_ptr<ControlServer> control_;
    bool errorsOnStderr_ = false;
};

}  // namespace ui
