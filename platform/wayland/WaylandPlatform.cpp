/*
 * Runs the console on a Wayland compositor: binds the globals, keeps one full-screen window and
 * hands out what happens one event at a time. Open() connects and learns of the outputs;
 * ShowWindow() has to come before Surface() and Present(), which use window_ without a test.
 * WaitEvent() alternates between Next(), which picks the most pressing thing already known, and
 * Wait(), which sleeps and then dispatches what the compositor sent. Input from the seat arrives
 * during such a dispatch and is queued by Take(), to be returned by a later Next().
 */
#include "platform/wayland/WaylandPlatform.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <wayland-client.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/Report.h"
#include "locale/LocalTime.h"
#include "locale/UserLocale.h"
#include "platform/screen/ErrorBox.h"
#include "platform/wayland/WaylandSocket.h"

// Written by wayland-scanner into the build folder, as the protocol's library would ship it.
#include <idle-inhibit-unstable-v1-client-protocol.h>
#include <viewporter-client-protocol.h>
#include <xdg-output-unstable-v1-client-protocol.h>
#include <xdg-shell-client-protocol.h>

namespace ui {
namespace {

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    static_cast<WaylandPlatform*>(data)->Announce(registry, name, interface, version);
}
void OnGlobalRemove(void* data, wl_registry*, uint32_t name) {
    static_cast<WaylandPlatform*>(data)->Withdraw(name);
}
const wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemove};

// Compositors may treat a client that leaves pings unanswered as hung.
void OnPing(void*, xdg_wm_base* shell, uint32_t serial) { xdg_wm_base_pong(shell, serial); }
const xdg_wm_base_listener kShellListener{OnPing};

bool Is(const char* interface, const wl_interface& wanted) {
    return std::strcmp(interface, wanted.name) == 0;
}

// The cast is unchecked: Proxy has to be the type that belongs to `interface`.
template <typename Proxy>
Proxy* Bind(wl_registry* registry, std::uint32_t name, const wl_interface& interface,
            std::uint32_t version) {
    return static_cast<Proxy*>(wl_registry_bind(registry, name, &interface, version));
}

// The connection broke: the compositor ended or restarted. As on X11, the console ends with 1 so
// that a service manager starts it again.
[[noreturn]] void EndOnLostDisplay(const std::string& name) {
    Report("lost the connection to the display " + name);
    std::exit(1);
}

}  // namespace

Loaded<std::unique_ptr<WaylandPlatform>> WaylandPlatform::Open() {
    wl_display* display = wl_display_connect(nullptr);
    const char* name = std::getenv("WAYLAND_DISPLAY");
    if (!display) return {.Error = std::string("cannot open the display ") + name};
    std::unique_ptr<WaylandPlatform> platform(new WaylandPlatform(display));
    // Only these three are required. The seat and the idle manager may be missing, and the code
    // tests for them where it uses them.
    if (!platform->compositor_ || !platform->shm_ || !platform->shell_)
        return {.Error = std::string("the display ") + name +
                         " offers no windows that the console can show (wl_compositor, wl_shm, "
                         "xdg_wm_base)"};
    return {std::move(platform)};
}

// Two round trips: the first announces the globals, the second what the outputs and the seat
// say of themselves.
WaylandPlatform::WaylandPlatform(wl_display* display) : display_(display) {
    registry_ = wl_display_get_registry(display_);
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    wl_display_roundtrip(display_);
    // The seat needs the compositor and the shared memory as well, and globals come in any order,
    // so it is made only after the first round trip.
    if (seatHandle_ && compositor_ && shm_)
        seat_ = std::make_unique<WaylandSeat>(seatHandle_, compositor_, shm_,
                                              [this](const Event& event) { Take(event); });
    wl_display_roundtrip(display_);
    // The outputs' first descriptions are no change: clearing the mark here and remembering the
    // first monitor gives FirstMonitorMoved() its starting point.
    outputs_->TakeChanged();
    const std::vector<Rect> monitors = outputs_->Monitors();
    if (!monitors.empty()) firstMonitor_ = monitors.front();
}

WaylandPlatform::~WaylandPlatform() {
    // What was made from something else goes first: the inhibitor lies on the window's surface, so
    // it precedes the window, and the seat's object precedes the seat handle. The connection
    // closes after all the proxies, since destroying them still uses it.
    if (inhibitor_) zwp_idle_inhibitor_v1_destroy(inhibitor_);
    window_.reset();
    if (viewporter_) wp_viewporter_destroy(viewporter_);
    seat_.reset();
    outputs_.reset();
    if (seatHandle_) wl_seat_release(seatHandle_);
    if (idleManager_) zwp_idle_inhibit_manager_v1_destroy(idleManager_);
    if (shell_) xdg_wm_base_destroy(shell_);
    if (shm_) wl_shm_destroy(shm_);
    if (compositor_) wl_compositor_destroy(compositor_);
    wl_registry_destroy(registry_);
    wl_display_disconnect(display_);
    if (folderNews_ >= 0) close(folderNews_);
}

void WaylandPlatform::Announce(wl_registry* registry, std::uint32_t name, const char* interface,
                               std::uint32_t version) {
    if (Is(interface, wl_compositor_interface) && !compositor_) {
        // Version 4 takes damage in the buffer's pixels, and from 3 on a buffer may be scaled.
        if (version >= 3)
            compositor_ = Bind<wl_compositor>(registry, name, wl_compositor_interface,
                                              std::min<std::uint32_t>(version, 4));
    } else if (Is(interface, wl_shm_interface) && !shm_) {
        shm_ = Bind<wl_shm>(registry, name, wl_shm_interface, 1);
    } else if (Is(interface, xdg_wm_base_interface) && !shell_) {
        shell_ = Bind<xdg_wm_base>(registry, name, xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(shell_, &kShellListener, nullptr);
    } else if (Is(interface, wl_seat_interface) && !seatHandle_ && version >= 5) {
        // Version 5 is the first with the release request that the destructor sends. An older seat
        // is not bound, and seat_ then stays null.
        seatHandle_ = Bind<wl_seat>(registry, name, wl_seat_interface, 5);
    } else if (Is(interface, zwp_idle_inhibit_manager_v1_interface) && !idleManager_) {
        idleManager_ = Bind<zwp_idle_inhibit_manager_v1>(registry, name,
                                                         zwp_idle_inhibit_manager_v1_interface, 1);
    } else if (Is(interface, wp_viewporter_interface) && !viewporter_) {
        viewporter_ = Bind<wp_viewporter>(registry, name, wp_viewporter_interface, 1);
        // May come after outputs have been bound: the bounds are worked out anew at each query, so
        // the order of the globals does not matter.
        outputs_->AllowFractionalScales();
    } else if (Is(interface, wl_output_interface) && version >= 2) {
        outputs_->BindOutput(registry, name, version);
    } else if (Is(interface, zxdg_output_manager_v1_interface)) {
        outputs_->BindManager(registry, name);
    }
}

// Any global's name may arrive here; only an output's has an effect.
void WaylandPlatform::Withdraw(std::uint32_t name) { outputs_->Forget(name); }

std::string WaylandPlatform::DisplayName() const {
    const char* name = std::getenv("WAYLAND_DISPLAY");
    // An unset variable gives the name that libwayland itself falls back on.
    return name && *name ? name : "wayland-0";
}

std::string WaylandPlatform::DisplayServer() const { return WaylandDisplayServer(DisplayName()); }

void WaylandPlatform::SetTitle(const std::string& title) {
    // Kept even without a window, because ShowWindow() passes it to the one it makes.
    title_ = title;
    if (window_) window_->SetTitle(Utf8Text(title_));
}

void WaylandPlatform::KeepAwake() {
    keepAwake_ = true;
    InhibitIdle();
}

// The inhibition lies on the window's surface: the compositor keeps awake while it is shown.
void WaylandPlatform::InhibitIdle() {
    // Called both from KeepAwake() and when the window is made, so the two may come in either
    // order; whichever is later finds everything in place, and an existing inhibitor is not
    // doubled.
    if (!keepAwake_ || inhibitor_ || !window_ || !idleManager_) return;
    inhibitor_ = zwp_idle_inhibit_manager_v1_create_inhibitor(idleManager_, window_->Surface());
}

void WaylandPlatform::HideIdleCursor(Duration delay) {
    cursorHider_.emplace(delay, Now(), [this](bool shown) {
        if (seat_) seat_->ShowPointer(shown);
    });
}

// The watch's thread only counts on the eventfd, which the loop waits on beside the display.
Loaded<std::string> WaylandPlatform::WatchFolder(const std::string& folder) {
    // Made once and shared by later watches. It does not block, because Next() reads it on every
    // pass, mostly with nothing there.
    if (folderNews_ < 0) folderNews_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (folderNews_ < 0)
        return {.Error = "cannot watch for changes: " + std::string(strerror(errno))};
    // The callback captures a copy of the descriptor, so the watch's thread touches no member of
    // this object.
    const int news = folderNews_;
    return services_.WatchFolder(folder, [news] {
        const std::uint64_t one = 1;
        return write(news, &one, sizeof one) == sizeof one;
    });
}

Loaded<bool> WaylandPlatform::ServeRequests(const std::string& socketName,
                                            std::size_t longestRequest, bool replace) {
    return services_.ServeRequests(socketName, longestRequest, replace);
}

void WaylandPlatform::AnswerRequests(
    const std::function<std::string(std::string_view request)>& answer) {
    services_.AnswerRequests(answer);
}

std::vector<Rect> WaylandPlatform::Monitors() { return outputs_->Monitors(); }

// The one chosen, else the design resolution times the scale of the console's output: an output
// of scale 2 shows everything twice as large, in as many more pixels, one of 1.5 half as large
// again.
int WaylandPlatform::PixelsPerInch() {
    if (pixelsPerInch_) return *pixelsPerInch_;
    const std::vector<Rect> monitors = Monitors();
    // An index outside the list of monitors falls back to scale 1.
    const bool known = monitorIndex_ >= 0 && monitorIndex_ < static_cast<int>(monitors.size());
    const double scale = known ? outputs_->OutputAt(monitors[monitorIndex_]).Scale : 1;
    // Scale 1 gives 96, 1.5 gives 144 and 2 gives 192.
    return static_cast<int>(std::lround(96 * scale));
}

TimePoint WaylandPlatform::Now() { return Clock::now(); }

LocalDateTime WaylandPlatform::LocalNow() { return LocalTimeNow(); }

LocaleFormats WaylandPlatform::ReadLocaleFormats() { return ReadUserLocaleFormats(); }

// The seat calls this as soon as an event is dispatched. The cursor's timer and the window
// therefore learn of it on arrival, not when the caller gets round to taking it from the queue.
void WaylandPlatform::Take(const Event& event) {
    if (cursorHider_ && event.Kind == Event::Type::PointerMove) cursorHider_->Moved(Now());
    if (window_ && event.Kind == Event::Type::PointerDown) window_->Pressed();
    events_.push_back(event);
}

std::optional<Event> WaylandPlatform::WaitEvent(std::optional<Duration> timeout) {
    std::optional<TimePoint> deadline;
    // Fixed once, so that wakeups which bring no event do not lengthen the wait.
    if (timeout) deadline = Now() + *timeout;
    for (;;) {
        if (std::optional<Event> next = Next()) return next;
        if (cursorHider_) cursorHider_->HideIfDue(Now());
        // Tested after Next(), so a timeout of zero still returns an event that is already
        // waiting.
        if (deadline && Now() >= *deadline) return std::nullopt;
        std::optional<TimePoint> until = deadline;
        // Wakes in time to hide the cursor even if the caller's deadline is later or there is
        // none; the loop then goes on waiting.
        if (cursorHider_ && cursorHider_->Due())
            until = until ? std::min(*until, *cursorHider_->Due()) : *cursorHider_->Due();
        std::optional<Duration> left;
        // Rounded up: a remainder shorter than one tick of Duration would otherwise become zero,
        // and the loop would spin until the deadline. A moment already past counts as zero.
        if (until) left = std::max(Duration::zero(), std::chrono::ceil<Duration>(*until - Now()));
        Wait(left);
    }
}

// What is to be answered first: a signal, a request, the folder's news, then what the
// compositor said in the order it said it.
std::optional<Event> WaylandPlatform::Next() {
    if (std::optional<Event::Type> asked = services_.TakeAsked()) return Event{.Kind = *asked};
    if (services_.RequestArrived()) return Event{.Kind = Event::Type::Request};
    std::uint64_t changes = 0;
    // Reading an eventfd returns its count and sets it back to zero, so three changes since the
    // last read make one Reload.
    if (folderNews_ >= 0 && read(folderNews_, &changes, sizeof changes) == sizeof changes) {
        services_.FolderNewsTaken();
        return Event{.Kind = Event::Type::Reload};
    }
    if (window_ && window_->TakeCloseAsked()) return Event{.Kind = Event::Type::CloseRequest};
    if (window_ && window_->TakeResized()) {
        // The seat gets the new size before the caller hears of it, so that the two agree by the
        // time the event is handled.
        if (seat_)
            seat_->SetWindow(window_->Surface(),
                             {origin_.X, origin_.Y, window_->Width(), window_->Height()}, scale_);
        return Event{.Kind = Event::Type::SurfaceLost};
    }
    // Asked before the queue, so input that came earlier may be handed out after the display's
    // change.
    if (FirstMonitorMoved()) return Event{.Kind = Event::Type::DisplayChanged};
    if (events_.empty()) return std::nullopt;
    const Event event = events_.front();
    events_.pop_front();
    return event;
}

bool WaylandPlatform::FirstMonitorMoved() {
    // Takes the mark for all outputs but compares only the first monitor: a change to another one
    // is used up here and reported as no move.
    if (!outputs_->TakeChanged()) return false;
    const std::vector<Rect> monitors = outputs_->Monitors();
    const std::optional<Rect> first =
        monitors.empty() ? std::nullopt : std::optional<Rect>(monitors.front());
    // The new value is stored and the old one compared with it. Losing the last monitor, or
    // gaining one after having none, counts as a move too.
    return std::exchange(firstMonitor_, first) != first;
}

// Waits on the compositor's connection beside the signals, the requests and the folder's news.
// Wayland's reading protocol: what was already read is dispatched first, what was asked is sent,
// and only then does the loop sleep.
void WaylandPlatform::Wait(std::optional<Duration> timeout) {
    while (wl_display_prepare_read(display_) != 0) wl_display_dispatch_pending(display_);
    // EAGAIN only means that the socket is full: the rest stays buffered for a later flush. Other
    // errors mean the connection is lost.
    if (wl_display_flush(display_) < 0 && errno != EAGAIN) {
        wl_display_cancel_read(display_);
        EndOnLostDisplay(DisplayName());
    }
    const int connection = wl_display_get_fd(display_);
    // Dispatching above may have queued events. Sleeping then would hold them back until something
    // else happened, so the wait becomes a mere check.
    services_.Wait({connection, folderNews_}, events_.empty() ? timeout : Duration::zero());
    // The wait may have ended for a signal, a request, the folder or the timeout, so the
    // connection is asked again. The prepared read is then carried out or cancelled, never left
    // open.
    pollfd readable{.fd = connection, .events = POLLIN, .revents = 0};
    if (poll(&readable, 1, 0) > 0) {
        if (wl_display_read_events(display_) < 0) EndOnLostDisplay(DisplayName());
    } else {
        wl_display_cancel_read(display_);
    }
    // Reading only fills the queue; this is where the listeners run.
    if (wl_display_dispatch_pending(display_) < 0) EndOnLostDisplay(DisplayName());
}

// The window covers `desktopArea` by lying full screen on the output there; the compositor's
// first configure is awaited, so that the first frame has the size it gives.
void WaylandPlatform::ShowWindow(const Rect& desktopArea) {
    // Later calls keep the window and only place it anew, so its surface and the inhibitor on it
    // stay.
    if (!window_) {
        window_ = std::make_unique<WaylandWindow>(display_, compositor_, shell_, viewporter_,
                                                  Utf8Text(title_));
        InhibitIdle();
    }
    // Bounds that match no described output give a null output and scale 1.
    const WaylandOutputs::Place place = outputs_->OutputAt(desktopArea);
    window_->FullScreen(place.Output, place.Scale, desktopArea);
    while (!window_->Configured())
        if (wl_display_roundtrip(display_) < 0) EndOnLostDisplay(DisplayName());
    // The first size is passed on below; left standing, the mark would make Next() report
    // SurfaceLost for it.
    window_->TakeResized();
    // Kept for Next(), which tells the seat the window's place again after a resize.
    origin_ = {desktopArea.Left, desktopArea.Top};
    scale_ = place.Scale;
    if (seat_)
        seat_->SetWindow(window_->Surface(),
                         {origin_.X, origin_.Y, window_->Width(), window_->Height()}, scale_);
}

Bitmap& WaylandPlatform::Surface() { return window_->Frame(); }

void WaylandPlatform::Present(std::span<const Rect> areas) { window_->Present(areas); }

void WaylandPlatform::ShowError(const std::string& title, const std::string& message) {
    ShowErrorBox(title, message, nullptr, errorsOnStderr_);
}

}  // namespace ui
