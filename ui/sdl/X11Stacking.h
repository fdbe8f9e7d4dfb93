#pragma once
// Keeping the one window above the windows of other programs where no window manager does it.
// A window manager honours the "above" state that SDL sets; on a bare X server, or under a
// manager that ignores that state, the window is raised again whenever another one covers it.
struct SDL_Window;

namespace ui {

// Whether a shown top-level window of any client lies above `window` and overlaps it. False
// where the window is not on X11.
bool X11WindowCovered(SDL_Window* window);

}  // namespace ui
