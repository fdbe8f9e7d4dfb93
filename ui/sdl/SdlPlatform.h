#pragma once
// The real backend: one borderless SDL window over the first monitor, into whose window surface
// the composed frame is copied rectangle by rectangle.
#include <memory>
#include <string>

#include "ui/Platform.h"
#include "ui/sdl/SignalEvents.h"

struct SDL_Surface;
struct SDL_Window;
union SDL_Event;

namespace ui {

class SdlPlatform : public Platform {
public:
    // Starts SDL's video, timer and event subsystems. Without a display it returns nothing and
    // puts a one-line reason into `error`, for the caller to print after the program's name.
    static std::unique_ptr<SdlPlatform> Open(std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The display the console shows on, as the user named it ("DISPLAY" or "WAYLAND_DISPLAY").
    std::string DisplayName() const;

    // The window's title, which task lists show.
    void SetTitle(const std::string& title);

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
    // The toolkit's event for an SDL event, or nothing for the events the toolkit does not use.
    std::optional<Event> Translate(const SDL_Event& event);
    Point OnDesktop(int windowX, int windowY) const;
    bool LookAtDisplay();
    SDL_Surface* WindowSurface();

    SignalEvents signals_;
    SDL_Window* window_ = nullptr;
    // The display server's connection, where the driver has one to wait on.
    std::optional<int> displayFd_;
    std::optional<Rect> firstMonitor_;  // as last seen
    bool keepAbove_ = false;
    TimePoint nextDisplayLook_;
    Point windowOrigin_;
    std::string title_;
    // Until the first present into a new window surface there is nothing to show again.
    bool surfaceIsNew_ = true;
    Bitmap lent_;       // the window surface's own pixels
    Bitmap converted_;  // where the frame is composed when the window surface is not XRGB
};

}  // namespace ui
