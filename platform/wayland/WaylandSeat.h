#pragma once
// The seat's pointer and touch screen as the toolkit's pointer events, and the pointer's image:
// the cursor theme's arrow, or none while an idle pointer is hidden.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

#include "gfx/Geometry.h"
#include "platform/screen/ClickCount.h"
#include "platform/screen/TouchTaps.h"
#include "toolkit/Platform.h"

struct wl_compositor;
struct wl_cursor_theme;
struct wl_pointer;
struct wl_seat;
struct wl_shm;
struct wl_surface;
struct wl_touch;

namespace ui {

class WaylandSeat {
public:
    using Deliver = std::function<void(const Event&)>;
    // Listens to `seat`; each pointer event goes to `deliver`. The compositor and the shared
    // memory make the arrow's image.
    WaylandSeat(wl_seat* seat, wl_compositor* compositor, wl_shm* shm, Deliver deliver);
    ~WaylandSeat();
    WaylandSeat(const WaylandSeat&) = delete;
    WaylandSeat& operator=(const WaylandSeat&) = delete;

    // The window's surface and where it lies on the desktop, for the events' coordinates;
    // `scale` of its pixels make one of the compositor's logical pixels.
    void SetWindow(wl_surface* surface, const Rect& bounds, double scale);
    // Shows the arrow over the window, or nothing.
    void ShowPointer(bool shown);

    // What the seat's listeners hear.
    void Capabilities(std::uint32_t capabilities);
    void PointerEnter(std::uint32_t serial, wl_surface* surface, double x, double y);
    void PointerLeave();
    void PointerMotion(double x, double y);
    void PointerButton(std::uint32_t button, bool pressed);
    void Touch(Finger::Change change, std::int32_t id, std::optional<std::pair<double, double>> at);

private:
    Point OnDesktop(double x, double y) const;
    void ApplyCursor();
    bool LoadArrow();

    wl_seat* seat_;
    wl_compositor* compositor_;
    wl_shm* shm_;
    Deliver deliver_;
    wl_pointer* pointer_ = nullptr;
    wl_touch* touch_ = nullptr;
    wl_surface* window_ = nullptr;
    Rect bounds_;
    double scale_ = 1;
    // The pointer over the window: the serial of its entry, which setting its image needs.
    std::optional<std::uint32_t> enterSerial_;
    Point pointerAt_;
    ClickCount clicks_;
    std::map<std::int32_t, std::pair<double, double>> fingers_;  // where each finger is now
    TouchTaps taps_;
    bool pointerShown_ = true;
    bool themeTried_ = false;
    wl_cursor_theme* theme_ = nullptr;
    wl_surface* arrow_ = nullptr;
    Point hotspot_;
};

}  // namespace ui
