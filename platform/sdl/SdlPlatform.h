#pragma once
// The real backend: one borderless SDL window over the first monitor, into whose window surface
// the composed frame is copied rectangle by rectangle.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/Loaded.h"
#include "platform/sdl/CursorHider.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/TouchTaps.h"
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

    // The display the console shows on, as the user named it ("DISPLAY" or "WAYLAND_DISPLAY"
    // on Linux, the window station and desktop on Windows).
    std::string DisplayName() const { return desktop_->DisplayName(); }
    // The display that name reaches, the same for every spelling of it.
    std::string DisplayServer() const { return desktop_->DisplayServer(); }

    // The window's title, which task lists show.
    void SetTitle(const std::string& title);
    // A resolution chosen by the user, which takes the place of the desktop's; set before the
    // windows are made.
    void SetPixelsPerInch(int pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }
    // The monitor the console covers, counted from 0: where monitors ask for different
    // resolutions, the layout takes its one.
    void SetMonitor(int index) { monitorIndex_ = index; }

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
    // Requests of other programs of the same user (opconsole-ctl) raise a Request event, where
    // the system offers a way for them; AnswerRequests answers them. Whether it listens at
    // `socketName`, or why it cannot.
    Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                               bool replace) {
        return desktop_->ServeRequests(socketName, longestRequest, replace);
    }
    void AnswerRequests(const std::function<std::string(std::string_view request)>& answer) {
        desktop_->AnswerRequests(answer);
    }
    // The watched folder is watched anew, whatever happened to it, as on a reload.
    void WatchFolderAnew() { desktop_->WatchFolderAnew(); }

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
    explicit SdlPlatform(std::unique_ptr<Desktop> desktop) : desktop_(std::move(desktop)) {}
    std::optional<Event> Take(const SDL_Event& event);
    // The toolkit's event for an SDL event, or nothing for the events the toolkit does not use.
    std::optional<Event> Translate(const SDL_Event& event);
    Point OnDesktop(int windowX, int windowY) const;
    bool FollowDisplay();
    SDL_Surface* WindowSurface();

    std::unique_ptr<Desktop> desktop_;
    SDL_Window* window_ = nullptr;
    std::optional<Rect> firstMonitor_;  // as last seen
    Point windowOrigin_;
    std::string title_;
    std::optional<int> pixelsPerInch_;
    int monitorIndex_ = 0;
    // Until the first present into a new window surface there is nothing to show again.
    bool surfaceIsNew_ = true;
    Bitmap lent_;            // the window surface's own pixels
    Bitmap converted_;       // where the frame is composed when the window surface is not XRGB
    bool ownFrame_ = false;  // the desktop presents the frame itself
    std::optional<CursorHider> cursorHider_;
    TouchTaps touchTaps_;
    bool watchingFolder_ = false;
    unsigned folderWatchEvent_ = 0;  // the SDL event type of the folder watch's news
    bool errorsOnStderr_ = false;
};

}  // namespace ui
