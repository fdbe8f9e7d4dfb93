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
#include "platform/screen/CursorHider.h"
#include "platform/screen/ScreenPlatform.h"
#include "platform/screen/TouchTaps.h"
#include "platform/sdl/Desktop.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace ui {

class SdlPlatform : public ScreenPlatform {
public:
    // Starts SDL's video, timer and event subsystems; without a display, the reason, for the
    // caller to print after the program's name.
    static Loaded<std::unique_ptr<SdlPlatform>> Open();
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    std::string DisplayName() const override { return desktop_->DisplayName(); }
    std::string DisplayServer() const override { return desktop_->DisplayServer(); }
    void SetTitle(const std::string& title) override;
    void SetPixelsPerInch(int pixelsPerInch) override { pixelsPerInch_ = pixelsPerInch; }
    void SetMonitor(int index) override { monitorIndex_ = index; }
    void KeepAwake() override;
    void HideIdleCursor(Duration delay) override;
    Loaded<std::string> WatchFolder(const std::string& folder) override;
    void WatchFolderAnew() override { desktop_->WatchFolderAnew(); }
    void ReportErrorsOnStderr() override { errorsOnStderr_ = true; }
    Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                               bool replace) override {
        return desktop_->ServeRequests(socketName, longestRequest, replace);
    }
    void AnswerRequests(
        const std::function<std::string(std::string_view request)>& answer) override {
        desktop_->AnswerRequests(answer);
    }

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
    // The outputs, each a whole screen: the system's own as they are now, else SDL's displays.
    std::vector<Rect> Outputs();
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
