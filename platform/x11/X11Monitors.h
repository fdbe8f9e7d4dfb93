#pragma once
// The monitors as the X server has them now. SDL 2.26 reads the monitor list once, when it
// starts, from the outputs alone, and tells nothing of a later change of mode or rotation; asking
// the server's RandR extension directly sees each change as it happens, and every monitor.
#include <memory>
#include <optional>
#include <vector>

#include "gfx/Geometry.h"

struct _XDisplay;

namespace ui {

// The monitors of the X display, the primary one first; nothing where the server cannot say.
// These are RandR 1.5's monitors, as `xrandr --listmonitors` shows them: also the parts that
// `xrandr --setmonitor` splits an output into, as video walls are driven.
std::optional<std::vector<Rect>> X11Monitors(_XDisplay* display);
// The areas that the display's outputs show now, each a whole screen that a window manager can
// make a window full screen on; nothing where the server cannot say.
std::optional<std::vector<Rect>> X11Outputs(_XDisplay* display);

struct X11DisplayCloser {
    void operator()(_XDisplay* display) const;
};
using X11Connection = std::unique_ptr<_XDisplay, X11DisplayCloser>;
// A connection of the program's own to the X display that DISPLAY names; empty without one.
X11Connection OpenX11Connection();

}  // namespace ui
