// The desktop on Linux: the X server or the Wayland compositor that SDL shows on, asked directly
// where SDL does not tell, and POSIX's signals and inotify.
#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/posix/LoopServices.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/NativeWindow.h"
#include "platform/sdl/SurfacePages.h"
#include "platform/wayland/IdleInhibitor.h"
#include "platform/wayland/WaylandPresenter.h"
#include "platform/wayland/WaylandSocket.h"
#include "platform/x11/X11Monitors.h"
#include "platform/x11/X11Placement.h"
#include "platform/x11/X11Server.h"
#include "platform/x11/X11Stacking.h"
#include "platform/x11/X11Watch.h"
#include "platform/x11/X11Window.h"
#include "platform/x11/XftDpi.h"

namespace ui {
namespace {

// SDL opens the session bus when it starts, for the screen saver and input methods, neither of
// which the console uses: it leaves the screen saver to the desktop and takes no typed text.
// Where no session bus is named, libdbus would start one by running dbus-launch; an address that
// names none keeps anything from being launched.
void KeepSessionBusClosed() {
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// The X and Wayland displays that the environment names, for a message: ":0 or wayland-0".
std::string DisplaysNamedByEnvironment() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* name = std::getenv(variable);
        if (!name || !*name) continue;
        names += names.empty() ? "" : " or ";
        names += name;
    }
    return names;
}

// SDL's own order: X11 first.
std::string DriversNamedByEnvironment() {
    std::string drivers;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (x11 && *x11) drivers = "x11";
    if (wayland && *wayland) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

// Where no X server tells of changes, how often the first monitor's bounds are compared with
// what they were.
constexpr Duration kDisplayLookInterval{1000};

// Another program that keeps its window on top as well answers each raise with one of its own;
// raising at most ten times a second keeps such a tug of war from taking a whole core.
constexpr Duration kRaiseSpacing{100};

// How soon a signal is seen where SDL has to do the waiting.
constexpr Duration kSignalLatency{100};

class LinuxDesktop : public Desktop {
public:
    ~LinuxDesktop() override {
        watch_.reset();    // its connection asks after SDL's window
        wayland_.reset();  // its buffers belong to SDL's connection
    }

    std::string DisplayName() const override {
        const char* name = std::getenv(OnWayland() ? "WAYLAND_DISPLAY" : "DISPLAY");
        return name ? name : OnWayland() ? "wayland-0" : "";
    }

    std::string DisplayServer() const override {
        if (!OnWayland()) return X11DisplayServer(DisplayName());
        return WaylandDisplayServer(DisplayName());
    }

    // On X11 the server's own monitors, so that --monitor counts what `xrandr --listmonitors`
    // shows from the start.
    std::optional<std::vector<Rect>> Monitors() override {
        if (_XDisplay* display = X11MonitorSource()) return X11Monitors(display);
        return std::nullopt;
    }
    // SDL's own list keeps the modes the outputs had when it started.
    std::optional<std::vector<Rect>> Outputs() override {
        if (_XDisplay* display = X11MonitorSource()) return X11Outputs(display);
        return std::nullopt;
    }

    // What SDL reports is worked out from the physical size that the monitor claims, which is
    // often made up (virtual servers, projectors, missing EDID data); taking it would scale by
    // chance. The desktop's Xft.dpi holds for every monitor.
    std::optional<int> PixelsPerInch(const Rect&) override { return XftDpi(); }

    void WindowMade(SDL_Window* window) override {
        window_ = window;
        wayland_ = WaylandPresenterFor(window);
        x11_ = X11WindowOf(window);
        ownX11_.reset();
        if (x11_) displayFd_ = X11ConnectionFd(x11_->Display);
        nextDisplayLook_ = Clock::now() + kDisplayLookInterval;
    }

    // On Wayland the full-screen state is the only way to cover a monitor; on X11 it is needed
    // only where a window manager would otherwise place the window as it likes. Without one the
    // window keeps the plain path, whose surface is never thrown away after the first frame.
    bool FullScreenFromStart() const override { return OnWayland(); }
    bool FullScreenWanted(SDL_Window* window) const override {
        if (OnWayland()) return true;
        if (placedByUs_) return false;
        const std::optional<X11Window> x11 = X11WindowOf(window);
        return x11 && X11WindowManagerRuns(x11->Display);
    }

    // A request for the full-screen state is not enough: a manager may not have taken it yet.
    bool ShownFullScreenOver(const Rect& area) const override {
        if (!x11_) return false;
        const std::optional<Rect> shown = X11FullScreenBounds(*x11_);
        return shown && shown->Contains(area.Middle());
    }

    Bitmap* OwnFrame(int width, int height) override {
        return wayland_ ? &wayland_->Frame(width, height) : nullptr;
    }
    void PresentOwnFrame(std::span<const Rect> areas) override { wayland_->Present(areas); }
    void SurfacePresented(Bitmap& surface, std::span<const Rect> areas, TimePoint now) override {
        surfacePages_.Presented(surface, areas, now);
    }
    bool SurfaceHoldsFrame() const override { return surfacePages_.HoldsFrame(); }
    void Pressed(TimePoint now) override {
        if (wayland_) wayland_->ExpectLargeChange();
        surfacePages_.Pressed(now);
    }

    // On X11 the server's news say when to look again; elsewhere SDL's own list, kept in the
    // process, is looked at once a second.
    bool MonitorsMayDiffer(TimePoint now) override {
        if (!window_) return false;
        bool monitorsMayDiffer = false;
        if (x11_ && !listening_) {
            ListenToX11();
            monitorsMayDiffer = true;
        }
        if (watch_) {
            if (watchReadable_ || stackingLook_) monitorsMayDiffer |= FollowX11News();
        } else if (now >= nextDisplayLook_) {
            nextDisplayLook_ = now + kDisplayLookInterval;
            monitorsMayDiffer = true;
        }
        return monitorsMayDiffer;
    }

    std::optional<TimePoint> NextLook() const override {
        std::optional<TimePoint> next;
        if (window_ && !watch_) next = nextDisplayLook_;
        if (stackingLook_) next = next ? std::min(*next, *stackingLook_) : *stackingLook_;
        return next;
    }

    void KeepAbove(bool above) override { keepAbove_ = above; }

    void WindowWanted(const Rect& area, bool wholeMonitor) override {
        wantedArea_ = area;
        wholeMonitor_ = wholeMonitor;
    }

    // On Wayland SDL inhibits idle on its window's surface. Through XWayland the compositor
    // hears nothing of the X server's screen saver, so where WAYLAND_DISPLAY names it, it is
    // asked from a connection of the console's own.
    void KeepAwake() override { idleToInhibit_ = !OnWayland(); }

    std::optional<Event::Type> TakeAsked() override { return services_.TakeAsked(); }

    // SDL is only polled, never asked to wait: see displayFd_ for why.
    bool Wait(std::optional<Duration> timeout) override {
        if (!displayFd_) return false;
        if (idleToInhibit_) {
            idleToInhibit_ = false;
            idleInhibitor_ = IdleInhibitor::Start();
        }
        // Without a watch, -1: poll passes over a negative descriptor.
        const std::vector<bool> readable = services_.Wait(
            {*displayFd_, watch_ ? watch_->Fd() : -1, idleInhibitor_ ? idleInhibitor_->Fd() : -1},
            timeout);
        watchReadable_ = readable[1];
        if (idleInhibitor_) idleInhibitor_->TakeNews();
        return true;
    }

    // A driver without a connection to wait on: SDL waits, briefly, so that a signal and a
    // request are still seen soon.
    std::optional<Duration> WaitSlice() const override { return kSignalLatency; }

    Loaded<std::string> WatchFolder(const std::string& folder,
                                    std::function<bool()> post) override {
        return services_.WatchFolder(folder, std::move(post));
    }
    void FolderNewsTaken() override { services_.FolderNewsTaken(); }
    void WatchFolderAnew() override { services_.WatchFolderAnew(); }

    Loaded<bool> ServeRequests(const std::string& socketName, std::size_t longestRequest,
                               bool replace) override {
        return services_.ServeRequests(socketName, longestRequest, replace);
    }
    bool RequestArrived() override { return services_.RequestArrived(); }
    void AnswerRequests(const std::function<std::string(std::string_view)>& answer) override {
        services_.AnswerRequests(answer);
    }

private:
    // The X server to ask for its monitors: the window's connection, or before there is a
    // window a connection of our own; nothing on another driver.
    _XDisplay* X11MonitorSource() {
        if (x11_) return x11_->Display;
        if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return nullptr;
        if (!ownX11_) ownX11_ = OpenX11Connection();
        return ownX11_.get();
    }

    // The X server's news are listened to from the first wait on, when the first frame is on the
    // screen, which opening a connection would delay; what changed until then is looked at once.
    // Where the server takes no more connections, the monitors are looked at once a second, and
    // the window is raised only when it is shown.
    void ListenToX11() {
        listening_ = true;
        watch_ = X11Watch::Of(x11_->Display);
        watchReadable_ = true;  // opening it asked the server, which may have brought news
        if (watch_ && keepAbove_) stackingLook_ = Clock::now();
        FollowLateManager();
        KeepPlacement();
    }

    // A window manager that starts after the window was shown (weston starts its X server for
    // the first X program that connects, and the manager after that) found a plain window: it is
    // asked for the full-screen state now. Looked at once the watch listens, which then tells of
    // a manager that starts later still.
    void FollowLateManager() {
        if (!wholeMonitor_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
        if (FullScreenWanted(window_))
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }

    // A window manager that shows the full-screen window on another monitor than the one asked
    // for (some show every new window on the monitor that has the focus) loses the window: the
    // console places it itself from then on. Done on SDL's connection, after SDL's own requests
    // to leave the full-screen state, so that the server takes them in this order.
    // While a monitor changes size, the manager may show the window at the monitor's old bounds
    // for a moment: a window that holds the wanted area's middle is on the right monitor. Once it
    // lies where it was wanted, later news cost no more round trips.
    void KeepPlacement() {
        if (placedByUs_ || !wantedArea_) return;
        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN)) return;
        const std::optional<Rect> shown = X11FullScreenBounds(*x11_);
        if (!shown) return;
        if (*shown == *wantedArea_) {
            wantedArea_.reset();
            return;
        }
        if (shown->Contains(wantedArea_->Middle())) return;
        placedByUs_ = true;
        SDL_SetWindowFullscreen(window_, 0);
        X11PlaceUnmanaged(*x11_, *wantedArea_);
    }

    // Takes the X server's news, raising a window kept above where another one may have come
    // over it; whether the monitors may have changed. Asking the server may bring more news,
    // which wait in Xlib's queue rather than on the descriptor, so they are taken until none are
    // left.
    bool FollowX11News() {
        bool monitorsMayDiffer = false;
        for (;;) {
            const X11News news = watch_->Take();
            monitorsMayDiffer |= news.Monitors;
            if (news.Manager) FollowLateManager();
            if (news.Any()) KeepPlacement();
            if (news.Stacking && keepAbove_ && !stackingLook_)
                stackingLook_ = std::max(Clock::now(), lastRaise_ + kRaiseSpacing);
            const bool asked = KeepOnTop();
            if (!asked && !news.Any()) return monitorsMayDiffer;
        }
    }

    // Raises the window when a look at the stacking is due and another window covers it;
    // whether the server was asked.
    bool KeepOnTop() {
        if (!stackingLook_ || Clock::now() < *stackingLook_) return false;
        stackingLook_.reset();
        if (!keepAbove_) return false;
        if (X11WindowCovered({watch_->Connection(), x11_->Id})) {
            SDL_RaiseWindow(window_);
            lastRaise_ = Clock::now();
        }
        return true;
    }

    LoopServices services_;  // signals, the folder watch, the control socket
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
    std::unique_ptr<X11Watch> watch_;  // the X server's news, on X11
    // Whether news may wait on the watch's connection: it was readable at the last wait (or there
    // was none yet). Xlib holds no news of it otherwise, as FollowX11News takes all that its own
    // requests bring; an idle tick then reads nothing from it.
    bool watchReadable_ = true;
    bool listening_ = false;     // whether the watch was opened
    TimePoint nextDisplayLook_;  // without news from a display server
    bool keepAbove_ = false;
    std::optional<Rect> wantedArea_;                // where the window goes, until it lies there
    bool wholeMonitor_ = false;                     // the window is wanted full screen
    bool placedByUs_ = false;                       // rather than by the window manager
    bool idleToInhibit_ = false;                    // by a connection of our own, at the next wait
    std::unique_ptr<IdleInhibitor> idleInhibitor_;  // where the compositor is behind XWayland
    std::optional<TimePoint> stackingLook_;         // when to see whether the window is covered
    TimePoint lastRaise_;
    std::unique_ptr<WaylandPresenter> wayland_;  // on Wayland, in place of the window surface
    SurfacePages surfacePages_;                  // elsewhere, the window surface's
};

}  // namespace

Loaded<std::unique_ptr<Desktop>> Desktop::Open() {
    // Without a display server to talk to, SDL would go through every driver it has, some of
    // whose libraries print complaints of their own; one clear line says it better.
    const std::string displays = DisplaysNamedByEnvironment();
    const bool driverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!driverChosen && displays.empty())
        return {.Error = "cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set"};
    // Only the drivers of the displays that are named are tried: libwayland, for one, tells of
    // a missing XDG_RUNTIME_DIR on stderr when it is tried for nothing.
    if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, DriversNamedByEnvironment().c_str());
    KeepSessionBusClosed();
    // Signals are the desktop's own (SignalEvents): SDL's handlers would only turn SIGINT and
    // SIGTERM into a quit event that a wait on the display does not wake for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window has no decorations, so the client-side decoration library (libdecor) is not
    // wanted: loaded, it prints lines of its own at every start, and mutter warns of it.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
    // The console takes no text input, so Xlib need not parse the locale's compose table while
    // SDL opens the input method: that alone was a third of the start-up's processor time. Only
    // for X11: on Wayland xkbcommon reads the same variable and complains of an empty file.
    const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (drivers && std::string_view(drivers).starts_with("x11"))
        setenv("XCOMPOSEFILE", "/dev/null", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        return {.Error = driverChosen ? std::string("cannot open the display: ") + SDL_GetError()
                                      : "cannot open the display " + displays};
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") EndOnLostX11Connection();
    return {std::unique_ptr<Desktop>(new LinuxDesktop())};
}

}  // namespace ui
