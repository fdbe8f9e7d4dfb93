#pragma once
// A tap as a click. The system reports a finger on the window (X11 through XInput 2, Wayland
// through wl_touch) with its point as a fraction of the window's size; the first finger down
// drives the pointer: it presses where it lands, moves the pointer while it slides and releases
// where it lifts. Other fingers, while it is down, are left out, so that a palm or a second
// finger neither clicks nor drags the press away.
#include <cstdint>
#include <optional>

#include "gfx/Geometry.h"
#include "toolkit/Platform.h"

namespace ui {

// One finger's news, as the system tells it.
struct Finger {
    // Cancel: the system took the touches for a gesture of its own; no click comes of them.
    enum class Change { Down, Move, Up, Cancel };
    Change Kind = Change::Down;
    std::int64_t Device = 0;  // the touch screen
    std::int64_t Id = 0;      // the finger on it
    float X = 0;              // fractions of the window's width and height
    float Y = 0;
};

class TouchTaps {
public:
    // The toolkit's pointer event for a finger on a window that covers `window` on the desktop;
    // nothing for the news of other fingers. A cancelled press ends as the pointer leaving.
    std::optional<Event> Translate(const Finger& finger, const Rect& window);

private:
    struct Down {
        std::int64_t Device;
        std::int64_t Id;
    };
    std::optional<Down> down_;
};

}  // namespace ui
