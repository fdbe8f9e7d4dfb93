#pragma once
// Keeping the one window above the windows of other programs where no window manager does it.
// A window manager honours the "above" state that SDL sets; on a bare X server, or under a
// manager that ignores that state, the window is raised again whenever another one covers it.
#include "platform/x11/X11Window.h"

namespace ui {

// Whether a shown top-level window of any client lies above `window` and overlaps it.
bool X11WindowCovered(X11Window window);

}  // namespace ui
