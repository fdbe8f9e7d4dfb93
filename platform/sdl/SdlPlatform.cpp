#include "platform/sdl/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "locale/LocalTime.h"
#include "locale/UserLocale.h"
#include "platform/screen/ClickCount.h"
#include "platform/screen/ErrorBox.h"
#include "platform/sdl/WindowPlacement.h"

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
    SDL_SetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_RADIUS, std::to_string(kDoubleClickRadius).c_str());
    // A window manager's close request arrives as the window's close event alone, so that one
    // request is one event.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // A console on the desk is an ordinary program: the screen saver and power settings of the
    // desktop stay in charge.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A finger on the window reaches the toolkit as the pointer (TouchTaps), once: SDL's own
    // mouse events made from it would be a second press, and mouse events are not made into
    // touches either.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Every click counts. SDL drops a press that it takes within 10 ms of taking the window's
    // focus, and on a busy machine it takes both together, long after they happened: the first
    // click after the console started, or after another window had the focus, was then lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

std::string LastError(const char* what) { return std::string(what) + ": " + SDL_GetError(); }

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

// The outputs as SDL has them.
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

Finger FingerOf(const SDL_TouchFingerEvent& event) {
    using Change = Finger::Change;
    const Change kind = event.type == SDL_FINGERDOWN ? Change::Down
                        : event.type == SDL_FINGERUP ? Change::Up
                                                     : Change::Move;
    return {kind, event.touchId, event.fingerId, event.x, event.y};
}

// An event that carries no position.
Event Notice(Event::Type kind) {
    Event event;
    event.Kind = kind;
    return event;
}

}  // namespace

Loaded<std::unique_ptr<SdlPlatform>> SdlPlatform::Open() {
    SetHints();
    Loaded<std::unique_ptr<Desktop>> desktop = Desktop::Open();
    if (!desktop) return {.Error = desktop.Error};
    return {std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(*desktop.Value)))};
}

SdlPlatform::~SdlPlatform() {
    desktop_.reset();  // what it keeps of the window and of SDL's connection goes first
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

void SdlPlatform::SetTitle(const std::string& title) {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, Utf8Text(title_).c_str());
}

void SdlPlatform::KeepAwake() {
    SDL_DisableScreenSaver();
    desktop_->KeepAwake();
}

void SdlPlatform::HideIdleCursor(Duration delay) {
    cursorHider_.emplace(delay, Now(),
                         [](bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); });
}

Loaded<std::string> SdlPlatform::WatchFolder(const std::string& folder) {
    const Uint32 eventType = SDL_RegisterEvents(1);
    if (eventType == static_cast<Uint32>(-1))
        return {.Error = "cannot watch for changes: no room for another event"};
    auto post = [eventType] {
        SDL_Event event{};
        event.type = eventType;
        return SDL_PushEvent(&event) == 1;
    };
    Loaded<std::string> watched = desktop_->WatchFolder(folder, post);
    if (!watched) return watched;
    watchingFolder_ = true;
    folderWatchEvent_ = eventType;
    return watched;
}

// The system's own monitors where it lists them, else SDL's displays.
std::vector<Rect> SdlPlatform::Monitors() {
    if (auto current = desktop_->Monitors()) return *current;
    return SdlDisplays();
}

std::vector<Rect> SdlPlatform::Outputs() {
    if (auto current = desktop_->Outputs()) return *current;
    return SdlDisplays();
}

// The resolution the desktop asks for, else the design resolution; asked once, so that every
// window is laid out for the same one.
int SdlPlatform::PixelsPerInch() {
    if (!pixelsPerInch_) {
        const std::vector<Rect> monitors = Monitors();
        const bool known = monitorIndex_ >= 0 && monitorIndex_ < static_cast<int>(monitors.size());
        pixelsPerInch_ =
            desktop_->PixelsPerInch(known ? monitors[monitorIndex_] : Rect{}).value_or(96);
    }
    return *pixelsPerInch_;
}

TimePoint SdlPlatform::Now() { return Clock::now(); }

LocalDateTime SdlPlatform::LocalNow() { return LocalTimeNow(); }

LocaleFormats SdlPlatform::ReadLocaleFormats() { return ReadUserLocaleFormats(); }

// Whether the first monitor's bounds changed, looked at when the desktop says they may have.
bool SdlPlatform::FollowDisplay() {
    if (!window_ || !desktop_->MonitorsMayDiffer(Now())) return false;
    const std::vector<Rect> monitors = Monitors();
    const std::optional<Rect> first =
        monitors.empty() ? std::nullopt : std::optional<Rect>(monitors.front());
    return std::exchange(firstMonitor_, first) != first;
}

std::optional<Event> SdlPlatform::WaitEvent(std::optional<Duration> timeout) {
    std::optional<TimePoint> deadline;
    if (timeout) deadline = Now() + *timeout;
    SDL_Event event;
    for (;;) {
        if (auto asked = desktop_->TakeAsked()) return Notice(*asked);
        if (desktop_->RequestArrived()) return Notice(Event::Type::Request);
        if (FollowDisplay()) return Notice(Event::Type::DisplayChanged);
        while (SDL_PollEvent(&event))
            if (auto taken = Take(event)) return taken;
        if (cursorHider_) cursorHider_->HideIfDue(Now());
        if (deadline && Now() >= *deadline) return std::nullopt;
        // The folder watch posts its news as an SDL event, which is seen at the next wake-up at
        // the latest; the clock's tick wakes the loop once a second.
        std::optional<TimePoint> until = deadline;
        if (auto look = desktop_->NextLook()) until = Earliest(until, *look);
        if (cursorHider_ && cursorHider_->Due()) until = Earliest(until, *cursorHider_->Due());
        std::optional<Duration> left;
        if (until) left = Duration(MillisecondsUntil(*until, Now()));
        if (desktop_->Wait(left)) continue;
        std::optional<Duration> slice = desktop_->WaitSlice();
        if (left) slice = slice ? std::min(*left, *slice) : *left;
        if (SDL_WaitEventTimeout(&event, slice ? static_cast<int>(slice->count()) : -1) != 0)
            if (auto taken = Take(event)) return taken;
    }
}

// What an SDL event means here: the pointer's movement is noted for hiding it, the folder watch's
// news is a reload, the rest the toolkit's own events.
std::optional<Event> SdlPlatform::Take(const SDL_Event& event) {
    if (cursorHider_ && event.type == SDL_MOUSEMOTION) cursorHider_->Moved(Now());
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN) desktop_->Pressed(Now());
    if (watchingFolder_ && event.type == folderWatchEvent_) {
        desktop_->FolderNewsTaken();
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
            return touchTaps_.Translate(FingerOf(event.tfinger),
                                        {windowOrigin_.X, windowOrigin_.Y, width, height});
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_LEAVE: return Notice(Type::PointerLeave);
                case SDL_WINDOWEVENT_CLOSE: return Notice(Type::CloseRequest);
                case SDL_WINDOWEVENT_EXPOSED:
                    // The X server keeps no copy of what was drawn, but the window surface does: a
                    // part that was covered, by the error box for instance, is drawn again from it,
                    // unless its pages went back to the system meanwhile.
                    if (surfaceIsNew_ || ownFrame_) return std::nullopt;
                    if (!desktop_->SurfaceHoldsFrame()) return Notice(Type::SurfaceLost);
                    SDL_UpdateWindowSurface(window_);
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
    // The full-screen state covers a whole output: a monitor that `xrandr --setmonitor` made of
    // a part of one is covered by the borderless window alone.
    const std::vector<Rect> outputs = Outputs();
    const bool wholeMonitor =
        std::find(monitors.begin(), monitors.end(), desktopArea) != monitors.end() &&
        std::find(outputs.begin(), outputs.end(), desktopArea) != outputs.end();
    desktop_->WindowWanted(desktopArea, wholeMonitor);
    if (!window_) {
        window_ = OpenWindow(*desktop_, Utf8Text(title_), desktopArea, wholeMonitor);
        if (!window_) throw std::runtime_error(LastError("cannot create the window"));
        desktop_->WindowMade(window_);
        if (!monitors.empty()) firstMonitor_ = monitors.front();
    } else {
        MoveWindow(*desktop_, window_, desktopArea, wholeMonitor);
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
    if (window_) {
        int width = 0, height = 0;
        SDL_GetWindowSize(window_, &width, &height);
        if (Bitmap* own = desktop_->OwnFrame(width, height)) {
            ownFrame_ = true;
            return *own;
        }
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
    if (ownFrame_) {
        desktop_->PresentOwnFrame(areas);
        surfaceIsNew_ = false;
        return;
    }
    SDL_Surface* surface = WindowSurface();
    const bool convert = !Lendable(surface);
    const Rect drawable{0, 0, surface->w, surface->h};
    std::vector<Rect> parts;
    std::vector<SDL_Rect> shown;
    if (convert && SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    for (const Rect& area : areas) {
        const Rect part = Intersect(area, drawable);
        if (part.Empty()) continue;
        if (convert) CopyArea(converted_, part, surface);
        parts.push_back(part);
        shown.push_back(ToSdl(part));
    }
    if (convert && SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    surfaceIsNew_ = false;
    if (shown.empty()) return;
    SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size()));
    if (!convert) desktop_->SurfacePresented(lent_, parts, Now());
}

void SdlPlatform::KeepAbove(bool above) {
    desktop_->KeepAbove(above);
    if (!window_) return;
    SDL_SetWindowAlwaysOnTop(window_, above ? SDL_TRUE : SDL_FALSE);
    if (above) SDL_RaiseWindow(window_);
}

void SdlPlatform::ShowError(const std::string& title, const std::string& message) {
    ShowErrorBox(title, message, window_, errorsOnStderr_);
}

}  // namespace ui
