#pragma once
// Where the window goes. A window over a whole monitor asks for the full-screen state where the
// desktop wants it: window managers and compositors honour that state, where they move a plain
// window as they like (a desktop shell keeps its panel free, XWayland places new windows with an
// offset, and a Wayland client cannot place a window at all).
#include <string>

#include "gfx/Geometry.h"
#include "platform/sdl/Desktop.h"

struct SDL_Window;

namespace ui {

// Opens a borderless window over `area`, titled `title` in UTF-8; nothing when SDL cannot.
SDL_Window* OpenWindow(const Desktop& desktop, const std::string& title, const Rect& area,
                       bool wholeMonitor);
// Moves an open window over `area` and shows it.
void MoveWindow(const Desktop& desktop, SDL_Window* window, const Rect& area, bool wholeMonitor);

}  // namespace ui
