#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "base/Report.h"
#include "locale/LocalTime.h"
#include "locale/PosixLocale.h"
#include "platform/posix/WaitReadable.h"
#include "platform/sdl/NativeWindow.h"
#include "platform/sdl/WindowPlacement.h"
#include "platform/wayland/WaylandSocket.h"
#include "platform/x11/X11Monitors.h"
#include "platform/x11/X11Server.h"
#include "platform/x11/X11Stacking.h"
#include "platform/x11/X11Watch.h"
#include "platform/x11/XftDpi.h"

namespace ui {
namespace {

void SetHints() {
    // Left to itself SDL may pick an accelerated framebuffer, which loads the whole GL stack:
    // several times the memory and start-up time of the plain window surface, for a picture that
    // only ever changes in a few small rectangles.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL counts presses up to 32 pixels apart as one double-click; the console's users expect the
    // desktop's small double-click square, so that quick clicks on two neighbouring menu entries
    // stay two clicks.
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, "2");
    // A window manager's close request arrives as the window's close event alone, so that one
    // request is one event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A console on the desk is an ordinary program: the screen saver and power settings of the
    // desktop stay in charge.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Signals are the platform's own (SignalEvents): SDL's handlers would only turn SIGINT and
    // SIGTERM into a quit event that a wait on the display does not wake for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // A finger on the window reaches the toolkit as the pointer (TouchTaps), once: SDL's own
    // mouse events made from it would be a second press, and mouse events are not made into
    // touches either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The window has no decorations, so the client-side decoration library (libdecor) is not
    // wanted: loaded, it prints lines of its own at every start, and mutter warns of it.
    SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, "0");
}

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

std::string LastError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

// Where no X server tells of changes, how often the first monitor's bounds are compared with
// what they were.
constexpr Duration kDisplayLookInterval{1000};

// Another program that keeps its window on top as well answers each raise with one of its own;
// raising at most ten times a second keeps such a tug of war from taking a whole core.
constexpr Duration kRaiseSpacing{100};

// How soon a signal is seen where SDL has to do the waiting.
constexpr Duration kSignalLatency{100};

// SDL waits in whole milliseconds; rounding up keeps a wait from ending before its deadline.
int MillisecondsUntil(TimePoint deadline, TimePoint now) {
    if (deadline <= now) return 0;
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    return static_cast<int>(std::min<decltype(left)>(left, INT_MAX));
}

void CopyArea(const Bitmap& frame, const Rect& area, SDL_Surface* surface) {
    const Pixel* source = frame.Row(area.Top) + area.Left;
    auto* target = static_cast<std::uint8_t*>(surface->pixels) + area.Top * surface->pitch +
                   area.Left * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.Width, area.Height, SDL_PIXELFORMAT_XRGB8888, source,
                      frame.Width() * static_cast<int>(sizeof(Pixel)), surface->format->format,
                      target, surface->pitch);
}

TimePoint Earliest(std::optional<TimePoint> a, TimePoint b) { return a ? std::min(*a, b) : b; }

SDL_Rect ToSdl(const Rect& r) { return {r.Left, r.Top, r.Width, r.Height}; }

bool Lendable(const SDL_Surface* surface) {
    return surface->format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(surface) &&
           surface->pitch % static_cast<int>(sizeof(Pixel)) == 0;
}

// The monitors as SDL lists them: one for each output.
std::vector<Rect> SdlDisplays() {
    std::vector<Rect> displays;
    const int count = SDL_GetNumVideoDisplays();
    for (int index = 0; index < count; ++index) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(index, &bounds) == 0)
            displays.push_back({bounds.x, bounds.y, bounds.w, bounds.h});
    }
    return displays;
}

// An event that carries no position.
Event Notice(Event::Type kind) {
    Event event;
    event.Kind = kind;
    return event;
}

}  // namespace

Loaded<std::unique_ptr<SdlPlatform>> SdlPlatform::Open() {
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
    SetHints();
    // The console takes no text input, so Xlib need not parse the locale's compose table while
    // SDL opens the input method: that alone was a third of the start-up's processor time. Only
    // for X11: on Wayland xkbcommon reads the same variable and complains of an empty file.
    const char* drivers = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (drivers && std::string_view(drivers).starts_with("x11"))
        setenv("XCOMPOSEFILE", "/dev/null", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_EVENTS) != 0) {
        return {.Error = driverChosen ? LastError("cannot open the display")
                                      : "cannot open the display " + displays};
    }
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") EndOnLostX11Connection();
    return {std::unique_ptr<SdlPlatform>(new SdlPlatform())};
}

SdlPlatform::~SdlPlatform() {
    folderWatch_.reset();  // its thread posts to SDL's queue, which ends with SDL
    watch_.reset();        // its connection asks after SDL's window
    wayland_.reset();      // its buffers belong to SDL's connection
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

std::string SdlPlatform::DisplayName() const {
    const bool wayland = std::string_view(SDL_GetCurrentVideoDriver()) == "wayland";
    const char* name = std::getenv(wayland ? "WAYLAND_DISPLAY" : "DISPLAY");
    return name ? name : wayland ? "wayland-0" : "";
}

std::string SdlPlatform::DisplayServer() const {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "wayland")
        return X11DisplayServer(DisplayName());
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    return "wayland " + WaylandSocketPath(DisplayName(), runtime ? runtime : "");
}

void SdlPlatform::SetTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title_.c_str());
}

void SdlPlatform::KeepAwake() { SDL_DisableScreenSaver(); }

void SdlPlatform::HideIdleCursor(Duration delay) { cursorHider_.emplace(delay, Now()); }

Loaded<std::string> SdlPlatform::WatchFolder(const std::string& folder) {
    const Uint32 eventType = SDL_RegisterEvents(1);
    if (eventType == static_cast<Uint32>(-1))
        return {.Error = "cannot watch for changes: no room for another event"};
    auto post = [eventType] {
        SDL_Event event{};
        event.type = eventType;
        return SDL_PushEvent(&event) == 1;
    };
    Loaded<std::unique_ptr<FolderWatch>> watch = FolderWatch::Start(folder, post);
    if (!watch) return {.Error = watch.Error};
    folderWatch_ = std::move(*watch.Value);
    folderWatchEvent_ = eventType;
    return {folder};
}

_XDisplay* SdlPlatform::X11MonitorSource() {
    if (x11_) return x11_->Display;
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return nullptr;
    if (!ownX11_) ownX11_ = OpenX11Connection();
    return ownX11_.get();
}

// On X11 the server's own monitors, so that --monitor counts what `xrandr --listmonitors` shows
// from the start; SDL's displays elsewhere.
std::vector<Rect> SdlPlatform::Monitors() {
    if (_XDisplay* display = X11MonitorSource())
        if (auto current = X11Monitors(display)) return *current;
    return SdlDisplays();
}

// The resolution the desktop asks for, as other programs read it, else the design resolution;
// asked once, so that every window is laid out for the same one.
// What SDL reports is worked out from the physical size that the monitor claims, which is often
// made up (virtual servers, projectors, missing EDID data); taking it would scale by chance.
int SdlPlatform::PixelsPerInch() {
    if (!pixelsPerInch_) pixelsPerInch_ = XftDpi().value_or(96);
    return *pixelsPerInch_;
}

TimePoint SdlPlatform::Now() { return Clock::now(); }

LocalDateTime SdlPlatform::LocalNow() { return LocalTimeNow(); }

LocaleFormats SdlPlatform::ReadLocaleFormats() { return ReadPosixLocaleFormats(); }

// Whether the first monitor's bounds changed. On X11 the server's news say when to look again;
// elsewhere SDL's own list, kept in the process, is looked at once a second.
bool SdlPlatform::FollowDisplay() {
    if (!window_) return false;
    bool monitorsMayDiffer = false;
    if (x11_ && !listening_) {
        ListenToX11();
        monitorsMayDiffer = true;
    }
    if (watch_) {
        monitorsMayDiffer |= FollowX11News();
    } else if (Now() >= nextDisplayLook_) {
        nextDisplayLook_ = Now() + kDisplayLookInterval;
        monitorsMayDiffer = true;
    }
    if (!monitorsMayDiffer) return false;
    const std::vector<Rect> monitors = Monitors();
    const std::optional<Rect> first =
        monitors.empty() ? std::nullopt : std::optional<Rect>(monitors.front());
    return std::exchange(firstMonitor_, first) != first;
}

// The X server's news are listened to from the first wait on, when the first frame is on the
// screen, which opening a connection would delay; what changed until then is looked at once.
// Where the server takes no more connections, the monitors are looked at once a second, and the
// window is raised only when it is shown.
void SdlPlatform::ListenToX11() {
    listening_ = true;
    watch_ = X11Watch::Of(x11_->Display);
    if (watch_ && keepAbove_) stackingLook_ = Now();
}

// Takes the X server's news, raising a window kept above where another one may have come over
// it; whether the monitors may have changed. Asking the server may bring more news, which wait in
// Xlib's queue rather than on the descriptor, so they are taken until none are left.
bool SdlPlatform::FollowX11News() {
    bool monitorsMayDiffer = false;
    for (;;) {
        const X11News news = watch_->Take();
        monitorsMayDiffer |= news.Monitors;
        if (news.Stacking && keepAbove_ && !stackingLook_)
            stackingLook_ = std::max(Now(), lastRaise_ + kRaiseSpacing);
        const bool asked = KeepOnTop();
        if (!asked && !news.Any()) return monitorsMayDiffer;
    }
}

// Raises the window when a look at the stacking is due and another window covers it; whether
// the server was asked.
bool SdlPlatform::KeepOnTop() {
    if (!stackingLook_ || Now() < *stackingLook_) return false;
    stackingLook_.reset();
    if (!keepAbove_) return false;
    if (X11WindowCovered({watch_->Connection(), x11_->Id})) {
        SDL_RaiseWindow(window_);
        lastRaise_ = Now();
    }
    return true;
}

// SDL is only polled, never asked to wait: see displayFd_ for why.
std::optional<Event> SdlPlatform::WaitEvent(std::optional<Duration> timeout) {
    std::optional<TimePoint> deadline;
    if (timeout) deadline = Now() + *timeout;
    SDL_Event event;
    for (;;) {
        if (auto asked = signals_.Take()) {
            // SIGHUP also watches the folder anew, whatever happened to it meanwhile.
            if (*asked == Event::Type::Reload) WatchFolderAnew();
            return Notice(*asked);
        }
        if (control_ && control_->Receive()) return Notice(Event::Type::Request);
        if (FollowDisplay()) return Notice(Event::Type::DisplayChanged);
        while (SDL_PollEvent(&event))
            if (auto taken = Take(event)) return taken;
        if (cursorHider_) cursorHider_->HideIfDue(Now());
        if (deadline && Now() >= *deadline) return std::nullopt;
        // The folder watch posts its news as an SDL event, which is seen at the next wake-up at
        // the latest; the clock's tick wakes the loop once a second.
        std::optional<TimePoint> until = deadline;
        if (window_ && !watch_) until = Earliest(until, nextDisplayLook_);
        if (stackingLook_) until = Earliest(until, *stackingLook_);
        if (cursorHider_ && cursorHider_->Due()) until = Earliest(until, *cursorHider_->Due());
        std::optional<Duration> left;
        if (until) left = Duration(MillisecondsUntil(*until, Now()));
        if (displayFd_) {
            // Without a watch, -1: poll passes over a negative descriptor.
            std::vector<int> fds{*displayFd_, signals_.WakeFd(), watch_ ? watch_->Fd() : -1};
            if (control_) control_->AddFds(fds);
            WaitReadable(fds, left);
        } else {
            // A driver without a connection to wait on: SDL waits, briefly, so that a signal
            // and a request are still seen soon.
            const Duration slice = left ? std::min(*left, kSignalLatency) : kSignalLatency;
            if (SDL_WaitEventTimeout(&event, static_cast<int>(slice.count())) != 0)
                if (auto taken = Take(event)) return taken;
        }
    }
}

void SdlPlatform::AnswerRequests(
    const std::function<std::string(std::string_view request)>& answer) {
    if (control_) control_->Answer(answer);
}

void SdlPlatform::WatchFolderAnew() {
    if (folderWatch_) folderWatch_->Rearm();
}

// What an SDL event means here: the pointer's movement is noted for hiding it, the folder watch's
// news is a reload, the rest the toolkit's own events.
std::optional<Event> SdlPlatform::Take(const SDL_Event& event) {
    if (cursorHider_ && event.type == SDL_MOUSEMOTION) cursorHider_->Moved(Now());
    if (folderWatch_ && event.type == folderWatchEvent_) {
        folderWatch_->Taken();
        return Notice(Event::Type::Reload);
    }
    return Translate(event);
}

std::optional<Event> SdlPlatform::Translate(const SDL_Event& event) {
    using Type = Event::Type;
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Event{.Kind = Type::PointerMove,
                         .At = OnDesktop(event.motion.x, event.motion.y)};
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // SDL counts on (1, 2, 3, ...) while the presses come quickly; the desktop pairs them,
            // so every second press completes a double-click and the third starts anew.
            return Event{.Kind = down ? Type::PointerDown : Type::PointerUp,
                         .At = OnDesktop(event.button.x, event.button.y),
                         .DoubleClick = down && event.button.clicks % 2 == 0};
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            return touchTaps_.Translate(event.tfinger,
                                        {windowOrigin_.X, windowOrigin_.Y, width, height});
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_LEAVE: return Notice(Type::PointerLeave);
                case SDL_WINDOWEVENT_CLOSE: return Notice(Type::CloseRequest);
                case SDL_WINDOWEVENT_EXPOSED:
                    // The X server keeps no copy of what was drawn, but the window surface does: a
                    // part that was covered, by the error box for instance, is drawn again from it.
                    if (!surfaceIsNew_ && !wayland_) SDL_UpdateWindowSurface(window_);
                    return std::nullopt;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    surfaceIsNew_ = true;
                    return Notice(Type::SurfaceLost);
                default: return std::nullopt;
            }
        case SDL_QUIT: return Notice(Type::CloseRequest);
        case SDL_LOCALECHANGED: return Notice(Type::LocaleChanged);
        default: return std::nullopt;
    }
}

// The frame is drawn at the window's corner, so window coordinates plus the origin the window
// was asked for are the desktop coordinates of what the user sees under the pointer, also when
// a window manager has put the window elsewhere.
Point SdlPlatform::OnDesktop(int windowX, int windowY) const {
    return {windowOrigin_.X + windowX, windowOrigin_.Y + windowY};
}

void SdlPlatform::ShowWindow(const Rect& desktopArea) {
    const std::vector<Rect> monitors = Monitors();
    // SDL's full-screen state covers one of its own displays, a whole output: a monitor that
    // `xrandr --setmonitor` made of a part of one is covered by the borderless window alone.
    const std::vector<Rect> displays = SdlDisplays();
    const bool wholeMonitor =
        std::find(monitors.begin(), monitors.end(), desktopArea) != monitors.end() &&
        std::find(displays.begin(), displays.end(), desktopArea) != displays.end();
    if (!window_) {
        window_ = OpenWindow(title_, desktopArea, wholeMonitor);
        if (!window_) throw std::runtime_error(LastError("cannot create the window"));
        wayland_ = WaylandPresenterFor(window_);
        x11_ = X11WindowOf(window_);
        ownX11_.reset();
        if (x11_) displayFd_ = X11ConnectionFd(x11_->Display);
        if (!monitors.empty()) firstMonitor_ = monitors.front();
        nextDisplayLook_ = Now() + kDisplayLookInterval;
    } else {
        MoveWindow(window_, desktopArea, wholeMonitor);
    }
    windowOrigin_ = {desktopArea.Left, desktopArea.Top};
    surfaceIsNew_ = true;
    SDL_RaiseWindow(window_);
}

SDL_Surface* SdlPlatform::WindowSurface() {
    SDL_Surface* surface = window_ ? SDL_GetWindowSurface(window_) : nullptr;
    if (!surface) throw std::runtime_error(LastError("cannot draw into the window"));
    return surface;
}

// X11 gives a window surface of XRGB pixels that needs no locking: the frame is composed right
// in it. Any other surface gets a bitmap of ours, converted rectangle by rectangle on presenting.
Bitmap& SdlPlatform::Surface() {
    if (wayland_) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        return wayland_->Frame(width, height);
    }
    SDL_Surface* surface = WindowSurface();
    if (Lendable(surface)) {
        lent_ = Bitmap::Over(static_cast<Pixel*>(surface->pixels), surface->w, surface->h,
                             surface->pitch / static_cast<int>(sizeof(Pixel)));
        return lent_;
    }
    if (converted_.Width() != surface->w || converted_.Height() != surface->h)
        converted_ = Bitmap(surface->w, surface->h);
    return converted_;
}

void SdlPlatform::Present(std::span<const Rect> areas) {
    if (wayland_) {
        wayland_->Present(areas);
        surfaceIsNew_ = false;
        return;
    }
    SDL_Surface* surface = WindowSurface();
    const bool convert = !Lendable(surface);
    const Rect drawable{0, 0, surface->w, surface->h};
    std::vector<SDL_Rect> shown;
    if (convert && SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const Rect& area : areas) {
        const Rect part = Intersect(area, drawable);
        if (part.Empty()) continue;
        if (convert) CopyArea(converted_, part, surface);
        shown.push_back(ToSdl(part));
    }
    if (convert && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    surfaceIsNew_ = false;
    if (!shown.empty())
        SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
}

void SdlPlatform::KeepAbove(bool above) {
    keepAbove_ = above;
    if (!window_) return;
    SDL_SetWindowAlwaysOnTop(window_, above ? SDL_TRUE : SDL_FALSE);
    if (above) SDL_RaiseWindow(window_);
}

// On stderr the line starts with the program's name, as every other line there does; the title is
// the box's only.
void SdlPlatform::ShowError(const std::string& title, const std::string& message) {
    if (errorsOnStderr_ || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(),
                                                    message.c_str(), window_) != 0) {
        std::string line = message;
        std::replace(line.begin(), line.end(), '\n', ' ');
        Report(line);
    }
}

}  // namespace ui
