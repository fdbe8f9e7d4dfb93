#include "platform/sdl/WindowPlacement.h"

#include <SDL.h>

#include "platform/sdl/NativeWindow.h"

namespace ui {
namespace {

// On Wayland the full-screen state is the only way to cover a monitor; on X11 it is needed only
// where a window manager would otherwise place the window as it likes. Without one the window
// keeps the plain path, whose surface is never thrown away after the first frame.
bool FullScreen(SDL_Window* window, bool wholeMonitor) {
    if (!wholeMonitor) return false;
    if (OnWayland()) return true;
    const std::optional<X11Window> x11 = X11WindowOf(window);
    return x11 && X11WindowManagerRuns(x11->Display);
}

}  // namespace

SDL_Window* OpenWindow(const std::string& title, const Rect& area, bool wholeMonitor) {
    // A full-screen window that loses the focus, to the error box for instance, stays.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // A Wayland window is full screen from its first configuration; SDL takes the monitor for it
    // from where the window lies.
    const Uint32 flags = SDL_WINDOW_BORDERLESS | (OnWayland() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), area.Left, area.Top, area.Width, area.Height, flags);
    if (window && !OnWayland() && FullScreen(window, wholeMonitor))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return window;
}

void MoveWindow(SDL_Window* window, const Rect& area, bool wholeMonitor) {
    // A full-screen window keeps its monitor: it leaves the state to move, and takes it again on
    // the new monitor.
    if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowPosition(window, area.Left, area.Top);
    SDL_SetWindowSize(window, area.Width, area.Height);
    if (FullScreen(window, wholeMonitor))
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowWindow(window);
}

}  // namespace ui
