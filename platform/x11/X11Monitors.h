#pragma once
// The monitors as the X server has them now. SDL 2.26 reads the monitor list once, when it
// starts, and tells nothing of a later change of mode or rotation; asking the server's RandR
// extension directly sees each change as it happens.
#include <optional>
#include <vector>

#include "gfx/Geometry.h"

struct _XDisplay;

namespace ui {

// The monitors of the X display, the primary one first; nothing where the server cannot say.
std::optional<std::vector<Rect>> X11Monitors(_XDisplay* display);

}  // namespace ui
