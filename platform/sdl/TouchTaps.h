#pragma once
// A tap as a click. SDL reports a finger on the window (X11 through XInput 2, Wayland through
// wl_touch) with its point as a fraction of the window's size; the first finger down drives the
// pointer: it presses where it lands, moves the pointer while it slides and releases where it
// lifts. Other fingers, while it is down, are left out, so that a palm or a second finger
// neither clicks nor drags the press away.
#include <cstdint>
#include <optional>

#include "gfx/Geometry.h"
#include "toolkit/Platform.h"

struct SDL_TouchFingerEvent;

namespace ui {

class TouchTaps {
public:
    // The toolkit's pointer event for a finger event on a window that covers `window` on the
    // desktop; nothing for the events of other fingers.
    std::optional<Event> Translate(const SDL_TouchFingerEvent& finger, const Rect& window);

private:
    struct Finger {
        std::int64_t Touch;  // SDL_TouchID
        std::int64_t Id;     // SDL_FingerID
    };
    std::optional<Finger> down_;
};

}  // namespace ui
