/*
 * Turns what a Wayland seat reports about its pointer and touch screen into events on the desktop,
 * handed to the `deliver` callback. Plain C callbacks in listener tables recover the object from
 * the user data and forward to its methods. The pointer and touch objects come and go with the
 * seat's capabilities, and SetWindow() supplies the surface, bounds and scale by which positions
 * are converted. The serial of the last accepted enter marks the pointer as inside the window:
 * buttons, leaving and cursor changes all depend on it.
 */
#include "platform/wayland/WaylandSeat.h"

#include <linux/input-event-codes.h>
#include <wayland-client.h>
#include <wayland-cursor.h>

#include <cmath>
#include <cstdlib>

namespace ui {
namespace {

WaylandSeat* SeatOf(void* data) { return static_cast<WaylandSeat*>(data); }

void OnCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    SeatOf(data)->Capabilities(capabilities);
}
// Handlers that do nothing are still needed, since libwayland aborts the program when an event
// arrives whose listener entry is null.
void OnSeatName(void*, wl_seat*, const char*) {}
const wl_seat_listener kSeatListener{OnCapabilities, OnSeatName};

void OnEnter(void* data, wl_pointer*, uint32_t serial, wl_surface* surface, wl_fixed_t x,
             wl_fixed_t y) {
    SeatOf(data)->PointerEnter(serial, surface, wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnLeave(void* data, wl_pointer*, uint32_t, wl_surface*) { SeatOf(data)->PointerLeave(); }
void OnMotion(void* data, wl_pointer*, uint32_t, wl_fixed_t x, wl_fixed_t y) {
    SeatOf(data)->PointerMotion(wl_fixed_to_double(x), wl_fixed_to_double(y));
}
void OnButton(void* data, wl_pointer*, uint32_t, uint32_t, uint32_t button, uint32_t state) {
    SeatOf(data)->PointerButton(button, state == WL_POINTER_BUTTON_STATE_PRESSED);
}
void OnAxis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t) {}
void OnFrame(void*, wl_pointer*) {}
void OnAxisSource(void*, wl_pointer*, uint32_t) {}
void OnAxisStop(void*, wl_pointer*, uint32_t, uint32_t) {}
void OnAxisDiscrete(void*, wl_pointer*, uint32_t, int32_t) {}
// The seat is bound at version 5: later events are never sent.
const wl_pointer_listener kPointerListener{.enter = OnEnter,
                                           .leave = OnLeave,
                                           .motion = OnMotion,
                                           .button = OnButton,
                                           .axis = OnAxis,
                                           .frame = OnFrame,
                                           .axis_source = OnAxisSource,
                                           .axis_stop = OnAxisStop,
                                           .axis_discrete = OnAxisDiscrete};

std::pair<double, double> At(wl_fixed_t x, wl_fixed_t y) {
    return {wl_fixed_to_double(x), wl_fixed_to_double(y)};
}
void OnTouchDown(void* data, wl_touch*, uint32_t, uint32_t, wl_surface*, int32_t id, wl_fixed_t x,
                 wl_fixed_t y) {
    SeatOf(data)->Touch(Finger::Change::Down, id, At(x, y));
}
void OnTouchUp(void* data, wl_touch*, uint32_t, uint32_t, int32_t id) {
    SeatOf(data)->Touch(Finger::Change::Up, id, std::nullopt);
}
void OnTouchMotion(void* data, wl_touch*, uint32_t, int32_t id, wl_fixed_t x, wl_fixed_t y) {
    SeatOf(data)->Touch(Finger::Change::Move, id, At(x, y));
}
void OnTouchFrame(void*, wl_touch*) {}
void OnTouchCancel(void* data, wl_touch*) {
    // A cancel names no finger, as it ends the whole touch sequence; the 0 only fills the
    // parameter.
    SeatOf(data)->Touch(Finger::Change::Cancel, 0, std::nullopt);
}
const wl_touch_listener kTouchListener{.down = OnTouchDown,
                                       .up = OnTouchUp,
                                       .motion = OnTouchMotion,
                                       .frame = OnTouchFrame,
                                       .cancel = OnTouchCancel};

// The pointer's size the desktop asks for, as cursor themes read it.
int CursorSize() {
    // An unset variable, text that is no number, zero and negative values all end in the fallback
    // of 24.
    const char* size = std::getenv("XCURSOR_SIZE");
    const int pixels = size ? std::atoi(size) : 0;
    return pixels > 0 ? pixels : 24;
}

}  // namespace

WaylandSeat::WaylandSeat(wl_seat* seat, wl_compositor* compositor, wl_shm* shm, Deliver deliver)
    : seat_(seat), compositor_(compositor), shm_(shm), deliver_(std::move(deliver)) {
    // The listener keeps `this`, so the object must stay at its address; the pointer and touch
    // screen are fetched only once the capabilities event is dispatched.
    wl_seat_add_listener(seat_, &kSeatListener, this);
}

// The arrow's surface shows a buffer that the theme owns, so it goes before the theme. The seat,
// compositor and shared-memory handles are not destroyed here.
WaylandSeat::~WaylandSeat() {
    if (arrow_) wl_surface_destroy(arrow_);
    if (theme_) wl_cursor_theme_destroy(theme_);
    if (pointer_) wl_pointer_release(pointer_);
    if (touch_) wl_touch_release(touch_);
}

void WaylandSeat::SetWindow(wl_surface* surface, const Rect& bounds, double scale) {
    window_ = surface;
    bounds_ = bounds;
    scale_ = scale;
}

// The wish is remembered even while the pointer is elsewhere; the next enter applies it.
void WaylandSeat::ShowPointer(bool shown) {
    pointerShown_ = shown;
    ApplyCursor();
}

void WaylandSeat::Capabilities(std::uint32_t capabilities) {
    const bool pointer = capabilities & WL_SEAT_CAPABILITY_POINTER;
    // Each event tells the full set of capabilities, not a change, so one already served must not
    // be fetched twice.
    if (pointer && !pointer_) {
        pointer_ = wl_seat_get_pointer(seat_);
        wl_pointer_add_listener(pointer_, &kPointerListener, this);
    } else if (!pointer && pointer_) {
        wl_pointer_release(pointer_);
        pointer_ = nullptr;
        // The serial belonged to the pointer just released and would not be valid for a new one.
        enterSerial_.reset();
    }
    const bool touch = capabilities & WL_SEAT_CAPABILITY_TOUCH;
    if (touch && !touch_) {
        touch_ = wl_seat_get_touch(seat_);
        wl_touch_add_listener(touch_, &kTouchListener, this);
    } else if (!touch && touch_) {
        wl_touch_release(touch_);
        touch_ = nullptr;
    }
}

// The compositor tells positions in logical pixels.
Point WaylandSeat::OnDesktop(double x, double y) const {
    // Rounding down, not towards zero, keeps pixels equally wide left of the origin too. With a
    // scale of 1.5 and a left edge of 1920, x = 10.5 gives 15.75, thus 15, and 1935 on the
    // desktop.
    return {bounds_.Left + static_cast<int>(std::floor(x * scale_)),
            bounds_.Top + static_cast<int>(std::floor(y * scale_))};
}

void WaylandSeat::PointerEnter(std::uint32_t serial, wl_surface* surface, double x, double y) {
    if (surface != window_) return;
    enterSerial_ = serial;
    // The cursor image is undefined after an enter until the client sets it with that enter's
    // serial, so this happens each time.
    ApplyCursor();
    // The enter itself carries a position, and no motion event need follow it.
    PointerMotion(x, y);
}

void WaylandSeat::PointerLeave() {
    // Without an accepted enter there is nothing to leave, so no event goes out.
    if (!enterSerial_) return;
    enterSerial_.reset();
    deliver_({.Kind = Event::Type::PointerLeave});
}

void WaylandSeat::PointerMotion(double x, double y) {
    pointerAt_ = OnDesktop(x, y);
    deliver_({.Kind = Event::Type::PointerMove, .At = pointerAt_});
}

void WaylandSeat::PointerButton(std::uint32_t button, bool pressed) {
    if (button != BTN_LEFT || !enterSerial_) return;
    if (!pressed) {
        deliver_({.Kind = Event::Type::PointerUp, .At = pointerAt_});
        return;
    }
    // Every second press completes a double-click and the third starts anew.
    const int count = clicks_.Press(pointerAt_, Clock::now());
    deliver_({.Kind = Event::Type::PointerDown, .At = pointerAt_, .DoubleClick = count % 2 == 0});
}

void WaylandSeat::Touch(Finger::Change change, std::int32_t id,
                        std::optional<std::pair<double, double>> at) {
    // Lifting a finger comes without a position, so the last one is kept by id and reported again
    // for the release; hence the entry is erased only after it was read.
    if (at) fingers_[id] = *at;
    const auto [x, y] = fingers_.contains(id) ? fingers_[id] : std::pair<double, double>{};
    if (change == Finger::Change::Up) fingers_.erase(id);
    if (change == Finger::Change::Cancel) fingers_.clear();
    const auto fraction = [this](double logical, int length) {
        // Logical pixels are scaled to the units of the bounds first: 400 at scale 2 in a width of
        // 1600 is 0.5. An empty window gives 0 instead of a division by zero.
        return length > 0 ? static_cast<float>(logical * scale_ / length) : 0.0f;
    };
    const Finger finger{change, 0, id, fraction(x, bounds_.Width), fraction(y, bounds_.Height)};
    if (std::optional<Event> event = taps_.Translate(finger, bounds_)) deliver_(*event);
}

// Without a cursor theme the compositor's own image stays.
void WaylandSeat::ApplyCursor() {
    if (!pointer_ || !enterSerial_) return;
    if (!pointerShown_) {
        // A null surface hides the pointer.
        wl_pointer_set_cursor(pointer_, *enterSerial_, nullptr, 0, 0);
    } else if (LoadArrow()) {
        wl_pointer_set_cursor(pointer_, *enterSerial_, arrow_, hotspot_.X, hotspot_.Y);
    }
}

// The theme is read when the arrow is first shown, not before the first frame.
bool WaylandSeat::LoadArrow() {
    // One attempt is all: after a failure the theme is not read again at each enter.
    if (arrow_ || themeTried_) return arrow_ != nullptr;
    themeTried_ = true;
    theme_ = wl_cursor_theme_load(std::getenv("XCURSOR_THEME"), CursorSize(), shm_);
    if (!theme_) return false;
    wl_cursor* cursor = wl_cursor_theme_get_cursor(theme_, "left_ptr");
    // Themes name the plain arrow either way, by the older X cursor name or the newer one.
    if (!cursor) cursor = wl_cursor_theme_get_cursor(theme_, "default");
    if (!cursor || cursor->image_count == 0) return false;
    // Only the first image is used, so an animated cursor stands still.
    wl_cursor_image* image = cursor->images[0];
    arrow_ = wl_compositor_create_surface(compositor_);
    // The buffer remains the theme's and must not be destroyed here; the theme is therefore kept
    // as long as the arrow.
    wl_surface_attach(arrow_, wl_cursor_image_get_buffer(image), 0, 0);
    wl_surface_damage(arrow_, 0, 0, static_cast<int32_t>(image->width),
                      static_cast<int32_t>(image->height));
    wl_surface_commit(arrow_);
    hotspot_ = {static_cast<int>(image->hotspot_x), static_cast<int>(image->hotspot_y)};
    return true;
}

}  // namespace ui
