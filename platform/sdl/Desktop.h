#pragma once
// What the SDL platform asks of the system around SDL, where SDL does not tell or does not do it
// alike everywhere: which display the console shows on, its monitors as they are now and their
// resolution, the news of their changes, keeping the window above other programs' windows, the
// requests to end or to show anew that come from outside the window (signals, a console's
// Ctrl+C, a log-off), waiting for all of that beside SDL's own events, and the watch over the
// configuration folder.
//
// One desktop is built for each system, chosen by the build: LinuxDesktop.cpp talks to the X
// server, the Wayland compositor and POSIX; WindowsDesktop.cpp to Win32.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Loaded.h"
#include "gfx/Bitmap.h"
#include "gfx/Geometry.h"
#include "toolkit/Platform.h"

struct SDL_Window;

namespace ui {

class Desktop {
public:
    // Prepares the system for SDL and starts SDL's video, timer and event subsystems; without a
    // display, the reason, for the caller to print after the program's name.
    static Loaded<std::unique_ptr<Desktop>> Open();
    // Ends what the desktop started beside SDL; SDL itself is ended by its owner afterwards.
    virtual ~Desktop() = default;
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;

    // The display the console shows on, as the user names it, for messages.
    virtual std::string DisplayName() const = 0;
    // The display that name reaches, the same for every spelling of it: what one console at a
    // time may cover.
    virtual std::string DisplayServer() const = 0;

    // The monitors in the system's own order, whole rectangles; nothing where SDL's list is the
    // best there is.
    virtual std::optional<std::vector<Rect>> Monitors() = 0;
    // The outputs, each a whole screen, as they are now; nothing where SDL's list is the best
    // there is.
    virtual std::optional<std::vector<Rect>> Outputs() = 0;
    // The resolution the desktop asks for on `monitor`, as other programs read it; nothing where
    // it asks for none.
    virtual std::optional<int> PixelsPerInch(const Rect& monitor) = 0;

    // SDL made the console's window.
    virtual void WindowMade(SDL_Window* window) = 0;
    // Where the console wants the window, each time it shows it, and whether over a whole monitor
    // in the full-screen state: a window manager that puts it elsewhere is overruled where the
    // system allows, and one that starts after the window was shown is asked for the state.
    virtual void WindowWanted(const Rect& area, bool wholeMonitor) = 0;
    // Whether a window over a whole monitor takes the full-screen state to lie there: at once
    // when made, or once it is made.
    virtual bool FullScreenFromStart() const = 0;
    virtual bool FullScreenWanted(SDL_Window* window) const = 0;
    // Whether the window manager shows the window full screen on the monitor at `area`, perhaps
    // still at the monitor's old size; false where that cannot be told.
    virtual bool ShownFullScreenOver(const Rect& area) const = 0;
    // The frame, where the desktop presents the window's pixels itself rather than through SDL's
    // window surface; nothing elsewhere. Present() then shows its rectangles.
    virtual Bitmap* OwnFrame(int width, int height) = 0;
    virtual void PresentOwnFrame(std::span<const Rect> areas) = 0;
    // SDL's window surface, where the frame is composed, presented `areas` at `now`.
    virtual void SurfacePresented(Bitmap& surface, std::span<const Rect> areas, TimePoint now) = 0;
    // Whether SDL's window surface holds the whole frame as last presented, to be shown again
    // from it where a part was covered; else it must be composed anew.
    virtual bool SurfaceHoldsFrame() const = 0;
    // A press was made at `now`: a large change of the frame may follow at its release.
    virtual void Pressed(TimePoint now) = 0;

    // Whether the monitors may have changed since the last call: the display's news say so, or
    // a look is due where there are none. Also keeps the window above others where it must be
    // raised by hand.
    virtual bool MonitorsMayDiffer(TimePoint now) = 0;
    // When the desktop wants to be asked again without news: a look at the monitors or at the
    // stacking; nothing when only news will do.
    virtual std::optional<TimePoint> NextLook() const = 0;
    // Keeps the window above the windows of other programs, or lets it be stacked as any other,
    // where SDL's own always-on-top state does not suffice; also before the window is made.
    virtual void KeepAbove(bool above) = 0;
    // Keeps the display awake where SDL's own screen-saver switch does not reach: once the first
    // frame is shown, from the next wait on.
    virtual void KeepAwake() = 0;
    // What was asked from outside the window since the last call (a close request before a
    // reload): a signal, a console's Ctrl+C, the end of the session.
    virtual std::optional<Event::Type> TakeAsked() = 0;
    // Waits until SDL, the display or the system has news or `timeout` has passed; false when
    // SDL must do the waiting, for at most WaitSlice().
    virtual bool Wait(std::optional<Duration> timeout) = 0;
    virtual std::optional<Duration> WaitSlice() const = 0;

    // Calls `post` once per burst of changes to an INI file in `folder` from another thread, and
    // not again until FolderNewsTaken(). The folder watched, or why it cannot be.
    virtual Loaded<std::string> WatchFolder(const std::string& folder,
                                            std::function<bool()> post) = 0;
    virtual void FolderNewsTaken() = 0;
    // Watches the folder anew, whatever happened to it meanwhile, as a reload asks.
    virtual void WatchFolderAnew() = 0;

    // Requests of other programs of the same user (opconsole-ctl), where the system offers a way
    // for them: listens at `socketName` in the user's runtime folder, replacing a socket file of
    // that name left behind when `replace` (no console of these keys runs). Whether it listens
    // (false: this system offers no such way), or why it cannot. A request longer than
    // `longestRequest` bytes is handed on as it is, for the reader to refuse.
    virtual Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                                       bool replace) = 0;
    // Whether a request has arrived whole since the last call; AnswerRequests answers each with
    // `answer` of its bytes.
    virtual bool RequestArrived() = 0;
    virtual void AnswerRequests(const std::function<std::string(std::string_view)>& answer) = 0;

protected:
    Desktop() = default;
};

}  // namespace ui
