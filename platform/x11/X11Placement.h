#pragma once
// Where a window manager put a window, and taking the placement out of its hands. Some managers
// (tiling compositors through XWayland among them) ignore where a window asks to lie and show a
// full-screen window on the monitor that has the focus; a window that the manager does not
// manage lies exactly where it is put.
#include <optional>

#include "gfx/Geometry.h"
#include "platform/x11/X11Window.h"

namespace ui {

// The window's bounds on the screen while the window manager shows it in the full-screen state;
// nothing in any other state.
std::optional<Rect> X11FullScreenBounds(X11Window window);

// Takes the window from the window manager and shows it over `area`, above other windows: it
// is unmapped, marked as one that no manager handles (override-redirect), moved and mapped anew.
void X11PlaceUnmanaged(X11Window window, const Rect& area);

}  // namespace ui
