#pragma once
// The one seam between the toolkit and the outside world. Three backends carry it: SDL (a real
// window on X11 and Windows), Wayland (a real window natively there) and headless (tests).
// Handlers never see which one runs them.
#include <chrono>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "locale/LocaleFormats.h"

namespace ui {

using Clock = std::chrono::steady_clock;
using TimePoint = Clock::time_point;
using Duration = std::chrono::milliseconds;

struct Event {
    enum class Type {
        PointerMove,
        PointerDown,  // left button
        PointerUp,
        PointerLeave,   // the pointer left the window
        CloseRequest,   // window manager close, SIGINT, SIGTERM: addressed to the main window
        LocaleChanged,  // the user's regional settings changed
        SurfaceLost,    // the window's pixels are gone: everything must be composed again
        Reload,         // show anew what is shown, from the files' current content (SIGHUP)
        // The first monitor's bounds changed.
        DisplayChanged,
        // Another program asks, over the control socket, for something else to be shown.
        Request,
    };
    Type Kind = Type::PointerMove;
    Point At;                  // desktop coordinates
    bool DoubleClick = false;  // a press that completes a double-click
};

class Platform {
public:
    virtual ~Platform() = default;

    // Monitors in the platform's order, full rectangles (not work areas), desktop coordinates.
    virtual std::vector<Rect> Monitors() = 0;
    // Logical resolution in pixels per inch.
    virtual int PixelsPerInch() = 0;

    // Monotonic time for timers, and the local wall-clock time for the clock.
    virtual TimePoint Now() = 0;
    virtual LocalDateTime LocalNow() = 0;
    virtual LocaleFormats ReadLocaleFormats() = 0;

    // Waits for the next event, at most `timeout` (forever when absent). Returns nothing when
    // the deadline passed first.
    virtual std::optional<Event> WaitEvent(std::optional<Duration> timeout) = 0;

    // The one window: opened (or moved) to cover `desktopArea`; its pixels are then undefined.
    virtual void ShowWindow(const Rect& desktopArea) = 0;
    // The surface the frame is composed on, as large as the window: the window's own pixels
    // where the platform can lend them. Valid until the next call of any other function here.
    virtual Bitmap& Surface() = 0;
    // Shows the given rectangles of the surface on the screen.
    virtual void Present(std::span<const Rect> areas) = 0;
    // Keeps the window above the windows of other programs, or lets it be stacked as any other.
    virtual void KeepAbove(bool /*above*/) {}
    // The platform's error box: an error icon, a title and a message; returns when dismissed.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;
};

}  // namespace ui
