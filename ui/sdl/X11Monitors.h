#pragma once
// The monitors as the X server has them now. SDL 2.26 reads the monitor list once, when it
// starts, and tells nothing of a later change of mode or rotation; asking the server's RandR
// extension directly sees each change as it happens.
#include <optional>
#include <vector>

#include "ui/graphics/Geometry.h"

struct SDL_Window;

namespace ui {

// The monitors of the X display that `window` lives on, the primary one first as SDL lists
// them; nothing where the window is not on X11 or the server cannot say.
std::optional<std::vector<Rect>> X11Monitors(SDL_Window* window);

}  // namespace ui
